/*
 * Shows one system's map in a window: a grid of rules over a map square, boxes for its bases,
 * secrets, holes, gates, suns and planets placed from the map files, and lists of its bases and
 * secrets beside the map. Choosing a trading base widens the window to a price panel.
 * LoadSystemMap parks boxes, places what maps::readSystemMap gives, fills the lists and rings the
 * bases on the Mapper's run through RunMarks. Every click first calls tom to undo what the last
 * one showed, then bert for a base or clickNamed for other objects. m_placed and m_parkedOnce
 * carry over between loads, so each load parks only the boxes the last one used. Copy gives the
 * object lists, or the price panel while it is shown.
 */
#include "maps/Details.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "data/Colours.h"
#include "data/RecordFile.h"
#include "universe/MapPosition.h"
#include "market/MapPrices.h"
#include "market/TradeLists.h"
#include "kit/form/Navigation.h"
#include "maps/Mapper.h"
#include "market/BasePrices.h"
#include "routes/Trades.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Face;
using kit::Kind;
using kit::Control;

using data::kBlack, data::kBlue, data::kCyan, data::kDarkGreen, data::kGreen, data::kGrey, data::kOrange,
    data::kPaleCyan, data::kRed, data::kYellow;
// tom sets every list line back to black, so only one line is highlighted at a time.
constexpr int kHighlight = data::kDeepRed;  // behind the chosen list line
// Both sizes are in twips and go to the Form. The price panel starts at 10920, just beyond this
// width.
constexpr int kFirstWidth = 10890;
constexpr int kClientHeight = 9150;

// Uses the view's pointer and length, so the text needs no terminating null.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The legend: each icon with its caption.
struct LegendEntry {
  const char* picture;
  // Twips. The caption shares the picture's top and sits at captionLeft.
  int left, top, width, height, captionLeft, captionWidth;
  const char* caption;
};
// The index of each entry is the index of its "leg" picture and its "Label1" caption. The ninth
// caption, "Lanes", has Line20 as its sample and is added separately.
constexpr LegendEntry kLegend[] = {
    {"base", 2400, 7920, 90, 90, 2640, 615, "Base"},
    {"gas", 2400, 8040, 90, 90, 2640, 615, "Gas Miner"},
    {"ast", 2400, 8160, 90, 90, 2640, 975, "Asteroid Miner"},
    {"ship", 1440, 8040, 105, 105, 1680, 615, "Battleship"},
    {"lux", 1440, 8160, 105, 105, 1680, 615, "Liner"},
    {"hol", 480, 8040, 90, 105, 720, 615, "Jumphole"},
    {"gate", 480, 8160, 90, 105, 720, 615, "Jump Gate"},
    {"sec", 480, 7920, 75, 75, 720, 615, "Secrets"},
};

// Each object array: how many boxes, each a square of the given size.
struct ObjectArray {
  const char* name;
  int count, size;
};
// Each box is square, and the number of boxes is the most of that kind a map can hold.
constexpr ObjectArray kPicture1{"Picture1", maps::kMostBases, maps::kBaseBox.size};
constexpr ObjectArray kPicture2{"Picture2", maps::kMostSecrets, maps::kSecretBox.size};
constexpr ObjectArray kPicture3{"Picture3", maps::kMostHoles, maps::kHoleBox.size};
constexpr ObjectArray kPicture4{"Picture4", maps::kMostGates, maps::kGateBox.size};
constexpr ObjectArray kPicture5{"Picture5", maps::kMostSuns, maps::kSunBox.size};
constexpr ObjectArray kPicture6{"Picture6", maps::kMostPlanets, maps::kPlanetBox.size};

