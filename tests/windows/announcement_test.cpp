// What a screen reader is told after each action: one utterance with what the
// action changed, the battle log's line first, and nothing when nothing
// changed. How it reaches the screen reader is tested with Orca itself.
#include <QAction>
#include <QPushButton>
#include <QTranslator>
#include <string>
#include <vector>

#include "training.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// Every utterance the game makes, in order.
struct RecordingAnnouncer : Announcer {
    void announce(const QString& utterance) override { said.push_back(utterance.toStdString()); }
    std::vector<std::string> said;
};

// A game against the Lion with known draws: every hit is a quarter of its
// range, and a skill of 39 makes the player's 10 and the Lion's 20.
struct ListenedGame {
    ListenedGame() {
        window.show();
        EXPECT_TRUE(Activate(&window));
        window.game().random = [] { return 0.25f; };
        window.game().state.skill = 39;
        window.game().display.lblskills = SkillLine(39);
        settle();
    }
    // Shows what the test set up and forgets what that said.
    void settle() {
        window.render();
        heard.said.clear();
    }
    Game& game() { return window.game(); }
    void choose(const char* item) { Child<QAction>(window, item)->trigger(); }
    void click(const char* button) { Child<QPushButton>(window, button)->click(); }

    RecordingAnnouncer heard;
    RecordingBox box;
    MainWindow window{"Hero", nullptr, &box, &heard};
};

using Said = std::vector<std::string>;

TEST(Announcements, EachActionSaysWhatItChangedOnce) {
    const struct {
        const char* action;
        std::function<void(ListenedGame&)> setUp;
        std::function<void(ListenedGame&)> act;
        Said said;
    } cases[] = {
        {"an attack", {}, [](ListenedGame& g) { g.click("Command3"); },
         {"You did 10 Damage! You lost 20 health. Your health 480. Enemy's health 490"}},
        {"a potion", {}, [](ListenedGame& g) { g.choose("mnuPotion"); },
         {"You gained 100 life! Your health 600. Potions 1"}},
        {"a kill",
         [](ListenedGame& g) { g.game().display.eHealth = "5"; },
         [](ListenedGame& g) { g.click("Command3"); },
         {"You killed a Lion. You get 75 Experience! Enemy's health 0. Experience 75"}},
        {"a lost fight",
         [](ListenedGame& g) { g.game().display.yHealth = "5"; },
         [](ListenedGame& g) { g.click("Command3"); },
         {"You lose, please play again. Your health 0"}},
        {"a power-up with none left, twice", {},
         [](ListenedGame& g) {
             g.choose("mnuPowerUp");
             g.choose("mnuPowerUp");
         },
         {"You have no more PowerUps!"}},
        {"an attack on a dead enemy, twice",
         [](ListenedGame& g) { g.game().state.enemyState = 1; },
         [](ListenedGame& g) {
             g.click("Command3");
             g.click("Command3");
         },
         {"Your Enemy is already dead! Select another enemy to fight or select a different enemy."}},
    };
    for (const auto& c : cases) {
        ListenedGame listened;
        if (c.setUp) {
            c.setUp(listened);
            listened.settle();
        }
        c.act(listened);
        EXPECT_EQ(listened.heard.said, c.said) << c.action;
    }
}

TEST(Announcements, ABurstOfTrainingClicksSaysEveryTenthCount) {
    ListenedGame listened;
    for (int click = 1; click <= 9; ++click) listened.click("Command1");
    EXPECT_EQ(listened.heard.said, Said{}) << "after 9 clicks";
    listened.click("Command1");
    EXPECT_EQ(listened.heard.said, Said{"Training clicks 10"});
    for (int click = 11; click <= 20; ++click) listened.click("Command1");
    EXPECT_EQ(listened.heard.said, (Said{"Training clicks 10", "Training clicks 20"}));
}

TEST(Announcements, AreInThePlayersLanguage) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/brawlvex_de")));
    QCoreApplication::installTranslator(&german);
    {
        ListenedGame listened;
        listened.click("Command3");
        EXPECT_EQ(listened.heard.said,
                  Said{"Du verursachst 10 Schaden! Du verlierst 20 Gesundheit. Deine Gesundheit 480. "
                       "Gesundheit des Gegners 490"});
    }
    QCoreApplication::removeTranslator(&german);
}

}  // namespace
}  // namespace brawlvex::testing
