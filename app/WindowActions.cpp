#include "app/WindowActions.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QToolTip>

#include "app/Find.h"
#include "app/Keys.h"
#include "app/Pilot.h"
#include "kit/reader/Accessible.h"
#include "kit/tables/TableText.h"
#include "kit/form/Windows.h"
#include "kit/actions/Actions.h"
#include "kit/form/Form.h"
#include "kit/store/Pilot.h"
#include "kit/form/Quit.h"
#include "pilot/Limits.h"
#include "trade/Factions2.h"
#include "trade/PilotsLog.h"
#include "app/Alpha.h"
#include "maps/Details.h"
#include "routes/Avoid.h"
#include "routes/Trades.h"
#include "maps/Mapper.h"
#include "maps/StarMap.h"
#include "trade/Coms.h"
#include "trade/Routes.h"
#include "equipment/Outfitting.h"
#include "equipment/Compare.h"
#include "equipment/Ships2.h"
#include "equipment/ShipsForTraders.h"
#include "trade/RunChecklist.h"
#include "trade/TradeRuns.h"

namespace tarnwick {
namespace {

// The base a screen shows, for the windows opened beside it: the chosen base
// of the base prices screen, the base last clicked on the system map while
// that map shows its system (a base of another system is not followed).
int baseShownOn(kit::Form& screen) {
  if (auto* coms = qobject_cast<Coms*>(&screen)) return coms->baseList()->currentIndex();
  if (auto* map = qobject_cast<Details*>(&screen)) {
    const int base = map->lastBase();
    const bool here = base >= 0 && routes::readMarket().system[static_cast<std::size_t>(base)] == map->systemShown();
    return here ? base : -1;
  }
  return -1;
}

// An action that opens window W applies everywhere but on W itself: a
// window does not list itself.
template <class W>
std::function<bool(kit::Form&)> notOn() {
  return [](kit::Form& window) { return qobject_cast<W*>(&window) == nullptr; };
}

// The ship a screen shows, for outfitting: the ships window's ship.
QString shipNameShownOn(kit::Form& screen) {
  if (auto* ships = qobject_cast<Ships2*>(&screen)) return kit::text(ships->control("Label17"));
  return {};
}

// The ship the ships screen shows, for the trade runs.
int shipShownOn(kit::Form& screen) {
  if (qobject_cast<Ships2*>(&screen)) return screen.control<QComboBox>("Combo1")->currentIndex();
  return -1;
}

// What a window offers to avoid: the faction the factions screen shows, or
// the base, system or faction chosen in Find; its kind ("faction", "base",
// "system") and name, or an empty kind.
std::pair<QString, QString> avoidableOn(kit::Form& window) {
  if (auto* factions = qobject_cast<Factions2*>(&window))
    if (factions->factions()->currentIndex() >= 0) return {QStringLiteral("faction"), factions->factions()->currentText()};
  if (auto* find = qobject_cast<Find*>(&window))
    if (const Findable* chosen = find->chosen()) return {chosen->kind, chosen->name};
  return {};
}

std::vector<std::string>& avoidList(pilot::Pilot& pilot, const QString& kind) {
  if (kind == QLatin1String("faction")) return pilot.avoidFactions;
  if (kind == QLatin1String("base")) return pilot.avoidBases;
  return pilot.avoidSystems;
}

// What Avoid this… or Allow this… did, in words: "Zoners avoided: 12 bases
// left out." Said where the window has a line of ours (Find), else shown as
// a tip beside the control with the focus and given to a reader with it.
void tellAvoiding(kit::Form& window, const QString& kind, const QString& name, bool avoided) {
  pilot::Pilot alone;
  avoidList(alone, kind) = {name.toStdString()};
  const int left = routes::basesLeftOut(routes::readUniverse(), pilot::avoidOf(alone));
  const QString bases = QStringLiteral("%1 %2").arg(left).arg(left == 1 ? QStringLiteral("base") : QStringLiteral("bases"));
  QString words = avoided ? QStringLiteral("%1 avoided: %2 left out").arg(name, bases)
                          : QStringLiteral("%1 allowed again: %2 back in the plans").arg(name, bases);
  if (kind == QLatin1String("system"))
    words += avoided ? QStringLiteral(", and no run flies through it.") : QStringLiteral(", and runs may fly through it.");
  else
    words += '.';
  if (auto* find = qobject_cast<Find*>(&window)) {
    kit::announce(find->control("Label2"), words);
    return;
  }
  QWidget* at = window.focusWidget() ? window.focusWidget() : &window;
  at->setAccessibleDescription(words);
  QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), words, at);
}

