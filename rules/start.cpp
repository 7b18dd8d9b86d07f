#include "start.h"

#include <algorithm>
#include <array>

#include "conversions.h"
#include "roster.h"
#include "stock.h"

namespace brawlvex {

namespace {

// The bytes that can start a character to blank: the C0 controls and DEL, and
// the first bytes of the C1 controls (C2) and of U+2028 and U+2029 (E2). A table,
// so that a name of a million other bytes is passed over quickly.
constexpr std::array<bool, 256> kMayStartBlanked = [] {
    std::array<bool, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = b < 0x20 || b == 0x7F || b == 0xC2 || b == 0xE2;
    }
    return table;
}();

}  // namespace

std::string OneLineName(std::string_view name) {
    const auto mayStart = [](char c) { return kMayStartBlanked[static_cast<unsigned char>(c)]; };
    const auto follows = [&name](std::size_t i, unsigned char low, unsigned char high) {
        return i < name.size() && static_cast<unsigned char>(name[i]) >= low &&
               static_cast<unsigned char>(name[i]) <= high;
    };
    std::string line;
    line.reserve(name.size());
    std::size_t kept = 0;  // where the bytes not yet copied start
    for (auto at = std::find_if(name.begin(), name.end(), mayStart); at != name.end();
         at = std::find_if(at + 1, name.end(), mayStart)) {
        const std::size_t i = static_cast<std::size_t>(at - name.begin());
        std::size_t length = 1;  // C0 controls and DEL
        if (*at == '\xC2') {  // C1 controls, NEL among them, or a character kept
            length = follows(i + 1, 0x80, 0x9F) ? 2 : 0;
        } else if (*at == '\xE2') {  // U+2028 and U+2029, or a character kept
            length = follows(i + 1, 0x80, 0x80) && follows(i + 2, 0xA8, 0xA9) ? 3 : 0;
        }
        if (length == 0) continue;
        line.append(name.substr(kept, i - kept)).push_back(' ');
        at += static_cast<std::ptrdiff_t>(length - 1);
        kept = i + length;
    }
    return line.append(name.substr(kept));
}

void StartGame(Game& game, const std::string& playerName) {
    GameState& s = game.state;
    s.continues = 5;
    RefillStock(s);
    s.skill = 0;
    s.difficulty = 0;
    s.maxHealth = 500;
    s.enemyState = 0;
    game.display.lblname = OneLineName(playerName);
    s.powerUps = 0;
    s.inspections = 0;
    SelectEnemy(game, Enemy::Lion);
}

void RestartGame(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    d.lblExp = "0";
    d.lblLevel = "0";
    d.eHealth = TextFromNumber(s.enemyBase);
    d.yHealth = "500";
    s.trainTicks = 0;
    const Display opening;
    d.battle = opening.battle;
    d.Label1 = opening.Label1;
    d.lblskills = opening.lblskills;
    RefillStock(s);
    s.difficulty = 0;
    s.skill = 54;
    game.surface.head = HeadColour::Red;
    s.enemyState = 0;
}

}  // namespace brawlvex
