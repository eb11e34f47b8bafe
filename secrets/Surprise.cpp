/*
 * Shows, for a system picked from a fixed list, its secret-item records as a grid of text boxes.
 * The constructor builds the layout from layoutTable, fills the combo box and keeps pointers to
 * the kMostLocations × kColumns boxes. It also wires Get Info, Back, Quit, Enter in the combo, and
 * copying the table as text. getInfo fills and shows one row per record found, hides the rest and
 * sizes the window to the row count. back shrinks the window, clears the rows and returns to the
 * menu.
 */
#include "secrets/Surprise.h"

#include <QAbstractButton>
#include <QComboBox>
#include "kit/controls/TextBox.h"

#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "data/Colours.h"
#include "kit/keys/Keyboard.h"
#include "kit/tables/TableText.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;

using data::kLightCyan, data::kLightGreen, data::kLightOrange, data::kLightYellow, data::kRed;

const char* const kSystems[] = {
    "Bering",        "California",  "Cambridge",     "Cortez",        "Dresden",  "Dublin",   "Galileo",
    "Hokkaido",      "Honshu",      "Kepler",        "Kyushu",        "Leeds",    "Magellan", "New Berlin",
    "New London",    "New York",    "Omega-11",      "Omega-41",      "Omega-5",  "Omega-7",  "Omicron Alpha",
    "Omicron Beta",  "Omicron Gamma", "Omicron Theta", "Shikoku",     "Sigma-13", "Sigma-17", "Sigma-19",
    "Stuttgart",     "Tau-23",      "Tau-31",        "Tau-37",        "Texas"};

// The result columns: left and width of the boxes and their colour. The
// narrow count, level and amount boxes take the small font, so that
// alternatives such as "1_2" fit.
struct Column {
  int left, width, colour;
  bool small = false;
};
// There is one entry per result column, in field order. The small entries are the count and level
// boxes, and their left edges line up with the "No" and "Lvl" headers.
constexpr Column kColumnBoxes[Surprise::kColumns] = {
    {120, 2175, kLightGreen},         {2280, 1575, kLightYellow},      {3840, 255, kLightYellow, true},
    {4080, 255, kLightYellow, true},  {4320, 1575, kLightCyan},        {5880, 255, kLightCyan, true},
    {6120, 375, kLightCyan, true},    {6480, 2775, kit::kDefault},     {9120, 1935, kLightOrange},
    {11040, 375, kLightOrange, true}};

const char* const kWarning =
    "Warning! Some ships are VERY difficult to get at, and you risk death from mines, gas, radiation damage or "
    "enemy fire. These are the only sources of some high level weapons, and it is worthwhile (especially when you "
    "have very heavy fighters). Some ships contain illegal goods so be careful when and where you tractor them in. "
    "Sometimes totally destroying wrecks gives you MORE goodies.";

// Heights the window is given: leaving it, and with n result rows.
constexpr int kBackHeight = 1245;
// Rows are 240 apart, matching the boxes' tops at 1320 + 240 × r. For example, three rows give
// 1960 + 720 = 2680.
constexpr int rowsHeight(int rows) { return 1960 + 240 * rows; }

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Label1", Kind::Label, 120, 120, 2895, 495,
           "Choose system to peek at goodies...if it's not in the list it don't have none :))")
          .wrapped(),
      Control("Combo1", Kind::ComboBox, 120, 600, 2895, 315).speaks("system"),
      Control("Info", Kind::Button, 3120, 120, 855, 255, "Get Info"),
      Control("Back", Kind::Button, 3120, 360, 855, 255, "Back"),
      Control("QUIT", Kind::Button, 3120, 600, 855, 255, "Quit"),
      Control("Label9", Kind::Label, 4080, 0, 7215, 855, kWarning).fore(kRed).wrapped(),
      Control("Label2", Kind::Label, 240, 1080, 1695, 255, "Ship Name"),
      Control("Label3", Kind::Label, 2400, 1080, 1215, 255, "Turrets"),
      Control("Label4", Kind::Label, 3840, 1080, 255, 255, "No").index(0),
      Control("Label5", Kind::Label, 4080, 1080, 255, 255, "Lvl").index(0).align(Align::Centre),
      Control("Label6", Kind::Label, 4440, 1080, 855, 255, "Guns"),
      Control("Label4", Kind::Label, 5880, 1080, 255, 255, "No").index(1),
      Control("Label5", Kind::Label, 6120, 1080, 255, 255, "Lvl").index(1).align(Align::Centre),
      Control("Label7", Kind::Label, 6600, 1080, 1215, 255, "Goodies"),
      Control("Label8", Kind::Label, 9240, 1080, 1215, 255, "Commodities"),
      Control("Label4", Kind::Label, 11040, 1080, 255, 255, "No").index(2),
  };
  // Every box in column c is named Text<c + 1>, and its index is its row, so the name and the
  // index together pick one box. All boxes start hidden until getInfo shows them.
  for (int r = 0; r < secrets::kMostLocations; ++r)
    for (int c = 0; c < Surprise::kColumns; ++c) {
      const Column& column = kColumnBoxes[c];
      Control box = Control(QStringLiteral("Text%1").arg(c + 1), Kind::TextBox, column.left, 1320 + 240 * r,
                      column.width, 285)
                     .index(r)
                     .back(column.colour)
                     .hidden();
      if (column.small) box.font(kit::Face::SmallFonts, 6.75);
      items.push_back(box);
    }
  return items;
}

}  // namespace

