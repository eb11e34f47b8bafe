#include "app/Pilot.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>

#include "data/Amounts.h"
#include "kit/Accessible.h"
#include "kit/Pilot.h"
#include "kit/Settings.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

constexpr int kClientWidth = 6000;
constexpr int kClientHeight = 5400;
constexpr int kButtonLeft = 4200, kButtonWidth = 1680;
constexpr int kError = 0x0000C0;  // red

std::vector<Control> layoutTable() {
  return {
      Control("pilotsCaption", Kind::Label, 120, 165, 3975, 255, "Pilots"),
      Control("pilots", Kind::ListBox, 120, 480, 3975, 2040).speaks("pilots"),
      Control("choose", Kind::Button, kButtonLeft, 480, kButtonWidth, 315, "Fly as this pilot")
          .tip("Every window shows this pilot's ship, credits, level and inputs"),
      Control("add", Kind::Button, kButtonLeft, 900, kButtonWidth, 315, "Add").tip("A new pilot of the name typed below"),
      Control("rename", Kind::Button, kButtonLeft, 1320, kButtonWidth, 315, "Rename")
          .tip("Give the pilot chosen in the list the name typed below"),
      Control("remove", Kind::Button, kButtonLeft, 1740, kButtonWidth, 315, "Remove")
          .tip("Remove the pilot chosen in the list, with their log; press twice"),
      Control("Back", Kind::Button, kButtonLeft, 2205, kButtonWidth, 315, "Back"),
      Control("nameCaption", Kind::Label, 120, 2685, 615, 255, "Name"),
      Control("name", Kind::TextBox, 780, 2640, 3315, 315).editable().speaks("name"),
      Control("reserveCaption", Kind::Label, 120, 3165, 1500, 255, "Credit reserve"),
      Control("reserve", Kind::TextBox, 1680, 3120, 1500, 315)
          .editable()
          .speaks("credit reserve")
          .tip("Credits never spent on a load: a trade run buys with what is held above them"),
      Control("summary", Kind::Label, 120, 3600, kClientWidth - 240, 1095).wrapped(),
      Control("Message", Kind::Label, 120, 4740, kClientWidth - 240, 555).fore(kError).wrapped(),
  };
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// What the current pilot flies, in one sentence.
QString summaryOf(const pilot::Pilot& p) {
  const QLocale english(QLocale::English);
  QString ship = p.ship.empty() ? QString()
                 : p.ship == pilot::kOtherShip
                     ? (p.hold ? QStringLiteral("a ship of hold %1").arg(english.toString(*p.hold)) : QStringLiteral("another ship"))
                     : QStringLiteral("the %1").arg(qs(p.ship));
  QString words = ship.isEmpty() ? QStringLiteral("%1 has chosen no ship yet and sets out").arg(qs(p.name))
                                 : QStringLiteral("%1 flies %2").arg(qs(p.name), ship);
  if (!p.base.empty()) words += QStringLiteral(" from %1").arg(qs(p.base));
  words += QStringLiteral(" with %1 credits").arg(english.toString(p.credits));
  if (p.level) words += QStringLiteral(", level %1").arg(*p.level);
  words += '.';
  if (p.reserve > 0) words += QStringLiteral(" %1 credits are kept in reserve.").arg(english.toString(p.reserve));
  // Where the pilot will not go; Allow this… on the factions screen or in
  // Find takes one off.
  const auto avoided = [](const char* one, const char* many, const std::vector<std::string>& names) {
    QStringList list;
    for (const auto& name : names) list << qs(name);
    return list.isEmpty() ? QString()
                          : QStringLiteral("%1 %2").arg(QLatin1String(list.size() == 1 ? one : many),
                                                        list.join(QStringLiteral(", ")));
  };
  QStringList lists;
  for (const QString& list : {avoided("the faction", "the factions", p.avoidFactions),
                              avoided("the base", "the bases", p.avoidBases),
                              avoided("the system", "the systems", p.avoidSystems)})
    if (!list.isEmpty()) lists << list;
  if (!lists.isEmpty()) words += QStringLiteral(" Avoids %1.").arg(lists.join(QStringLiteral("; ")));
  return words;
}

}  // namespace

Pilot::Pilot() : kit::Form("Pilot", "Pilot", 1500, 1500, kClientWidth, kClientHeight) {
  build(layoutTable());
  setOwnWindow();
  setCloseHides(true);
  setBackControl(control("Back"));
  m_list = control<QListWidget>("pilots");
  m_name = control<QLineEdit>("name");
  m_name->setMaxLength(pilot::kMostNameLength);
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    m_removing = -1;
    const auto& list = kit::sharedPilot().pilots().list;
    if (row >= 0 && row < static_cast<int>(list.size())) m_name->setText(qs(list[static_cast<std::size_t>(row)].name));
  });
  // Enter or a double-click on a pilot flies as that pilot.
  connect(m_list, &QListWidget::itemActivated, this, [this] { chooser(); });
  connect(m_name, &QLineEdit::returnPressed, this, [this] { renamer(); });
  m_reserve = control<QLineEdit>("reserve");
  connect(m_reserve, &QLineEdit::editingFinished, this, [this] { reserver(); });
  kit::onClick(control("choose"), this, [this] { chooser(); });
  kit::onClick(control("add"), this, [this] { adder(); });
  kit::onClick(control("rename"), this, [this] { renamer(); });
  kit::onClick(control("remove"), this, [this] { remover(); });
  kit::onClick(control("Back"), this, [this] { hide(); });
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] { fill(); });
  fill();
}

