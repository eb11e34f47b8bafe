/*
 * Takes one base record's fields from the front: the name is dropped, then faction, system, house,
 * every commodity price and every sold flag.
 */
#include "market/BasePrices.h"

#include "data/Fields.h"

namespace tarnwick {

BasePrices readBasePrices(std::string record) {
  BasePrices base;
  data::TakeField(record);  // the base name is not shown
  base.faction = data::TakeField(record);
  base.system = data::TakeField(record);
  base.house = data::TakeField(record);
  for (auto& price : base.prices) price = data::TakeField(record);
  for (auto& sold : base.sold) sold = data::TakeField(record) == "Yes";
  return base;
}

}  // namespace tarnwick