// "Avoid this base" and "Allow this base", and the same of systems
// and factions: the pilot's avoid lists, which every plan keeps to.
void registerAvoiding(const QString& kind) {
  const auto offered = [kind](kit::Form& window, bool avoided) {
    const auto [what, name] = avoidableOn(window);
    if (what != kind) return false;
    const pilot::Pilot& now = kit::sharedPilot().pilot();
    const auto& list = kind == QLatin1String("faction") ? now.avoidFactions
                       : kind == QLatin1String("base")  ? now.avoidBases
                                                        : now.avoidSystems;
    return pilot::avoids(list, name.toStdString()) == avoided;
  };
  const auto set = [kind](kit::Form& window, bool avoided) {
    const QString name = avoidableOn(window).second;
    kit::sharedPilot().modify(
        [&](pilot::Pilot& now) { pilot::setAvoided(avoidList(now, kind), name.toStdString(), avoided); });
    tellAvoiding(window, kind, name, avoided);
  };
  kit::registerAction({QStringLiteral("Avoid this %1").arg(kind), {},
                       kind == QLatin1String("system")
                           ? QStringLiteral("Trade runs and routes never stop in this system nor fly through it")
                           : kind == QLatin1String("base") ? QStringLiteral("Trade runs and routes never stop at this base")
                                                           : QStringLiteral("Trade runs and routes never stop at this faction's bases"),
                       [offered](kit::Form& window) { return offered(window, false); },
                       [set](kit::Form& window) { set(window, true); }});
  kit::registerAction({QStringLiteral("Allow this %1").arg(kind), {},
                       QStringLiteral("Take it off the avoid lists"),
                       [offered](kit::Form& window) { return offered(window, true); },
                       [set](kit::Form& window) { set(window, false); }});
}

}  // namespace