// Builds the controls passed to build. Label24 0 to 5 make up the "Sell Prices: High > Std > Low"
// key: bert shows it, tom hides it.
std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Back", Kind::Button, 120, 60, 735, 255, "Back"),
      Control("QUIT", Kind::Button, 960, 60, 735, 255, "QUIT"),
      Control("gotoo", Kind::Button, 1440, 480, 855, 255, "Jump To").hidden(),
      Control("Command1", Kind::Button, 360, 8640, 1335, 255, "Show Legend"),
      Control("Command2", Kind::Button, 360, 8640, 1335, 255, "Hide Legend").hidden(),
      // The information line.
      Control("Label26", Kind::Label, 1680, 120, 855, 255).fore(kYellow).align(Align::Right).transparent().hidden(),
      Control("Label27", Kind::Label, 2640, 120, 2175, 255).fore(kCyan).transparent().hidden(),
      Control("Label29", Kind::Label, 4920, 120, 615, 255, "Faction:").fore(kOrange).align(Align::Right).transparent().hidden(),
      Control("Label30", Kind::Label, 5640, 120, 2655, 225).fore(kCyan).transparent().hidden(),
      Control("Label28", Kind::Label, 9240, 0, 1695, 255, "Base sells if green")
          .fore(kDarkGreen)
          .font(Face::SansSerif, 8.25, true)
          .transparent()
          .hidden(),
      // The lists and their headings.
      Control("Label19", Kind::Label, 8520, 360, 1095, 225).fore(kYellow).transparent(),
      Control("Label20", Kind::Label, 8520, 4680, 1095, 225).fore(kRed).transparent(),
      Control("Label24", Kind::Label, 10920, 120, 855, 255, "Sell Prices:").index(0).fore(kPaleCyan).transparent().hidden(),
      Control("Label24", Kind::Label, 11880, 120, 495, 255, "High").index(1).fore(kGreen).transparent().hidden(),
      Control("Label24", Kind::Label, 12360, 120, 135, 255, ">").index(2).fore(kPaleCyan).transparent().hidden(),
      Control("Label24", Kind::Label, 12480, 120, 495, 255, "Std").index(3).fore(kYellow).transparent().hidden(),
      Control("Label24", Kind::Label, 12840, 120, 135, 255, ">").index(4).fore(kPaleCyan).transparent().hidden(),
      Control("Label24", Kind::Label, 12960, 120, 375, 255, "Low").index(5).fore(kRed).transparent().hidden(),
  };
  // The grid's captions: row numbers down the left, column letters along the bottom.
  const int rowTops[] = {720, 1680, 2760, 3840, 4680, 5640, 6720, 7800};
  // Label9 0 to 7 are the row numbers and 8 to 15 the column letters. For n = 2, "3" sits at top
  // 2760 and "C" at left 2760.
  const int columnLefts[] = {720, 1800, 2760, 3720, 4800, 5760, 6840, 7800};
  for (int n = 0; n < 8; ++n) {
    items.push_back(Control("Label9", Kind::Label, 120, rowTops[n], 255, 255, QString::number(n + 1))
                        .index(n).fore(kGreen).transparent());
    items.push_back(Control("Label9", Kind::Label, columnLefts[n], 8400, 255, 255, QString(QChar('A' + n)))
                        .index(8 + n).fore(kGreen).transparent());
  }
  // Three message lines, set by LoadSystemMap: index 0 for no lanes, 1 for no holes, 2 for no
  // gates.
  for (int n = 0; n < 3; ++n)
    items.push_back(Control("Label18", Kind::Label, 480, 480 + 240 * n, 855, 225).index(n).fore(kRed).transparent());
  for (int k = 0; k < maps::kMostBases; ++k)
    items.push_back(Control("Label17", Kind::Label, 8520, 600 + 225 * k, 2295, 225).index(k).back(kBlack));
  for (int k = 0; k < maps::kMostSecrets; ++k)
    items.push_back(Control("Label21", Kind::Label, 8520, 4905 + 225 * k, 1935, 225).index(k).back(kBlack).fore(kCyan));
  // The object boxes, parked; the loader places them.
  for (const ObjectArray& array : {kPicture1, kPicture2, kPicture3, kPicture4, kPicture5, kPicture6})
    for (int k = 0; k < array.count; ++k) {
      // Every box starts at one parking spot. The first LoadSystemMap moves each to its own spot.
      Control box(array.name, Kind::PictureBox, 6240, 8520, array.size, array.size);
      box.index(k).back(kBlack).hidden();
      // The name pointers are compared, not their text. Each copy in the list keeps its constant's
      // pointer, so only the Picture1 boxes get the cross pointer.
      if (array.name == kPicture1.name) box.pointer(Qt::CrossCursor);  // the bases
      items.push_back(box);
    }
  // Eight, the number of entries in kLegend.
  for (int k = 0; k < 8; ++k) {
    const LegendEntry& entry = kLegend[k];
    // The pictures of the legend, each beside its caption.
    items.push_back(
        Control("leg", Kind::Image, entry.left, entry.top, entry.width, entry.height).index(k).hidden().decoration());
    items.push_back(Control("Label1", Kind::Label, entry.captionLeft, entry.top, entry.captionWidth, 135, entry.caption)
                        .index(k).fore(kCyan).back(kBlack).font(Face::SmallFonts, 6).hidden());
  }
  items.push_back(Control("Label1", Kind::Label, 1680, 7920, 615, 135, "Lanes")
                      .index(8).fore(kCyan).back(kBlack).font(Face::SmallFonts, 6).hidden());
  // The price panel, beyond the window's right edge until a base widens it.
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    // Panel rows are 225 twips apart from 360, so commodity 3 is at 1035.
    const int top = 360 + 225 * k;
    items.push_back(Control("Label3", Kind::Label, 10920, top, 1695, 225, qs(maps::panelCommodity(k)))
                        .index(k).back(kBlack).fore(data::kLightGrey).hidden());
    items.push_back(Control("Label23", Kind::Label, 12720, top, 615, 225)
                        .index(k).align(Align::Right).transparent().fore(data::kLightGrey).hidden());
  }
  return items;
}

