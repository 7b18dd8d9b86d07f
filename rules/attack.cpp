#include "attack.h"

#include "conversions.h"

namespace brawlvex {

void Attack(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (s.enemyState == 0) {
        const double r1 = game.random();
        s.hitDealt = RoundToInt((s.skill + 1.0) * r1 + Mul16(s.weaponUps, 10));
        d.eHealth = TextFromNumber(Floor(NumberFromText(d.eHealth) - s.hitDealt));
        const double r2 = game.random();
        const std::int16_t spread = Add16(Add16(s.enemyMaxHit, -s.enemyMinHit), 1);
        s.hitTaken = RoundToInt(spread * r2 + s.enemyMinHit - Mul16(s.armorUps, 10));
        d.yHealth = TextFromNumber(Floor(NumberFromText(d.yHealth) - s.hitTaken));
        d.battle = "You did " + TextFromNumber(s.hitDealt) + " Damage!\r\nYou lost " +
                   TextFromNumber(s.hitTaken) + " health.";
    }
    ResolveOutcome(game, OutcomeVariant::Attack);
}

void ResolveOutcome(Game& game, OutcomeVariant variant) {
    GameState& s = game.state;
    Display& d = game.display;
    const bool byAttack = variant == OutcomeVariant::Attack;

    // The loss comes first and revives the enemy, so a double knock-out is a loss.
    if (NumberFromText(d.yHealth) <= 0) {
        d.battle = "You lose, please play again.";
        d.yHealth = "0";
        d.eHealth = TextFromNumber(s.enemyBase);
        if (byAttack) game.surface.head = HeadColour::Blue;
    }

    if (s.enemyState == 1) {
        d.battle = byAttack
                       ? "Your Enemy is already dead! Select another enemy to fight or select a "
                         "different enemy."
                       : "Your Enemy is already dead! Please select another enemy to fight or "
                         "select a different enemy.";
    } else if (NumberFromText(d.eHealth) <= 0) {
        s.enemyState = 2;
    }

    if (s.enemyState == 2) {
        s.enemyState = 1;
        d.lblExp = TextFromNumber(NumberFromText(d.lblExp) + s.enemyExp);
        d.battle = "You killed a " + s.enemyName + ". You get " + TextFromNumber(s.enemyExp) +
                   " Experience!";
        d.yHealth = TextFromNumber(s.maxHealth);
        d.eHealth = "0";
        if (byAttack) s.inspections = 0;
    }
}

}  // namespace brawlvex
