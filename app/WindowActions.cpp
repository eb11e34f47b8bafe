#include "app/WindowActions.h"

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
}

}  // namespace tarnwick
