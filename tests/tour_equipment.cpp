// Tour stops of the weaponry menu, the equipment screens and the ships screen.
#include "app/Alpha.h"
#include "kit/form/Windows.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Ships2.h"
#include "equipment/Thrusters.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "equipment/Weapons.h"
#include "tests/Tour.h"

#include <memory>

namespace tarnwick {
namespace {

// The weaponry menu as the main menu opens it, then a button pressed there.
void fromMenu(const char* button) {
  // Every stop that reaches the weaponry menu goes through the main menu's "Guns" button first.
  tour::press(&form<Alpha>(), "Guns");
  tour::press(&form<Weapons>(), button);
}

// Opens the weaponry menu and presses menuButton there. It then presses, on W's form, the control
// named from button and index, and returns that form. The default index of -1 is passed to
// kit::controlName unchanged.
template <class W>
QWidget* pressOn(const char* menuButton, const char* button, int index = -1) {
  fromMenu(menuButton);
  auto* window = &form<W>();
  tour::press(window, kit::controlName(button, index));
  return window;
}

// Only the main menu's press, with nothing pressed on the weaponry menu.
tour::Stop weapons("Weapons-short", [] {
  tour::press(&form<Alpha>(), "Guns");
  return &form<Weapons>();
});
tour::Stop weaponsInfo("Weapons-general-info", [] {
  fromMenu("Command6");
  return &form<Weapons>();
});
// These stops differ only in the menu button, the window type, the control name and its index.
tour::Stop gunsLevel6("Guns2-level-6", [] { return pressOn<Guns2>("Command1", "Command5", 5); });
tour::Stop gunsSpecials("Guns2-specials", [] { return pressOn<Guns2>("Command1", "Command5", 9); });
tour::Stop gunMakersLwb("GunMakers-LWB", [] { return pressOn<GunMakers>("Command2", "Command3", 15); });
tour::Stop gunMakersSecret("GunMakers-Secret", [] { return pressOn<GunMakers>("Command2", "Command3", 23); });
tour::Stop turrets6("Turrets-level-6", [] { return pressOn<Turrets>("Command3", "Command5", 5); });
tour::Stop trts2("Trts2-Bounty-Hunters", [] { return pressOn<Trts2>("Command4", "Command3", 1); });
tour::Stop missiles("Missiles-Standard", [] { return pressOn<Missiles>("Command5", "Standard"); });
tour::Stop torpedoes("Missiles-Torpedo", [] { return pressOn<Missiles>("Command5", "Command1"); });
tour::Stop mines("Mines", [] {
  fromMenu("Command8");
  return &form<Mines>();
});
tour::Stop shields("Shields-Graviton", [] { return pressOn<Shields>("Command9", "Graviton"); });
tour::Stop shieldInfo("Shields-info", [] { return pressOn<Shields>("Command9", "Command1"); });
tour::Stop thrusters("Thrusters", [] {
  fromMenu("Command10");
  return &form<Thrusters>();
});

// Every ship, so that every picture is seen in its place.
const std::vector<std::unique_ptr<tour::Stop>> shipStops = [] {
  // Built once during static initialization, with one stop for each name Ships2::shipNames()
  // returns. Each lambda captures its own copy of name.
  std::vector<std::unique_ptr<tour::Stop>> stops;
  for (const QString& name : Ships2::shipNames())
    stops.push_back(std::make_unique<tour::Stop>("Ships2-" + name, [name] {
      // Each ship stop starts from the main menu, picks its ship in Combo1 and presses Get.
      tour::press(&form<Alpha>(), "ships");
      auto* ships = &form<Ships2>();
      tour::choose(ships, "Combo1", name);
      tour::press(ships, "Get");
      return ships;
    }));
  return stops;
}();

}  // namespace
}  // namespace tarnwick
