// Find: type part of a name, and open the screen that shows it the way a
// player would get there from the main menu.
//
// The names are read afresh each time the window opens, from the installed
// data set and the screens' own lists; a missing or damaged file only gives
// fewer names. The matching itself is find/Matching, which knows nothing of
// windows.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "find/Matching.h"
#include "kit/form/Form.h"

class QLineEdit;
class QListWidget;

namespace tarnwick {

// One thing Find can find.
struct Findable {
  QString kind;    // "base", "gun", ...
  QString name;    // what the typed text is matched against
  QString detail;  // what the list adds after the name: "Kyushu", "level 6, Liberty"
  // From the main menu, the presses that show it.
  std::function<void()> open;

  // "base — Planet Kyushu, Kyushu"
  QString label() const;
};

// Everything Find can find, read now: bases, commodities, systems, factions,
// ships, guns, turrets, missiles, torpedoes, mines, shields, thrusters and
// secret locations, in that order.
std::vector<Findable> findables();

// Leaves every open screen as its Back would, until the main menu shows.
void leaveToMenu();

class Find : public kit::Form {
  Q_OBJECT
 public:
  Find();

  // Reads the names afresh, puts typed into the box (or keeps the text there
  // when typed is empty) and shows the window.
  void open(const QString& typed = {});
  // Opens the match of a row of the list: Find closes, the screens go back
  // to the main menu, and the menu and the screen are pressed.
  void openMatch(int row);

  // What the chosen row of the list finds; none when no row is chosen.
  const Findable* chosen() const;

  QLineEdit* textBox() const { return m_text1; }
  QListWidget* matches() const { return m_list1; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();  // the list for the text in the box

  QLineEdit* m_text1;
  QListWidget* m_list1;
  std::vector<Findable> m_findables;
  std::optional<find::Matcher> m_matcher;
  std::vector<int> m_rows;  // the findable of each row of the list
};

// Marks the control of a shown screen whose text is the name (a row of a
// table, a line of the map's lists); null when no control shows it, as
// where a drop-down list already shows the choice.
QWidget* markMatch(const QString& name);

// Opens Find over whatever window is in front, with typed in the box.
void openFind(const QString& typed = {});

}  // namespace tarnwick
