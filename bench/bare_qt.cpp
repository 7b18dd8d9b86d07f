// The cheapest Qt programs that do what the game visibly does, for
// bench/compare.sh to measure the game against:
//
//   bare_qt click     a button that changes its size, caption and font on each
//                     click, and a label counting the clicks
//   bare_qt idle      a window with no timer at all
//   bare_qt startup   a window with a text box and a button
//   bare_qt memory    a window with 40 labels, 5 buttons and a menu bar
//
// Each window is 556 x 448, titled "Bare".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <cstring>

#include "bare_click.h"

namespace {

void Startup(QWidget& client) {
    (new QLineEdit(&client))->setGeometry(24, 40, 137, 25);
    (new QPushButton(QStringLiteral("On To The Game!"), &client))->setGeometry(16, 88, 161, 25);
}

void Memory(QMainWindow& window, QWidget& client) {
    for (int i = 0; i < 40; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &client);
        label->move(16 + (i % 4) * 130, 16 + (i / 4) * 20);
    }
    for (int i = 0; i < 5; ++i) {
        (new QPushButton(QStringLiteral("Button %1").arg(i), &client))->setGeometry(16 + i * 100, 240, 90, 25);
    }
    for (const char* name : {"&File", "&Items", "E&nemy", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(name))->addAction(QStringLiteral("&Item"));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* client = new QWidget;
    client->setFixedSize(556, 448);
    window.setCentralWidget(client);
    if (std::strcmp(mode, "click") == 0) {
        AddBareClick(*client);
    } else if (std::strcmp(mode, "idle") == 0) {
        // Nothing: an idle window does no work of its own.
    } else if (std::strcmp(mode, "startup") == 0) {
        Startup(*client);
    } else if (std::strcmp(mode, "memory") == 0) {
        Memory(window, *client);
    } else {
        return 2;
    }
    window.move(640, 90);  // beside the game's main window, not over it
    window.show();
    return QApplication::exec();
}
