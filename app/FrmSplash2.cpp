/*
 * Shows the start-up splash window, built from a layout shared with the builder's window. Any
 * click on one of its controls, or any key that types a character, calls goalpha(), which hides
 * the splash and shows the main menu at its narrow width.
 */
#include "app/FrmSplash2.h"

#include <QKeyEvent>

#include "app/Alpha.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "data/Colours.h"

namespace tarnwick {

using kit::Align;
using kit::Face;
using kit::Kind;
using kit::Control;

// Shared with the builder's window through the header, so both splash windows carry the same
// credit line.
QString creditLine() { return QStringLiteral("by the Tarnwick crew"); }

std::vector<Control> splashLayout(const QString& warning, const QString& version) {
  return {
      Control("imgLogo", Kind::Image, 0, 0, 4335, 2625).stretched().speaks("Tarnwick logo"),
      Control("lblProductName", Kind::Label, 240, 2760, 3870, 765, "Tarnwick").font(Face::Arial, 32.25, true),
      Control("lblWarning", Kind::Label, 0, 3720, 4215, 195, warning)
          .align(Align::Centre)
          .font(Face::Arial, 8.25)
          .fore(data::kBlue),
      Control("Label1", Kind::Label, 120, 4080, 1095, 255, version).font(Face::SansSerif, 8.25, true),
      Control("lblCopyright", Kind::Label, 1800, 4080, 2415, 255, creditLine())
          .align(Align::Right)
          .font(Face::Arial, 8.25),
  };
}

FrmSplash2::FrmSplash2()
    : kit::Form("frmSplash2", QString(), 4965, 3210, 4335, 4530, kit::Form::Frame::Bare) {
  build(splashLayout("Well I've made some more changes :)", "Version 2.3"));
  setAccessibleName("Tarnwick");  // a splash has no title
  setAccessibleDescription(QStringLiteral("Press any key or click to go on to the main menu."));
  kit::setPicture(control<QLabel>("imgLogo"), "Image2");
  // Every control calls goalpha() when clicked, so a click anywhere on the logo or text leaves the
  // splash.
  for (const char* name : {"imgLogo", "lblProductName", "lblWarning", "Label1", "lblCopyright"})
    kit::onClick(control(name), this, [this] { goalpha(); });
}

void FrmSplash2::goalpha() {
  hide();
  auto& menu = form<Alpha>();
  // The menu is set narrow before it is shown, so only the column of buttons is in view.
  menu.setOuterWidth(Alpha::kNarrowWidth);
  menu.show();
}

// Modifier keys alone and arrow keys give no text, so they go to the base form's handling instead
// of leaving the splash.
void FrmSplash2::keyPressEvent(QKeyEvent* event) {
  // Any key that produces a character; a lone Shift or arrow does not.
  if (!event->text().isEmpty()) goalpha();
  else kit::Form::keyPressEvent(event);
}

}  // namespace tarnwick
