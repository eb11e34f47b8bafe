#include "kit/store/Pilot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <limits>

#include "kit/store/Settings.h"
#include "pilot/Book.h"

namespace tarnwick::kit {
namespace {

// How often the book is looked at for another copy's changes.
constexpr int kFollowMs = 500;

// Says a change that was not kept in the window it was made in (the active
// window when none is named), without stopping the program.
void sayInWindow(const QObject* from, const QString& words) {
  QWidget* window = nullptr;
  if (const auto* widget = qobject_cast<const QWidget*>(from)) window = const_cast<QWidget*>(widget)->window();
  if (!window) window = QApplication::activeWindow();
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Not kept"), words, QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("notKept"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace

SharedPilot::SharedPilot() = default;
SharedPilot::~SharedPilot() = default;

SharedPilot& sharedPilot() {
  static SharedPilot* shared = new SharedPilot;  // lives as long as the program
  return *shared;
}

void SharedPilot::load() {
  if (m_loaded) return;
  m_loaded = true;
  m_book = std::make_unique<pilot::Book>();
  const QString path = bookPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const std::string file = QFile::encodeName(path).toStdString();
  const pilot::Opened opened = m_book->open(file);
  tell(QString::fromStdString(opened.words));
  if (opened.checkLater) checkWhole(file);
  movePilotsInto(*m_book);
  m_pilots = m_book->readPilots();
  m_version = m_book->dataVersion();
  if (!m_follow) {
    m_follow = new QTimer(this);
    m_follow->setInterval(kFollowMs);
    connect(m_follow, &QTimer::timeout, this, [this] { follow(); });
    m_follow->start();
  }
}

void SharedPilot::checkWhole(const std::string& file) {
  auto* watcher = new QFutureWatcher<std::string>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, file, generation = m_generation] {
    const std::string damage = watcher->result();
    watcher->deleteLater();
    if (damage.empty() || generation != m_generation) return;
    // Damaged after all: opened again and checked whole, which keeps it
    // beside and moves what can be read into a new book.
    m_book = std::make_unique<pilot::Book>();
    const pilot::Opened again = m_book->open(file, std::numeric_limits<std::uintmax_t>::max());
    m_pilots = m_book->readPilots();
    m_version = m_book->dataVersion();
    if (!again.words.empty()) sayInWindow(nullptr, QString::fromStdString(again.words));
    emit changed(nullptr);
    emit logChanged(nullptr);
  });
  watcher->setFuture(QtConcurrent::run([file] { return pilot::damageOf(file); }));
}

const pilot::Pilot& SharedPilot::pilot() {
  load();
  return m_pilots.now();
}

const pilot::Pilots& SharedPilot::pilots() {
  load();
  return m_pilots;
}

pilot::Book& SharedPilot::book() {
  load();
  return *m_book;
}

QString SharedPilot::kept(const std::string& failure, const QObject* from) {
  if (failure.empty()) {
    m_lastSaid.clear();
    return {};
  }
  const QString words = QString::fromStdString(failure);
  // Said once for as long as it lasts: not again at every key typed.
  if (words != m_lastSaid) {
    m_lastSaid = words;
    emit notKept(from, words);
    sayInWindow(from, words);
  }
  return words;
}

QString SharedPilot::modify(const std::function<void(pilot::Pilot&)>& change, const QObject* from) {
  load();
  pilot::Pilots after = m_pilots;
  change(after.now());
  if (after == m_pilots) return {};
  const bool moved = m_book->dataVersion() != m_version;  // another copy wrote meanwhile
  const std::string failure = m_book->apply(m_pilots, after);
  // Kept: read back with whatever another copy changed meanwhile. Not kept:
  // the change holds while the program runs.
  pilot::Pilots now = failure.empty() && moved ? m_book->readPilots() : after;
  if (failure.empty()) m_version = m_book->dataVersion();
  const bool others = failure.empty() && now != after;
  m_pilots = std::move(now);
  emit changed(from);
  if (others) emit changed(nullptr);
  return kept(failure, from);
}

QString SharedPilot::modifyAll(const std::function<std::string(pilot::Pilots&)>& change, const QObject* from) {
  load();
  pilot::Pilots after = m_pilots;
  const std::string refused = change(after);
  if (!refused.empty()) return QString::fromStdString(refused);
  if (after == m_pilots) return {};
  const std::string failure = m_book->apply(m_pilots, after);
  if (failure.empty()) {
    m_pilots = m_book->readPilots();
    m_version = m_book->dataVersion();
  } else {
    m_pilots = std::move(after);
  }
  emit changed(from);
  emit logChanged(from);  // another pilot, another log
  return kept(failure, from);
}

QString SharedPilot::appendLog(const pilot::LogEntry& entry, const QObject* from) {
  load();
  const std::string failure = m_book->appendLog(m_pilots.now().id, entry);
  emit logChanged(from);
  return kept(failure, from);
}

QString SharedPilot::removeLog(long long id, const QObject* from) {
  load();
  const std::string failure = m_book->removeLog(id);
  emit logChanged(from);
  return kept(failure, from);
}

bool SharedPilot::follow() {
  if (!m_loaded || !m_book) return false;
  const long long version = m_book->dataVersion();
  if (version == m_version) return false;
  m_version = version;
  pilot::Pilots fresh = m_book->readPilots();
  if (fresh != m_pilots) {
    m_pilots = std::move(fresh);
    emit changed(nullptr);
  }
  emit logChanged(nullptr);
  return true;
}

void SharedPilot::reload() {
  ++m_generation;
  m_loaded = false;
  m_book.reset();
  m_lastSaid.clear();
  load();
  emit changed(nullptr);
  emit logChanged(nullptr);
}

}  // namespace tarnwick::kit
