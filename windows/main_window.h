#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "after_event.h"
#include "announcer.h"
#include "game.h"
#include "poses.h"
#include "qt_message_box.h"

class QDialog;
class QLabel;
class QPushButton;

namespace brawlvex {

class FigureWidget;

// frmMain, where the game is played. It holds no game logic: each event runs
// one rule, pose handler or window operation, and render() then shows on the
// controls what the rules wrote.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Loading the window starts the game: the start-up window, when given, is
    // discarded, then StartGame runs and the timers start. The polls announce
    // through `box`, or through real message boxes over this window when null;
    // what each action changed is said through `announcer`, or to the
    // desktop's screen reader when null.
    explicit MainWindow(const std::string& playerName, QWidget* startupWindow = nullptr,
                        MessageBox* box = nullptr, Announcer* announcer = nullptr);

    // The one game of the run.
    Game& game() { return game_; }

    void render();
    void renderFigure();

    // False while a box or a window of the game is open: then no input of any
    // kind reaches this window.
    bool takesInput() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = std::function<void()>;
    struct ButtonEvents {
        Handler press;    // any mouse button
        Handler release;  // any mouse button
        Handler key;      // every key press, repeats included
        bool heldByMouse = false;  // pressed, and its release not yet seen
    };

    // main_window_layout.cpp
    void buildWindow();
    void buildControls(QWidget* client);
    void buildMenus();
    void showTrainLook(const ButtonLook& look);

    // Shows the window as the rules left it, then the box over it.
    class ShownFirst : public MessageBox {
    public:
        explicit ShownFirst(MainWindow& window) : window_(window) {}
        void show(const Text& text, const Text& title) override;

    private:
        MainWindow& window_;
    };

    void wireEvents();
    Handler rule(std::function<void(Game&)> step);
    Handler pose(Handler handler);
    Handler input(Handler handler);
    void pollSkill();
    void armLevelPoll();
    void onClick(QPushButton* button, Handler handler);
    void onPress(QPushButton* button, Handler handler);
    void onRelease(QPushButton* button, Handler handler);
    void onKey(QPushButton* button, Handler handler);
    void onMenu(const char* action, Handler handler);
    void onTick(QTimer& timer, Handler handler);
    ButtonEvents& eventsOf(QPushButton* button);
    std::array<QPushButton*, 5> pushButtons() const;
    void restAfterBox();

    void ExitGame();
    void ShowHelp();
    void ShowAbout();
    void openOver(QDialog* window);

    Game game_;
    Figure figure_;
    QtMessageBox ownBox_;
    MessageBox& box_;
    ShownFirst pollBox_{*this};
    ScreenReaderAnnouncer screenReader_;
    Announcer& announcer_;

    QPushButton* Command1_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* supkick_ = nullptr;
    QPushButton* highpun_ = nullptr;
    QPushButton* sac_ = nullptr;
    FigureWidget* figureWidget_ = nullptr;
    std::array<QLabel*, kEnemyCount> pictures_{};  // in roster order
    // A label that shows what the rules wrote into one of the display's texts.
    template <typename T>
    struct ShownLabel {
        QLabel* label;
        T Display::*text;
        // A value's name for a screen reader, "Potions %1", or none.
        const char* named = nullptr;
    };
    std::vector<ShownLabel<std::string>> numberLabels_;
    std::vector<ShownLabel<Text>> wordLabels_;
    std::optional<Display> shownDisplay_;  // as of the last render
    ButtonLook shownTrainLook_;
    QTimer Timer1_;  // the level poll; the skill poll follows every rule
    QElapsedTimer loaded_;
    AfterEvent afterEvent_;  // a poll whose box waits for the event in hand

    std::unordered_map<QObject*, ButtonEvents> buttonEvents_;
    // A box or a window of the game closed in the pass of events in hand.
    bool unblockedThisPass_ = false;
    bool exitChosen_ = false;  // File > Exit, as the run's end tells
};

}  // namespace brawlvex
