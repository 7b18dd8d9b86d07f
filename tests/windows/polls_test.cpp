// The two polls: when they run, what their boxes show, and an idle window's cost.
#include <QLabel>
#include <QMessageBox>
#include <QEventLoop>
#include <QPushButton>
#include <iostream>
#include <sys/resource.h>

#include "window_support.h"

namespace brawlvex::testing {
namespace {

const Shown kSkillBox{"Your Skill has improved!", "Skill Improvement"};

void ClickTraining(OpenGame& game, int times) {
    auto* button = game.child<QPushButton>("Command1");
    for (int i = 0; i < times; ++i) button->click();
}

TEST(SkillPoll, GrantsTheFirstImprovementAtOnceWithoutABox) {
    OpenGame game;
    EXPECT_EQ(game.game().state.trainTier, 1);
    EXPECT_GE(game.game().state.skill, 40);
    EXPECT_LE(game.game().state.skill, 61);
    EXPECT_TRUE(game.box.shown.empty());
}

TEST(SkillPoll, TwoClicksInOnePassStillGrantTheFiftiethClicksImprovement) {
    OpenGame game;
    ClickTraining(game, 49);
    EXPECT_TRUE(game.box.shown.empty());
    const std::int16_t before = game.game().state.skill;
    auto* button = game.child<QPushButton>("Command1");
    button->click();
    button->click();
    EXPECT_EQ(game.box.shown, std::vector{kSkillBox});
    EXPECT_EQ(game.game().state.trainTier, 2);
    EXPECT_GE(game.game().state.skill, before + 40);
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "51");
    EXPECT_EQ(game.child<QLabel>("lblskills")->text(),
              QString("Your Skill as of now is %1").arg(game.game().state.skill));
}

TEST(SkillPoll, EveryScheduledCountBringsOneBoxUpTo350Clicks) {
    OpenGame game;
    std::vector<int> boxedAt;
    for (int click = 1; click <= 360; ++click) {
        const std::size_t boxes = game.box.shown.size();
        ClickTraining(game, 1);
        if (game.box.shown.size() > boxes) boxedAt.push_back(click);
    }
    EXPECT_EQ(boxedAt, (std::vector{50, 100, 200, 350}));
    EXPECT_EQ(game.game().state.trainTier, 5);
}

TEST(SkillPoll, ARestartIsFollowedAtOnceByTheSkillLine) {
    OpenGame game;
    Child<QAction>(game.window, "mnuPlay")->trigger();
    EXPECT_EQ(game.game().state.skill, 54);
    EXPECT_EQ(game.child<QLabel>("lblskills")->text(), "Your Skill as of now is 54");
}

TEST(SkillPoll, ItsTimerKeepsTheSkillLineCurrent) {
    OpenGame game;
    game.game().state.skill = 999;
    auto* line = game.child<QLabel>("lblskills");
    EXPECT_TRUE(QTest::qWaitFor([line] { return line->text() == "Your Skill as of now is 999"; }, 1000));
}

TEST(LevelPoll, ATickGrantsTheLevelAfterItsBox) {
    OpenGame game;
    std::string levelWhileOpen;
    game.box.whileOpen = [&] { levelWhileOpen = game.game().display.lblLevel; };
    game.game().display.lblExp = "200";
    auto* level = game.child<QLabel>("lblLevel");
    ASSERT_TRUE(QTest::qWaitFor([level] { return level->text() == "2"; }, 2000));
    EXPECT_EQ(game.box.shown, (std::vector<Shown>{{"You Have Reached Level 2!", "Level Analyzer"}}));
    EXPECT_EQ(levelWhileOpen, "1");
    EXPECT_EQ(game.child<QLabel>("yHealth")->text(), "600");
}

TEST(Timers, TheLevelPollTicksEveryHalfSecondAndNeitherSpinsFast) {
    OpenGame game;
    auto* timer1 = game.window.findChild<QTimer*>("Timer1");
    auto* timer2 = game.window.findChild<QTimer*>("Timer2");
    ASSERT_NE(timer1, nullptr);
    ASSERT_NE(timer2, nullptr);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer1->interval(), 500);
    EXPECT_GE(timer2->interval(), 100);
}

// Counts every timer event the application delivers.
class TimerEvents : public QObject {
public:
    TimerEvents() { qApp->installEventFilter(this); }
    ~TimerEvents() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++count;
        return false;
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(Timers, AnIdleWindowWakesRarelyAndCostsLittle) {
    OpenGame game;
    // Idle in a plain event loop; QTest::qWait would wake every few milliseconds.
    const auto idle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(300);  // past the first paint
    TimerEvents timers;
    const double cpuBefore = CpuSeconds();
    idle(2000);
    const double cpuPerSecond = (CpuSeconds() - cpuBefore) / 2;
    EXPECT_LE(timers.count, 2 * 20);
    EXPECT_LE(cpuPerSecond, 0.005);
    std::cout << "idle: " << timers.count / 2.0 << " timer events and " << cpuPerSecond * 1000
              << " ms CPU per second\n";
}

TEST(MessageBoxes, ThePollsShowARealInformationBoxWithOneOkButton) {
    MainWindow window("Hero");
    window.show();
    window.game().state.trainTicks = 49 * 3;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    WhenModalOpens([&](QWidget* open) {
        auto* box = qobject_cast<QMessageBox*>(open);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    Child<QPushButton>(window, "Command1")->click();
    EXPECT_EQ(title, "Skill Improvement");
    EXPECT_EQ(text, "Your Skill has improved!");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(modal);
    EXPECT_EQ(window.game().state.trainTier, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace brawlvex::testing