void registerWindowActions() {
  registerPlaces();
  kit::registerAction({QStringLiteral("Back"), QKeySequence(Qt::Key_Escape),
                       QStringLiteral("Leave this screen as its Back button does"),
                       [](kit::Form& form) { return form.hasBack(); },
                       [](kit::Form& form) { form.pressBack(); }});
  kit::registerAction({QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       QStringLiteral("End the program"), {}, [](kit::Form&) { quit(); }, true});
  // Ctrl+T: the trade routes beside the current screen.
  kit::registerAction({QStringLiteral("Trade Routes"), QKeySequence(Qt::CTRL | Qt::Key_T),
                       QStringLiteral("Best trades from a base, within a number of jumps"), notOn<Routes>(),
                       [](kit::Form& screen) { form<Routes>().openFrom(screen, baseShownOn(screen)); }});
  // Ctrl+O: outfitting beside the current screen, with the ship it shows.
  kit::registerAction({QStringLiteral("Outfitting"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       QStringLiteral("Fit a ship with weapons: firepower, energy and cost, or the best fit"),
                       notOn<Outfitting>(),
                       [](kit::Form& screen) { form<Outfitting>().openFrom(screen, shipNameShownOn(screen)); }});
  // Ctrl+P: side by side ("pair"); Ctrl+S: the ships that pay for themselves.
  kit::registerAction({QStringLiteral("Compare"), QKeySequence(Qt::CTRL | Qt::Key_P),
                       QStringLiteral("Ships, guns, turrets or loadouts side by side, the best of each figure marked"),
                       notOn<Compare>(), [](kit::Form& screen) { form<Compare>().openFrom(screen); }});
  kit::registerAction({QStringLiteral("Ships for Traders"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       QStringLiteral("Every ship your level allows, with what a trade run earns in its hold"),
                       notOn<ShipsForTraders>(),
                       [](kit::Form& screen) { form<ShipsForTraders>().openFrom(screen, baseShownOn(screen)); }});
  // Ctrl+R: the best trade run beside the current screen, from its base and
  // with the ship the ships screen shows.
  kit::registerAction({QStringLiteral("Trade Runs"), QKeySequence(Qt::CTRL | Qt::Key_R),
                       QStringLiteral("The best run of several hops for your hold and credits"),
                       notOn<TradeRuns>(),
                       [](kit::Form& screen) { form<TradeRuns>().openFrom(screen, baseShownOn(screen), shipShownOn(screen)); }});
  // Ctrl+L: the checklist of the trade run, one step at a time.
  kit::registerAction({QStringLiteral("Checklist"), QKeySequence(Qt::CTRL | Qt::Key_L),
                       QStringLiteral("Follow the best trade run step by step, in a small window that can stay on top"),
                       notOn<RunChecklist>(), [](kit::Form&) { form<TradeRuns>().showChecklist(); }});
  kit::registerAction({QStringLiteral("Run on Map"), QKeySequence(Qt::CTRL | Qt::Key_M),
                       QStringLiteral("Draw the trade run on the map"),
                       [](kit::Form& form) { return qobject_cast<TradeRuns*>(&form) != nullptr; },
                       [](kit::Form& form) { static_cast<TradeRuns&>(form).showOnMap(); }});
  // Ctrl+G: the universe drawn large ("galaxy"), with the way between two
  // systems and the picture out.
  kit::registerAction({QStringLiteral("Star Map"), QKeySequence(Qt::CTRL | Qt::Key_G),
                       QStringLiteral("The universe drawn large: zoom, pan, every name, a system's map and prices"),
                       notOn<StarMap>(), [](kit::Form& screen) {
                         auto& map = form<StarMap>();
                         if (auto* details = qobject_cast<Details*>(&screen); details && details->systemShown() >= 0)
                           map.chooseSystem(details->systemShown());
                         map.open();
                       }});
  const auto onStarMap = [](kit::Form& form) { return qobject_cast<StarMap*>(&form) != nullptr; };
  kit::registerAction({QStringLiteral("Way from here"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                       QStringLiteral("On the star map: the fewest jumps from here, round avoided systems"),
                       onStarMap, [](kit::Form& form) { static_cast<StarMap&>(form).wayFromHere(); }});
  kit::registerAction({QStringLiteral("Way to here"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                       QStringLiteral("On the star map: the fewest jumps to here, round avoided systems"),
                       onStarMap, [](kit::Form& form) { static_cast<StarMap&>(form).wayToHere(); }});
  kit::registerAction({QStringLiteral("Save Picture"), QKeySequence(Qt::CTRL | Qt::Key_E),
                       QStringLiteral("On the star map: save the view as a PNG picture or an SVG drawing"), onStarMap,
                       [](kit::Form& form) { static_cast<StarMap&>(form).savePictureAs(); }});
  // Ctrl+I: who is flying: the pilots kept, to choose, add, rename or remove.
  kit::registerAction({QStringLiteral("Pilot"), QKeySequence(Qt::CTRL | Qt::Key_I),
                       QStringLiteral("Choose, add, rename or remove pilots; set the credit reserve"),
                       notOn<Pilot>(), [](kit::Form&) { form<Pilot>().open(); }});
  // Finding by name, copying a table, and this list of keys.
  kit::registerAction({QStringLiteral("Find"), QKeySequence(Qt::CTRL | Qt::Key_F),
                       QStringLiteral("Find a base, commodity, system, faction, ship or piece of equipment by name"),
                       notOn<Find>(), [](kit::Form&) { openFind(); }});
  kit::registerAction({QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       QStringLiteral("Copy the table as tab-separated lines, the star map as a picture"),
                       [](kit::Form& form) { return static_cast<bool>(form.copier()) || qobject_cast<StarMap*>(&form); },
                       [](kit::Form& form) {
                         if (auto* map = qobject_cast<StarMap*>(&form)) map->copyPicture();
                         else QGuiApplication::clipboard()->setText(kit::copyText(form));
                       }});
  kit::letCopyPassEmptyBoxes();
  // Ctrl+Shift+C and Ctrl+V: a run or a fit as a short text to share, and
  // read back (in a box, Ctrl+V stays the box's own paste).
  const auto sharing = [](kit::Form& form) {
    return qobject_cast<TradeRuns*>(&form) != nullptr || qobject_cast<Outfitting*>(&form) != nullptr;
  };
  kit::registerAction({QStringLiteral("Copy to Share"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                       QStringLiteral("Copy the run or the fit as a short text for a chat; Ctrl+V reads one back"),
                       sharing, [](kit::Form& form) {
                         auto* runs = qobject_cast<TradeRuns*>(&form);
                         const QString text =
                             runs ? runs->sharedText() : static_cast<Outfitting&>(form).sharedText();
                         if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
                       }});
  kit::registerAction({QStringLiteral("Paste Shared"), QKeySequence(Qt::CTRL | Qt::Key_V),
                       QStringLiteral("Read a shared run or fit: its inputs, and the same answer"), sharing,
                       [](kit::Form& form) {
                         const QString text = QGuiApplication::clipboard()->text();
                         if (auto* runs = qobject_cast<TradeRuns*>(&form)) runs->pasteShared(text);
                         else static_cast<Outfitting&>(form).pasteShared(text);
                       }});
  kit::registerAction({QStringLiteral("Keys"), QKeySequence(Qt::Key_F1), QStringLiteral("List every key and what it does"),
                       notOn<Keys>(), [](kit::Form& from) { form<Keys>().open(&from); }});
  // Shift+F10 or the Menu key: the right-click menu of the window, by keys.
  kit::registerAction({QStringLiteral("Actions Menu"), QKeySequence(Qt::SHIFT | Qt::Key_F10),
                       QStringLiteral("Open this window's menu of actions, as a right-click on its background does"),
                       {}, [](kit::Form& form) { kit::popUpActionMenu(form); }, false, QKeySequence(Qt::Key_Menu),
                       false});
  // Ctrl+H: the history of runs flown.
  kit::registerAction({QStringLiteral("Pilot's Log"), QKeySequence(Qt::CTRL | Qt::Key_H),
                       QStringLiteral("The runs you have flown, planned and actual profit, and profit an hour"),
                       notOn<PilotsLog>(), [](kit::Form& screen) { form<PilotsLog>().openFrom(screen); }});
  for (const QString& kind : {QStringLiteral("faction"), QStringLiteral("base"), QStringLiteral("system")})
    registerAvoiding(kind);
  kit::registerAction({QStringLiteral("System Names"), QKeySequence(Qt::CTRL | Qt::Key_N),
                       QStringLiteral("Show or hide the systems' names under their squares on the universe map"),
                       [](kit::Form& form) { return qobject_cast<Mapper*>(&form) != nullptr; },
                       [](kit::Form& form) {
                         auto& map = static_cast<Mapper&>(form);
                         map.setNamesShown(!map.namesShown());
                       }});
  // Keys the screens answer themselves, for the keys page.
  kit::addKeyNote({QStringLiteral("Letters"), QStringLiteral("Type to find"),
                   QStringLiteral("On the main menu: open Find with what is typed")});
  kit::addKeyNote({QStringLiteral("Arrows"), QStringLiteral("Nearest system"),
                   QStringLiteral("On the universe map: move to the nearest square in that direction")});
  kit::addKeyNote({QStringLiteral("Enter"), QStringLiteral("Show on the map"),
                   QStringLiteral("On a trade route: show it on the map, as a double-click does")});
  kit::addKeyNote({QStringLiteral("Letters"), QStringLiteral("Find a base"),
                   QStringLiteral("In a base list of ours: any words of the base or its system")});
  kit::addKeyNote({QStringLiteral("Enter"), QStringLiteral("Open"),
                   QStringLiteral("In Find: open the match; Up and Down move through the list")});
  kit::addKeyNote({QStringLiteral("Enter"), QStringLiteral("Run"),
                   QStringLiteral("On this page: run the chosen action on the window the page was opened from")});
  kit::addKeyNote({QStringLiteral("Delete"), QStringLiteral("Remove a run"),
                   QStringLiteral("In the pilot's log: take the chosen run out")});
  kit::addKeyNote({QStringLiteral("+, \u2212, Ctrl+0"), QStringLiteral("Zoom"),
                   QStringLiteral("On the star map: zoom in, out, or show it all")});
  kit::addKeyNote({QStringLiteral("Shift+Arrows"), QStringLiteral("Pan"),
                   QStringLiteral("On the star map: move the view (or drag it)")});
  kit::addKeyNote({QStringLiteral("Enter, Backspace"), QStringLiteral("System map"),
                   QStringLiteral("On the star map: show the chosen system's own map, and back to the universe")});
  kit::addKeyNote({QStringLiteral("Arrows"), QStringLiteral("Nearest object"),
                   QStringLiteral("On a system map: move to the nearest object or price in that direction")});
}

}  // namespace tarnwick
