// Tour stops of the splash, the main menu and the base prices screen.
#include "app/Alpha.h"
#include "app/FrmSplash2.h"
#include "kit/form/Windows.h"
#include "tests/Tour.h"
#include "trade/Coms.h"

namespace tarnwick {
namespace {

tour::Stop splash("frmSplash2", [] { return &form<FrmSplash2>(); });
tour::Stop menu("Alpha-narrow", [] { return &form<Alpha>(); });
tour::Stop wideMenu("Alpha-wide", [] {
  auto* menu = &form<Alpha>();
  tour::press(menu, "Command3");
  return menu;
});
tour::Stop coms("Coms-Aberdeen", [] {
  auto* coms = &form<Coms>();
  tour::choose(coms, "Combo1", "Aberdeen Border Station");
  tour::press(coms, "Command1");
  return coms;
});

}  // namespace
}  // namespace tarnwick
