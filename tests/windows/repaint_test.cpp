// What one press, release or click repaints: only the controls it changes.
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <map>

#include "controls.h"
#include "figure_widget.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// Every paint of the window's widgets, by name, in the window's coordinates.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            const QPoint offset = widget->mapTo(&window_, QPoint(0, 0));
            painted += region.translated(offset);
            ++paints[widget->objectName().toStdString()];
        }
        return false;
    }

    QRegion painted;
    std::map<std::string, int> paints;

private:
    QWidget& window_;
};

// Lets the window paint what it was asked to.
void Settle() {
    QTest::qWait(30);
    QCoreApplication::processEvents();
}

// A window shown and fully painted, the focus on `focused`, before the log starts.
struct PaintedGame : OpenGame {
    explicit PaintedGame(const char* focused) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        child(focused)->setFocus();
        Settle();
        client = child("client")->mapTo(&window, QPoint(0, 0));
    }
    // A rectangle of the client area, in the window's coordinates.
    QRect inClient(QRect rect) const { return rect.translated(client); }
    QRect placeOf(const char* name) const {
        QWidget* widget = child(name);
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    }

    QPoint client;
};

std::string Names(const std::map<std::string, int>& paints) {
    std::string out;
    for (const auto& [name, count] : paints) out += name + " ";
    return out;
}

// Controls that no press, release or click of these tests changes.
const char* const kUntouched[] = {"lblname", "Label3",   "Label4", "imgOrc",   "Image1",
                                  "lblskills", "lblExp", "lblLevel", "Label6", "supkick",
                                  "highpun",  "sac"};

TEST(Repaints, ATrainingClickRepaintsTheButtonTheCountAndTheArmsOnly) {
    PaintedGame game("Command1");
    const QRect buttonBefore = game.placeOf("Command1");
    const QRect countBefore = game.placeOf("Label1");

    PaintLog log(game.window);
    Press(game.child("Command1"));
    Settle();
    Release(game.child("Command1"));
    Settle();

    ASSERT_EQ(game.child<QLabel>("Label1")->text(), "1");
    // The arms, at rest and in the training pose, lie within 116,260 and 196,308
    // (elbows, fists and hands at 120 to 192 across, 264 to 304 down, pens included).
    const QRegion allowed = QRegion(buttonBefore) + game.placeOf("Command1") + countBefore +
                            game.placeOf("Label1") + game.inClient(QRect(116, 260, 80, 48));
    EXPECT_TRUE((log.painted - allowed).isEmpty())
        << "painted beyond: " << (log.painted - allowed).boundingRect().x() << ","
        << (log.painted - allowed).boundingRect().y() << " in " << Names(log.paints);
    EXPECT_GT(log.paints["Command1"], 0);
    EXPECT_GT(log.paints["Label1"], 0);
    EXPECT_GT(log.paints["figure"], 0);
    for (const char* name : kUntouched) EXPECT_EQ(log.paints[name], 0) << name;
    for (const char* name : {"battle", "yHealth", "eHealth", "imgLion", "Command3"}) {
        EXPECT_EQ(log.paints[name], 0) << name;
    }
}

TEST(Repaints, AnAttackPressAndReleaseRepaintTheLegsTheButtonAndWhatTheAttackWrote) {
    PaintedGame game("Command3");
    // The kick leg runs from the hip at 144,320 to 232,296, the back leg from the
    // hip to the foot at 112,376; with their pens they lie within 108,292 and 236,380.
    const QRegion legs = game.inClient(QRect(QPoint(108, 292), QPoint(236, 380)));
    const QRect healthBefore[] = {game.placeOf("yHealth"), game.placeOf("eHealth")};

    for (const bool press : {true, false}) {
        SCOPED_TRACE(press ? "press" : "release: the click runs the attack");
        PaintLog log(game.window);
        QRegion allowed = legs + game.placeOf("Command3");
        if (press) {
            Press(game.child("Command3"));
        } else {
            Release(game.child("Command3"));
            ASSERT_TRUE(game.child<QLabel>("battle")->text().startsWith("You did "));
            // The log and the two healths, before and after they took their new texts.
            allowed += QRegion(game.placeOf("battle")) + healthBefore[0] + healthBefore[1] +
                       game.placeOf("yHealth") + game.placeOf("eHealth");
        }
        Settle();
        EXPECT_TRUE((log.painted - allowed).isEmpty())
            << "painted beyond: " << (log.painted - allowed).boundingRect().x() << ","
            << (log.painted - allowed).boundingRect().y() << " in " << Names(log.paints);
        EXPECT_GT(log.paints["figure"], 0);
        EXPECT_EQ(log.paints["battle"] > 0, !press);
        for (const char* name : kUntouched) EXPECT_EQ(log.paints[name], 0) << name;
        for (const char* name : {"Command1", "Label1"}) EXPECT_EQ(log.paints[name], 0) << name;
    }
}

TEST(Repaints, ALabelRepaintsOnlyWhenItsTextChanges) {
    PaintedGame game("Command1");
    {
        PaintLog log(game.window);
        game.window.render();  // nothing changed since the last render
        Settle();
        EXPECT_TRUE(log.painted.isEmpty()) << Names(log.paints);
    }
    PaintLog log(game.window);
    game.game().display.battle = "A new message";
    game.window.render();
    Settle();
    EXPECT_GT(log.paints["battle"], 0);
    EXPECT_TRUE((log.painted - game.placeOf("battle")).isEmpty()) << Names(log.paints);
}

// The figure in every line at once, the kick leg at its widest, over a white ground.
QImage EveryLine(HeadColour head) {
    QWidget ground;
    ground.resize(556, 448);
    FillBackground(&ground, Qt::white);
    FigureWidget widget(&ground, ground.rect());
    Figure all;
    for (std::size_t i = 0; i < kFigureLineCount; ++i) all.show(static_cast<FigureLine>(i));
    all.setAttackWidth(6);
    widget.showFigure(all, head);
    QImage image = ground.grab().toImage();
    // What the widget covers, cleared: a pixel of the figure left outside it
    // would have been cut off.
    QPainter(&image).fillRect(widget.geometry(), Qt::white);
    return image;
}

TEST(Repaints, TheFiguresWidgetCoversEveryPixelItPaintsAndLittleElse) {
    for (const HeadColour head : {HeadColour::Red, HeadColour::Blue}) {
        const QImage image = EveryLine(head);
        const QImage blank = [] {
            QImage white(556, 448, QImage::Format_RGB32);
            white.fill(Qt::white);
            return white;
        }();
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), blank);
    }
    QWidget ground;
    ground.resize(556, 448);
    const FigureWidget widget(&ground, ground.rect());
    // The head's box starts at 120,224; the back leg's foot reaches 112,376 and the
    // kick leg 232,296: a few pixels of pen around them, no more.
    EXPECT_TRUE(QRect(QPoint(100, 212), QPoint(244, 388)).contains(widget.geometry()))
        << widget.geometry().x() << "," << widget.geometry().y() << " "
        << widget.geometry().width() << "x" << widget.geometry().height();
}

}  // namespace
}  // namespace brawlvex::testing
