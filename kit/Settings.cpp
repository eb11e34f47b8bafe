#include "kit/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tarnwick::kit {
namespace {

// The value under a key, or nothing when the file is damaged or holds none.
QVariant stored(const QString& key) {
  QSettings settings(settingsPath(), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return {};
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
    // A damaged file has already cost its values: it starts again.
    QSettings old(path, QSettings::IniFormat);
    if (old.status() != QSettings::NoError) QFile::remove(path);
  }
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(key, value);
}

}  // namespace tarnwick::kit
