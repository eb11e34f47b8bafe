#include "app/Alpha.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QStringList>

#include "kit/form/Windows.h"
#include "app/Find.h"
#include "app/FrmSplash2.h"
#include "app/program.h"
#include "equipment/Ships2.h"
#include "equipment/Weapons.h"
#include "kit/keys/Keyboard.h"
#include "maps/Mapper.h"
#include "maps/StarMap.h"
#include "trade/TradeRuns.h"
#include "secrets/Surprise.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"
#include "trade/Allprice.h"
#include "trade/RunChecklist.h"
#include "maps/Details.h"
#include "secrets/Surprise2.h"
#include "data/Colours.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;

using data::kDarkBlue, data::kWhite;
const QString kCredit = QStringLiteral("Made by the Tarnwick crew");


std::vector<Control> layoutTable() {
  const auto button = [](const char* name, int row, const char* caption) {
    return Control(name, Kind::Button, 120, 480 + 480 * row, 1455, 375, caption);
  };
  return {
      button("Command3", 0, "Updates"),
      button("ships", 1, "Ships"),
      button("Map", 2, "Map"),
      button("Commodities", 3, "Sell Prices"),
      button("Factions", 4, "Factions"),
      button("Bases", 5, "Base Prices"),
      button("Guns", 6, "Weaponry"),
      button("Command2", 7, "Secrets"),
      button("Command1", 8, "Quit"),
      Control("Label1", Kind::Label, 120, 120, 1455, 255, "Tarnwick 2.3").align(Align::Centre).fore(kWhite),
      Control("Label2", Kind::Label, 120, 4800, 1455, 495, kCredit).align(Align::Centre).fore(kWhite).wrapped(),
      Control("Label3", Kind::Label, 1920, 120, 6015, 2655).fore(kWhite).wrapped(),
  };
}

// The way in to what the program adds to the designed menu: a small link in
// the strip left free under the credit line, the one room below the buttons
// that moves nothing and leaves the menu's widths and height as they are.
Control moreLink() {
  return Control("More", Kind::Label, 120, 5295, 1455, 165, QStringLiteral("More\u2026"))
      .align(Align::Centre)
      .fore(kWhite)
      .font(kit::Face::SmallFonts, 6.75)
      .pointer(Qt::PointingHandCursor)
      .tip(QStringLiteral("Find, Trade Routes and the other windows of this helper, with their keys"));
}

// The window a run on the map was opened beside: when the map goes (its Back,
// Esc), that window comes to the front again with the focus, over the menu
// the map's Back shows. Once per run shown.
class BackBeside : public QObject {
 public:
  using QObject::QObject;
  QPointer<kit::Form> beside;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && beside) {
      QTimer::singleShot(0, beside.data(), [window = beside] {
        if (window && window->isVisible()) {
          window->raise();
          window->activateWindow();
        }
      });
      beside = nullptr;
    }
    return false;
  }
};

}  // namespace

Alpha::Alpha() : kit::Form("Alpha", "  Vallorn helper", 5715, 1785, kNarrowWidth - kit::kFrameWidth, 5460) {
  kit::setBackColor(this, kDarkBlue);
  build(layoutTable());
  // The text panel reaches past the wide window's edge; wrap inside what shows.
  control("Label3")->setContentsMargins(0, 0, kit::toPixels(kit::kFrameWidth), 0);
  // The window actions that apply here, from the registry: each window of
  // our own appears as its action is registered.
  add(moreLink());
  kit::onClick(control("More"), this, [this] { openMoreMenu(); });
  // The last Tab stop of the menu: Enter or Space opens it.
  kit::reachByKeyboard(control<kit::Label>("More"));

  kit::onClick(control("Command3"), this, [this] {
    kit::setText(control("Label3"), updatesText());
    setOuterWidth(kWideWidth);
  });
  kit::onClick(control("ships"), this, [this] { openScreen(form<Ships2>()); });
  kit::onClick(control("Map"), this, [this] {
    // The universe map's squares are named after its system list every time.
    auto& map = form<Mapper>();
    const auto* systems = map.control<QComboBox>("Combo1");
    openScreen(map, [&map, systems] {
      for (int i = 0; systems && i < 47; ++i)
        if (QWidget* square = map.control("Command2", i)) square->setToolTip(systems->itemText(i));
    });
  });
  kit::onClick(control("Commodities"), this, [this] { openScreen(form<SellPrice>()); });
  kit::onClick(control("Factions"), this, [this] { openScreen(form<Factions2>()); });
  kit::onClick(control("Bases"), this, [this] { openScreen(form<Coms>()); });
  kit::onClick(control("Guns"), this, [this] {
    // The weaponry menu opens short, its general-information panel hidden.
    auto& weapons = form<Weapons>();
    openScreen(weapons, [&weapons] {
      weapons.setOuterHeight(1710);
      weapons.resetPanel();
    });
  });
  kit::onClick(control("Command2"), this, [this] {
    // The secret items screen opens short, every result row empty and hidden.
    auto& secrets = form<Surprise>();
    openScreen(secrets, [&secrets] {
      secrets.setOuterHeight(1515);
      secrets.clearRows();
    });
  });
  kit::onClick(control("Command1"), this, [this] {
    setOuterWidth(kNarrowWidth);
    quit();
  });
}

