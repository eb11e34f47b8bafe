// Tour stops of what a player meets after ten minutes: the menu's way in to
// the windows of our own, the trade routes grown to a larger window, the
// universe map with its names hidden, and the program's icon at every size.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "app/Alpha.h"
#include "app/Pilot.h"
#include "kit/actions/Actions.h"
#include "kit/form/Form.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "maps/Mapper.h"
#include "tests/Tour.h"
#include "trade/Coms.h"
#include "trade/Routes.h"

namespace tarnwick {
namespace {

tour::Stop moreMenu("Alpha-more-menu", [] {
  auto* menu = &form<Alpha>();
  menu->show();
  (void)QTest::qWaitForWindowExposed(menu);
  QMenu* more = menu->openMoreMenu();
  (void)QTest::qWaitForWindowExposed(more);
  QWidget* shot = tour::withPopup(menu, more, "Alpha-more-menu");
  more->close();
  return shot;
});
tour::Stop routesLarge("Routes-grown", [] {
  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(126);
  auto& routes = form<Routes>();
  routes.openFrom(coms, 126);
  routes.resize(routes.size() + QSize(240, 260));
  return &routes;
});
tour::Stop pilotWindow("Pilot", [] {
  auto& window = form<Pilot>();
  window.open();
  return &window;
});
tour::Stop mapWithoutNames("Mapper-names-hidden", [] {
  auto& map = form<Mapper>();
  kit::runAction(map, "System Names");
  return &map;
});
tour::Stop icon("AppIcon", [] {
  // Each size of the icon on the menu's dark blue and on a light grey.
  auto* sheet = new QWidget(&form<Alpha>(), Qt::Window);  // goes with the menu
  sheet->setObjectName("AppIcon");
  sheet->setWindowIcon(kit::appIcon());
  auto* row = new QHBoxLayout(sheet);
  for (const char* back : {"#000080", "#e0e0e0"})
    for (int size : kit::kAppIconSizes) {
      auto* picture = new QLabel(sheet);
      picture->setPixmap(form<Pics>().picture(kit::controlName("AppIcon", size)));
      picture->setStyleSheet(QStringLiteral("background: %1; padding: 4px;").arg(back));
      row->addWidget(picture, 0, Qt::AlignBottom);
    }
  return sheet;
});

}  // namespace
}  // namespace tarnwick
