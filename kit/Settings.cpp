#include "kit/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace tarnwick::kit {
namespace {

QString& word() {
  static QString told;
  return told;
}

// A file that cannot be read is moved aside, replacing an older one there,
// so its values are lost to the program but not to the player.
void keepDamaged(const QString& path) {
  const QString kept = path + QStringLiteral(".bad");
  if (QFileInfo(path).isFile()) {
    QFile::remove(kept);
    if (QFile::rename(path, kept)) {
      word() = QStringLiteral("Your saved settings could not be read: using defaults; the old file is kept as %1.")
                   .arg(QFileInfo(kept).fileName());
      return;
    }
  }
  word() = QStringLiteral("Your saved settings could not be read: using defaults; changes are not kept.");
}

// The value under a key, or nothing when the file is damaged or holds none.
QVariant stored(const QString& key) {
  QSettings settings(settingsPath(), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    keepDamaged(settingsPath());
    return {};
  }
  return settings.value(key);
}

}  // namespace

QString settingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tarnwick/tarnwick.ini");
}

bool rememberedBool(const QString& key, bool fallback) {
  const QString text = stored(key).toString().trimmed().toLower();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

int rememberedInt(const QString& key, int fallback, int least, int most) {
  bool ok = false;
  const int value = stored(key).toString().trimmed().toInt(&ok);
  return ok && value >= least && value <= most ? value : fallback;
}

QString rememberedText(const QString& key, const QString& fallback, int longest) {
  const QVariant value = stored(key);
  if (value.typeId() != QMetaType::QString) return fallback;
  const QString text = value.toString();
  return text.size() <= longest ? text : fallback;
}

void remember(const QString& key, const QVariant& value) {
  const QString path = settingsPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    // A damaged file has already cost its values: it is kept aside, and a new one started.
    QSettings old(path, QSettings::IniFormat);
    if (old.status() != QSettings::NoError) keepDamaged(path);
  }
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(key, value);
}

QString settingsWord() { return std::exchange(word(), QString()); }

}  // namespace tarnwick::kit
