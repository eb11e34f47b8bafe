/*
 * A bare splash window for the builder: a click on its logo or any of its four labels, or any key
 * that types a character, writes the built-in tables to their files. goalpha runs three groups in
 * a fixed order: aleph for tables 1–6, beth for 7–11 and gammu for 12–24. It stops at the first
 * table that fails and shows the reason in a warning box. Building the window also shows
 * FrmSplash2.
 */
#include "builder/FrmSplash3.h"

#include <QKeyEvent>
#include <QMessageBox>

#include "app/FrmSplash2.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "builder/tables/Tables.h"

namespace tarnwick {

FrmSplash3::FrmSplash3()
    : kit::Form("frmSplash3", QString(), 4965, 3210, 4335, 4380, kit::Form::Frame::Bare) {
  // The user's road begins as usual beside the builder.
  form<FrmSplash2>().show();
  build(splashLayout("Warning RSI liability is yours........click/enter to continue!", "Version 1.07"));
  setAccessibleName("Tarnwick builder");  // a splash has no title
  kit::setPicture(control<QLabel>("imgLogo"), "Image2");
  for (const char* name : {"imgLogo", "lblProductName", "lblWarning", "Label1", "lblCopyright"})
    kit::onClick(control(name), this, [this] { goalpha(); });
}

void FrmSplash3::goalpha() {
  m_error.clear();
  // m_error is cleared first so a message from an earlier attempt is never shown again. The &&
  // short-circuits, so a group that fails keeps the later groups from running.
  if (aleph() && beth() && gammu()) return;
  auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarnwick builder"), m_error,
                                  QMessageBox::Ok, this);
  message->setObjectName("buildError");
  // The box deletes itself when it closes, and open() returns at once, so goalpha does not wait
  // for the user.
  message->setAttribute(Qt::WA_DeleteOnClose);
  message->open();
}

// The ranges are 1-based and inclusive; writeTables reads table n at index n - 1.
bool FrmSplash3::aleph() { return writeTables(1, 6); }
bool FrmSplash3::beth() { return writeTables(7, 11); }
bool FrmSplash3::gammu() { return writeTables(12, 24); }

bool FrmSplash3::writeTables(int first, int last) {
  const auto tables = tables::builtInTables();
  for (int n = first; n <= last; ++n) {
    const auto& table = tables[static_cast<std::size_t>(n - 1)];
    std::string reason;
    if (!tables::writeTable(table, table.fileName, &reason)) {
      // Only a failure of table 1 gets the first wording. A failure at table 7, the first of beth,
      // gets the second, because tables 1–6 were written.
      const QString written = n == 1 ? QStringLiteral("No table was written.")
                                     : QStringLiteral("The tables before it were written; the rest were not.");
      m_error = QStringLiteral("Could not write %1: %2. %3")
                    .arg(QString::fromStdString(table.fileName), QString::fromStdString(reason), written);
      return false;
    }
  }
  return true;
}

void FrmSplash3::keyPressEvent(QKeyEvent* event) {
  // Any key that produces a character, Enter and Esc included.
  if (!event->text().isEmpty()) goalpha();
  else kit::Form::keyPressEvent(event);
}

}  // namespace tarnwick
