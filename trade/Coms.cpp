/*
 * Builds the base prices screen from a layout table: a base list, three boxes for system, faction
 * and house, and a label and price box per commodity in two columns inside drawn lines. Get Info
 * takes the list's index as both the record in the universe read and the base name; stripper fills
 * the boxes from that record, price hints become tooltips, and nameShownBase then names every box
 * after that base. The copy handlers read what the screen shows, turning each price box's light
 * green into Yes.
 */
#include "trade/Coms.h"

#include <QAbstractButton>
#include <QComboBox>
#include "kit/controls/TextBox.h"

#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "data/Colours.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "routes/Trades.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;

// The first 19 commodities fill the left column and the rest the right, each 360 lower than the
// one before: k = 20 sits in the right column at top 1800 + 360 = 2160.
constexpr int kRowsPerColumn = 19;

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Combo1", Kind::ComboBox, 120, 120, 3375, 315).speaks("base"),
      Control("Command1", Kind::Button, 120, 480, 975, 375, "Get Info"),
      Control("Back1", Kind::Button, 1200, 480, 975, 375, "Back"),
      Control("QUIT", Kind::Button, 2280, 480, 855, 375, "QUIT"),
      Control("Label1", Kind::Label, 3480, 150, 735, 255, "SYSTEM").align(Align::Right),
      Control("Text1", Kind::TextBox, 4320, 120, 1575, 285).speaks("system"),
      Control("Label2", Kind::Label, 3360, 510, 855, 255, "FACTION").align(Align::Right),
      Control("Text2", Kind::TextBox, 4320, 480, 1575, 285).speaks("faction"),
      Control("Label11", Kind::Label, 3600, 870, 615, 255, "HOUSE").align(Align::Right),
      Control("Text4", Kind::TextBox, 4320, 840, 1575, 285).speaks("house"),
      Control("Label8", Kind::Label, 240, 960, 2895, 255, "Green prices means item is sold in base").fore(data::kDarkBlue),
      Control("Label4", Kind::Label, 240, 1440, 855, 255, "Commodity"),
      Control("Label6", Kind::Label, 2280, 1440, 615, 255, "Cost"),
      Control("Label5", Kind::Label, 3240, 1440, 855, 255, "Commodity"),
      Control("Label7", Kind::Label, 5160, 1440, 615, 255, "Cost"),
  };
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    const bool left = k < kRowsPerColumn;
    const int top = 1800 + 360 * (left ? k : k - kRowsPerColumn);
    // The name labels the row and, with " price", gives the box its spoken name until Get Info
    // names it after a base.
    const QString commodity = QString::fromUtf8(trade::kCommodities[k].data(), trade::kCommodities[k].size());
    items.push_back(Control("Label3", Kind::Label, left ? 240 : 3240, top, left ? 1695 : 1575, 255, commodity)
                        .index(k)
                        .align(Align::Right));
    items.push_back(Control("Text3", Kind::TextBox, left ? 2160 : 5040, top, 735, 285)
                        .index(k)
                        .back(data::kWhite)
                        .speaks(commodity + " price"));
  }
  return items;
}

}  // namespace