// The client width: the design's 11400 would cut the last column's right
// edge (11040 + 375), so the window reaches past it by the table's left margin.
constexpr int kClientWidth = 11040 + 375 + 120;

// kClientWidth works out to 11535.
Surprise::Surprise() : kit::Form("Surprise", "Secret Items", 1080, 1935, kClientWidth, 1515 - kit::kFrameHeight) {
  setSizeable();
  build(layoutTable());
  m_combo1 = control<QComboBox>("Combo1");
  for (const char* system : kSystems) m_combo1->addItem(system);
  // No system starts chosen, so Get Info does nothing until the player picks one.
  m_combo1->setCurrentIndex(-1);
  for (int r = 0; r < secrets::kMostLocations; ++r)
    for (int c = 0; c < kColumns; ++c) m_rows[r][c] = control<kit::TextBox>(QStringLiteral("Text%1").arg(c + 1), r);

  kit::onClick(control("Info"), this, [this] { getInfo(); });
  kit::onClick(control("Back"), this, [this] { back(); });
  setBackControl(control("Back"));
  // Pressing Enter in the combo box acts as pressing Get Info.
  kit::onEnter(m_combo1, control<QAbstractButton>("Info"));
  kit::onClick(control("QUIT"), this, [] { quit(); });
  setCopyTitle([this] { return QStringLiteral("Secret items in %1").arg(m_combo1->currentText()); });
  setCopier([this] {
    // The header labels follow the column order of Text1 to Text10. The repeated Label4 and Label5
    // are told apart by their index.
    return kit::tableText(*this,
                          {"Label2", "Label3", "Label4(0)", "Label5(0)", "Label6", "Label4(1)", "Label5(1)", "Label7",
                           "Label8", "Label4(2)"},
                          {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"},
                          secrets::kMostLocations);
  });
  nameCells("Text1", {{"Text1", "ship name"}, {"Text2", "turrets"}, {"Text3", "turret count"},
                      {"Text4", "turret level"}, {"Text5", "guns"}, {"Text6", "gun count"}, {"Text7", "gun level"},
                      {"Text8", "goodies"}, {"Text9", "commodities"}, {"Text10", "commodity count"}});
}

void Surprise::getInfo() {
  const QString system = m_combo1->currentText();
  if (system.isEmpty()) return;
  const auto locations = secrets::secretLocationsOf(system.toStdString());
  const int count = static_cast<int>(locations.size());
  for (int r = 0; r < count; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Column c shows field c + 1, because field 0 holds the system name that secretLocationsOf
      // matched on.
      kit::setText(m_rows[r][c], QString::fromStdString(locations[r][c + 1]));
      m_rows[r][c]->show();
    }
  // A shorter system than the last one leaves no rows of the other behind.
  clearRows(count);
  // With no records found, the window shrinks to rowsHeight(0) = 1960, leaving only the controls
  // and headers.
  setOuterHeight(rowsHeight(count));
}

void Surprise::back() {
  setOuterHeight(kBackHeight);
  // Leaving clears the rows, so the next visit does not show the last system's results.
  clearRows();
  kit::goToMenu(*this);
}

void Surprise::clearRows(int from) {
  // Only the rows from `from` onward are blanked and hidden, so the rows getInfo has just filled
  // stay visible.
  for (int r = from; r < secrets::kMostLocations; ++r)
    for (kit::TextBox* box : m_rows[r]) {
      kit::setText(box, QString());
      box->hide();
    }
}

}  // namespace tarnwick
