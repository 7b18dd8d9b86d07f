#include "start.h"

#include "conversions.h"
#include "roster.h"

namespace brawlvex {

void StartGame(Game& game, const std::string& playerName) {
    GameState& s = game.state;
    s.continues = 5;
    s.potions = 3;
    s.kicksLeft = 3;
    s.punchesLeft = 5;
    s.superPotions = 2;
    s.sacsLeft = 2;
    s.skill = 0;
    s.difficulty = 0;
    s.maxHealth = 500;
    s.enemyState = 0;
    game.display.lblname = playerName;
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
    d.battle = "Battle Log";
    d.Label1 = "Counter";
    d.lblskills = kBoredomLine;
    s.potions = 3;
    s.kicksLeft = 3;
    s.punchesLeft = 5;
    s.superPotions = 2;
    s.sacsLeft = 2;
    s.difficulty = 0;
    s.skill = 54;
    game.surface.head = HeadColour::Red;
    s.enemyState = 0;
}

}  // namespace brawlvex
