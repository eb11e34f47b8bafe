// Tour stops of the universe map, the system maps, a base's prices and the
// price table.
#include <QPushButton>

#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "tests/Tour.h"
#include "trade/Allprice.h"

namespace tarnwick {
namespace {

Details* openSystem(const char* name) {
  // Clicks the system's button on the universe map, found through maps::systemIndex, and returns
  // the Details form.
  auto& mapper = form<Mapper>();
  const int i = maps::systemIndex(name);
  mapper.system(i)->click();
  return &form<Details>();
}

void clickBase(Details* map, const QString& name) {
  // Scans every Label17 slot up to maps::kMostBases and acts on each one whose text equals name,
  // without stopping at the first match.
  for (int k = 0; k < maps::kMostBases; ++k)
    if (kit::text(map->control("Label17", k)) == name) {
      map->tom();
      map->bert(k);
    }
}

tour::Stop universe("Mapper", [] { return &form<Mapper>(); });
tour::Stop newLondon("Details-NewLondon", [] { return openSystem("New London"); });
tour::Stop sigma19("Details-Sigma-19", [] { return openSystem("Sigma-19"); });
tour::Stop omicronGamma("Details-OmicronGamma", [] { return openSystem("Omicron Gamma"); });
tour::Stop unknown2("Details-Unknown2-legend", [] {
  auto* map = openSystem("Unknown2");
  tour::press(map, "Command1");
  return map;
});
// Battleship Suffolk lies in New London, as the trade table tests check.
tour::Stop prices("Details-BattleshipSuffolk", [] {
  auto* map = openSystem("New London");
  clickBase(map, "Battleship Suffolk");
  return map;
});
tour::Stop table("Allprice-water", [] {
  auto* map = openSystem("New London");
  clickBase(map, "Battleship Suffolk");
  // Emits clicked directly on Label3 index 37 instead of simulating a mouse press, then shows the
  // Allprice form.
  emit map->control<kit::Label>("Label3", 37)->clicked();
  return &form<Allprice>();
});

}  // namespace
}  // namespace tarnwick
