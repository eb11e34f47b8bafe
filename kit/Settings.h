// The player's settings: one ini file in the user's config folder (never the
// program folder), holding the pilots, the places of our windows and the few
// inputs kept apart from a pilot. It is read when the program needs it and
// written as soon as something changes, whole and at once (a new file takes
// the old one's place only when it is completely written, so a crash or a
// full disk never leaves half a file).
//
// Nothing in it can stop a window from opening. A file that cannot be read,
// or a value of the wrong kind or out of its range, gives defaults; a damaged
// file is kept beside as tarnwick.ini.bad before anything is written over it;
// where nothing can be written (a folder in the file's place, a read-only
// folder) the program works on and changes are not kept. The player is told
// each of these once (settingsWord).
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "pilot/Pilot.h"

namespace tarnwick::kit {

// Where the settings live: <config folder>/tarnwick/tarnwick.ini.
QString settingsPath();

// A remembered value, or the default where none is remembered, the file is
// damaged, or the value is not of the default's kind (a bool, a whole number
// or a text). A whole number outside [least, most] gives the default too.
bool rememberedBool(const QString& key, bool fallback);
int rememberedInt(const QString& key, int fallback, int least, int most);
QString rememberedText(const QString& key, const QString& fallback, int longest = 64);

// Remembers a value. A file that cannot be read is never written over: it is
// kept beside as tarnwick.ini.bad, and a new file started.
void remember(const QString& key, const QVariant& value);

// The pilots as the file keeps them, each damaged field at its default. The
// first damaged field's line is told ("Your saved pilot could not be read
// (line 12): using defaults; the old file is kept as tarnwick.ini.bad").
pilot::Pilots readPilots();
// Replaces the pilots kept in the file; other settings stay.
void storePilots(const pilot::Pilots& pilots);

// A window's place and size as saveGeometry gives it; empty when none is kept.
QByteArray rememberedGeometry(const QString& window);
void rememberGeometry(const QString& window, const QByteArray& geometry);

// What the player is told, once, after a file that could not be read cost its
// values, or when changes cannot be kept; empty when there is nothing (more)
// to tell.
QString settingsWord();

// Forgets what has been told, as at a new start of the program. For tests.
void resetSettingsWord();

}  // namespace tarnwick::kit
