// Compare: two to four ships, guns, turrets or loadouts side by side, a
// column each and a row per figure, the best of each row in bold on green
// (said in words by its tool tip and to a screen reader); between the first two loadouts, the shopping list from one to the
// other. A window of our own; loadouts come from the outfitting window.
#pragma once

#include <vector>

#include "catalog/Catalog.h"
#include "kit/form/Form.h"
#include "outfit/Compare.h"

class QComboBox;
class QTableWidget;

namespace tarnwick {

class Compare : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kMostColumns = 4;
  enum class Subject { Ships, Guns, Turrets, Loadouts };

  Compare();

  // Adds a loadout (the oldest goes beyond four) and shows the loadouts.
  void addLoadout(const outfit::Loadout& loadout);
  void openFrom(kit::Form& screen);

  QComboBox* subject() const { return m_subject; }
  QComboBox* item(int column) const { return m_items[column]; }
  QTableWidget* table() const { return m_table; }
  QTableWidget* shopping() const { return m_shopping; }
  const outfit::Comparison& comparison() const { return m_comparison; }

  QString toTsv() const;

 private:
  void fillItems();
  void refresh();

  QComboBox* m_subject = nullptr;
  std::vector<QComboBox*> m_items;
  QTableWidget* m_table = nullptr;
  QTableWidget* m_shopping = nullptr;
  catalog::Catalog m_catalog;
  std::vector<outfit::Loadout> m_loadouts;
  std::vector<int> m_listed;  // per item of a column's list after "(none)": its index in the catalog
  outfit::Comparison m_comparison;
  bool m_filling = false;
};

}  // namespace tarnwick