// Fills slot k with member k of the named array. It must run after build has made the controls.
template <class T, std::size_t N>
void lookUp(const kit::Form& form, const char* name, std::array<T*, N>& into) {
  for (std::size_t k = 0; k < N; ++k) into[k] = form.control<T>(name, static_cast<int>(k));
}

// Rings round the bases where the trade run drawn on the universe map buys
// or sells: a drawing over the system map that lets clicks through, so the
// map's own boxes keep their places and colours.
class RunMarks : public QWidget {
 public:
  // Covers the map window and lets clicks fall through to the boxes beneath. It stays hidden until
  // there are marks.
  explicit RunMarks(QWidget* map) : QWidget(map) {
    setObjectName(QStringLiteral("RunMarks"));
    setProperty("decoration", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void setMarks(std::vector<QRect> marks) {
    m_marks = std::move(marks);
    // Refits to the parent each time and is raised above the boxes, which may have been shown
    // since the last call. It is visible only when there are marks.
    setGeometry(parentWidget()->rect());
    setVisible(!m_marks.empty());
    raise();
    update();
  }
  const std::vector<QRect>& marks() const { return m_marks; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kit::oleColor(data::kMagenta), 2));
    // Each ring reaches 4 pixels beyond its box on every side: a 10 by 10 box gets an 18 by 18
    // ellipse.
    for (const QRect& box : m_marks) painter.drawEllipse(QRectF(box).adjusted(-4, -4, 4, 4));
  }

 private:
  std::vector<QRect> m_marks;
};

// Parks a box in the strip below the map: hidden, no tool tip, no picture.
void park(kit::Label* box, int left, int top) {
  box->hide();
  kit::move(box, left, top);
  box->setToolTip(QString());
  kit::setPicture(box, QString());
}

// Puts a box where the map files place its object.
void placeObject(kit::Label* box, const maps::MapObject& object) {
  // The tool tip holds the object's name. clickNamed shows it and uses it to find where a hole or
  // gate leads.
  kit::move(box, object.left, object.top);
  kit::setPicture(box, qs(object.icon));
  box->setToolTip(qs(object.name));
  box->show();
}

}  // namespace

