// Every designed text fits its designed size in the substitute face.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>
#include <cstring>

#include "about_window.h"
#include "fonts.h"
#include "help_window.h"
#include "startup_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

struct Designed {
    const char* name;
    QSize size;  // pixels at 96 dpi
};

// Each control's text, in the font it is shown in, against its designed size.
void ExpectTextsFit(const QWidget& window, std::initializer_list<Designed> controls) {
    // ASSERT_NE leaves this helper and not the calling test, so a missing control ends its own
    // list while the caller goes on to its next window.
    for (const Designed& d : controls) {
        SCOPED_TRACE(d.name);
        QWidget* widget = Child(window, d.name);
        ASSERT_NE(widget, nullptr);
        const QFontMetrics metrics(widget->font());
        // QFontInfo reports the face really chosen for the font, not the one asked for. A fallback
        // face fails here instead of being measured as if it were the designed one.
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans Narrow");
        QString text;
        int flags = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        } else {
            // A control that is not a label is taken for a push button, so the lists may name just
            // these two kinds.
            text = qobject_cast<QPushButton*>(widget)->text();
        }
        // The designed rectangle is the room to wrap in, not a clip: the result may come out
        // larger than it, and that is what the next two checks catch. A wrapped label is held to
        // its width and grows in height.
        const QRect needed = metrics.boundingRect(QRect(QPoint(), d.size), flags, text);
        EXPECT_LE(needed.width(), d.size.width()) << text.toStdString();
        EXPECT_LE(needed.height(), d.size.height()) << text.toStdString();
    }
}

TEST(DesignedTexts, FitInTheMainWindow) {
    OpenGame game;
    game.game().display.lblname = "Your Health";
    game.game().display.lblskills =
        "Just for running this program you automaticaly start at level 1 of boredom";
    // The two texts set above reach their labels through render(), so it has to run before
    // anything is measured.
    game.window.render();
    ExpectTextsFit(game.window, {
        {"Command1", {201, 137}}, {"Label1", {67, 20}},   {"lblname", {68, 13}},
        {"yHealth", {22, 13}},    {"Label3", {89, 13}},   {"eHealth", {22, 13}},
        {"Label4", {73, 25}},     {"supkick", {81, 25}},  {"highpun", {81, 25}},
        {"sac", {81, 25}},        {"Command3", {81, 33}}, {"battle", {129, 57}},
        {"lblskills", {147, 57}}, {"Label6", {44, 16}},   {"Label7", {56, 13}},
        {"lblExp", {9, 16}},      {"Label9", {29, 13}},   {"lblLevel", {9, 16}},
        {"Label2", {64, 16}},     {"Label8", {38, 13}},   {"lblpot", {14, 13}},
        {"Label10", {66, 13}},    {"lblspot", {6, 13}},   {"Label5", {52, 13}},
        {"lblpu", {6, 13}},       {"Label11", {79, 13}},  {"lblarmor", {6, 13}},
        {"Label12", {93, 13}},    {"lblweapon", {6, 13}},
    });
}

TEST(DesignedTexts, TheTrainingButtonsLooksFitTheirSizes) {
    // The pixels follow from the twips: 1440 to the inch at 96 dpi is 15 to the pixel, so 3000 x
    // 2000 gives 200 x 133 and 2000 x 1000 gives 133 x 67, rounded.
    const struct {
        const char* caption;
        QSize size;  // pixels at 96 dpi
        double points;
        bool bold;
        bool italic;
    } looks[] = {
        {"Click to Train", {200, 133}, 24, true, true},  // 3000 x 2000 twips
        {"Click to train", {133, 67}, 8, false, false},  // 2000 x 1000 twips
    };
    for (const auto& look : looks) {
        const QFontMetrics metrics(GameFont(look.points, look.bold, look.italic));
        const QSize needed = metrics.size(0, QString::fromLatin1(look.caption));
        EXPECT_LE(needed.width(), look.size.width()) << look.caption;
        EXPECT_LE(needed.height(), look.size.height()) << look.caption;
    }
}

TEST(DesignedTexts, TheLongestLogMessageFitsTheLog) {
    // The room of 129 x 57 is the designed size of "battle" in the main window's list. Wrapping
    // takes care of the width, so the height is what can overflow.
    const QFontMetrics metrics(GameFont(8.25));
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, 129, 57), Qt::TextWordWrap,
        "Your Enemy is already dead! Please select another enemy to fight or select a different enemy.");
    EXPECT_LE(needed.height(), 57);
}

