#include "app/Keys.h"

#include <QListWidget>

#include "kit/Actions.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

// Key, action and description, each from its column's stop.
constexpr int kActionStop = 1200;
constexpr int kDescriptionStop = 2280;

std::vector<Control> layoutTable() {
  return {
      Control("Label1", Kind::Label, 180, 120, 975, 255, "Key").font(kit::Face::SansSerif, 8.25, true),
      Control("Label2", Kind::Label, 120 + kActionStop, 120, 975, 255, "Action").font(kit::Face::SansSerif, 8.25, true),
      Control("Label3", Kind::Label, 120 + kDescriptionStop, 120, 2535, 255, "What it does")
          .font(kit::Face::SansSerif, 8.25, true),
      Control("List1", Kind::ListBox, 120, 420, 7200, 2160).speaks("keys"),
      Control("Command1", Kind::Button, 6240, 2700, 1080, 315, "Close"),
  };
}

}  // namespace

Keys::Keys() : kit::Form("Keys", "Keys", 7680, 1785, 7440, 3135) {
  build(layoutTable());
  setCloseHides(true);
  kit::setTabStops(control("List1"), {60, kActionStop, kDescriptionStop});
  setBackControl(control("Command1"));
  kit::onClick(control("Command1"), this, [this] { hide(); });
  setOwnWindow();
}

void Keys::open() {
  auto* list = control<QListWidget>("List1");
  list->clear();
  for (const auto& action : kit::windowActions())
    list->addItem(action.key.toString(QKeySequence::NativeText) + "\t" + action.name + "\t" + action.description);
  for (const auto& note : kit::keyNotes()) list->addItem(note.key + "\t" + note.name + "\t" + note.description);
  show();
  raise();
  activateWindow();
}

}  // namespace tarnwick
