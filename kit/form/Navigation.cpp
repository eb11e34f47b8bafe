/*
 * Forwards each request to its function in the one shared Places record. An unset place does
 * nothing, and showSystemMap then returns nullptr.
 */
#include "kit/form/Navigation.h"

namespace tarnwick::kit {

Places& places() {
  // Made on first call, so the start-up, tests and screens all reach this same record, whatever
  // order they run in.
  static Places known;
  return known;
}

void goToMenu(QWidget& screen, int menuWidth) {
  if (places().menu) places().menu(screen, menuWidth);
}

void showMenuAsItIs() {
  if (places().menuAsItIs) places().menuAsItIs();
}

void leaveToMenu(const std::function<bool(const Form&)>& stays) {
  if (places().leaveToMenu) places().leaveToMenu(stays);
}

Form* showSystemMap(Form& beside, int system, int base) {
  return places().systemMap ? places().systemMap(beside, system, base) : nullptr;
}

void showPriceTable(int commodity, const QString& title) {
  if (places().priceTable) places().priceTable(commodity, title);
}

void showSecretItems(const QString& location) {
  if (places().secretItems) places().secretItems(location);
}

void hideSecretItems() {
  if (places().hideSecretItems) places().hideSecretItems();
}

void showRunOnMap(Form& beside, const RunOnMap& run) {
  if (places().showRun) places().showRun(beside, run);
}

void clearRunOnMap() {
  if (places().clearRun) places().clearRun();
}

}  // namespace tarnwick::kit
