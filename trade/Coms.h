// The base prices screen: one chosen base's system, faction, house and the
// price of each commodity there, the commodities it sells in light green.
// A screen reader hears each box with the base it was filled for ("food
// price at Planet New London, 56, sold here"); the prices are one Tab stop.
#pragma once

#include <array>
#include <string>

#include "kit/form/Form.h"
#include "market/BasePrices.h"
#include "market/TradeLists.h"

class QComboBox;
namespace tarnwick::kit { class TextBox; }

namespace tarnwick {

class Coms : public kit::Form {
  Q_OBJECT
 public:
  Coms();

  QComboBox* baseList() const { return m_combo1; }
  kit::TextBox* price(int k) const { return m_text3[k]; }

  // Get Info: reads the chosen base's record and shows it.
  void getInfo();
  // Fills the screen from one base record.
  void stripper(const std::string& record);

 private:
  // Names the boxes after the base whose figures they show.
  void nameShownBase(const QString& base);

  QComboBox* m_combo1;
  std::array<kit::TextBox*, trade::kCommodityCount> m_text3{};
};

}  // namespace tarnwick
