/*
 * A window that sets up to four ships, guns, turrets or loadouts side by side. A change of subject
 * drives fillItems, which rereads the catalog, refills every column's box and picks defaults. A
 * change in any column's box drives refresh, which maps the picks back to catalog indexes through
 * m_listed, builds the comparison, and fills the figures table and, for two loadouts, the shopping
 * list. m_filling keeps refresh from running while fillItems resets the boxes one by one. toTsv
 * copies both tables as tab-separated text.
 */
#include "equipment/Compare.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include "kit/store/Pilot.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "kit/tables/Tables.h"

namespace tarnwick {
namespace {

using catalog::Kind;
using kit::Control;

constexpr int kClientWidth = 10200;
constexpr int kClientHeight = 7200;
constexpr int kMargin = 120;
constexpr int kTableTop = 1320;
constexpr int kShoppingHeight = 1800;
// The colour of a row's best cell, beside the words that say it.
constexpr int kBestColour = 0xC0FFC0;  // light green

// The order matches Subject, because the box's index is cast to Subject.
const char* const kSubjects[] = {"Ships", "Guns", "Turrets", "Loadouts"};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("SubjectCaption", kit::Kind::Label, 120, 165, 735, 255, "Compare"),
      Control("subject", kit::Kind::ComboBox, 900, 120, 1695, 315),
      Control("Back", kit::Kind::Button, 9105, 120, 975, 315, "Back"),
      Control("Hint", kit::Kind::Label, 120, 960, 9960, 255,
              "Each row's best is in bold on green; lower is better for price, energy and the level needed."),
  };
  // Example: the box for i = 2 sits at left 120 + 5040 = 5160. Each box is 2400 wide, which leaves
  // 120 between boxes.
  for (int i = 0; i < Compare::kMostColumns; ++i)
    items.push_back(Control(QStringLiteral("item%1").arg(i), kit::Kind::ComboBox, 120 + 2520 * i, 540, 2400, 315)
                        .speaks(QStringLiteral("Column %1").arg(i + 1)));
  return items;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Whole values print without decimals and other values with one, both with English grouping: 1234
// gives "1,234" and 1234.56 gives "1,234.6".
QString shown(double value) {
  if (value == static_cast<long long>(value)) return QLocale(QLocale::English).toString(static_cast<long long>(value));
  return QLocale(QLocale::English).toString(value, 'f', 1);
}

QTableWidget* makeTable(QWidget* parent, const char* name) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(name);
  table->setFont(kit::font(kit::Face::SansSerif, 8.25));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 3);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

