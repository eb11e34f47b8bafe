// The sell prices screen: one commodity's standard price and the bases that
// list it, in two drop-down lists that move together.
#pragma once

#include <string>
#include <vector>

#include "kit/form/Form.h"
#include "market/CommodityListing.h"

class QComboBox;

namespace tarnwick {

class SellPrice : public kit::Form {
  Q_OBJECT
 public:
  SellPrice();

  QComboBox* goods() const { return m_goods; }
  QComboBox* bases() const { return m_combo1; }
  QComboBox* prices() const { return m_combo2; }

  void showListing();  // Show
  void step(int by);   // up (-1) and down (+1)
  void back();

 private:
  QComboBox* m_goods;
  QComboBox* m_combo1;
  QComboBox* m_combo2;
};

}  // namespace tarnwick
