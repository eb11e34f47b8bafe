// The system map: one system's objects on the 8 x 8 grid with the base and
// secret lists, an information line naming what was clicked, Jump To through
// holes and gates, and a base's prices in a panel that widens the window.
// What the map files hold is read by universe/SystemMap; the prices' rules are in
// market/MapPrices. This window only copies their results into its controls.
#pragma once

#include <array>
#include <vector>

#include "kit/form/Form.h"
#include "universe/SystemMap.h"
#include "market/TradeLists.h"

class QPushButton;

namespace tarnwick {

class Details : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kResetWidth = 11025;   // the map and its lists
  static constexpr int kPanelWidth = 13755;   // the price panel uncovered

  Details();

  // Draws system i (0 to 46) under the caption "<name> System", hides the
  // universe map and shows this window.
  void LoadSystemMap(int i, const QString& name);

  // The reset most clicks perform first: no information line, no highlight,
  // no price panel, the pop-up hidden, the window narrow again.
  void tom();
  // Shows line k of the map base list as the current base.
  void bert(int k);

  // Shows a base (its position in the base list) as a click on it in the
  // base list would; nothing when the system drawn has no such base.
  void showBase(int base);

  // The places of the bases of the trade run drawn on the universe map, as
  // the rings over this map show them; empty when no run is drawn.
  std::vector<QRect> runMarks() const;

  // The system drawn last.
  int systemShown() const { return m_system; }
  // The base of the base list last shown by bert, -1 before the first.
  int lastBase() const { return m_lastBase; }

 private:
  void setLegendShown(bool shown);
  void showInformation(const QString& kind, const QString& name);
  void clickJump(const QString& kind, int k);
  void clickNamed(const QString& kind, QLabel* box);
  void jumpTo();
  void showPriceTable(int k);

  int m_system = -1;
  int m_lastBase = -1;
  std::array<kit::Label*, maps::kMostBases> m_picture1{};
  std::array<kit::Label*, maps::kMostBases> m_label17{};
  std::array<kit::Label*, maps::kMostSecrets> m_picture2{};
  std::array<kit::Label*, maps::kMostSecrets> m_label21{};
  std::array<kit::Label*, maps::kMostHoles> m_picture3{};
  std::array<kit::Label*, maps::kMostGates> m_picture4{};
  std::array<kit::Label*, maps::kMostSuns> m_picture5{};
  std::array<kit::Label*, maps::kMostPlanets> m_picture6{};
  std::array<kit::Line*, maps::kMostLanes> m_line19{};
  std::array<kit::Label*, 3> m_label18{};
  std::array<kit::Label*, trade::kCommodityCount> m_label3{};
  std::array<kit::Label*, trade::kCommodityCount> m_label23{};
  std::vector<QWidget*> m_legend;       // the legend's labels, keys and rule, found once
  bool m_parkedOnce = false;            // every object's box has been parked once
  std::vector<kit::Label*> m_placed;  // the boxes the shown system placed
  QWidget* m_runMarks = nullptr;  // rings round the trade run's bases, over the map
  void markRunBases();
};

}  // namespace tarnwick
