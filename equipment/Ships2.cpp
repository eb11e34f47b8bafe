/*
 * Builds the ships screen: a combo of 31 ship names, eleven field boxes with captions, a
 * required-level box, four launcher check boxes, six places-of-sale labels and a picture box. Get
 * Info, or Enter in the combo, reads the chosen ship's record from "shipfile.dll" by combo index +
 * 1. stripit then clears every part and refills it from that record's fields. The check boxes only
 * display state. The copier gives one tab-separated row in on-screen box order, or no rows until a
 * ship has been shown.
 */
#include "equipment/Ships2.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include "kit/controls/TextBox.h"

#include "kit/form/Navigation.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/keys/Keyboard.h"
#include "kit/tables/TableText.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/Colours.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;

using data::kBlack, data::kBlue, data::kRed;
// stripit shrinks the picture box to 1 by 1 here before growing it to the loaded picture.
constexpr int kPictureLeft = 3720;
constexpr int kPictureTop = 360;

// A field box with its right-aligned caption: box index, box place, caption.
struct FieldBox {
  int index;
  int left, top, width;
  Align align;
  const char* label;
  const char* caption;
  int labelLeft, labelTop, labelWidth;
};
constexpr FieldBox kFieldBoxes[] = {
    {0, 1200, 1320, 2295, Align::Left, "Label2", "Maker", 600, 1380, 495},
    {1, 1200, 1680, 2295, Align::Left, "Label3", "Reg", 720, 1710, 375},
    {2, 1200, 2040, 2295, Align::Left, "Label4", "Class", 600, 2070, 495},
    {5, 1200, 2520, 375, Align::Centre, "Label6", "Gun/Missile", 240, 2550, 855},
    {10, 2640, 2520, 855, Align::Centre, "Label11", "Cost", 2160, 2550, 375},
    {6, 1200, 2880, 375, Align::Centre, "Label7", "Turrets", 480, 2910, 615},
    {3, 2640, 2880, 855, Align::Centre, "Label5", "Shield", 2040, 2910, 495},
    {7, 1200, 3240, 375, Align::Centre, "Label8", "Optimum Lvl", 120, 3270, 975},
    {8, 1200, 3600, 375, Align::Centre, "Label9", "Maximum Lvl", 120, 3630, 975},
    {9, 1200, 3960, 375, Align::Centre, "Label10", "Nano/Batts", 240, 3990, 855},
    {4, 1200, 4320, 375, Align::Centre, "Label12", "Cargo", 600, 4350, 495},
};

// The launcher boxes and their labels: top, label, caption, label place.
struct Launcher {
  int top;
  const char* label;
  const char* caption;
  int labelLeft, labelTop, labelWidth;
};
constexpr Launcher kLaunchers[] = {
    {3240, "Label13", "CounterMeasures", 1800, 3250, 1335},
    {3600, "Label14", "Mine Launcher", 2040, 3615, 1095},
    {3960, "Label15", "Cruise Disruptor(CD)", 1680, 3970, 1455},
    {4320, "Label16", "CD or Torpedo", 2040, 4330, 1095},
};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Label1", Kind::Label, 240, 180, 855, 255, "Select ship"),
      Control("Combo1", Kind::ComboBox, 1200, 120, 2295, 315).speaks("ship"),
      Control("Back1", Kind::Button, 120, 480, 1095, 375, "Back"),
      Control("Get", Kind::Button, 1320, 480, 1095, 375, "Get Info"),
      Control("QUIT", Kind::Button, 2520, 480, 975, 375, "QUIT"),
      Control("Label17", Kind::Label, 3720, 120, 2415, 255).fore(kRed),
      Control("Picture1", Kind::PictureBox, kPictureLeft, kPictureTop, 15, 15).back(kBlack),
      Control("Label18", Kind::Label, 840, 990, 1935, 255, "Required level to use/buy").align(Align::Right),
      Control("Text3", Kind::TextBox, 2880, 960, 615, 285),
      Control("Label19", Kind::Label, 3600, 3630, 1095, 255, "Ship sold at :").fore(kBlack),
  };
  // Six labels in two columns of three rows: i = 3 sits at left 5640, top 4080.
  for (int i = 0; i < 6; ++i)
    items.push_back(Control("Label20", Kind::Label, 3600 + 2040 * (i % 2), 3840 + 240 * (i / 2), 1935, 255).index(i).fore(kBlue));
  for (const auto& box : kFieldBoxes) {
    items.push_back(Control("Text1", Kind::TextBox, box.left, box.top, box.width, 285).index(box.index).align(box.align));
    items.push_back(Control(box.label, Kind::Label, box.labelLeft, box.labelTop, box.labelWidth, 255, box.caption)
                        .align(Align::Right));
  }
  for (int i = 0; i < 4; ++i) {
    const auto& launcher = kLaunchers[i];
    items.push_back(Control("Check1", Kind::CheckBox, 3240, launcher.top, 255, 255).index(i).speaks(launcher.caption));
    items.push_back(Control(launcher.label, Kind::Label, launcher.labelLeft, launcher.labelTop, launcher.labelWidth, 255,
                         launcher.caption)
                        .align(Align::Right));
  }
  return items;
}

}  // namespace