// Signals are connected only after every box and table exists, because fillItems and refresh use
// m_items, m_table and m_shopping.
Compare::Compare() : kit::Form("Compare", "Compare", 1100, 1100, kClientWidth, kClientHeight) {
  build(layoutTable());
  setOwnWindow();
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  setCopier([this] { return toTsv(); });
  m_subject = control<QComboBox>("subject");
  for (const char* s : kSubjects) m_subject->addItem(s);
  for (int i = 0; i < kMostColumns; ++i) m_items.push_back(control<QComboBox>(QStringLiteral("item%1").arg(i)));
  m_table = makeTable(this, "Figures");
  m_table->setAccessibleName(QStringLiteral("figures side by side"));
  m_shopping = makeTable(this, "Shopping");
  m_shopping->setAccessibleName(QStringLiteral("shopping list"));
  m_shopping->setColumnCount(3);
  m_shopping->setHorizontalHeaderLabels({"Buy or sell", "What", "Credits"});
  m_shopping->verticalHeader()->hide();
  // Example: 7200 - 1320 - 1800 - 240 = 3840 for the figures table, which sits one margin above
  // the shopping list.
  const int tableHeight = kClientHeight - kTableTop - kShoppingHeight - 2 * kMargin;
  kit::place(m_table, kMargin, kTableTop, kClientWidth - 2 * kMargin, tableHeight);
  kit::place(m_shopping, kMargin, kTableTop + tableHeight + kMargin, kClientWidth - 2 * kMargin, kShoppingHeight);

  connect(m_subject, &QComboBox::currentIndexChanged, this, [this] { fillItems(); });
  // Each column change recomputes the whole comparison. fillItems suppresses these recomputations
  // through m_filling while it resets the boxes.
  for (QComboBox* item : m_items) connect(item, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::makeReadable(m_table);
  kit::makeReadable(m_shopping);
  // The subject box took index 0 before its connection was made, so the first fill is called here.
  fillItems();
}

void Compare::openFrom(kit::Form&) {
  show();
  raise();
  activateWindow();
}

void Compare::addLoadout(const outfit::Loadout& loadout) {
  m_loadouts.push_back(loadout);
  // Keeps at most kMostColumns loadouts and drops the oldest. The remaining loadouts shift down by
  // one, and fillItems relists them.
  if (static_cast<int>(m_loadouts.size()) > kMostColumns) m_loadouts.erase(m_loadouts.begin());
  // If Loadouts is already the subject, setting the same index emits no change, so fillItems is
  // called directly. Otherwise the index change triggers it.
  if (m_subject->currentIndex() == static_cast<int>(Subject::Loadouts)) fillItems();
  else m_subject->setCurrentIndex(static_cast<int>(Subject::Loadouts));
}

void Compare::fillItems() {
  // The files are read afresh whenever the subject changes.
  m_catalog = catalog::readCatalog();
  const auto subject = static_cast<Subject>(m_subject->currentIndex());
  QStringList names;
  m_listed.clear();
  switch (subject) {
    case Subject::Ships:
      for (const auto& s : m_catalog.ships) names << qs(s.name);
      break;
    case Subject::Guns:
    case Subject::Turrets: {
      // A weapon whose level cannot be read has no place among the levels.
      const auto& weapons = m_catalog.weapons(subject == Subject::Guns ? Kind::Gun : Kind::Turret);
      for (std::size_t k = 0; k < weapons.size(); ++k) {
        // m_listed maps each shown name back to its position in weapons, so skipped weapons leave
        // gaps. Example: with weapon 1 skipped, list items 1 and 2 map to 0 and 2.
        if (!weapons[k].levelKnown) continue;
        names << QStringLiteral("%1 (level %2)").arg(qs(weapons[k].name)).arg(weapons[k].level);
        m_listed.push_back(static_cast<int>(k));
      }
      break;
    }
    case Subject::Loadouts:
      for (std::size_t i = 0; i < m_loadouts.size(); ++i)
        names << qs(outfit::loadoutTitle(m_catalog, m_loadouts[i], static_cast<int>(i) + 1));
      break;
  }
  // For ships and loadouts each name is its own index. For weapons, m_listed is empty here only
  // when no weapon was listed, and then names is empty too.
  if (m_listed.empty())
    for (int k = 0; k < names.size(); ++k) m_listed.push_back(k);
  m_filling = true;
  for (int i = 0; i < kMostColumns; ++i) {
    m_items[i]->clear();
    m_items[i]->addItem(QStringLiteral("(none)"));
    m_items[i]->addItems(names);
    // A loadout's whole title (what it mounts) is too long for its box: the
    // box shows its number and ship, the tip and the column's heading the rest.
    if (subject == Subject::Loadouts)
      for (int k = 0; k < names.size(); ++k) {
        // Keeps what comes before the first " with ", then what comes before the first ",
        // nothing". A title with neither stays whole in the box.
        m_items[i]->setItemText(k + 1, names[k].section(QStringLiteral(" with "), 0, 0)
                                           .section(QStringLiteral(", nothing"), 0, 0));
        m_items[i]->setItemData(k + 1, names[k], Qt::ToolTipRole);
      }
    // Loadouts take their columns in the order they came; ships start with
    // the pilot's own in the first; the others start empty.
    int chosen = subject == Subject::Loadouts && i < names.size() ? i + 1 : 0;
    // indexOf gives -1 when the pilot's ship is not listed, so the first column then shows
    // "(none)".
    if (subject == Subject::Ships && i == 0) chosen = names.indexOf(qs(kit::sharedPilot().pilot().ship)) + 1;
    m_items[i]->setCurrentIndex(chosen);
  }
  m_filling = false;
  // One refresh after all boxes are set. The setCurrentIndex calls above returned early through
  // m_filling.
  refresh();
}

void Compare::refresh() {
  if (m_filling) return;
  const auto subject = static_cast<Subject>(m_subject->currentIndex());
  std::vector<int> chosen;
  // Columns left at "(none)" add nothing, so chosen holds the picks in column order with the gaps
  // closed. Two columns that pick the same item both count.
  for (QComboBox* item : m_items)
    if (item->currentIndex() > 0 && item->currentIndex() <= static_cast<int>(m_listed.size()))
      chosen.push_back(m_listed[static_cast<std::size_t>(item->currentIndex() - 1)]);
  switch (subject) {
    case Subject::Ships: m_comparison = outfit::compareShips(m_catalog, chosen); break;
    case Subject::Guns: m_comparison = outfit::compareWeapons(m_catalog, Kind::Gun, chosen); break;
    case Subject::Turrets: m_comparison = outfit::compareWeapons(m_catalog, Kind::Turret, chosen); break;
    case Subject::Loadouts: {
      std::vector<outfit::Loadout> loadouts;
      // For loadouts, m_listed maps each item to itself, so chosen indexes m_loadouts directly.
      for (int i : chosen) loadouts.push_back(m_loadouts[i]);
      m_comparison = outfit::compareLoadouts(m_catalog, loadouts);
      break;
    }
  }
  const auto& c = m_comparison;
  // clear drops every item and header before the resize, so nothing of an earlier comparison
  // stays.
  m_table->clear();
  m_table->setColumnCount(static_cast<int>(c.columns.size()));
  // Notes take extra rows below the figures, each note in column 0 with the row heading "Left
  // out".
  m_table->setRowCount(static_cast<int>(c.rows.size() + c.notes.size()));
  QStringList headings, figures;
  for (const auto& column : c.columns) headings << qs(column);
  m_table->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < static_cast<int>(c.rows.size()); ++r) {
    const auto& row = c.rows[r];
    figures << qs(row.figure) + (row.lowerIsBetter ? QStringLiteral(" (lower is better)") : QString());
    for (int k = 0; k < static_cast<int>(row.values.size()); ++k) {
      // A row value without a number reads "left out" instead of a figure.
      const QString text = !row.values[k] ? QStringLiteral("left out") : shown(*row.values[k]);
      auto* cell = new QTableWidgetItem(text);
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The best of a row: bold on green, and said in words to the eye that
      // rests on it and to a screen reader; the number stays a number.
      if (row.best[k] && c.columns.size() > 1) {
        cell->setBackground(kit::oleColor(kBestColour));
        QFont bold = m_table->font();
        bold.setBold(true);
        cell->setFont(bold);
        cell->setToolTip(QStringLiteral("The best of this row"));
        cell->setData(Qt::AccessibleDescriptionRole, QStringLiteral("best"));
      }
      m_table->setItem(r, k, cell);
    }
  }
  for (int n = 0; n < static_cast<int>(c.notes.size()); ++n) {
    figures << QStringLiteral("Left out");
    m_table->setItem(static_cast<int>(c.rows.size()) + n, 0, new QTableWidgetItem(qs(c.notes[n])));
  }
  m_table->setVerticalHeaderLabels(figures);

  // The shopping list from the first loadout to the second.
  m_shopping->setRowCount(0);
  // The list uses the first two picks in column order, whichever columns hold them.
  const bool twoLoadouts = subject == Subject::Loadouts && chosen.size() >= 2;
  m_shopping->setVisible(twoLoadouts);
  if (!twoLoadouts) return;
  const auto list = outfit::shoppingList(m_catalog, m_loadouts[chosen[0]], m_loadouts[chosen[1]]);
  const auto addLine = [this](const QString& what, const QString& name, const QString& credits) {
    const int r = m_shopping->rowCount();
    m_shopping->insertRow(r);
    m_shopping->setItem(r, 0, new QTableWidgetItem(what));
    m_shopping->setItem(r, 1, new QTableWidgetItem(name));
    m_shopping->setItem(r, 2, new QTableWidgetItem(credits));
  };
  for (const auto& p : list.lines)
    addLine(p.buy ? "Buy" : "Sell", qs(p.what), p.word.empty() ? shown(static_cast<double>(p.credits)) : qs(p.word));
  addLine("Net cost", QStringLiteral("from %1 to %2").arg(m_items[0]->currentText(), m_items[1]->currentText()),
          shown(static_cast<double>(list.net)));
}

