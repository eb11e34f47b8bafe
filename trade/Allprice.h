// The price table: one commodity's price at each of the bases, on one page.
//
// It reads nothing itself. The system map fills it through the accessors
// (caption, standard price, base names, price cells and their colours) and
// shows it beside the map; its Back empties the prices and hides it again.
#pragma once

#include <array>

#include "kit/form/Form.h"
#include "market/TradeLists.h"

namespace tarnwick {

class Allprice : public kit::Form {
  Q_OBJECT
 public:
  Allprice();

  QLabel* standardPrice() const { return m_label2; }        // Label2
  QLabel* baseName(int k) const { return m_label3.at(k); }  // Label3(k), base k of the base list
  QLabel* price(int k) const { return m_label4.at(k); }     // Label4(k), that base's price cell

  void back();

  // Fills the table with commodity k's price at every base (panel order, the
  // prices the system map reads) under a caption, and shows it at the top
  // left of the screen.
  void showCommodity(int k, const QString& caption);

 private:
  QLabel* m_label2;
  std::array<QLabel*, trade::kBaseCount> m_label3{};
  std::array<QLabel*, trade::kBaseCount> m_label4{};
};

}  // namespace tarnwick
