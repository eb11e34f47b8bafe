// Tour stops of what the keyboard and the drop-down lists show: a focused
// button on the menu, a focused square on the universe map with its name, and
// open drop-down lists.
#include <QPushButton>
#include <QTest>

#include "app/Alpha.h"
#include "equipment/Ships2.h"
#include "kit/form/Windows.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "tests/Tour.h"
#include "trade/Coms.h"

namespace tarnwick {
namespace {

// Shows a window, makes it the active one and gives a control the focus as
// the keyboard would.
QWidget* focusOn(QWidget* window, QWidget* control) {
  window->show();
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
  control->setFocus(Qt::ShortcutFocusReason);
  return window;
}

tour::Stop menuFocus("Alpha-focus", [] {
  auto* menu = &form<Alpha>();
  return focusOn(menu, menu->control("Map"));
});
tour::Stop mapperFocus("Mapper-focus-NewLondon", [] {
  tour::press(&form<Alpha>(), "Map");
  auto* map = &form<Mapper>();
  return focusOn(map, map->system(maps::systemIndex("New London")));
});
tour::Stop comsOpen("Coms-list-open", [] {
  tour::press(&form<Alpha>(), "Bases");
  auto* coms = &form<Coms>();
  tour::choose(coms, "Combo1", "Aberdeen Border Station");
  return tour::withListOpen(coms, "Combo1");
});
tour::Stop shipsOpen("Ships2-list-open", [] {
  tour::press(&form<Alpha>(), "ships");
  return tour::withListOpen(&form<Ships2>(), "Combo1");
});
tour::Stop secretsOpen("Surprise-list-open", [] {
  tour::press(&form<Alpha>(), "Command2");
  return tour::withListOpen(&form<Surprise>(), "Combo1");
});

}  // namespace
}  // namespace tarnwick
