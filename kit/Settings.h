// The player's remembered inputs: one ini file in the user's config folder
// (never the program folder), read when a window opens and written when an
// input changes. A file that cannot be read, or a value of the wrong kind or
// out of its range, gives the input's default; nothing in it can stop a
// window from opening.
#pragma once

#include <QString>
#include <QVariant>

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

// What the player is told, once, after a file that could not be read cost its
// values ("Your saved settings could not be read: …"); empty when there is
// nothing (more) to tell.
QString settingsWord();

}  // namespace tarnwick::kit