TEST(DesignedTexts, FitInTheStartupHelpAndAboutWindows) {
    StartupWindow startup;
    ExpectTextsFit(startup, {{"Label1", {137, 13}}, {"Command1", {161, 25}}});
    // Declared before the two windows that are given its address, so that it outlives them.
    QWidget owner;
    AboutWindow about(&owner);
    ExpectTextsFit(about, {{"Label1", {273, 33}}, {"Label2", {241, 33}}, {"Command1", {81, 33}}});

    HelpWindow help(&owner);
    ExpectTextsFit(help, {{"Command1", {81, 33}}});
    auto* label = Child<QLabel>(help, "Label1");
    const QFontMetrics metrics(label->font());
    // This label's lines are those BreakAtBlanks makes for a width of 417, so they are counted
    // instead of measured with Qt's own wrapping. At a spacing of 13 px, 17 lines take 221 px and
    // fit in 233, while 18 take 234 and do not.
    const QStringList lines = BreakAtBlanks(label->text(), metrics, 417);
    EXPECT_LE(lines.size() * metrics.lineSpacing(), 233) << lines.size() << " lines";
}

// A font file of one OS/2 table whose fsSelection is `selection`, `cut`
// bytes short of its end.
QByteArray FontFile(quint16 selection, int cut = 0, quint16 tables = 1) {
    // A 12-byte header, one 16-byte directory entry and a 78-byte table make 106 bytes; whatever
    // is not written below stays zero.
    QByteArray file(12 + 16 + 78, '\0');
    auto* bytes = reinterpret_cast<uchar*>(file.data());
    qToBigEndian<quint32>(0x00010000, bytes);
    qToBigEndian<quint16>(tables, bytes + 4);
    std::memcpy(bytes + 12, "OS/2", 4);
    // The entry's offset and length fields: the table begins at byte 28, right after the header
    // and the entry, and is 78 bytes long. Font files store their numbers big-endian.
    qToBigEndian<quint32>(28, bytes + 12 + 8);
    qToBigEndian<quint32>(78, bytes + 12 + 12);
    // fsSelection lies 62 bytes into the OS/2 table, which is byte 90 of the file.
    qToBigEndian<quint16>(selection, bytes + 28 + 62);
    // The directory still promises 78 bytes after the cut. A cut of 20 leaves 86 bytes, so the
    // flags at byte 90 are gone.
    file.chop(cut);
    return file;
}

// The flag is bit 7, 0x0080: 0x00C0 becomes 0x0040 and 0x0081 becomes 0x0001, with the other bits
// kept. Data too short to hold the flags must come back byte for byte, but a table count of 40
// does not stop the one entry that is there from being used.
TEST(GameFace, OnlyTheTypographicMetricsFlagIsCleared) {
    const struct {
        const char* what;
        QByteArray file;
        QByteArray expected;
    } cases[] = {
        // Liberation Sans Narrow 1.07.6: regular, USE_TYPO_METRICS.
        {"flag set", FontFile(0x00C0), FontFile(0x0040)},
        {"flag and italic set", FontFile(0x0081), FontFile(0x0001)},
        {"flag clear", FontFile(0x0040), FontFile(0x0040)},
        {"OS/2 table cut short", FontFile(0x00C0, 20), FontFile(0x00C0, 20)},
        {"table directory cut short", FontFile(0x00C0, 0, 40).left(20), FontFile(0x00C0, 0, 40).left(20)},
        {"more tables listed than the file holds", FontFile(0x00C0, 0, 40), FontFile(0x0040, 0, 40)},
        {"empty", QByteArray(), QByteArray()},
        {"no font", QByteArray("not a font at all"), QByteArray("not a font at all")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as hex so that a failure prints readable bytes.
        EXPECT_EQ(WithDesignedLineMetrics(c.file).toHex().toStdString(), c.expected.toHex().toStdString());
    }
}

// Whichever release of the face the system has, a line of the controls' text
// takes the designed 13 px of a one-line label: 1.07.6's typographic metrics
// would make it 11.
TEST(GameFace, KeepsTheDesignedLineHeight) {
    OpenGame game;
    for (const char* name : {"lblname", "Label3", "Label7", "Label8"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(game.child(name)->height(), 13);
    }
    const QFontMetrics metrics(GameFont(8.25));
    // 8.25 points are 11 px at 96 dpi; the line's ascent and descent together must come to 12,
    // which leaves one pixel of the 13 px label.
    EXPECT_EQ(metrics.ascent() + metrics.descent(), 12);
}

}  // namespace
}  // namespace brawlvex::testing
