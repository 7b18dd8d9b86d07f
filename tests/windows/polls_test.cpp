// The two polls: when they run, what their boxes show, and an idle window's cost.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QEventLoop>
#include <QPushButton>
#include <iostream>
#include <map>
#include <optional>
#include <sys/resource.h>

#include "figure_widget.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

const Shown kSkillBox{"Your Skill has improved!", "Skill Improvement"};

// Clicks as a player does: the event loop turns between two clicks.
void ClickTraining(OpenGame& game, int times) {
    auto* button = game.child<QPushButton>("Command1");
    for (int i = 0; i < times; ++i) {
        button->click();
        QCoreApplication::processEvents();
    }
}

// The training button as it is shown.
struct ButtonShown {
    QSize size;
    QString caption;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const ButtonShown&) const = default;
};

void PrintTo(const ButtonShown& b, std::ostream* out) {
    *out << b.size.width() << " x " << b.size.height() << " px \"" << b.caption.toStdString() << "\" "
         << b.points << " pt" << (b.bold ? " bold" : "") << (b.italic ? " italic" : "");
}

ButtonShown TrainingButton(const OpenGame& game) {
    const auto* button = game.child<QPushButton>("Command1");
    const QFont font = button->font();
    return {button->size(), button->text(), font.pointSizeF(), font.bold(), font.italic()};
}

using Labels = std::map<std::string, std::string>;  // name to text

// The figure as drawn: the names of its shown lines, then the kick leg's width.
std::vector<std::string> FigureDrawn(const OpenGame& game) {
    const Figure& figure = game.child<FigureWidget>("figure")->figure();
    std::vector<std::string> drawn;
    for (std::size_t i = 0; i < kFigureLineCount; ++i) {
        if (figure.shown(static_cast<FigureLine>(i))) drawn.emplace_back(kFigureLines[i].name);
    }
    drawn.push_back(std::to_string(figure.attackWidth()) + " px");
    return drawn;
}

const std::vector<std::string> kAtRest{"Line3",  "Line2",  "linedis", "Lined1",
                                       "Lined2", "Lined3", "Lined4",  "3 px"};

// What the window shows at one moment: the named labels, the training button
// and the figure.
struct WindowShown {
    Labels labels;
    ButtonShown button;
    std::vector<std::string> figure;
};

WindowShown Seen(const OpenGame& game, const Labels& labels) {
    WindowShown seen{{}, TrainingButton(game), FigureDrawn(game)};
    for (const auto& entry : labels) {
        seen.labels[entry.first] = game.child<QLabel>(entry.first.c_str())->text().toStdString();
    }
    return seen;
}

// Sizes at 15 twips a pixel: 2000 x 1000 twips for the small look.
const ButtonShown kSmallLook{{133, 67}, "Click to train", 8, false, false};
const ButtonShown kFirstLook{{201, 137}, "Click to Train", 24, true, true};  // 3015 x 2055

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

struct BoxCase {
    const char* what;
    std::function<void(OpenGame&)> before;
    std::function<void(OpenGame&)> act;  // the event that brings the box
    Shown box;
    Labels labels;       // their texts when the box shows
    ButtonShown button;  // the training button then
};

// A box shows over a window that already shows all that the event bringing it
// changed, its release handler included: the count, the button's look, the
// figure back at rest.
TEST(Boxes, ComeAfterTheEventHasBeenShown) {
    const BoxCase cases[] = {
        {"the 50th training click, by the mouse", [](OpenGame& g) { ClickTraining(g, 49); },
         [](OpenGame& g) {
             Press(g.child("Command1"));
             Release(g.child("Command1"));
         },
         kSkillBox, {{"Label1", "50"}}, kSmallLook},
        {"the 50th training click, by the space key", [](OpenGame& g) { ClickTraining(g, 49); },
         [](OpenGame& g) { QTest::keyClick(g.child("Command1"), Qt::Key_Space); }, kSkillBox,
         {{"Label1", "50"}}, kSmallLook},
        {"the 100th training click", [](OpenGame& g) { ClickTraining(g, 99); },
         [](OpenGame& g) { QTest::mouseClick(g.child("Command1"), Qt::LeftButton); }, kSkillBox,
         {{"Label1", "100"}}, kSmallLook},
        {"a kill by Superkick that brings level 2",
         [](OpenGame& g) {
             g.game().display.lblExp = "125";
             g.game().display.eHealth = "100";
         },
         [](OpenGame& g) {
             Press(g.child("supkick"));
             Release(g.child("supkick"));
         },
         {"You Have Reached Level 2!", "Level Analyzer"},
         {{"lblExp", "200"}, {"eHealth", "0"}, {"battle", "You killed a Lion. You get 75 Experience!"}},
         kFirstLook},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenGame game;
        c.before(game);
        QCoreApplication::processEvents();
        game.box.shown.clear();  // the boxes of the clicks before
        std::optional<WindowShown> atBox;
        game.box.whileOpen = [&] { atBox = Seen(game, c.labels); };
        c.act(game);
        // The level poll ticks every half second.
        ASSERT_TRUE(QTest::qWaitFor([&] { return atBox.has_value(); }, 2000)) << "no box";
        EXPECT_EQ(game.box.shown, std::vector{c.box});
        EXPECT_EQ(atBox->labels, c.labels);
        EXPECT_EQ(atBox->button, c.button);
        EXPECT_EQ(atBox->figure, kAtRest);
    }
}

