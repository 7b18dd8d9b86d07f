#include "roster.h"

#include "conversions.h"
#include "stock.h"

namespace brawlvex {

namespace {

struct EnemyRow {
    const char* name;
    Marked killed;  // the kill message, one per enemy so that a language can inflect the name
    std::int16_t minHit;
    std::int16_t maxHit;
    std::int16_t baseHealth;
    std::int16_t experience;
};

// In menu order, which is also the order of the Enemy values.
constexpr EnemyRow kRoster[kEnemyCount] = {
    {QT_TRANSLATE_NOOP("Enemy", "Lion"),
     QT_TRANSLATE_N_NOOP3("Rules", "You killed a %1. You get %n Experience!", "Lion"), 10, 50, 500,
     75},
    {QT_TRANSLATE_NOOP("Enemy", "Orc"),
     QT_TRANSLATE_N_NOOP3("Rules", "You killed a %1. You get %n Experience!", "Orc"), 10, 50, 1500,
     250},
    {QT_TRANSLATE_NOOP("Enemy", "Fire Devil"),
     QT_TRANSLATE_N_NOOP3("Rules", "You killed a %1. You get %n Experience!", "Fire Devil"), 80,
     140, 1000, 300},
    {QT_TRANSLATE_NOOP("Enemy", "Dragon"),
     QT_TRANSLATE_N_NOOP3("Rules", "You killed a %1. You get %n Experience!", "Dragon"), 100, 200,
     1200, 800},
    {QT_TRANSLATE_NOOP("Enemy", "Demon"),
     QT_TRANSLATE_N_NOOP3("Rules", "You killed a %1. You get %n Experience!", "Demon"), 100, 250,
     3000, 1500},
};

// Each difficulty step adds 500. Past 32767 the health stays at 32767.
std::string FullEnemyHealth(const GameState& s) {
    return TextFromNumber(Add16(s.enemyBase, Mul16(s.difficulty, 500)));
}

// Steps shared by both difficulty changes: full health and a full stock.
void ChangeDifficulty(Game& game, int step) {
    GameState& s = game.state;
    Display& d = game.display;
    d.yHealth = TextFromNumber(s.maxHealth);
    s.difficulty = Add16(s.difficulty, step);
    RefillStock(s);
    game.surface.head = HeadColour::Red;
    const Display opening;
    d.battle = opening.battle;
    d.lblskills = opening.lblskills;
    d.eHealth = FullEnemyHealth(s);
}

}  // namespace

const char* EnemyName(Enemy enemy) { return kRoster[static_cast<int>(enemy)].name; }

Text KillMessage(std::string_view enemyName, std::int16_t experience) {
    for (const EnemyRow& row : kRoster) {
        if (enemyName != row.name) continue;
        return Text::Counted(kRulesContext, row.killed.source, experience,
                             {Text::Translated(kEnemyContext, row.name)}, row.killed.comment);
    }
    // No rule names another enemy; a name from elsewhere is shown as it is.
    return Text::Counted(kRulesContext, kRoster[0].killed.source, experience,
                         {Text(std::string(enemyName))});
}

void SelectEnemy(Game& game, Enemy enemy) {
    const EnemyRow& row = kRoster[static_cast<int>(enemy)];
    GameState& s = game.state;
    s.enemyMaxHit = row.maxHit;
    s.enemyMinHit = row.minHit;
    s.enemyBase = row.baseHealth;
    game.display.eHealth = FullEnemyHealth(s);
    for (int i = 0; i < kEnemyCount; ++i) {
        game.surface.pictureVisible[static_cast<std::size_t>(i)] = i == static_cast<int>(enemy);
    }
    s.enemyExp = row.experience;
    s.enemyName = row.name;
    s.enemyState = 0;
}

void RaiseDifficulty(Game& game) {
    ChangeDifficulty(game, +1);
    game.state.enemyState = 0;
}

void LowerDifficulty(Game& game) {
    ChangeDifficulty(game, -1);
    GameState& s = game.state;
    if (s.difficulty == -1) {
        game.display.battle =
            Say(QT_TRANSLATE_NOOP("Rules", "I am sorry that is as easy as the Enemies will go!"));
        s.difficulty = 0;
        game.display.eHealth = TextFromNumber(s.enemyBase);
    }
}

}  // namespace brawlvex
