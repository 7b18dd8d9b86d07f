#include "startup_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "controls.h"
#include "run_end.h"
#include "fonts.h"
#include "main_window.h"
#include "placement.h"
#include "twips.h"

namespace brawlvex {

StartupWindow::StartupWindow() {
    setObjectName(QStringLiteral("frmStartup"));
    SetTitle(this, QCoreApplication::translate("StartupWindow", "Information Center"));
    setFont(GameFont(8.25));
    FillBackground(this, QColor(0xFFE0C0));
    PlaceOnScreen(this, QRect(TwipsPoint(3945, 3000), TwipsSize(2790, 1770)));

    QLabel* prompt = AutoSizeLabel(
        this, "Label1", QCoreApplication::translate("StartupWindow", "Enter Your Character's Name"),
        TwipsPoint(120, 120));
    txtUser_ = new QLineEdit(this);
    prompt->setBuddy(txtUser_);  // a screen reader announces the box by its prompt
    txtUser_->setObjectName(QStringLiteral("txtUser"));
    txtUser_->setMaxLength(std::numeric_limits<int>::max());
    txtUser_->setGeometry(TwipsRect(360, 600, 2055, 375));
    QPushButton* enter =
        Button(this, "Command1", QCoreApplication::translate("StartupWindow", "On To The Game!"),
               TwipsRect(240, 1320, 2415, 375));

    // Enter in the text box presses nothing: only the button opens the game.
    connect(enter, &QPushButton::clicked, this, &StartupWindow::EnterGame);
    setTabOrder(txtUser_, enter);
    txtUser_->setFocus();
}

// The name goes to the game exactly as typed, blanks and all. The game owns its
// window from here on; closing it ends the run.
void StartupWindow::EnterGame() {
    auto* game = new MainWindow(txtUser_->text().toStdString(), this);
    game->setAttribute(Qt::WA_DeleteOnClose);
    game->show();
}

// Only the close box gets here: the game discards this window without closing it.
void StartupWindow::closeEvent(QCloseEvent* event) {
    qCInfo(lcRunEnd).noquote().nospace()
        << "the start-up window closed by the window system's close request; last input: " << LastInput();
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace brawlvex