Details::Details() : kit::Form("Details", "Details", 45, 330, kFirstWidth, kClientHeight) {
  kit::setBackColor(this, kBlack);
  // The grid: nine rules each way over the map square.
  const std::pair<const char*, int> rows[] = {{"Line1", 360}, {"Line7", 1365}, {"Line6", 2355},
                                              {"Line8", 3360}, {"Line5", 4365}, {"Line9", 5355},
                                              {"Line10", 6360}, {"Line11", 7365}, {"Line4", 8355}};
  const std::pair<const char*, int> columns[] = {{"Line2", 360}, {"Line15", 1365}, {"Line13", 2355},
                                                 {"Line16", 3360}, {"Line12", 4365}, {"Line17", 5355},
                                                 {"Line14", 6360}, {"Line18", 7365}, {"Line3", 8355}};
  // Nine rules each way, each from 360 to 8360 twips, make eight cells each way.
  for (const auto& [name, top] : rows) addLine(name, 360, top, 8360, top, kGrey);
  for (const auto& [name, left] : columns) addLine(name, left, 360, left, 8360, kGrey);
  build(layoutTable());
  // Lane lines start as short hidden stubs. LoadSystemMap stretches the lanes a map has.
  for (int k = 0; k < maps::kMostLanes; ++k) m_line19[k] = addLine(kit::controlName("Line19", k), 6480, 8880, 6600, 8880, kBlue, 3);
  // The lane sample in the legend, shown with it by setLegendShown.
  addLine("Line20", 1440, 7950, 1560, 7950, kBlue, 3)->hide();
  for (int k = 0; k < 8; ++k) kit::setPicture(control<QLabel>("leg", k), kLegend[k].picture);

  lookUp(*this, "Picture1", m_picture1);
  lookUp(*this, "Label17", m_label17);
  lookUp(*this, "Picture2", m_picture2);
  lookUp(*this, "Label21", m_label21);
  lookUp(*this, "Picture3", m_picture3);
  lookUp(*this, "Picture4", m_picture4);
  lookUp(*this, "Picture5", m_picture5);
  lookUp(*this, "Picture6", m_picture6);
  lookUp(*this, "Label18", m_label18);
  lookUp(*this, "Label3", m_label3);
  lookUp(*this, "Label23", m_label23);

  // Clicks that only reset: on the window, its grid's figures, the lists'
  // headings and the line about what was clicked.
  kit::onClick(this, this, [this] { tom(); });
  // Sixteen: the eight row numbers and the eight column letters.
  for (int k = 0; k < 16; ++k) kit::partOfBackground(control<kit::Label>("Label9", k));
  for (const char* name : {"Label19", "Label20", "Label26", "Label27", "Label28", "Label29", "Label30"})
    kit::partOfBackground(control<kit::Label>(name));

  // Both buttons sit in one place. setLegendShown shows one and hides the other.
  kit::onClick(control("Command1"), this, [this] {
    kit::hideSecretItems();
    setLegendShown(true);
  });
  kit::onClick(control("Command2"), this, [this] {
    kit::hideSecretItems();
    setLegendShown(false);
  });
  // A base's box and its list line share index k, so either one resets the window and shows that
  // base.
  for (int k = 0; k < maps::kMostBases; ++k) {
    const auto base = [this, k] {
      tom();
      bert(k);
    };
    kit::onClick(m_picture1[k], this, base);
    kit::onClick(m_label17[k], this, base);
  }
  for (int k = 0; k < maps::kMostSecrets; ++k) {
    // The box only highlights and names the secret. The list line below also skips empty lines and
    // shows the secret's items.
    kit::onClick(m_picture2[k], this, [this, k] {
      tom();
      kit::setBackColor(m_label21[k], kHighlight);
      showInformation("Secret:", kit::text(m_label21[k]));
    });
    kit::onClick(m_label21[k], this, [this, k] {
      tom();
      const QString name = kit::text(m_label21[k]);
      if (name.isEmpty()) return;
      showInformation("Secret:", name);
      kit::showSecretItems(name);
    });
  }
  // These objects are named by their box's tool tip, set in placeObject.
  for (auto* box : m_picture3) kit::onClick(box, this, [this, box] { clickNamed("Jump Hole:", box); });
  for (auto* box : m_picture4) kit::onClick(box, this, [this, box] { clickNamed("Jump Gate:", box); });
  for (auto* box : m_picture5) kit::onClick(box, this, [this, box] { clickNamed("Sun:", box); });
  for (auto* box : m_picture6) kit::onClick(box, this, [this, box] { clickNamed("Planet:", box); });
  for (int k = 0; k < trade::kCommodityCount; ++k) kit::onClick(m_label3[k], this, [this, k] { showPriceTable(k); });

  // The objects, the lists and the prices are reached by Tab, and the arrows
  // move among them as the eye reads the map; Enter or Space is their click.
  // A price is heard with its commodity and whether the base sells it.
  std::vector<QWidget*> reachable;
  // The order of reachable is the order of the arrow keys: all boxes first, then the lists, then
  // the panel.
  const auto reach = [&reachable](auto& boxes) {
    for (kit::Label* box : boxes) {
      kit::reachByKeyboard(box);
      reachable.push_back(box);
    }
  };
  reach(m_picture1), reach(m_picture2), reach(m_picture3), reach(m_picture4), reach(m_picture5), reach(m_picture6);
  reach(m_label17), reach(m_label21), reach(m_label3), reach(m_label23);
  kit::arrowsMoveAmong(reachable);
  nameCells("Label3", {{"Label23", "price"}});

  kit::onClick(control("gotoo"), this, [this] { jumpTo(); });
  // Hides the legend and resets the window before handing back to the system chart.
  kit::onClick(control("Back"), this, [this] {
    setLegendShown(false);
    tom();
    hide();
    form<Mapper>().show();
  });
  setBackControl(control("Back"));
  kit::onClick(control("QUIT"), this, [this] {
    tom();
    quit();
  });
  // m_system below 0 gives an empty system name. "Prices at" is used only while the panel is shown
  // for a base that was found.
  setCopyTitle([this] {
    const QString system = m_system >= 0 ? qs(maps::kSystemList[m_system]) : QString();
    if (m_lastBase >= 0 && m_label3[0]->isVisibleTo(this))
      return QStringLiteral("Prices at %1, %2").arg(qs(trade::kBaseList[m_lastBase]), system);
    return QStringLiteral("Objects of %1").arg(system);
  });
  setCopier([this] {
    // Without a base chosen, the objects of the system: its bases and the
    // like, then its secret locations, as the lists beside the map name them.
    if (!m_label3[0]->isVisibleTo(this)) {
      std::vector<QStringList> rows;
      for (auto* line : m_label17)
        if (line->isVisibleTo(this) && !kit::text(line).isEmpty()) rows.push_back({kit::text(line), "Base or object"});
      for (auto* line : m_label21)
        if (line->isVisibleTo(this) && !kit::text(line).isEmpty()) rows.push_back({kit::text(line), "Secret location"});
      return kit::tsv({"Object", "Kind"}, rows);
    }
    // The price panel of the base shown: a commodity in green is sold there.
    std::vector<QStringList> rows;
    for (int k = 0; k < trade::kCommodityCount; ++k)
      if (m_label3[k]->isVisibleTo(this))
        rows.push_back({kit::text(m_label3[k]), kit::text(m_label23[k]),
                        kit::foreColor(m_label3[k]) == maps::kHighColour ? "Yes" : "No"});
    return kit::tsv({"Commodity", "Price", "Sold"}, rows);
  });
}

