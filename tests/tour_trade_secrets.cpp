// Tour stops of the sell prices, price table, factions and secret item
// screens and of the secret-item pop-up.
#include "app/Alpha.h"
#include "kit/form/Windows.h"
#include "data/Colours.h"
#include "secrets/Surprise.h"
#include "secrets/Surprise2.h"
#include "tests/Tour.h"
#include "trade/Allprice.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"
#include "market/TradeLists.h"

namespace tarnwick {
namespace {

// The goods are chosen, then Command3 and Command5 are pressed in that order, and the picture
// shows the screen after both.
tour::Stop sellPrices("SellPrice-alien-artifacts", [] {
  auto* screen = &form<SellPrice>();
  tour::choose(screen, "goods", "alien artifacts");
  tour::press(screen, "Command3");
  tour::press(screen, "Command5");
  return screen;
});
// Starts like the stop above, with other goods, but presses Command1 after Command3.
tour::Stop sellPricesAfterBack("SellPrice-after-Back", [] {
  auto* screen = &form<SellPrice>();
  tour::choose(screen, "goods", "construction machinery");
  tour::press(screen, "Command3");
  tour::press(screen, "Command1");
  return screen;
});

// The system map fills the price table; here a fill of our own: every
// third base sells, every fifth has the standard price.
tour::Stop priceTable("Allprice-filled", [] {
  auto* table = &form<Allprice>();
  table->setWindowTitle("construction machinery Prices");
  kit::setText(table->standardPrice(), "100");
  // Worked cases: k=0 sells, green, "60"; k=1 is white with 60+37=97; k=5 is white and empty; k=15
  // sells, 60+(555%90)=75. Prices run from 60 to 149.
  for (int k = 0; k < trade::kBaseCount; ++k) {
    const auto name = trade::kBaseList[k];
    // The name goes in with its length, so the text does not depend on a terminating null.
    kit::setText(table->baseName(k), QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    const bool sells = k % 3 == 0;
    const bool standard = k % 5 == 0;
    kit::setBackColor(table->price(k), sells ? data::kLightGreen : data::kWhite);
    kit::setText(table->price(k), sells || !standard ? QString::number(60 + (k * 37) % 90) : QString());
  }
  table->moveTo(0, 0);
  return table;
});

tour::Stop factions("Factions2-R-Police", [] {
  auto* screen = &form<Factions2>();
  tour::choose(screen, "Factiongo", "R Police");
  tour::press(screen, "Command1");
  return screen;
});
// The screen as it opens, before any faction is chosen or Command1 pressed.
tour::Stop factionsFirst("Factions2-first", [] { return &form<Factions2>(); });

// Command2 is pressed on the main menu before the Surprise window is taken, so the picture shows
// that screen as reached from the menu.
tour::Stop secretsFromMenu("Surprise-from-menu", [] {
  tour::press(&form<Alpha>(), "Command2");
  return &form<Surprise>();
});
tour::Stop secrets("Surprise-Omicron-Gamma", [] {
  auto* screen = &form<Surprise>();
  tour::choose(screen, "Combo1", "Omicron Gamma");
  tour::press(screen, "Info");
  return screen;
});
tour::Stop secretsShort("Surprise-New-London", [] {
  auto* screen = &form<Surprise>();
  tour::choose(screen, "Combo1", "New London");
  tour::press(screen, "Info");
  return screen;
});
// The pop-up is opened through ShowSecretItems with a name, not built directly; the stop then
// returns that Surprise2 window.
tour::Stop popUp("surprise2-Vanguard", [] {
  ShowSecretItems("Vanguard");
  return &form<Surprise2>();
});

}  // namespace
}  // namespace tarnwick
