#pragma once

#include <QByteArray>
#include <QFont>

namespace brawlvex {

// The face every control is drawn in. The game was designed for "MS Sans Serif",
// which Linux lacks; Liberation Sans Narrow is close enough in width that every
// designed text still fits its designed label at the designed point size.
inline constexpr const char* kGameFace = "Liberation Sans Narrow";

QFont GameFont(double points, bool bold = false, bool italic = false);

// Makes the game's face draw with the line metrics the game was laid out
// with, whichever release of it the system has. Once, before the first window.
void InstallGameFace();

// A font file with its OS/2 table's USE_TYPO_METRICS flag cleared, so that
// its line metrics are its hhea table's; anything else comes back unchanged.
QByteArray WithDesignedLineMetrics(QByteArray font);

}  // namespace brawlvex
