#include "kit/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <memory>
#include <set>
#include <utility>

namespace tarnwick::kit {
namespace {

struct Told {
  QString word;          // waiting to be said
  bool notKept = false;  // "changes are not kept" has been said
  bool frozen = false;   // a damaged file could not be kept aside: nothing is written over it
};

Told& told() {
  static Told state;
  return state;
}

void sayNotKept(const QString& why) {
  if (told().notKept) return;
  told().notKept = true;
  told().word = why + QStringLiteral(" The program works on, but changes are not kept.");
}

// A file that cannot be read is moved aside, replacing an older one there,
// so its values are lost to the program but not to the player.
void keepDamaged(const QString& path) {
  const QString kept = path + QStringLiteral(".bad");
  if (QFileInfo(path).isFile()) {
    QFile::remove(kept);
    if (QFile::rename(path, kept)) {
      told().word = QStringLiteral("Your saved pilot could not be read: using defaults; the old file is kept as %1.")
                        .arg(QFileInfo(kept).fileName());
      return;
    }
  }
  sayNotKept(QStringLiteral("Your saved pilot could not be read (%1): using defaults.").arg(QDir::toNativeSeparators(path)));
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

// Opens the file for writing: a damaged one is kept aside first; none when
// nothing may be written.
std::unique_ptr<QSettings> forWriting() {
  if (told().frozen) return nullptr;
  const QString path = settingsPath();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    sayNotKept(QStringLiteral("Your settings cannot be saved in %1.")
                   .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    return nullptr;
  }
  {
    // A damaged file has already cost its values: it is kept aside, and a new one started.
    QSettings old(path, QSettings::IniFormat);
    if (old.status() != QSettings::NoError) keepDamaged(path);
  }
  if (QFileInfo(path).isDir()) return nullptr;  // said by keepDamaged
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Writes what was set, whole: the file is replaced only once the new one is
// complete (QSettings writes through QSaveFile and never falls back to
// writing in place), so a failure leaves the old file as it was.
void finish(QSettings& settings) {
  settings.setAtomicSyncRequired(true);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    sayNotKept(QStringLiteral("Your settings cannot be saved in %1.")
                   .arg(QDir::toNativeSeparators(QFileInfo(settingsPath()).absolutePath())));
}

// A value as text: a value that QSettings reads as another kind (a list, a
// number in its own notation) is given a text no field accepts.
std::string textOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toStdString();
  return "\x7f";
}

// The line of the file that holds a key ("pilot1/tradeRuns/hops" is
// "tradeRuns\hops=" under "[pilot1]"), 0 when it is not found.
int lineOf(const QByteArray& text, const std::string& key) {
  const QString k = QString::fromStdString(key);
  const int slash = k.indexOf('/');
  const QString section = slash < 0 ? QStringLiteral("General") : k.left(slash);
  const QString name = slash < 0 ? k : k.mid(slash + 1);
  QString current;
  const QList<QByteArray> lines = text.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    const QString line = QString::fromUtf8(lines[n]).trimmed();
    if (line.startsWith('[') && line.endsWith(']')) {
      current = line.mid(1, line.size() - 2);
      continue;
    }
    const int equals = line.indexOf('=');
    if (equals < 0 || current != section) continue;
    QString left = line.left(equals).trimmed();
    left.replace('\\', '/');
    if (left == name) return n + 1;
  }
  return 0;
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
  auto settings = forWriting();
  if (!settings) return;
  settings->setValue(key, value);
  finish(*settings);
}

pilot::Pilots readPilots() {
  const QString path = settingsPath();
  if (QFileInfo(path).isDir()) {
    keepDamaged(path);
    return {};
  }
  QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    keepDamaged(path);
    return {};
  }
  pilot::Fields fields;
  for (const QString& key : settings.allKeys())
    if (pilot::isPilotKey(key.toStdString())) fields[key.toStdString()] = textOf(settings.value(key));
  pilot::Read read = pilot::fromFields(fields);
  if (read.damaged.empty()) return read.pilots;

  // Where the damage is, by line where the file shows it, by key otherwise.
  QByteArray text;
  if (QFile file(path); file.open(QIODevice::ReadOnly)) text = file.readAll();
  std::set<int> numbers;
  QStringList lines;
  for (const auto& damage : read.damaged) {
    const int line = lineOf(text, damage.key);
    if (line > 0) numbers.insert(line);
    else if (!lines.contains(QString::fromStdString(damage.key))) lines << QString::fromStdString(damage.key);
  }
  for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) lines.prepend(QString::number(*it));
  const QString at = lines.size() == 1 ? QStringLiteral("line %1").arg(lines.first())
                                       : QStringLiteral("lines %1").arg(lines.join(QStringLiteral(", ")));
  // The damaged file is kept as it is before anything is written over it.
  const QString kept = path + QStringLiteral(".bad");
  QFile::remove(kept);
  if (QFile::copy(path, kept)) {
    told().word = QStringLiteral("Your saved pilot could not be read (%1): using defaults; the old file is kept as %2.")
                      .arg(at, QFileInfo(kept).fileName());
  } else {
    told().frozen = true;
    told().notKept = true;
    told().word = QStringLiteral("Your saved pilot could not be read (%1): using defaults. The file cannot be kept "
                                 "aside, so changes are not kept.")
                      .arg(at);
  }
  return read.pilots;
}

void storePilots(const pilot::Pilots& pilots) {
  auto settings = forWriting();
  if (!settings) return;
  for (const QString& key : settings->allKeys())
    if (pilot::isPilotKey(key.toStdString())) settings->remove(key);
  for (const auto& [key, value] : pilot::toFields(pilots))
    settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
  finish(*settings);
}

QByteArray rememberedGeometry(const QString& window) {
  const QVariant value = stored(QStringLiteral("windows/") + window);
  return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void rememberGeometry(const QString& window, const QByteArray& geometry) {
  remember(QStringLiteral("windows/") + window, geometry);
}

QString settingsWord() { return std::exchange(told().word, QString()); }

void resetSettingsWord() { told() = {}; }

}  // namespace tarnwick::kit