void Details::setLegendShown(bool shown) {
  // Collected on the first call: Label1 0 to 8, leg 0 to 7, then Line20.
  if (m_legend.empty()) {
    for (int k = 0; k <= 8; ++k) m_legend.push_back(control("Label1", k));
    for (int k = 0; k < 8; ++k) m_legend.push_back(control("leg", k));
    m_legend.push_back(control("Line20"));
  }
  for (QWidget* part : m_legend) part->setVisible(shown);
  control("Command1")->setVisible(!shown);
  control("Command2")->setVisible(shown);
}

void Details::LoadSystemMap(int i, const QString& name) {
  setLegendShown(false);
  // Read first. m_system, the title and every box then change for this map.
  const maps::SystemMap map = maps::readSystemMap(i);
  m_system = i;
  setWindowTitle(name + " System");
  control("Label19")->hide();
  control("Label20")->hide();

  // Every box goes back to its parking place, hidden and without a picture;
  // after the first system only the boxes the last one placed have left it.
  const auto parks = [this](kit::Label* box) {
    // The first load parks every box, since all start at the layout's one spot. Later loads park
    // only the boxes in m_placed.
    return !m_parkedOnce || std::find(m_placed.begin(), m_placed.end(), box) != m_placed.end();
  };
  // The lists' lines are no Tab stops while they fill (a label that takes
  // focus keeps a text document, made afresh at each change of its text);
  // those that show a name become stops again below.
  for (int k = 0; k < maps::kMostBases; ++k) {
    // Base box k parks at 6240 + 120k, so box 3 goes to 6600.
    if (parks(m_picture1[k])) park(m_picture1[k], 6240 + 120 * k, 8520);
    m_label17[k]->setFocusPolicy(Qt::NoFocus);
    kit::setText(m_label17[k], QString());
  }
  for (int k = 0; k < maps::kMostSecrets; ++k) {
    m_label21[k]->setFocusPolicy(Qt::NoFocus);
    kit::setText(m_label21[k], QString());
    if (parks(m_picture2[k])) park(m_picture2[k], 6240 + 120 * k, 8640);
  }
  for (int k = 0; k < maps::kMostHoles; ++k)
    if (parks(m_picture3[k])) park(m_picture3[k], 6240 + 120 * k, 8760);
  for (int k = 0; k < maps::kMostGates; ++k) {
    if (parks(m_picture4[k])) park(m_picture4[k], 6960 + 120 * k, 8760);
    if (parks(m_picture6[k])) park(m_picture6[k], 4560 + 240 * k, 8520);
  }
  for (int k = 0; k < maps::kMostSuns; ++k) {
    if (parks(m_picture5[k])) park(m_picture5[k], 6000, 8400 + 240 * k);
    kit::setText(m_label18[k], QString());
  }
  // m_placed is cleared here and filled again by place, ready for the next load.
  m_parkedOnce = true;
  m_placed.clear();
  const auto place = [this](kit::Label* box, const maps::MapObject& object) {
    placeObject(box, object);
    m_placed.push_back(box);
  };
  // Every lane goes back to a hidden stub. Only the map's lanes are stretched and shown below.
  for (auto* lane : m_line19) {
    lane->hide();
    lane->setEnds(6480, 8880, 6600, 8880);
  }

  for (const auto& planet : map.planets) place(m_picture6[planet.member], planet);
  if (!map.hasLanes) kit::setText(m_label18[0], "No Lanes");
  for (const auto& lane : map.lanes) {
    m_line19[lane.member]->setEnds(lane.x1, lane.y1, lane.x2, lane.y2);
    m_line19[lane.member]->show();
  }
  kit::setText(control("Label19"), map.hasBases ? "Bases" : "No bases");
  for (const auto& base : map.bases) {
    place(m_picture1[base.member], base);
    // The colour steps with the slot: member 2 gets 30000.
    kit::setForeColor(m_label17[base.member], 25000 + 2500 * base.member);
    kit::setText(m_label17[base.member], qs(maps::baseListLine(base.name)));
  }
  control("Label19")->show();
  kit::setText(control("Label20"), map.hasSecrets ? "Secrets" : "No Secrets");
  for (const auto& secret : map.secrets) {
    place(m_picture2[secret.member], secret);
    kit::setText(m_label21[secret.member], qs(secret.name));
  }
  control("Label20")->show();
  if (!map.hasHoles) kit::setText(m_label18[1], "No Holes");
  for (const auto& hole : map.holes) place(m_picture3[hole.member], hole);
  if (!map.hasGates) kit::setText(m_label18[2], "No Gates");
  for (const auto& gate : map.gates) place(m_picture4[gate.member], gate);
  for (const auto& sun : map.suns) place(m_picture5[sun.member], sun);

  // An empty line of a list is no stop for Tab.
  const auto stopsIfShowing = [](kit::Label* line) { line->setFocusPolicy(line->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus); };
  for (kit::Label* line : m_label17) stopsIfShowing(line);
  for (kit::Label* line : m_label21) stopsIfShowing(line);
  // Comes after placing, since the rings take the placed boxes' geometry.
  markRunBases();
  // formExists first, so this load never makes a Mapper that does not yet exist.
  if (formExists<Mapper>()) form<Mapper>().hide();
  show();
}

