#include "start.h"

#include "conversions.h"
#include "roster.h"
#include "stock.h"

namespace brawlvex {

void StartGame(Game& game, const std::string& playerName) {
    GameState& s = game.state;
    s.continues = 5;
    RefillStock(s);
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
    RefillStock(s);
    s.difficulty = 0;
    s.skill = 54;
    game.surface.head = HeadColour::Red;
    s.enemyState = 0;
}

}  // namespace brawlvex
