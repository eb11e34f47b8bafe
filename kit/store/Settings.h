// The player's settings: the places of our windows and the few inputs kept
// apart from a pilot, in one ini file in the user's config folder (never the
// program folder); the pilots themselves live in the pilot's book in the
// user's data folder (bookPath, kit/store/Pilot.h). The file is read when the
// program needs it and each value written as soon as it changes: the file
// is read afresh before a key is written, so two copies of the program
// never undo each other's keys, and a new file takes the old one's place
// only when it is completely written.
//
// Nothing in it can stop a window from opening, and nothing of it is lost
// silently. Only a regular file (or a link to one, written through) is
// used: a pipe, a device, a socket or a folder in its place is never opened,
// and changes are not kept. A file over 1 MiB is not read: it is moved aside
// as tarnwick.ini.bad. The text is checked before it is trusted (bytes that
// are not UTF-8, a NUL, an open quote, a line that is neither [group] nor
// key=value): a damaged file is copied beside as tarnwick.ini.bad (.bad.2 …
// when one is there) before anything is written, and its good lines kept.
// The player is told each of these once (settingsWord).
//
// The store includes nothing else of the kit: it knows no window, control or
// key; windows ask it for what they keep.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "pilot/Pilot.h"

namespace tarnwick::pilot {
class Book;
}

namespace tarnwick::kit {

// Where the settings live: <config folder>/tarnwick/tarnwick.ini.
QString settingsPath();
// Where the pilot's book lives: <data folder>/tarnwick/pilots.sqlite.
QString bookPath();

// The largest settings file read.
inline constexpr qint64 kMostSettingsBytes = 1 << 20;

// A remembered value, or the default where none is remembered, the file is
// damaged, or the value is not of the default's kind (a bool, a whole number
// or a text). A whole number outside [least, most] gives the default too.
bool rememberedBool(const QString& key, bool fallback);
int rememberedInt(const QString& key, int fallback, int least, int most);
QString rememberedText(const QString& key, const QString& fallback, int longest = 64);

// Remembers a value. A file that cannot be read is never written over: it is
// kept beside as tarnwick.ini.bad, and a new file started.
void remember(const QString& key, const QVariant& value);

// Moves the pilots and their logs that older versions kept in the settings
// file into the book, once: the file is first copied whole to
// tarnwick.ini.imported, then its pilot keys are taken out. A field that
// could not be read is told by its line ("… (line 12) took its default").
void movePilotsInto(pilot::Book& book);

// A window's place and size as saveGeometry gives it; empty when none is kept.
QByteArray rememberedGeometry(const QString& window);
void rememberGeometry(const QString& window, const QByteArray& geometry);

// Adds words to what the player is told once.
void tell(const QString& word);

// What the player is told, once, after a file that could not be read cost its
// values, or when changes cannot be kept; empty when there is nothing (more)
// to tell.
QString settingsWord();

// Forgets what has been told, as at a new start of the program. For tests.
void resetSettingsWord();

}  // namespace tarnwick::kit