void Details::markRunBases() {
  // Made on the first call, as a child of this window, and kept from then on.
  if (!m_runMarks) m_runMarks = new RunMarks(this);
  std::vector<QRect> marks;
  if (formExists<Mapper>() && !form<Mapper>().run().bases.empty()) {
    const std::vector<int>& bases = form<Mapper>().run().bases;
    for (int k = 0; k < maps::kMostBases; ++k) {
      if (!m_picture1[k]->isVisibleTo(this)) continue;
      // Box k and list line k are the same base, so the base is found by the line's name.
      const auto base = maps::findBase(kit::text(m_label17[k]).toStdString());
      if (base && std::find(bases.begin(), bases.end(), *base) != bases.end()) marks.push_back(m_picture1[k]->geometry());
    }
  }
  static_cast<RunMarks*>(m_runMarks)->setMarks(std::move(marks));
}

std::vector<QRect> Details::runMarks() const {
  // Empty until markRunBases has run once.
  return m_runMarks ? static_cast<const RunMarks*>(m_runMarks)->marks() : std::vector<QRect>{};
}

// Undoes everything a click can show and narrows the window to hide the panel. Every click handler
// calls it before showing anything.
void Details::tom() {
  kit::hideSecretItems();
  kit::setText(control("Label30"), QString());
  for (const char* name : {"Label29", "Label30", "Label28", "Label27", "gotoo", "Label26"}) control(name)->hide();
  for (auto* line : m_label17) kit::setBackColor(line, kBlack);
  for (auto* line : m_label21) kit::setBackColor(line, kBlack);
  for (int k = 0; k < 6; ++k) control("Label24", k)->hide();
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    m_label3[k]->hide();
    m_label23[k]->hide();
    // bert makes sold prices bold, so every price goes back to normal weight here.
    QFont font = m_label23[k]->font();
    font.setBold(false);
    m_label23[k]->setFont(font);
    kit::setForeColor(m_label23[k], data::kLightGrey);
    kit::setForeColor(m_label3[k], data::kLightGrey);
    kit::describe(m_label3[k], QString());
    kit::describe(m_label23[k], QString());
  }
  setOuterWidth(kResetWidth);
}