// A click pressed before the box of the one before it has shown is taken by
// that box, as the box is modal: the count stays at the scheduled value.
TEST(Boxes, APressThatOvertakesTheBoxIsTakenByIt) {
    OpenGame game;
    ClickTraining(game, 49);
    std::optional<WindowShown> atBox;
    game.box.whileOpen = [&] { atBox = Seen(game, {{"Label1", ""}}); };
    auto* button = game.child("Command1");
    Press(button);
    Release(button);
    Press(button);  // the event loop has not turned since the 50th click
    Release(button);
    ASSERT_TRUE(atBox.has_value()) << "the press brings the waiting box forward";
    EXPECT_EQ(atBox->labels.at("Label1"), "50");
    EXPECT_EQ(atBox->button, kSmallLook);
    EXPECT_EQ(atBox->figure, kAtRest) << "the overtaking press poses nothing";
    QCoreApplication::processEvents();
    EXPECT_EQ(game.box.shown, std::vector{kSkillBox});
    EXPECT_EQ(game.game().state.trainTier, 2);
    EXPECT_EQ(game.child<QLabel>("Label1")->text(), "50");
    EXPECT_EQ(TrainingButton(game), kSmallLook);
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

// Only a rule changes the skill, so the line needs no timer to stay current.
TEST(SkillPoll, TheSkillLineIsCurrentAtOnceAfterEveryRule) {
    OpenGame game;
    game.game().state.skill = 999;
    Child<QAction>(game.window, "mnuEasier")->trigger();  // writes no skill line of its own
    EXPECT_EQ(game.child<QLabel>("lblskills")->text(), "Your Skill as of now is 999");
}

TEST(LevelPoll, ATickGrantsTheLevelAfterItsBox) {
    OpenGame game;
    std::string levelWhileOpen;
    game.box.whileOpen = [&] { levelWhileOpen = game.game().display.lblLevel; };
    game.game().display.lblExp = "200";
    Child<QAction>(game.window, "mnuEasier")->trigger();  // a rule, after which the poll looks
    auto* level = game.child<QLabel>("lblLevel");
    ASSERT_TRUE(QTest::qWaitFor([level] { return level->text() == "2"; }, 2000));
    EXPECT_EQ(game.box.shown, (std::vector<Shown>{{"You Have Reached Level 2!", "Level Analyzer"}}));
    EXPECT_EQ(levelWhileOpen, "1");
    EXPECT_EQ(game.child<QLabel>("yHealth")->text(), "600");
}

// The level poll ticks on a half-second grid, but only while a tick would
// grant a level: a level earned shows its box within half a second.
TEST(Timers, TheLevelPollWaitsAtMostHalfASecondAndOnlyWhileALevelIsDue) {
    OpenGame game;
    auto* timer1 = game.window.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer1, nullptr);
    EXPECT_FALSE(timer1->isActive()) << "nothing is due at the start";
    Child<QAction>(game.window, "mnuEasier")->trigger();
    EXPECT_FALSE(timer1->isActive()) << "a rule that earns no level arms nothing";

    game.game().display.lblExp = "450";  // two levels' worth: one a tick
    Child<QAction>(game.window, "mnuEasier")->trigger();
    ASSERT_TRUE(timer1->isActive());
    EXPECT_GT(timer1->remainingTime(), 0);
    EXPECT_LE(timer1->remainingTime(), 500);
    auto* level = game.child<QLabel>("lblLevel");
    ASSERT_TRUE(QTest::qWaitFor([level] { return level->text() == "2"; }, 5000));
    EXPECT_TRUE(timer1->isActive()) << "the next level is due at the next tick";
    EXPECT_LE(timer1->remainingTime(), 500);
    ASSERT_TRUE(QTest::qWaitFor([level] { return level->text() == "3"; }, 5000));
    EXPECT_FALSE(timer1->isActive()) << "no third level is due";
}

// Counts the timer events of one window and everything it owns.
class TimerEvents : public QObject {
public:
    explicit TimerEvents(const QObject& window) : window_(window) { qApp->installEventFilter(this); }
    ~TimerEvents() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer) return false;
        for (const QObject* owner = watched; owner; owner = owner->parent()) {
            if (owner == &window_) ++count;
        }
        return false;
    }

private:
    const QObject& window_;
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(Timers, AnIdleWindowNeverWakes) {
    OpenGame game;
    // Idle in a plain event loop; QTest::qWait would wake every few milliseconds.
    const auto idle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(300);  // past the first paint
    TimerEvents timers(game.window);
    const double cpuBefore = CpuSeconds();
    idle(2000);
    const double cpuPerSecond = (CpuSeconds() - cpuBefore) / 2;
    EXPECT_EQ(timers.count, 0);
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
    QString counterAtBox;
    WhenModalOpens([&](QWidget* open) {
        counterAtBox = Child<QLabel>(window, "Label1")->text();
        auto* box = qobject_cast<QMessageBox*>(open);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // A screen reader reads a box's text with the box only while no key
        // can take the focus to it, and none can.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(heard->role(), QAccessible::StaticText);
        EXPECT_EQ(heard->text(QAccessible::Name), text);
        EXPECT_FALSE(heard->state().focusable);
        EXPECT_TRUE(!heard->actionInterface() || heard->actionInterface()->actionNames().isEmpty());
        icon = box->icon();
        buttons = box->standardButtons();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    Child<QPushButton>(window, "Command1")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal; }, 2000)) << "no box";
    EXPECT_EQ(counterAtBox, "50");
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