QString Alpha::updatesText() {
  return QStringList{
      "V 2.3 changes",
      "1. Forms - adjusted sizes for people who use the silly round-cornered xp schemes :))",
      "2. Made some more weapons data adjustments",
      "3. Data files - rewritten them, so if people STILL get overflows then please wait until Tobrin can "
      "track down the error",
      "",
      "4. Gone back to a zip file as the installer gave people problems",
      "",
      "Please mail me any comments or errors to tarnwick@example.org",
      "If you still get map errors (I give up!), mail me what you did etc,",
      "so I can test it this end. Include screen (800x600 etc), OS, CPU speed, Ram ..",
  }
      .join(QChar('\r'));
}

QMenu* Alpha::openMoreMenu() {
  QMenu* menu = actionMenu();
  menu->setObjectName(QStringLiteral("moreMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QWidget* link = control("More");
  menu->popup(link->mapToGlobal(QPoint(0, link->height())));
  return menu;
}

void Alpha::returnFrom(QWidget* screen, int width) {
  screen->hide();
  setOuterWidth(width);
  show();
}

void Alpha::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && typed.size() == 1 && typed[0].isPrint() && !typed[0].isSpace()) {
    openFind(typed);
    return;
  }
  kit::Form::keyPressEvent(event);
}

void Alpha::openScreen(QWidget& screen, const std::function<void()>& setUp) {
  setOuterWidth(kNarrowWidth);
  hide();
  if (setUp) setUp();
  screen.show();
}

void leaveToMainMenu(const std::function<bool(const kit::Form&)>& stays) {
  auto& menu = form<Alpha>();
  // Each pass leaves one window; none stands more than a few levels deep.
  for (int pass = 0; pass < 16; ++pass) {
    kit::Form* open = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* screen = qobject_cast<kit::Form*>(window);
      // Our own windows are never hidden by another's opening; only the
      // designed screens keep to one screen at a time.
      const bool ours = screen && (screen->isOwnWindow() || qobject_cast<RunChecklist*>(screen));
      if (screen && screen->isVisible() && screen != &menu && !ours && !stays(*screen)) {
        open = screen;
        break;
      }
    }
    if (!open) break;
    if (auto* splash = qobject_cast<FrmSplash2*>(open)) splash->goalpha();
    else if (!open->pressBack()) open->hide();
  }
  if (!menu.isVisible()) {
    menu.setOuterWidth(Alpha::kNarrowWidth);
    menu.show();
  }
}

void registerPlaces() {
  auto& places = kit::places();
  places.menu = [](QWidget& screen, int width) { form<Alpha>().returnFrom(&screen, width); };
  places.menuAsItIs = [] { form<Alpha>().show(); };
  places.leaveToMenu = [](const std::function<bool(const kit::Form&)>& stays) { leaveToMainMenu(stays); };
  places.systemMap = [](kit::Form& beside, int system, int base) -> kit::Form* {
    leaveToMainMenu([&beside](const kit::Form& window) { return &window == &beside; });
    form<Alpha>().control<QPushButton>("Map")->click();
    if (system < 0 || system >= 47) return nullptr;
    form<Mapper>().system(system)->click();
    auto& map = form<Details>();
    if (base >= 0) map.showBase(base);
    return &map;
  };
  places.showRun = [](kit::Form& beside, const kit::RunOnMap& run) {
    // The star map shows the run at once, in front; the universe map draws
    // it too whenever it is opened.
    form<Mapper>().showRun(run);
    std::vector<long long> profits;
    if (auto* runs = qobject_cast<TradeRuns*>(&beside); runs && runs->shown())
      for (const auto& hop : runs->shown()->run.hops) profits.push_back(hop.load.profit);
    auto& map = form<StarMap>();
    map.showRun(run, profits);
    // The map comes to the front with the focus, over the window beside it,
    // which has it back when the map goes.
    static QPointer<BackBeside> back;  // made again with the map
    if (!back) {
      back = new BackBeside(&map);
      map.installEventFilter(back);
    }
    back->beside = &beside;
    map.open();
  };
  places.clearRun = [] {
    if (formExists<Mapper>()) form<Mapper>().clearRun();
    if (formExists<StarMap>()) form<StarMap>().clearRun();
  };
  places.priceTable = [](int commodity, const QString& caption) { form<Allprice>().showCommodity(commodity, caption); };
  places.secretItems = [](const QString& location) { ShowSecretItems(location); };
  places.hideSecretItems = [] {
    if (formExists<Surprise2>()) form<Surprise2>().hide();
  };
}

}  // namespace tarnwick