void Details::showInformation(const QString& kind, const QString& name) {
  kit::setText(control("Label27"), name);
  kit::setText(control("Label26"), kind);
  control("Label27")->show();
  control("Label26")->show();
}

void Details::clickNamed(const QString& kind, QLabel* box) {
  tom();
  showInformation(kind, box->toolTip());
  // Jump To is offered only where the hole or gate leads to a system on the list.
  const bool hole = kind == "Jump Hole:";
  if (hole || kind == "Jump Gate:") {
    const auto destination = maps::jumpDestination(hole ? maps::JumpKind::Hole : maps::JumpKind::Gate,
                                                   box->toolTip().toStdString(), m_system);
    control("gotoo")->setVisible(destination.has_value());
  }
}

// Reads the kind and the name back from the information line, so it acts only after clickNamed has
// shown a hole or gate.
void Details::jumpTo() {
  const QString kind = kit::text(control("Label26"));
  if (kind != "Jump Hole:" && kind != "Jump Gate:") return;
  const auto destination = maps::jumpDestination(kind == "Jump Hole:" ? maps::JumpKind::Hole : maps::JumpKind::Gate,
                                                 kit::text(control("Label27")).toStdString(), m_system);
  if (!destination) return;
  control("gotoo")->hide();
  // Loads the destination in this same window.
  LoadSystemMap(*destination, qs(maps::kSystemList[*destination]));
}

