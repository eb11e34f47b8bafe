// The ships screen: one chosen ship's maker, registration, class, statistics,
// price, required level, launchers, places of sale and picture.
#pragma once

#include <QStringList>
#include <array>
#include <string>

#include "kit/form/Form.h"

class QCheckBox;
class QComboBox;
namespace tarnwick::kit { class TextBox; }

namespace tarnwick {

// The places of sale of a ship's last field, cut on "_": the first six, a
// name empty where there are fewer.
std::array<QString, 6> placesOfSale(std::string field);

class Ships2 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kShipCount = 31;

  Ships2();

  // The 31 ships in list order; record and picture k belong to item k.
  static QStringList shipNames();

  // Get Info: the chosen ship's record shown; nothing when none is chosen.
  void getInfo();
  // Shows the ship a record describes, with the chosen item's name and picture.
  void stripit(const std::string& text);

 private:
  QComboBox* m_combo1;
  std::array<kit::TextBox*, 11> m_text1{};
  std::array<QCheckBox*, 4> m_check1{};
  std::array<QWidget*, 6> m_label20{};
  kit::Label* m_picture1;
};

}  // namespace tarnwick
