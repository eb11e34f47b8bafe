#include "trade/Allprice.h"

#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "data/Colours.h"
#include "market/MapPrices.h"
#include "routes/Trades.h"

namespace tarnwick {
namespace {

using kit::Face;
using kit::Kind;
using kit::Control;

// Three columns of 40 bases one line down, then a fourth of 41.
constexpr int kColumnRows = 40;
constexpr int kLastColumnFrom = 3 * kColumnRows;

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Label1", Kind::Label, 120, 0, 975, 255, "Std Price is"),
      Control("Label2", Kind::Label, 1080, 0, 615, 255).font(Face::SansSerif, 8.25, true),
      Control("Command1", Kind::Button, 1920, 0, 855, 255, "Back"),
      Control("Command2", Kind::Button, 2880, 0, 855, 255, "Quit"),
      Control("Label5", Kind::Label, 3960, 0, 3735, 255, "Green indicates base sells item, blank is std price"),
  };
  for (int k = 0; k < trade::kBaseCount; ++k) {
    const bool last = k >= kLastColumnFrom;
    const int left = last ? 8040 : 120 + 2640 * (k / kColumnRows);
    const int top = last ? 120 + 240 * (k - kLastColumnFrom) : 360 + 240 * (k % kColumnRows);
    items.push_back(Control("Label3", Kind::Label, left, top, 2055, 195).index(k).font(Face::SmallFonts, 6.75));
    items.push_back(Control("Label4", Kind::Label, left + 2040, top, 495, 195)
                        .index(k)
                        .speaks(QString::fromUtf8(trade::kBaseList[k].data(), trade::kBaseList[k].size()) + ", price")
                        .font(Face::SmallFonts, 6.75)
                        .back(data::kWhite));
  }
  return items;
}

}  // namespace

Allprice::Allprice() : kit::Form("Allprice", "Prices", 60, 345, 10650, 10155) {
  build(layoutTable());
  setCloseHides(true);
  setStandsBeside(true);
  m_label2 = control<QLabel>("Label2");
  for (int k = 0; k < trade::kBaseCount; ++k) {
    m_label3[k] = control<QLabel>("Label3", k);
    m_label4[k] = control<QLabel>("Label4", k);
  }
  // Each price is reached by Tab and the arrows, and heard with its base,
  // its figure and whether the base sells it.
  std::vector<QWidget*> prices(m_label4.begin(), m_label4.end());
  for (QLabel* cell : m_label4) kit::reachByKeyboard(static_cast<kit::Label*>(cell));
  kit::arrowsMoveAmong(prices);
  kit::onClick(control("Command1"), this, [this] { back(); });
  setBackControl(control("Command1"));
  kit::onClick(control("Command2"), this, [] { quit(); });
  setCopier([this] { return kit::tsv({"Base", "Price"}, kit::shownRows(*this, {"Label3", "Label4"}, trade::kBaseCount)); });
}

void Allprice::back() {
  // Only the prices go; names, colours and the standard price stay until
  // the next fill.
  for (QLabel* cell : m_label4) kit::setText(cell, QString());
  hide();
}

void Allprice::showCommodity(int k, const QString& caption) {
  const maps::PriceTable prices = maps::readPriceTable(k);
  setWindowTitle(caption);
  kit::setText(m_label2, QString::fromStdString(prices.standard));
  for (int j = 0; j < trade::kBaseCount; ++j) {
    kit::setText(m_label3[j], QString::fromUtf8(trade::kBaseList[j].data(), static_cast<int>(trade::kBaseList[j].size())));
    kit::setText(m_label4[j], QString::fromStdString(prices.cells[j].text));
    kit::setBackColor(m_label4[j], prices.cells[j].sold ? data::kLightGreen : data::kWhite);
    // No figure from a price record of another shape: its prices stand beside other bases.
    const QString hint = prices.sound ? QString::fromStdString(
                                            routes::standardHint(routes::tradePrice(prices.cells[j].price), k))
                                      : QString();
    m_label4[j]->setToolTip(hint);
    // "Sold here" is said and marked as well as shown green, for a reader
    // and for an eye that cannot tell the green from the white.
    kit::describe(m_label4[j], prices.cells[j].sold ? (hint.isEmpty() ? QStringLiteral("sold here") : "sold here; " + hint) : QString());
    kit::setMark(m_label4[j], prices.cells[j].sold);
  }
  moveTo(0, 0);
  show();
  raise();
}

}  // namespace tarnwick