void Details::bert(int k) {
  const QString name = kit::text(m_label17[k]);
  const std::string key = name.toStdString();
  // A non-trading object gets only its kind and name, with no highlight and no prices.
  if (maps::isNonTrading(key)) {
    if (!name.isEmpty()) showInformation(qs(maps::nonTradingKind(key)), name);
    setOuterWidth(kResetWidth);
    return;
  }
  kit::setBackColor(m_label17[k], kHighlight);
  showInformation("Base:", name);
  control("gotoo")->hide();
  const auto base = maps::findBase(key);
  // m_lastBase changes only for a base that was found, so the copy title never names an unknown
  // base.
  if (!base) return;  // a name the base list does not know: no prices to show
  m_lastBase = *base;
  control("Label28")->show();

  // One read of the base price file: the panel and its hints come from it.
  const routes::Universe universe = routes::readUniverse();
  const BasePrices prices = readBasePrices(universe.records[*base]);
  kit::setText(control("Label30"), QString::fromStdString(prices.faction));
  control("Label30")->show();
  control("Label29")->setVisible(!prices.faction.empty());
  for (int c = 0; c < trade::kCommodityCount; ++c) {
    kit::setText(m_label23[c], QString::fromStdString(prices.prices[c]));
    // Unsold lines keep the grey and normal weight tom gave them, so bert must come after tom.
    if (prices.sold[c]) {
      kit::setForeColor(m_label3[c], maps::kHighColour);
      QFont font = m_label23[c]->font();
      font.setBold(true);
      m_label23[c]->setFont(font);
    }
    kit::setForeColor(m_label23[c], maps::priceColour(prices.prices[c], c));
    m_label3[c]->show();
    m_label23[c]->show();
  }
  // Set before the loop below, which reads each tip back.
  kit::setToolTips(m_label23, routes::priceHints(universe, *base));
  // "Sold here" in words as well as in green (and the price in bold): what a
  // reader hears of the commodity and of its price, beside the price's hint.
  for (int c = 0; c < trade::kCommodityCount; ++c) {
    const QString hint = m_label23[c]->toolTip();
    kit::describe(m_label3[c], prices.sold[c] ? QStringLiteral("sold here") : QString());
    // A sold commodity whose hint is "H" is described as "sold here; H".
    kit::describe(m_label23[c], prices.sold[c] ? (hint.isEmpty() ? QStringLiteral("sold here") : "sold here; " + hint) : QString());
  }
  setOuterWidth(kPanelWidth);
  for (int n = 0; n < 6; ++n) control("Label24", n)->show();
}

// The price table takes the panel line's commodity name with " Prices" added.
void Details::showPriceTable(int k) { kit::showPriceTable(k, kit::text(m_label3[k]) + " Prices"); }

// Finds the first list line whose name is that base. Nothing happens if the base is not on this
// map.
void Details::showBase(int base) {
  for (int k = 0; k < maps::kMostBases; ++k) {
    if (maps::findBase(kit::text(m_label17[k]).toStdString()) != base) continue;
    tom();
    bert(k);
    return;
  }
}

}  // namespace tarnwick