void Pilot::open() {
  fill();
  show();
  raise();
  activateWindow();
}

void Pilot::showEvent(QShowEvent* event) {
  kit::Form::showEvent(event);
  if (const QString word = kit::settingsWord(); !word.isEmpty()) say(word);
}

void Pilot::fill() {
  const pilot::Pilots& pilots = kit::sharedPilot().pilots();
  const QString chosen = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
  QStringList shown;
  for (int i = 0; i < static_cast<int>(pilots.list.size()); ++i) {
    const QString name = qs(pilots.list[static_cast<std::size_t>(i)].name);
    shown << (i == pilots.current ? QStringLiteral("%1 (flying now)").arg(name) : name);
  }
  QStringList before;
  for (int i = 0; i < m_list->count(); ++i) before << m_list->item(i)->text();
  // Filled again only when the pilots changed: a change of one pilot's
  // inputs made in another window moves nothing here, and tells a reader
  // nothing of this list.
  if (shown != before) {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
      auto* item = new QListWidgetItem(shown[i], m_list);
      item->setData(Qt::UserRole, qs(pilots.list[static_cast<std::size_t>(i)].name));
    }
  }
  // The pilot chosen before stays chosen where it is still kept; the current one otherwise.
  int row = pilots.current;
  for (int i = 0; i < m_list->count(); ++i)
    if (!chosen.isEmpty() && m_list->item(i)->data(Qt::UserRole).toString() == chosen) row = i;
  if (m_list->currentRow() != row) m_list->setCurrentRow(row);
  kit::setText(control("summary"), summaryOf(pilots.now()));
  // The box shows the pilot's reserve, save while the player is typing in it.
  if (!m_reserve->hasFocus()) m_reserve->setText(QLocale(QLocale::English).toString(pilots.now().reserve));
}

void Pilot::say(const QString& words) { kit::announce(control("Message"), words); }

void Pilot::chooser() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  kit::sharedPilot().modifyAll([row](pilot::Pilots& p) {
    p.current = row;
    return std::string();
  });
  say(QStringLiteral("Flying as %1.").arg(qs(kit::sharedPilot().pilot().name)));
}

void Pilot::reserver() {
  const auto typed = data::readAmount(m_reserve->text().toStdString(), data::Amount::Reserve);
  if (!typed.ok()) return say(qs(typed.message));
  const long long reserve = typed.value.value_or(0);
  if (reserve == kit::sharedPilot().pilot().reserve) return;
  kit::sharedPilot().modify([reserve](pilot::Pilot& p) { p.reserve = reserve; });
  m_reserve->setText(QLocale(QLocale::English).toString(reserve));
  say(reserve > 0 ? QStringLiteral("Each load leaves %1 credits unspent.").arg(QLocale(QLocale::English).toString(reserve))
                  : QStringLiteral("No credits kept in reserve."));
}

void Pilot::adder() {
  const std::string name = m_name->text().trimmed().toStdString();
  const QString refused = kit::sharedPilot().modifyAll([&](pilot::Pilots& p) { return pilot::addPilot(p, name); });
  if (!refused.isEmpty()) return say(refused);
  m_list->setCurrentRow(kit::sharedPilot().pilots().current);
  say(QStringLiteral("Added %1, flying now.").arg(qs(name)));
}

void Pilot::renamer() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  const std::string name = m_name->text().trimmed().toStdString();
  const QString refused = kit::sharedPilot().modifyAll([&](pilot::Pilots& p) { return pilot::renamePilot(p, row, name); });
  if (!refused.isEmpty()) return say(refused);
  m_list->setCurrentRow(row);
  say(QStringLiteral("Renamed %1.").arg(qs(name)));
}

void Pilot::remover() {
  const int row = m_list->currentRow();
  const auto& list = kit::sharedPilot().pilots().list;
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  const QString name = qs(list[static_cast<std::size_t>(row)].name);
  if (list.size() > 1 && m_removing != row) {
    m_removing = row;
    return say(QStringLiteral("Press Remove again to remove %1 and their log.").arg(name));
  }
  m_removing = -1;
  const QString refused = kit::sharedPilot().modifyAll([row](pilot::Pilots& p) { return pilot::removePilot(p, row); });
  if (!refused.isEmpty()) return say(refused);
  m_list->setCurrentRow(kit::sharedPilot().pilots().current);
  say(QStringLiteral("Removed %1.").arg(name));
}

}  // namespace tarnwick
