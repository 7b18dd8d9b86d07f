#pragma once

#include <QWidget>

class QLineEdit;

namespace brawlvex {

// frmStartup, "Information Center": asks for the character's name. Its button
// opens the game; its close box, before a game, ends the run.
class StartupWindow : public QWidget {
    Q_OBJECT

public:
    StartupWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EnterGame();

    QLineEdit* txtUser_;
};

}  // namespace brawlvex
