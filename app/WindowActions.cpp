#include "app/WindowActions.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/Find.h"
#include "app/Keys.h"
#include "kit/TableText.h"
#include "kit/Windows.h"
#include "kit/Actions.h"
#include "kit/FormKit.h"
#include "kit/Quit.h"
#include "trade/Routes.h"

namespace tarnwick {

void registerWindowActions() {
  kit::registerAction({QStringLiteral("Back"), QKeySequence(Qt::Key_Escape),
                       QStringLiteral("Leave this screen as its Back button does"),
                       [](kit::Form& form) { return form.hasBack(); },
                       [](kit::Form& form) { form.pressBack(); }});
  kit::registerAction({QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                       QStringLiteral("End the program"), {}, [](kit::Form&) { quit(); }});
  // Ctrl+T: the trade routes beside the current screen.
  registerRoutesAction();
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
