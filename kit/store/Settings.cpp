#include "kit/store/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "pilot/Book.h"

namespace tarnwick::kit {
namespace {

struct Told {
  QString word;          // waiting to be said
  bool notKept = false;  // "changes are not kept" has been said
  bool frozen = false;   // a damaged file could not be kept aside: nothing is written over it
  // The file as last checked, so an unchanged file is not read again.
  QString checkedPath;
  qint64 checkedSize = -1;
  QDateTime checkedTime;
};

Told& told() {
  static Told state;
  return state;
}

void add(const QString& word) {
  told().word = told().word.isEmpty() ? word : told().word + ' ' + word;
}

void sayNotKept(const QString& why) {
  if (told().notKept) return;
  told().notKept = true;
  add(why + QStringLiteral(" The program works on, but changes are not kept."));
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The numbers of the lines QSettings would misread: bytes that are not
// UTF-8, a NUL, a line that is neither blank, a comment, [group] nor
// key=value, a quote left open (QSettings reads on into the next lines) or a
// line carried on by a last backslash.
std::vector<int> damagedLines(const QByteArray& text) {
  std::vector<int> bad;
  const QList<QByteArray> lines = text.split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    QByteArray line = lines[n];
    if (line.endsWith('\r')) line.chop(1);
    bool damaged = line.contains('\0');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(line);
    damaged = damaged || utf8.hasError();
    const QString t = decoded.trimmed();
    if (!damaged && !t.isEmpty() && !t.startsWith(';') && !t.startsWith('#')) {
      if (t.startsWith('[')) {
        damaged = !t.endsWith(']') || t.size() < 3;
      } else {
        const int equals = t.indexOf('=');
        damaged = equals <= 0;
        bool quoted = false;
        int slashes = 0;
        for (int i = equals + 1; !damaged && i < t.size(); ++i) {
          if (t[i] == '\\') {
            ++slashes;
            continue;
          }
          if (t[i] == '"' && slashes % 2 == 0) quoted = !quoted;
          slashes = 0;
        }
        damaged = damaged || quoted || slashes % 2 == 1;
      }
    }
    if (damaged) bad.push_back(n + 1);
  }
  return bad;
}

// Reads at most `most` bytes of a regular file without ever blocking on
// something else put in its place; none when it is not one.
std::optional<QByteArray> readRegular(const QString& path, qint64 most) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray bytes;
  bytes.resize(static_cast<qsizetype>(std::min<qint64>(info.st_size, most)));
  qsizetype got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

QString lineList(const std::vector<int>& lines) {
  QStringList numbers;
  for (int n : lines) numbers << QString::number(n);
  return (lines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + numbers.join(QStringLiteral(", "));
}

// Checks the file's text; a damaged one is copied beside and its good lines
// kept in its place. False when it may not be written (it could not be kept
// aside).
void checkText(const QString& file) {
  const auto bytes = readRegular(file, kMostSettingsBytes);
  if (!bytes) return;
  const std::vector<int> bad = damagedLines(*bytes);
  if (bad.empty()) return;
  const std::string kept = pilot::keepAside(file.toStdString());
  if (kept.empty()) {
    told().frozen = true;
    sayNotKept(QStringLiteral("Your settings file %1 is damaged (%2) and cannot be copied aside.")
                   .arg(native(settingsPath()), lineList(bad)));
    return;
  }
  QList<QByteArray> lines = bytes->split('\n');
  QByteArray good;
  std::size_t next = 0;
  for (int n = 0; n < lines.size(); ++n) {
    if (next < bad.size() && bad[next] == n + 1) {
      ++next;
      continue;
    }
    good += lines[n];
    if (n + 1 < lines.size()) good += '\n';
  }
  QSaveFile save(file);
  if (save.open(QIODevice::WriteOnly) && save.write(good) == good.size() && save.commit()) {
    add(QStringLiteral("Your settings file could not be read in full (%1): those lines are left out, the rest "
                       "kept; the old file is kept as %2.")
            .arg(lineList(bad), QString::fromStdString(kept)));
  } else {
    told().frozen = true;
    sayNotKept(QStringLiteral("Your settings file could not be read in full (%1); the old file is kept as %2.")
                   .arg(lineList(bad), QString::fromStdString(kept)));
  }
}

// The file to read and write: the settings file, or the regular file a link
// of that name points at (written through, the link kept); empty when
// neither may be used, which is said. A file too large to read is moved
// aside unread; a file whose text is damaged is copied aside and mended.
QString guarded() {
  const QString path = settingsPath();
  std::string real;
  if (const std::string why = pilot::notARegularFile(path.toStdString(), &real); !why.empty()) {
    sayNotKept(QStringLiteral("Your settings cannot be used: %1").arg(QString::fromStdString(why)));
    return {};
  }
  const QString file = QString::fromStdString(real);
  const QFileInfo info(file);
  if (!info.exists()) return file;
  if (info.size() > kMostSettingsBytes) {
    const std::string kept = pilot::keepAside(file.toStdString(), true);
    if (kept.empty()) {
      sayNotKept(QStringLiteral("Your settings file %1 is larger than 1 MiB and was not read.").arg(native(path)));
      return {};
    }
    add(QStringLiteral("Your settings file was larger than 1 MiB and was not read: window places and inputs start "
                       "afresh; the old file is kept as %1.")
            .arg(QString::fromStdString(kept)));
    return file;
  }
  if (file != told().checkedPath || info.size() != told().checkedSize || info.lastModified() != told().checkedTime) {
    checkText(file);
    const QFileInfo now(file);
    told().checkedPath = file;
    told().checkedSize = now.size();
    told().checkedTime = now.lastModified();
  }
  return file;
}

// A file QSettings still cannot read is copied beside, so its values are
// lost to the program but not to the player.
void keepDamaged(const QString& file) {
  const std::string kept = pilot::keepAside(file.toStdString());
  if (kept.empty()) {
    told().frozen = true;
    sayNotKept(QStringLiteral("Your settings could not be read (%1).").arg(native(file)));
    return;
  }
  add(QStringLiteral("Your settings could not be read: using defaults; the old file is kept as %1.")
          .arg(QString::fromStdString(kept)));
  QFile::remove(file);
}

// The value under a key, or nothing when the file is damaged or holds none.
QVariant stored(const QString& key) {
  const QString file = guarded();
  if (file.isEmpty()) return {};
  QSettings settings(file, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    keepDamaged(file);
    return {};
  }
  return settings.value(key);
}

// Opens the file for writing (QSettings reads it afresh, and merges our keys
// into what it holds when it writes); none when nothing may be written.
std::unique_ptr<QSettings> forWriting() {
  if (told().frozen) return nullptr;
  const QString folder = QFileInfo(settingsPath()).absolutePath();
  if (!QDir().mkpath(folder)) {
    sayNotKept(QStringLiteral("Your settings cannot be saved in %1.").arg(native(folder)));
    return nullptr;
  }
  const QString file = guarded();
  if (file.isEmpty() || told().frozen) return nullptr;
  {
    QSettings old(file, QSettings::IniFormat);
    if (old.status() != QSettings::NoError) keepDamaged(file);
  }
  if (told().frozen) return nullptr;
  return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// Writes what was set: the file is replaced only once the new one is
// complete (QSettings writes through QSaveFile and never falls back to
// writing in place), so a failure leaves the old file as it was.
void finish(QSettings& settings) {
  settings.setAtomicSyncRequired(true);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    sayNotKept(QStringLiteral("Your settings cannot be saved in %1.").arg(native(QFileInfo(settingsPath()).absolutePath())));
  const QFileInfo now(settings.fileName());
  told().checkedPath = settings.fileName();
  told().checkedSize = now.size();
  told().checkedTime = now.lastModified();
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

QString bookPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/tarnwick/pilots.sqlite");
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

void movePilotsInto(pilot::Book& book) {
  const QString file = guarded();
  if (file.isEmpty() || !QFileInfo(file).exists() || !book.writable()) return;
  pilot::Fields fields;
  {
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    for (const QString& key : settings.allKeys())
      if (pilot::isPilotKey(key.toStdString())) fields[key.toStdString()] = textOf(settings.value(key));
  }
  if (fields.empty()) return;
  const pilot::Read read = pilot::fromFields(fields);
  // The file as it was, whole, before its pilots are taken out of it.
  QString imported = file + QStringLiteral(".imported");
  for (int n = 2; QFileInfo::exists(imported); ++n) imported = file + QStringLiteral(".imported.%1").arg(n);
  if (!QFile::copy(file, imported)) {
    add(QStringLiteral("Your pilots could not be moved into the book: the settings file cannot be copied to %1.")
            .arg(native(imported)));
    return;
  }
  bool moved = false;
  if (const std::string why = book.importOnce(read, moved); !why.empty()) {
    QFile::remove(imported);
    add(QString::fromStdString(why));
    return;
  }
  if (!moved) {
    QFile::remove(imported);  // another copy moved them already
    return;
  }
  QString word = QStringLiteral("Your pilots and their logs now live in %1; the old settings file is kept as %2.")
                     .arg(native(QString::fromStdString(book.path())), QFileInfo(imported).fileName());
  if (!read.damaged.empty()) {
    QByteArray text;
    if (const auto bytes = readRegular(imported, kMostSettingsBytes)) text = *bytes;
    std::set<int> numbers;
    QStringList keys;
    for (const auto& damage : read.damaged) {
      const int line = lineOf(text, damage.key);
      if (line > 0) numbers.insert(line);
      else if (!keys.contains(QString::fromStdString(damage.key))) keys << QString::fromStdString(damage.key);
    }
    QStringList at;
    for (int n : numbers) at << QString::number(n);
    at << keys;
    word += QStringLiteral(" What could not be read took its default (%1 %2).")
                .arg(at.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"), at.join(QStringLiteral(", ")));
  }
  add(word);
  if (auto settings = forWriting()) {
    for (const QString& key : settings->allKeys())
      if (pilot::isPilotKey(key.toStdString())) settings->remove(key);
    finish(*settings);
  }
}

QByteArray rememberedGeometry(const QString& window) {
  const QVariant value = stored(QStringLiteral("windows/") + window);
  return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void rememberGeometry(const QString& window, const QByteArray& geometry) {
  remember(QStringLiteral("windows/") + window, geometry);
}

void tell(const QString& word) {
  if (!word.isEmpty()) add(word);
}

QString settingsWord() { return std::exchange(told().word, QString()); }

void resetSettingsWord() { told() = {}; }

}  // namespace tarnwick::kit
