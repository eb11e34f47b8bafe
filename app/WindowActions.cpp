#include "app/WindowActions.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

#include "app/Find.h"
#include "app/Keys.h"
#include "kit/TableText.h"
#include "kit/Windows.h"
#include "kit/Actions.h"
#include "kit/FormKit.h"
#include "kit/Quit.h"
#include "app/Alpha.h"
#include "maps/Details.h"
#include "trade/Coms.h"
#include "trade/Routes.h"
#include "trade/TradeRuns.h"
#include "equipment/Ships2.h"

namespace tarnwick {
namespace {

// The base a screen shows, for the windows opened beside it: the chosen base
// of the base prices screen, the base last clicked on the system map.
int baseShownOn(kit::Form& screen) {
  if (auto* coms = qobject_cast<Coms*>(&screen)) return coms->baseList()->currentIndex();
  if (auto* map = qobject_cast<Details*>(&screen)) return map->lastBase();
  return -1;
}

// The ship the ships screen shows, for the trade runs.
int shipShownOn(kit::Form& screen) {
  if (qobject_cast<Ships2*>(&screen)) return screen.control<QComboBox>("Combo1")->currentIndex();
  return -1;
}

}  // namespace

void registerWindowActions() {
  registerPlaces();
  kit::registerAction({QStringLiteral("Back"), QKeySequence(Qt::Key_Escape),
                       QStringLiteral("Leave this screen as its Back button does"),
                       [](kit::Form& form) { return form.hasBack(); },
                       [](kit::Form& form) { form.pressBack(); }});
  kit::registerAction({QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       QStringLiteral("End the program"), {}, [](kit::Form&) { quit(); }});
  // Ctrl+T: the trade routes beside the current screen.
  kit::registerAction({QStringLiteral("Trade Routes"), QKeySequence(Qt::CTRL | Qt::Key_T),
                       QStringLiteral("Best trades from a base, within a number of jumps"), {},
                       [](kit::Form& screen) { form<Routes>().openFrom(screen, baseShownOn(screen)); }});
  // Ctrl+R: the best trade run beside the current screen, from its base and
  // with the ship the ships screen shows.
  kit::registerAction({QStringLiteral("Trade Runs"), QKeySequence(Qt::CTRL | Qt::Key_R),
                       QStringLiteral("The best run of several hops for your hold and credits"), {},
                       [](kit::Form& screen) { form<TradeRuns>().openFrom(screen, baseShownOn(screen), shipShownOn(screen)); }});
  kit::registerAction({QStringLiteral("Run on Map"), QKeySequence(Qt::CTRL | Qt::Key_M),
                       QStringLiteral("Draw the trade run on the map"),
                       [](kit::Form& form) { return qobject_cast<TradeRuns*>(&form) != nullptr; },
                       [](kit::Form& form) { static_cast<TradeRuns&>(form).showOnMap(); }});
  // Finding by name, copying a table, and this list of keys.
  kit::registerAction({QStringLiteral("Find"), QKeySequence(Qt::CTRL | Qt::Key_F),
                       QStringLiteral("Find a base, commodity, system, faction, ship or piece of equipment by name"),
                       {}, [](kit::Form&) { openFind(); }});
  kit::registerAction({QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       QStringLiteral("Copy the table this window shows, as tab-separated lines"),
                       [](kit::Form& form) { return static_cast<bool>(form.copier()); },
                       [](kit::Form& form) { QGuiApplication::clipboard()->setText(form.copier()()); }});
  kit::letCopyPassEmptyBoxes();
  kit::registerAction({QStringLiteral("Keys"), QKeySequence(Qt::Key_F1), QStringLiteral("List every key and what it does"),
                       {}, [](kit::Form&) { form<Keys>().open(); }});
}

}  // namespace tarnwick
