#include "secrets/Surprise2.h"

#include <QLineEdit>

#include "kit/form/Windows.h"
#include "universe/SecretItems.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;

Control heading(int index, int left, int top, int width, const char* text) {
  return Control("Label1", Kind::Label, left, top, width, 255, text).index(index).align(Align::Right);
}
// A box and what a screen reader calls it.
Control box(int index, int left, int top, int width, const char* spoken) {
  return Control("Text1", Kind::TextBox, left, top, width, 285).index(index).editable().speaks(spoken);
}

const std::vector<Control> kLayout = {
    heading(5, 2640, 0, 375, "Amt"),      heading(6, 3240, 0, 375, "Lvl"),
    heading(0, 120, 240, 495, "Guns"),    box(1, 720, 240, 1815, "guns"),
    box(2, 2640, 240, 495, "guns, amount"), box(3, 3240, 240, 495, "guns, level"),
    heading(1, 120, 600, 495, "Turrets"), box(4, 720, 600, 1815, "turrets"),
    box(5, 2640, 600, 495, "turrets, amount"), box(6, 3240, 600, 495, "turrets, level"),
    heading(7, 3240, 960, 375, "Amt"),    heading(2, 120, 1200, 495, "Goods"),
    box(7, 720, 1200, 2415, "goods"),     box(8, 3240, 1200, 495, "goods, amount"),
    heading(3, 120, 1560, 495, "Extras"), box(9, 720, 1560, 2415, "extras"),
};

// The record field (counted from 0) that each of Text1(1) to Text1(9) shows:
// gun, count, level; turret, count, level; commodity, amount; goodies.
constexpr int kFieldOfBox[9] = {5, 6, 7, 2, 3, 4, 9, 10, 8};

}  // namespace

Surprise2::Surprise2() : kit::Form("surprise2", " ", 10440, 5790, 3795, 2040) {
  build(kLayout);
  setAccessibleName("Secret items here");  // the caption is blank
  setCloseHides(true);  // and Esc hides it too
  setStandsBeside(true);
  setSizeable();
  for (int i = 1; i <= 9; ++i) m_text1[i - 1] = control<QLineEdit>("Text1", i);
}

void Surprise2::fill(const QString& caption, const data::FieldList& record) {
  setWindowTitle(caption);
  for (int i = 0; i < 9; ++i) kit::setText(m_text1[i], QString::fromStdString(record[kFieldOfBox[i]]));
}

void ShowSecretItems(const QString& name) {
  if (name.isEmpty()) return;
  auto& popup = form<Surprise2>();
  if (const auto record = secrets::secretItemsOf(name.toStdString()))
    popup.fill(QString::fromStdString((*record)[1] + " - " + (*record)[0]), *record);
  else
    popup.fill(name, {});  // a name no record carries: its name, and no other wreck's items
  popup.show();
}

}  // namespace tarnwick
