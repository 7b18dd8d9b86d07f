#include "main_window.h"

#include "translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "about_window.h"
#include "attack.h"
#include "button_accessible.h"
#include "menu_item_accessible.h"
#include "controls.h"
#include "figure_widget.h"
#include "help_window.h"
#include "input_gate.h"
#include "loot.h"
#include "items.h"
#include "levels.h"
#include "roster.h"
#include "run_end.h"
#include "moves.h"
#include "start.h"
#include "training.h"

namespace brawlvex {

namespace {

// The level poll's pace. Its ticks fall on a half-second grid from the
// window's loading, as a free-running timer's would, but the timer is armed only
// while a tick would grant a level: an idle game never wakes.
constexpr int kLevelPollMs = 500;

bool IsInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// A value as a screen reader reads it, with what it is: "Potions 2", where the
// window shows a bare "2" beside its caption.
QString ValueName(const char* named, const QString& value) {
    return QCoreApplication::translate("MainWindow", named).arg(value);
}

// A burst of training clicks would queue an utterance a click: the count is
// said at every tenth.
bool IsTrainingMilestone(const QString& count) {
    bool isNumber = false;
    const int clicks = count.toInt(&isNumber);
    return isNumber && clicks % 10 == 0;
}

}  // namespace

MainWindow::MainWindow(const std::string& playerName, QWidget* startupWindow, MessageBox* box,
                       Announcer* announcer)
    : ownBox_(this), box_(box ? *box : ownBox_), screenReader_(this),
      announcer_(announcer ? *announcer : screenReader_) {
    InstallButtonAccessibility();
    InstallMenuItemAccessibility();
    buildWindow();
    wireEvents();

    // Loading the window starts the game; the start-up window never comes back.
    if (startupWindow) {
        startupWindow->hide();
        startupWindow->deleteLater();
    }
    loaded_.start();
    Timer1_.setSingleShot(true);
    Timer1_.setTimerType(Qt::PreciseTimer);
    rule([&playerName](Game& game) { StartGame(game, playerName); })();
}

// One row per event that runs something; every other event runs nothing.
void MainWindow::wireEvents() {
    using enum SpecialMove;
    using enum Enemy;
    // The Superkick's press also runs the loss check, which writes labels.
    const Handler pressSuperkick = [this] {
        PressSuperkick(figure_, game_);
        render();
    };
    // Every push button's and menu's events pass the window first; see eventFilter.
    for (QPushButton* button : pushButtons()) button->installEventFilter(this);
    for (QMenu* menu : findChildren<QMenu*>()) menu->installEventFilter(this);
    onTick(Timer1_, rule([this](Game& game) { PollLevels(game, pollBox_); }));
    onClick(Command1_, rule(Train));
    onPress(Command1_, pose([this] { PressTrain(figure_); }));
    onRelease(Command1_, pose([this] { ReleaseTrain(figure_); }));
    onClick(Command3_, rule(Attack));
    onPress(Command3_, pose([this] { PressAttack(figure_); }));
    onKey(Command3_, pose([this] { PressAttack(figure_); }));
    onRelease(Command3_, pose([this] { ReleaseAttack(figure_); }));
    onClick(supkick_, rule([](Game& game) { UseSpecialMove(game, Superkick); }));
    onPress(supkick_, pose(pressSuperkick));
    onKey(supkick_, pose(pressSuperkick));
    onRelease(supkick_, pose([this] { ReleaseSuperkick(figure_); }));
    onClick(highpun_, rule([](Game& game) { UseSpecialMove(game, HighPunch); }));
    onPress(highpun_, pose([this] { PressHighPunch(figure_, game_.state); }));
    onRelease(highpun_, pose([this] { ReleaseHighPunch(figure_); }));
    onClick(sac_, rule([](Game& game) { UseSpecialMove(game, Sacrifice); }));
    onMenu("mnuContinue", rule(UseContinue));
    onMenu("mnuPlay", rule(RestartGame));
    onMenu("mnuExit", [this] { ExitGame(); });
    onMenu("mnuPotion", rule(UsePotion));
    onMenu("mnuSPotion", rule(UseSuperPotion));
    onMenu("mnuPowerUp", rule(UsePowerUp));
    onMenu("mnuLion", rule([](Game& game) { SelectEnemy(game, Lion); }));
    onMenu("mnuOrc", rule([](Game& game) { SelectEnemy(game, Orc); }));
    onMenu("mnuFireDevil", rule([](Game& game) { SelectEnemy(game, FireDevil); }));
    onMenu("mnuDragon", rule([](Game& game) { SelectEnemy(game, Dragon); }));
    onMenu("mnuDemon", rule([](Game& game) { SelectEnemy(game, Demon); }));
    onMenu("mnuharder", rule(RaiseDifficulty));
    onMenu("mnuEasier", rule(LowerDifficulty));
    onMenu("mnuInspect", rule(InspectBody));
    onMenu("mnuHelp2", [this] { ShowHelp(); });
    onMenu("mnuAbout", [this] { ShowAbout(); });
}

// Every rule first lets a poll that an earlier event made due show its box,
// so the click count it reads is still where that event left it. The skill
// poll then follows every rule rather than a fast timer, since only a rule
// changes what it reads: a training click can never move the click count past
// a scheduled value unseen, and an idle window stays asleep. A rule that made
// a level due arms the level poll.
MainWindow::Handler MainWindow::rule(std::function<void(Game&)> step) {
    return [this, step = std::move(step)] {
        afterEvent_.runWaiting();
        step(game_);
        pollSkill();
        armLevelPoll();
        render();
    };
}

// The next tick of the half-second grid, if a level is due and none is armed.
void MainWindow::armLevelPoll() {
    if (!LevelBoxDue(game_) || Timer1_.isActive()) return;
    Timer1_.start(kLevelPollMs - static_cast<int>(loaded_.elapsed() % kLevelPollMs));
}

// The gate every input of the main window passes, its buttons' and menus' events
// in eventFilter and their clicks and choices here: while a box or a window of
// the game is open, none of it runs.
bool MainWindow::takesInput() const { return TakesInput(this); }

MainWindow::Handler MainWindow::input(Handler handler) {
    return [this, handler = std::move(handler)] {
        if (takesInput()) handler();
    };
}

// Unlike a rule, a pose lets a waiting poll wait: the release handler that
// follows a click's rule is part of what the poll's box must find shown.
// It changes the figure alone, so only the figure is shown again.
MainWindow::Handler MainWindow::pose(Handler handler) {
    return [this, handler = std::move(handler)] {
        handler();
        renderFigure();
    };
}

// A poll that would open its box waits until the event in hand, its release
// handler included, has been shown; otherwise it runs at once.
void MainWindow::pollSkill() {
    if (!SkillBoxDue(game_)) {
        PollSkill(game_, pollBox_);
        return;
    }
    afterEvent_.post([this] {
        PollSkill(game_, pollBox_);
        render();
    });
}

void MainWindow::ShownFirst::show(const Text& text, const Text& title) {
    window_.render();
    // Painted now, before the box takes the screen and the player's eye.
    window_.repaint();
    window_.box_.show(text, title);
    window_.restAfterBox();
}

void MainWindow::onClick(QPushButton* button, Handler handler) {
    connect(button, &QPushButton::clicked, this, input(std::move(handler)));
}

void MainWindow::onPress(QPushButton* button, Handler handler) {
    eventsOf(button).press = std::move(handler);
}

void MainWindow::onRelease(QPushButton* button, Handler handler) {
    eventsOf(button).release = std::move(handler);
}

void MainWindow::onKey(QPushButton* button, Handler handler) {
    eventsOf(button).key = std::move(handler);
}

void MainWindow::onMenu(const char* action, Handler handler) {
    QAction* item = findChild<QAction*>(QString::fromLatin1(action));
    Q_ASSERT(item);
    connect(item, &QAction::triggered, this, input(std::move(handler)));
}

void MainWindow::onTick(QTimer& timer, Handler handler) {
    connect(&timer, &QTimer::timeout, this, std::move(handler));
}

MainWindow::ButtonEvents& MainWindow::eventsOf(QPushButton* button) {
    return buttonEvents_[button];
}

std::array<QPushButton*, 5> MainWindow::pushButtons() const {
    return {Command1_, Command3_, supkick_, highpun_, sac_};
}

// A box or a window of the game takes every press and release while it is
// open, so the mouse release that would let go of a button may never come:
// once it closes, each button whose release it took is let go here, with that
// button's own release handler for the pose of the press. Nothing else is
// touched: a kick started by a key lasts until a mouse release on a kick
// button, box or no box.
void MainWindow::restAfterBox() {
    // Until the window system's events that were queued meanwhile are handled.
    unblockedThisPass_ = true;
    QTimer::singleShot(0, this, [this] { unblockedThisPass_ = false; });
    for (QPushButton* button : pushButtons()) {
        ButtonEvents& events = eventsOf(button);
        if (!std::exchange(events.heldByMouse, false)) continue;
        button->setDown(false);
        if (events.release) events.release();
    }
}

// Press and release handlers run for any mouse button, so they are taken from
// the raw events; QPushButton's own signals only follow the left button.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsInput(event)) {
        if (!takesInput()) return true;
        // A menu takes no click once it has closed: the second click of a fast
        // double click can still reach it, and would choose its item again.
        if (const auto* menu = qobject_cast<QMenu*>(watched); menu && !menu->isVisible()) {
            return true;
        }
    }
    // A double click whose press a waiting box took presses nothing: the box
    // has taken its release too.
    if (event->type() == QEvent::MouseButtonDblClick &&
        afterEvent_.tookPressAt(static_cast<QMouseEvent*>(event)->timestamp())) {
        return true;
    }
    const auto found = buttonEvents_.find(watched);
    if (found != buttonEvents_.end()) {
        ButtonEvents& events = found->second;
        const Handler* handler = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // stands for the second press of a double click
            events.heldByMouse = true;
            handler = &events.press;
            break;
        case QEvent::MouseButtonRelease:
            events.heldByMouse = false;
            // The button takes the release first, so that a click's rule runs
            // before the figure leaves its pose.
            if (events.release) {
                watched->event(event);
                events.release();
                return true;
            }
            break;
        case QEvent::KeyPress:
            handler = &events.key;
            break;
        default:
            break;
        }
        if (handler && *handler) (*handler)();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::render() {
    // A label's text is compared with the one last shown and converted only
    // when the rules changed it: a long name is converted once, not at every
    // event. What changed is then announced, the battle log's line first.
    const bool first = !shownDisplay_;
    if (first) shownDisplay_.emplace();
    QStringList line, values, words;
    for (const auto& [label, text, named] : numberLabels_) {
        std::string& shown = (*shownDisplay_).*text;
        const std::string& now = game_.display.*text;
        if (!first && shown == now) continue;
        shown = now;
        const QString number = QString::fromStdString(now);
        SetLabelText(label, number);
        label->setAccessibleName(ValueName(named, number));
        values << label->accessibleName();
    }
    for (const auto& [label, text, named] : wordLabels_) {
        Text& shown = (*shownDisplay_).*text;
        const Text& now = game_.display.*text;
        if (!first && shown == now) continue;
        shown = now;
        const QString rendered = Render(now);
        SetLabelText(label, rendered);
        // A word in a value's place, the counter's "Counter", is named by itself.
        if (named) label->setAccessibleName(now.translated() ? QString() : ValueName(named, rendered));
        if (text == &Display::battle) {
            line << rendered;
        } else if (text != &Display::Label1) {
            words << rendered;
        } else if (IsTrainingMilestone(rendered)) {
            words << label->accessibleName();
        }
    }
    if (const QStringList said = line + values + words; !first && !said.isEmpty()) {
        announcer_.announce(Announcer::Utterance(said));
    }
    renderFigure();
    const Surface& surface = game_.surface;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->setVisible(surface.pictureVisible[i]);
    }
    showTrainLook(surface.trainButton);
}