Coms::Coms() : kit::Form("Coms", "Commodity Prices and Sellers", 4110, 495, 6015, 8895) {
  build(layoutTable());
  // The frame around the two columns, the divider and a rule under each heading.
  addLine("Line1", 120, 1320, 5880, 1320);
  addLine("Line2", 5880, 1320, 5880, 8640);
  addLine("Line3", 120, 8640, 5880, 8640);
  addLine("Line4", 120, 1320, 120, 8640);
  addLine("Line5", 3000, 1320, 3000, 8640);
  addLine("Line6", 120, 1710, 3000, 1710);
  addLine("Line7", 3000, 1710, 5880, 1710);

  m_combo1 = control<QComboBox>("Combo1");
  // Filled in base list order, so index i of this list is base i.
  for (auto name : trade::kBaseList) m_combo1->addItem(QString::fromUtf8(name.data(), name.size()));
  // No base is chosen at first, so Get Info does nothing until one is picked.
  m_combo1->setCurrentIndex(-1);
  for (int k = 0; k < trade::kCommodityCount; ++k) m_text3[k] = control<kit::TextBox>("Text3", k);
  // The prices are one Tab stop, the arrows move among them as the eye reads
  // the two columns; each is heard with its base (named at Get Info).
  kit::oneTabStopAmong(std::vector<QWidget*>(m_text3.begin(), m_text3.end()));

  kit::onClick(control("Command1"), this, [this] { getInfo(); });
  kit::onClick(control("Back1"), this, [this] { kit::goToMenu(*this); });
  setBackControl(control("Back1"));
  // Enter in the base list presses Get Info.
  kit::onEnter(m_combo1, control<QAbstractButton>("Command1"));
  kit::onClick(control("QUIT"), this, [] { quit(); });
  setCopyTitle([this] {
    return QStringLiteral("Base prices at %1, %2").arg(m_combo1->currentText(), kit::text(control("Text1")));
  });
  // Each row carries the commodity, its price and Yes when the box is light green, the colour
  // stripper sets exactly for sold commodities.
  setCopier([this] {
    std::vector<QStringList> rows;
    for (int k = 0; k < trade::kCommodityCount; ++k)
      rows.push_back({kit::text(control("Label3", k)), m_text3[k]->text(),
                      kit::backColor(m_text3[k]) == data::kLightGreen ? "Yes" : "No"});
    // Only the left column's headings, Commodity and Cost, head the copy, followed by Sold.
    return kit::tsv(kit::texts(*this, {"Label4", "Label6"}) << "Sold", rows);
  });
}

void Coms::getInfo() {
  const int i = m_combo1->currentIndex();
  // With nothing chosen the screen keeps what it showed.
  if (i < 0) return;
  // One read of the base price file: the boxes and their hints come from it.
  const routes::Universe universe = routes::readUniverse();
  // Index i picks both the record and, below, the base name, so the records must stand in base
  // list order.
  stripper(universe.records[i]);
  kit::setToolTips(m_text3, routes::priceHints(universe, i));
  // Naming comes last and only here, so a later change of the list leaves the boxes named for the
  // base they show.
  nameShownBase(QString::fromUtf8(trade::kBaseList[i].data(), static_cast<int>(trade::kBaseList[i].size())));
}

void Coms::nameShownBase(const QString& base) {
  // The list may move on to another base before the next Get Info: what the
  // boxes show is heard with the base it belongs to, never the one chosen.
  for (const auto& [name, spoken] : {std::pair{"Text1", "system"}, std::pair{"Text2", "faction"}, std::pair{"Text4", "house"}})
    control(name)->setAccessibleName(QStringLiteral("%1 of %2").arg(QLatin1String(spoken), base));
  // Label3(13) reading "food" with base Planet New London gives "food price at Planet New London".
  for (int k = 0; k < trade::kCommodityCount; ++k)
    m_text3[k]->setAccessibleName(
        QStringLiteral("%1 price at %2").arg(kit::text(control("Label3", k)), base));
}

// Sets only texts, colours and descriptions and names nothing, so called alone it leaves the boxes
// named for the previous base.
void Coms::stripper(const std::string& record) {
  const BasePrices base = readBasePrices(record);
  kit::setText(control("Text1"), QString::fromStdString(base.system));
  kit::setText(control("Text2"), QString::fromStdString(base.faction));
  kit::setText(control("Text4"), QString::fromStdString(base.house));
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    kit::setText(m_text3[k], QString::fromStdString(base.prices[k]));
    // Colour and description both follow sold, so the copier's Yes/No and what a reader hears
    // agree with the green shown.
    kit::setBackColor(m_text3[k], base.sold[k] ? data::kLightGreen : data::kWhite);
    kit::describe(m_text3[k], base.sold[k] ? QStringLiteral("sold here") : QStringLiteral("not sold here"));
  }
}

}  // namespace tarnwick
