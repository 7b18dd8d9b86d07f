/*
 * Plays a special move from a table row that names its stock counter, both damages and its
 * message. Health has no number of its own here: it is parsed from the display labels, reduced and
 * written back as text before the outcome is resolved.
 */
#include "moves.h"

#include "attack.h"
#include "conversions.h"

namespace brawlvex {

namespace {

struct MoveRow {
    // A pointer to member, so a constant row can pick a counter in whichever GameState is passed.
    std::int16_t GameState::*usesLeft;
    int damageToEnemy;
    int damageToPlayer;
    const char* message;
};

const MoveRow& RowOf(SpecialMove move) {
    static const MoveRow rows[] = {
        {&GameState::kicksLeft, 150, 50,
         QT_TRANSLATE_NOOP("Rules", "You did 150 damage! You take 50 in return.")},
        {&GameState::punchesLeft, 50, 0,
         QT_TRANSLATE_NOOP("Rules", "You did 50 damage! You take 0 in return.")},
        {&GameState::sacsLeft, 200, 200,
         QT_TRANSLATE_NOOP("Rules", "You did 200 damage! You take 200 in return.")},
    };
    // The enum value is the index, so the rows must keep the order of SpecialMove: Sacrifice is 2,
    // the 200 for 200 row.
    return rows[static_cast<int>(move)];
}

}  // namespace

void UseSpecialMove(Game& game, SpecialMove move) {
    const MoveRow& row = RowOf(move);
    GameState& s = game.state;
    Display& d = game.display;
    std::int16_t& usesLeft = s.*row.usesLeft;
    if (s.enemyState == 0 && usesLeft > 0) {
        d.eHealth = TextFromNumber(NumberFromText(d.eHealth) - row.damageToEnemy);
        d.yHealth = TextFromNumber(NumberFromText(d.yHealth) - row.damageToPlayer);
        d.battle = Say(row.message);
        usesLeft = Add16(usesLeft, -1);
    }
    // Runs on every click, so the last use already reports that none are left.
    if (usesLeft <= 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You have no more of that special move!"));
        usesLeft = 0;
    }
    // Reached even when no hit landed, and only after both labels hold the new health.
    ResolveOutcome(game, OutcomeVariant::SpecialMove);
}

void CheckPressLoss(Game& game) {
    Display& d = game.display;
    if (NumberFromText(d.yHealth) <= 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You lose, please play again."));
        d.yHealth = "0";
        d.eHealth = TextFromNumber(game.state.enemyBase);
    }
}

}  // namespace brawlvex
