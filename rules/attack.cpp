/*
 * Plays one exchange of blows and settles what it leads to. Attack hits both sides while the enemy
 * is alive and writes the new health into the display texts; ResolveOutcome then reads those texts
 * back to decide between a loss, an enemy already dead and a kill. The health must therefore be
 * written before the outcome is resolved.
 */
#include "attack.h"

#include "conversions.h"
#include "roster.h"

namespace brawlvex {

void Attack(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (s.enemyState == 0) {
        const double r1 = game.random();
        // With skill 45, a draw of 0.5 and 2 weapon upgrades the hit is 46 * 0.5 + 20 = 43.
        s.hitDealt = RoundToInt((s.skill + 1.0) * r1 + Mul16(s.weaponUps, 10));
        d.eHealth = TextFromNumber(Floor(NumberFromText(d.eHealth) - s.hitDealt));
        const double r2 = game.random();
        // The 1 counts both ends of the hit range: 10 to 20 gives a spread of 11, and a draw of
        // 0.5 without armour upgrades gives 15.5, rounded to 16.
        const std::int16_t spread = Add16(Add16(s.enemyMaxHit, -s.enemyMinHit), 1);
        s.hitTaken = RoundToInt(spread * r2 + s.enemyMinHit - Mul16(s.armorUps, 10));
        d.yHealth = TextFromNumber(Floor(NumberFromText(d.yHealth) - s.hitTaken));
        // Two counts, each with its own plural: the second line is a text of its own.
        d.battle = Text::Counted(
            kRulesContext, QT_TRANSLATE_N_NOOP("Rules", "You did %n Damage!\r\n%1"), s.hitDealt,
            {Text::Counted(kRulesContext, QT_TRANSLATE_N_NOOP("Rules", "You lost %n health."),
                           s.hitTaken)});
    }
    ResolveOutcome(game, OutcomeVariant::Attack);
}

void ResolveOutcome(Game& game, OutcomeVariant variant) {
    GameState& s = game.state;
    Display& d = game.display;
    const bool byAttack = variant == OutcomeVariant::Attack;

    // The loss comes first and revives the enemy, so a double knock-out is a loss.
    if (NumberFromText(d.yHealth) <= 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You lose, please play again."));
        d.yHealth = "0";
        d.eHealth = TextFromNumber(s.enemyBase);
        if (byAttack) game.surface.head = HeadColour::Blue;
    }

    if (s.enemyState == 1) {
        d.battle = Say(byAttack ? QT_TRANSLATE_NOOP("Rules",
                                                    "Your Enemy is already dead! Select another "
                                                    "enemy to fight or select a different enemy.")
                                : QT_TRANSLATE_NOOP("Rules",
                                                    "Your Enemy is already dead! Please select "
                                                    "another enemy to fight or select a different "
                                                    "enemy."));
    } else if (NumberFromText(d.eHealth) <= 0) {
        // Within this call the next block turns 2 into 1, so a kill pays its reward once.
        s.enemyState = 2;
    }

    if (s.enemyState == 2) {
        s.enemyState = 1;
        d.lblExp = TextFromNumber(NumberFromText(d.lblExp) + s.enemyExp);
        d.battle = KillMessage(s.enemyName, s.enemyExp);
        d.yHealth = TextFromNumber(s.maxHealth);
        d.eHealth = "0";
        // InspectBody finds loot only on the first search after this reset.
        if (byAttack) s.inspections = 0;
    }
}

}  // namespace brawlvex