void MainWindow::renderFigure() { figureWidget_->showFigure(figure_, game_.surface.head); }

// Closing the window, by its close box or by Exit, ends the run. A close
// request that the window system queued while a window of the game still
// blocked this one is refused: a game slowed down by a busy machine handles
// the click that closed that window and the request in one pass, and Qt, which
// refuses a request to a blocked window, then finds this one free.
void MainWindow::closeEvent(QCloseEvent* event) {
    const bool byWindowSystem = event->spontaneous();
    if (byWindowSystem && unblockedThisPass_) {
        qCInfo(lcRunEnd).noquote().nospace() << "refused the window system's close request, made while a window"
                                             << " of the game blocked the main window; last input: " << LastInput();
        event->ignore();
        return;
    }
    const char* how = exitChosen_      ? "File > Exit"
                      : byWindowSystem ? "the window system's close request (a close box or Alt+F4)"
                                       : "the program itself";
    qCInfo(lcRunEnd).noquote().nospace() << "the main window closed by " << how << "; last input: " << LastInput();
    event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::ExitGame() {
    exitChosen_ = true;
    close();
}

void MainWindow::ShowHelp() { openOver(new HelpWindow(this)); }

void MainWindow::ShowAbout() { openOver(new AboutWindow(this)); }

// Modal to the whole game, but without a loop of its own: the menu action that
// opens it returns at once, so an assistive tool that chose it gets its answer
// while the window is open. Each opening makes a new window, discarded when it
// closes. Only one is ever open: shown, it blocks the main window at once, so
// the input gate stops a second choice that a fast double click makes.
void MainWindow::openOver(QDialog* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, &MainWindow::restAfterBox);
    window->show();
}

}  // namespace brawlvex
