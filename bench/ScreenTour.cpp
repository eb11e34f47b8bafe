/*
 * Lists every window but the splash with a function giving that window, and tours them: each
 * screen is shown, allowed to paint through the event loop, and hidden before the next, then each
 * system map is opened by clicking its square on the universe map.
 */
#include "bench/ScreenTour.h"

#include <QApplication>
#include <QPushButton>

#include "app/Alpha.h"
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
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "secrets/Surprise2.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"

namespace tarnwick::bench {
namespace {

// Instantiated per window type, it turns form<W> into a plain function pointer that fits
// Screen::open.
template <class W>
kit::Form& open() {
  return form<W>();
}

}  // namespace

const std::vector<Screen>& screens() {
  static const std::vector<Screen> list = {
      {"Alpha", open<Alpha>},         {"Coms", open<Coms>},           {"SellPrice", open<SellPrice>},
      {"Allprice", open<Allprice>},   {"Factions2", open<Factions2>}, {"Weapons", open<Weapons>},
      {"Guns2", open<Guns2>},         {"GunMakers", open<GunMakers>}, {"Turrets", open<Turrets>},
      {"Trts2", open<Trts2>},         {"Missiles", open<Missiles>},   {"Mines", open<Mines>},
      {"Shields", open<Shields>},     {"Thrusters", open<Thrusters>}, {"Ships2", open<Ships2>},
      {"Mapper", open<Mapper>},       {"Details", open<Details>},     {"Surprise", open<Surprise>},
      {"surprise2", open<Surprise2>},
  };
  return list;
}

void showPainted(QWidget& window) {
  window.show();
  // Handles the pending events once, letting the show and its paint take place before returning.
  QApplication::processEvents();
}

void clickSystem(int i) {
  form<Mapper>().system(i)->click();
  QApplication::processEvents();
}

void tourEverything() {
  for (const Screen& screen : screens()) {
    kit::Form& window = screen.open();
    showPainted(window);
    window.hide();
  }
  // The universe map is shown and painted anew before every click, one click per system.
  for (int i = 0; i < maps::kSystemCount; ++i) {
    showPainted(form<Mapper>());
    clickSystem(i);
  }
}

}  // namespace tarnwick::bench