// field is taken by value because each TakeField call cuts the next "_"-separated piece off the
// front of this copy. Exactly six pieces are taken, and anything after the sixth is dropped.
std::array<QString, 6> placesOfSale(std::string field) {
  std::array<QString, 6> names;
  for (auto& name : names) name = QString::fromStdString(data::TakeField(field, '_'));
  return names;
}

// Order matters: item k reads record k + 1 and picture Image1 index k.
QStringList Ships2::shipNames() {
  return {"Anubis",     "Banshee",     "Barracuda", "Bloodhound", "Cavalier",  "Centurion",   "Clydesdale", "Crusader",
          "Dagger",     "Defender",    "Dragon",    "Drake",      "Dromedary", "Drone",       "Eagle",      "Falcon",
          "Hammerhead", "Hawk",        "Humpback",  "Legionnaire", "Mule",     "Patriot",     "Piranha",    "Rhino",
          "Sabre",      "Starflier",   "Startracker", "Stiletto", "Titan",     "Valkyrie",    "Wolfhound"};
}

Ships2::Ships2() : kit::Form("Ships2", "Ships", -1, -1, 7740, 4815) {
  setPicture("hangar");
  build(layoutTable());
  m_combo1 = control<QComboBox>("Combo1");
  m_combo1->addItems(shipNames());
  // With no item chosen, currentText is empty, so getInfo shows nothing until a ship is picked.
  m_combo1->setCurrentIndex(-1);
  // Box k is the one whose FieldBox index is k.
  for (int k = 0; k < 11; ++k) m_text1[k] = control<kit::TextBox>("Text1", k);
  for (int i = 0; i < 4; ++i) {
    m_check1[i] = control<QCheckBox>("Check1", i);
    m_check1[i]->setEnabled(false);  // they show a state; the player cannot change it
    kit::showAsEnabled(m_check1[i]);
  }
  for (int i = 0; i < 6; ++i) m_label20[i] = control("Label20", i);
  m_picture1 = control<kit::Label>("Picture1");

  kit::onClick(control("Get"), this, [this] { getInfo(); });
  kit::onClick(control("Back1"), this, [this] { kit::goToMenu(*this); });
  setBackControl(control("Back1"));
  // Enter in the combo presses Get.
  kit::onEnter(m_combo1, control<QAbstractButton>("Get"));
  kit::onClick(control("QUIT"), this, [] { quit(); });
  // The boxes are spoken as the ship shown and their caption: "Anubis, cargo".
  std::vector<std::pair<QString, QString>> spoken;
  for (const auto& box : kFieldBoxes)
    spoken.emplace_back(kit::controlName("Text1", box.index), QString::fromLatin1(box.caption).toLower());
  spoken.emplace_back("Text3", "required level");
  nameCells("Label17", spoken);
  setCopier([this] {
    // One row: the ship shown and its statistics in the order of the boxes on screen.
    QStringList heading{"Ship"}, row{kit::text(control("Label17"))};
    for (const auto& box : kFieldBoxes) {
      heading << box.caption;
      row << m_text1[box.index]->text();
    }
    heading << kit::text(control("Label18"));
    row << kit::text(control("Text3"));
    // The launchers it carries, as its check boxes show them.
    for (int i = 0; i < static_cast<int>(std::size(kLaunchers)); ++i) {
      heading << kLaunchers[i].caption;
      row << (m_check1[i]->isChecked() ? "Yes" : "No");
    }
    // Label17 stays empty until stripit names a ship, so the copy has a heading and no row before
    // the first Get Info.
    return kit::tsv(heading, row.front().isEmpty() ? std::vector<QStringList>{} : std::vector<QStringList>{row});
  });
}

