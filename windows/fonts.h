#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace brawlvex {

// The face every control is drawn in. The game was designed for "MS Sans Serif",
// which Linux lacks; Liberation Sans Narrow is close enough in width that every
// designed text still fits its designed label at the designed point size.
inline constexpr const char* kGameFace = "Liberation Sans Narrow";

// The face of the controls at that size and weight: the game's face, or the
// face of the script the game speaks in, where UseFacesFor chose one.
QFont GameFont(double points, bool bold = false, bool italic = false);

// The installed face that fontconfig ranks first for a language written in Han
// or kana (Simplified Chinese shapes for zh_CN, Japanese ones for ja, Korean
// for ko); empty for a language of another script, or where no installed face
// covers the language.
QString ScriptFace(const QString& language);

// From here on GameFont, and the application's font (menus, boxes), draw every
// text in the script's face of `language` where it has one: its digits and
// punctuation too, so that they match the words beside them. Other languages,
// English among them (an empty name), keep the designed faces. Call before the
// windows are made.
void UseFacesFor(const QString& language);

// Makes the game's face draw with the line metrics the game was laid out
// with, whichever release of it the system has. Once, before the first window.
void InstallGameFace();

// A font file with its OS/2 table's USE_TYPO_METRICS flag cleared, so that
// its line metrics are its hhea table's; anything else comes back unchanged.
QByteArray WithDesignedLineMetrics(QByteArray font);

}  // namespace brawlvex
