#pragma once

#include <QFont>

namespace brawlvex {

// The face every control is drawn in. The game was designed for "MS Sans Serif",
// which Linux lacks; Liberation Sans Narrow is close enough in width that every
// designed text still fits its designed label at the designed point size.
inline constexpr const char* kGameFace = "Liberation Sans Narrow";

QFont GameFont(double points, bool bold = false, bool italic = false);

}  // namespace brawlvex