void Ships2::getInfo() {
  data::RecordFile file;
  file.open("shipfile.dll", 170);
  if (!m_combo1->currentText().isEmpty()) {
    // Record numbers start at 1: Anubis, item 0, reads record 1.
    const std::string record = file.read(m_combo1->currentIndex() + 1);
    // All six sale labels are hidden and emptied first, because stripit shows only the non-empty
    // ones.
    for (QWidget* label : m_label20) {
      label->hide();
      kit::setText(label, QString());
    }
    stripit(record);
  }
  file.close();
}

void Ships2::stripit(const std::string& text) {
  // Clearing first means nothing from the previous ship survives a field the new record leaves
  // unset.
  for (kit::TextBox* box : m_text1) kit::setText(box, QString());
  for (QCheckBox* box : m_check1) box->setChecked(false);
  kit::setPicture(m_picture1, QString());
  kit::place(m_picture1, kPictureLeft, kPictureTop, 1, 1);

  const data::FieldList fields = data::SplitFields(text);
  // Field 0 is not shown. Fields 1 to 11 fill boxes 0 to 10, field 12 the required level, and
  // field 13 the places of sale.
  for (int k = 1; k <= 11; ++k) kit::setText(m_text1[k - 1], QString::fromStdString(fields.at(k)));
  kit::setText(control("Text3"), QString::fromStdString(fields.at(12)));
  const auto places = placesOfSale(fields.at(13));
  for (int i = 0; i < 6; ++i) {
    kit::setText(m_label20[i], places[i]);
    if (!places[i].isEmpty()) m_label20[i]->show();
  }

  // Box 2 holds field 3, the Class.
  const QString shipClass = m_text1[2]->text();
  // A light fighter gets the Cruise Disruptor box; a heavy or very heavy fighter gets CD or
  // Torpedo.
  if (shipClass == "Light Fighter") m_check1[2]->setChecked(true);
  if (shipClass == "Heavy Fighter" || shipClass == "Very Heavy Fighter") m_check1[3]->setChecked(true);
  // CounterMeasures and Mine Launcher are ticked for every ship.
  m_check1[0]->setChecked(true);
  m_check1[1]->setChecked(true);

  const QString name = m_combo1->currentText();
  const int index = m_combo1->currentIndex();
  const QString picture = kit::controlName("Image1", index);
  kit::setPicture(m_picture1, picture);
  const QPixmap pixmap = form<Pics>().picture(picture);
  // The box's size in twips is the picture's pixel size times kTwipsPerPixel.
  if (!pixmap.isNull())  // the box grows to the picture
    kit::place(m_picture1, kPictureLeft, kPictureTop, pixmap.width() * kit::kTwipsPerPixel,
               pixmap.height() * kit::kTwipsPerPixel);
  m_picture1->setToolTip(name);
  // The name goes in last; the copier and the spoken box names depend on it.
  kit::setText(control("Label17"), name);
}

}  // namespace tarnwick
