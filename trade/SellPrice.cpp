/*
 * Builds the sell prices window from a fixed layout, fills the commodity list, and wires its
 * buttons. Show reads the chosen commodity's listing into the standard price box and two lists
 * filled row for row, bases in Combo1 and prices in Combo2. Up and down move both lists together.
 * Back resizes and hides the window before showing the menu. The copier turns the two lists into
 * tab-separated rows under the Label2 and Label3 captions, pairing row i of one list with row i of
 * the other.
 */
#include "trade/SellPrice.h"

#include <QAbstractButton>
#include <QComboBox>

#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/keys/Keyboard.h"
#include "kit/tables/TableText.h"
#include "market/TradeLists.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

const std::vector<Control> kLayout = {
    Control("goods", Kind::ComboBox, 120, 120, 2535, 315).speaks("commodity"),
    Control("Command3", Kind::Button, 2760, 120, 735, 255, "Show"),
    Control("Command1", Kind::Button, 3600, 120, 735, 255, "Back"),
    Control("Command2", Kind::Button, 4440, 120, 735, 255, "Quit"),
    Control("Label1", Kind::Label, 1920, 600, 735, 255, "Std Price"),
    Control("Text1", Kind::TextBox, 2760, 600, 570, 285).speaks("standard price"),
    Control("Label2", Kind::Label, 120, 960, 975, 255, "Base"),
    Control("Label3", Kind::Label, 4320, 960, 735, 255, "Price"),
    Control("Combo1", Kind::ComboBox, 120, 1320, 3375, 315).speaks("base"),
    Control("Command4", Kind::Button, 3600, 1200, 615, 255, "up"),
    Control("Command5", Kind::Button, 3600, 1440, 615, 255, "down"),
    Control("Combo2", Kind::ComboBox, 4320, 1320, 975, 315).speaks("price"),
};

// The size Back leaves the window at, for every later visit.
constexpr int kReturnWidth = 7305;
constexpr int kReturnHeight = 3600;

}  // namespace

SellPrice::SellPrice() : kit::Form("SellPrice", "Sell Prices of Commodities", -1, -1, 5340, 1905) {
  build(kLayout);
  m_goods = control<QComboBox>("goods");
  m_combo1 = control<QComboBox>("Combo1");
  m_combo2 = control<QComboBox>("Combo2");
  for (auto name : trade::kCommodities) m_goods->addItem(QString::fromUtf8(name.data(), name.size()));
  // With index -1 no commodity is chosen, so Show does nothing until the player picks one, since
  // showListing returns when the index is below 0.
  m_goods->setCurrentIndex(-1);

  kit::onClick(control("Command3"), this, [this] { showListing(); });
  kit::onClick(control("Command4"), this, [this] { step(-1); });
  kit::onClick(control("Command5"), this, [this] { step(+1); });
  kit::onClick(control("Command1"), this, [this] { back(); });
  setBackControl(control("Command1"));
  // Enter in the commodity list presses Show.
  kit::onEnter(m_goods, control<QAbstractButton>("Command3"));
  kit::onClick(control("Command2"), this, [] { quit(); });
  setCopyTitle([this] { return QStringLiteral("Sell prices of %1").arg(m_goods->currentText()); });
  setCopier([this] {
    std::vector<QStringList> rows;
    for (int i = 0; i < m_combo1->count(); ++i) rows.push_back({m_combo1->itemText(i), m_combo2->itemText(i)});
    return kit::tsv(kit::texts(*this, {"Label2", "Label3"}), rows);
  });
}

void SellPrice::showListing() {
  const int g = m_goods->currentIndex();
  if (g < 0) return;
  // The index is taken in the order of kCommodities, the same order the goods list was filled in.
  const CommodityListing listing = readCommodityListing(g);
  kit::setText(control("Text1"), QString::fromStdString(listing.standardPrice));
  // Both lists are cleared and refilled together, so row i of each still comes from the same
  // listing row.
  m_combo1->clear();
  m_combo2->clear();
  for (const auto& row : listing.rows) {
    m_combo1->addItem(QString::fromStdString(row.base));
    m_combo2->addItem(QString::fromStdString(row.price));
  }
  // The lists open with nothing chosen; the player picks a row or steps.
  m_combo1->setCurrentIndex(-1);
  m_combo2->setCurrentIndex(-1);
}

void SellPrice::step(int by) {
  // Combo1 alone says where the lists stand, so a step also brings a
  // Combo2 chosen by hand back into line.
  const int p = m_combo1->currentIndex();
  // For example, with nothing chosen (-1), down gives 0 and selects the first row, while up gives
  // -2 and changes nothing. At the last row, down is refused.
  const int to = p + by;
  if (to < 0 || to >= m_combo1->count()) return;
  m_combo1->setCurrentIndex(to);
  m_combo2->setCurrentIndex(to);
}

void SellPrice::back() {
  setOuterWidth(kReturnWidth);
  setOuterHeight(kReturnHeight);
  hide();
  kit::showMenuAsItIs();  // the menu's width stays as the Sell Prices button left it
}

}  // namespace tarnwick
