/*
 * Spends the player's items: a use lowers a counter in the state, applies its effect and leaves a
 * line in the battle text. Healing items, power-ups and continues treat their last unit
 * differently, so their checks are not interchangeable.
 */
#include "items.h"

#include "conversions.h"

namespace brawlvex {

namespace {

// Potion and super potion share one procedure. The counter alone decides
// whether the use heals; the label is only shown and may disagree with it.
void UseHealingItem(Game& game, std::int16_t& counter, std::string& label, int amount,
                    const char* message) {
    Display& d = game.display;
    counter = Add16(counter, -1);
    label = TextFromNumber(NumberFromText(label) - 1);
    // Tested after the decrement: a counter of 3 heals on two uses, and the third brings it to 0
    // and heals nothing.
    if (counter > 0) {
        d.yHealth = TextFromNumber(NumberFromText(d.yHealth) + amount);
        d.battle = Say(message);
    } else {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You have no more potions!"));
        // Back to 0, so that repeated empty uses don't run up a debt that later finds would have
        // to pay off.
        counter = 0;
        label = "0";
    }
}

}  // namespace

void UsePotion(Game& game) {
    UseHealingItem(game, game.state.potions, game.display.lblpot, 100,
                   QT_TRANSLATE_NOOP("Rules", "You gained 100 life!"));
}

void UseSuperPotion(Game& game) {
    UseHealingItem(game, game.state.superPotions, game.display.lblspot, 150,
                   QT_TRANSLATE_NOOP("Rules", "You gained 150 life!"));
}

void UsePowerUp(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (s.powerUps <= 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You have no more PowerUps!"));
        return;
    }
    s.skill = Add16(s.skill, 50);
    s.powerUps = Add16(s.powerUps, -1);
    d.lblpu = TextFromNumber(NumberFromText(d.lblpu) - 1);
    d.battle = Say(QT_TRANSLATE_NOOP("Rules", "MMMM Power!"));
    // The label is counted separately, so it is set to 0 when the counter runs out.
    if (s.powerUps == 0) d.lblpu = "0";
}

void UseContinue(Game& game) {
    GameState& s = game.state;
    Display& d = game.display;
    if (s.continues > 0) {
        d.yHealth = TextFromNumber(s.maxHealth);
        game.surface.head = HeadColour::Red;
        s.continues = Add16(s.continues, -1);
        d.battle = Text::Counted(kRulesContext,
                                 QT_TRANSLATE_N_NOOP("Rules", "You have %n continues left."),
                                 s.continues);
    }
    // Not an else: spending the last continue refills the health above, and then this text
    // replaces the one that counts 0 left.
    if (s.continues <= 0) {
        d.battle = Say(QT_TRANSLATE_NOOP("Rules", "You have no more Continues, Game Over."));
    }
}

}  // namespace brawlvex