// Reads back the displayed texts rather than m_comparison's values, so the numbers keep their
// grouping commas and the row headings keep "(lower is better)".
QString Compare::toTsv() const {
  QStringList heading{"Figure"};
  for (const auto& column : m_comparison.columns) heading << qs(column);
  std::vector<QStringList> rows;
  for (int r = 0; r < m_table->rowCount(); ++r) {
    // A row without a header item, or a cell without an item, copies as empty text.
    QStringList line{m_table->verticalHeaderItem(r) ? m_table->verticalHeaderItem(r)->text() : QString()};
    for (int k = 0; k < m_table->columnCount(); ++k) line << (m_table->item(r, k) ? m_table->item(r, k)->text() : QString());
    rows.push_back(line);
  }
  QString text = kit::tsv(heading, rows);
  // isVisibleTo checks the shopping table against this window, so its lines are copied even while
  // the window itself is hidden.
  if (m_shopping->isVisibleTo(this) && m_shopping->rowCount() > 0) {
    std::vector<QStringList> lines;
    for (int r = 0; r < m_shopping->rowCount(); ++r)
      lines.push_back({m_shopping->item(r, 0)->text(), m_shopping->item(r, 1)->text(), m_shopping->item(r, 2)->text()});
    text += "\n" + kit::tsv({"Buy or sell", "What", "Credits"}, lines);
  }
  return text;
}


}  // namespace tarnwick
