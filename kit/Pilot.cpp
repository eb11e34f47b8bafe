/*
 * Reads the pilots once, on first use. Every change is made to a copy, which is compared with what
 * is held; only a real difference is stored and announced through changed.
 */
#include "kit/Pilot.h"

#include "kit/Settings.h"

namespace tarnwick::kit {

SharedPilot& sharedPilot() {
  // It is allocated once and never deleted, so it outlives static destruction at exit.
  static SharedPilot* shared = new SharedPilot;  // lives as long as the program
  return *shared;
}

void SharedPilot::load() {
  if (m_loaded) return;
  m_pilots = readPilots();
  m_loaded = true;
}

const pilot::Pilot& SharedPilot::pilot() {
  load();
  return m_pilots.now();
}

const pilot::Pilots& SharedPilot::pilots() {
  load();
  return m_pilots;
}

void SharedPilot::modify(const std::function<void(pilot::Pilot&)>& change, const QObject* from) {
  load();
  pilot::Pilot changedPilot = m_pilots.now();
  change(changedPilot);
  // If the copy equals the held pilot, nothing is written and no signal is sent.
  if (changedPilot == m_pilots.now()) return;
  m_pilots.now() = std::move(changedPilot);
  storePilots(m_pilots);
  emit changed(from);
}

QString SharedPilot::modifyAll(const std::function<std::string(pilot::Pilots&)>& change, const QObject* from) {
  load();
  pilot::Pilots changedPilots = m_pilots;
  const std::string refused = change(changedPilots);
  // A refusal drops the copy, so the held pilots stay as they were.
  if (!refused.empty()) return QString::fromStdString(refused);
  if (changedPilots == m_pilots) return {};
  m_pilots = std::move(changedPilots);
  storePilots(m_pilots);
  emit changed(from);
  return {};
}

void SharedPilot::reload() {
  // Clearing the flag makes load read the file again. The null sender means no window treats the
  // change as its own.
  m_loaded = false;
  load();
  emit changed(nullptr);
}

}  // namespace tarnwick::kit
