// Every translation of every catalogue in its control: measured with the
// control's own font at the control's designed size, on a plain screen or (run
// as translations_scaled) one scaled by 2. A failure names the language, the
// text and the pixels by which it overflows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "about_window.h"
#include "application.h"
#include "fonts.h"
#include "help_window.h"
#include "main_window.h"
#include "startup_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;
    QStringList translations;  // one, or one per plural form
};

struct Catalogue {
    QString language;
    std::vector<Entry> entries;
};

// The text of the element the reader stands on, with lupdate's <byte value="xd"/>
// for a carriage return, up to its end; numerus forms are collected apart.
QString ReadText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
            ++depth;
        } else if (xml.isStartElement() && xml.name() == u"numerusform" && forms) {
            *forms << ReadText(xml);
        } else if (xml.isStartElement()) {
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// The catalogue as translators write it, read from translations/.
Catalogue ReadCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"TS") {
            catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            context = ReadText(xml);
        } else if (xml.name() == u"message") {
            Entry entry{context, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = ReadText(xml);
                } else if (xml.name() == u"comment") {
                    entry.comment = ReadText(xml);
                } else if (xml.name() == u"translation") {
                    QStringList forms;
                    const QString text = ReadText(xml, &forms);
                    entry.translations = forms.isEmpty() ? QStringList{text} : forms;
                } else {
                    xml.skipCurrentElement();
                }
            }
            catalogue.entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

std::vector<std::string> CataloguePaths() {
    std::vector<std::string> paths;
    const QDir dir(QStringLiteral(BRAWLVEX_TRANSLATIONS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("brawlvex_*.ts")}, QDir::Files)) {
        paths.push_back(dir.filePath(name).toStdString());
    }
    return paths;
}

// The numbers the rules splice in, at their widest: a four-digit count.
QString WithNumbers(QString text) {
    text.replace(QLatin1String("%n"), QLatin1String("1500"));
    for (const char* arg : {"%1", "%2"}) text.replace(QLatin1String(arg), QLatin1String("1500"));
    return text;
}

// Where a text of the catalogue is shown. Texts that are not shown in a
// control of fixed room (window and box titles, accessible names, menus, the
// no-display line) have no row and are measured by the other tests.
enum class Room { Fixed, OneLine, AutoSize, Button, TrainLarge, TrainSmall, Help };

struct Place {
    const char* window;   // objectName of the window
    const char* control;  // objectName of the control
    Room room;
    int rightTwips = 0;   // an auto-size label's room ends here
};

// The designed controls of each text (layouts in twips).
const std::multimap<QString, Place>& Places() {
    static const std::multimap<QString, Place> places = {
        {"StartupWindow|Enter Your Character's Name", {"frmStartup", "Label1", Room::AutoSize, 2790}},
        {"StartupWindow|On To The Game!", {"frmStartup", "Command1", Room::Button}},
        {"MainWindow|Enemies Health", {"frmMain", "Label3", Room::AutoSize, 6000}},
        {"Rules|Your Health", {"frmMain", "lblname", Room::AutoSize, 3720}},
        {"Rules|Counter", {"frmMain", "Label1", Room::AutoSize, 6000}},
        {"MainWindow|Inventory", {"frmMain", "Label4", Room::Fixed}},
        {"MainWindow|Inventory", {"frmMain", "Label2", Room::AutoSize, 8160}},
        {"MainWindow|Status", {"frmMain", "Label6", Room::AutoSize, 8160}},
        {"MainWindow|Superkick", {"frmMain", "supkick", Room::Button}},
        {"MainWindow|High Punch", {"frmMain", "highpun", Room::Button}},
        {"MainWindow|Sacrifice", {"frmMain", "sac", Room::Button}},
        {"MainWindow|Attack!", {"frmMain", "Command3", Room::Button}},
        // Each caption of the status panel ends before its number.
        {"MainWindow|Experience:", {"frmMain", "Label7", Room::AutoSize, 7080}},
        {"MainWindow|Level:", {"frmMain", "Label9", Room::AutoSize, 7080}},
        {"MainWindow|Potions:", {"frmMain", "Label8", Room::AutoSize, 6840}},
        {"MainWindow|SuperPotions:", {"frmMain", "Label10", Room::AutoSize, 7200}},
        {"MainWindow|PowerUps:", {"frmMain", "Label5", Room::AutoSize, 6960}},
        {"MainWindow|Armor Upgrades:", {"frmMain", "Label11", Room::AutoSize, 7440}},
        {"MainWindow|Weapon Upgrades:", {"frmMain", "Label12", Room::AutoSize, 7680}},
        {"Rules|Click to Train", {"frmMain", "Command1", Room::TrainLarge}},
        {"Rules|Click to train", {"frmMain", "Command1", Room::TrainSmall}},
        {"Rules|Just for running this program you automaticaly start at level 1 of boredom",
         {"frmMain", "lblskills", Room::Fixed}},
        {"Rules|Your Skill as of now is %1", {"frmMain", "lblskills", Room::Fixed}},
        {"BackDialog|Back!", {"frmHelp", "Command1", Room::Button}},
        {"AboutWindow|Designed and programmed by the Brawlvex developers.",
         {"frmAbout", "Label1", Room::Fixed}},
        {"AboutWindow|© 2026 The Brawlvex developers, GPL-3.0-or-later",
         {"frmAbout", "Label2", Room::OneLine}},
    };
    return places;
}

// The rules' texts that go into message boxes, not the battle log.
const std::set<QString> kBoxTexts = {
    "You Have Reached Level %1!", "Level Analyzer", "Your Skill has improved!", "Skill Improvement"};

std::vector<Place> PlacesOf(const Entry& e) {
    std::vector<Place> found;
    const auto [first, last] = Places().equal_range(e.context + u'|' + e.source);
    for (auto it = first; it != last; ++it) found.push_back(it->second);
    // Every other sentence of the rules is written into the battle log.
    if (found.empty() && e.context == u"Rules" && !kBoxTexts.count(e.source)) {
        found.push_back({"frmMain", "battle", Room::Fixed});
    }
    if (e.context == u"HelpWindow" && e.source != u"Help") found.push_back({"frmHelp", "Label1", Room::Help});
    return found;
}

// The game's windows, open at once, as a player sees them.
struct Windows {
    Windows() {
        startup = new StartupWindow;
        main = std::make_unique<MainWindow>("Hero");
        help = std::make_unique<HelpWindow>(main.get());
        about = std::make_unique<AboutWindow>(main.get());
        startup->show();
        main->show();
    }
    ~Windows() { delete startup; }
    QWidget* window(const char* name) const {
        for (QWidget* w : {static_cast<QWidget*>(startup), static_cast<QWidget*>(main.get()),
                           static_cast<QWidget*>(help.get()), static_cast<QWidget*>(about.get())}) {
            if (w->objectName() == QLatin1String(name)) return w;
        }
        return nullptr;
    }
    StartupWindow* startup;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<AboutWindow> about;
};

// How far a text overflows a control, in pixels across and down (0 when it fits).
QSize Overflow(QWidget* window, const Place& place, const QString& text) {
    auto* control = window->findChild<QWidget*>(QLatin1String(place.control));
    if (!control) {
        ADD_FAILURE() << "no control " << place.control;
        return {};
    }
    switch (place.room) {
    case Room::Fixed: {
        const auto* label = static_cast<QLabel*>(control);
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        return {std::max(0, needed.width() - room.width()), std::max(0, needed.height() - room.height())};
    }
    case Room::OneLine: {
        // A fixed label whose text is designed to stay on one line.
        const auto* label = static_cast<QLabel*>(control);
        const int width = label->fontMetrics().horizontalAdvance(text);
        return {std::max(0, width - label->contentsRect().width()), 0};
    }
    case Room::AutoSize: {
        // The label's own margins come on top of its text.
        const auto* label = static_cast<QLabel*>(control);
        const int margins = label->sizeHint().width() - label->fontMetrics().horizontalAdvance(label->text());
        const int right = control->x() + margins + control->fontMetrics().horizontalAdvance(text);
        return {std::max(0, right - place.rightTwips / 15), 0};
    }
    case Room::Button:
    case Room::TrainLarge:
    case Room::TrainSmall: {
        auto* button = static_cast<QPushButton*>(control);
        QFont font = button->font();
        QSize size = button->size();
        if (place.room == Room::TrainLarge) {
            font = GameFont(24, true, true);
            size = QSize(3000, 2000) / 15;
        } else if (place.room == Room::TrainSmall) {
            font = GameFont(8, false, false);
            size = QSize(2000, 1000) / 15;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(), size);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
        return {std::max(0, needed.width() - room.width()), std::max(0, needed.height() - room.height())};
    }
    case Room::Help: {
        const auto* label = static_cast<QLabel*>(control);
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        const auto lines = BreakAtBlanks(HelpText(), metrics, room.width());
        return {0, std::max(0, int(lines.size()) * metrics.lineSpacing() - room.height())};
    }
    }
    return {};
}

class TranslationsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        catalogue_ = ReadCatalogue(QString::fromStdString(GetParam()));
        ASSERT_TRUE(translator_.load(QLatin1String(":/i18n/brawlvex_") + catalogue_.language))
            << catalogue_.language.toStdString();
        QCoreApplication::installTranslator(&translator_);
        // Measured in the face the game draws the language in.
        UseFacesFor(catalogue_.language);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator_);
        UseFacesFor({});
    }

    std::string language() const { return catalogue_.language.toStdString(); }

    Catalogue catalogue_;
    QTranslator translator_;
};

TEST_P(TranslationsTest, EveryTextFitsItsControl) {
    const Windows windows;
    for (const Entry& e : catalogue_.entries) {
        for (const Place& place : PlacesOf(e)) {
            QWidget* window = windows.window(place.window);
            ASSERT_NE(window, nullptr);
            // The designed English may itself run past a run-time label; a
            // translation may not run further.
            const QSize allowed = Overflow(window, place, WithNumbers(e.source));
            for (const QString& form : e.translations) {
                const QSize over = Overflow(window, place, WithNumbers(form));
                EXPECT_TRUE(over.width() <= allowed.width() && over.height() <= allowed.height())
                    << language() << ": \"" << form.toStdString() << "\" overflows "
                    << place.control << " by " << over.width() << " px across and "
                    << over.height() << " px down";
            }
        }
    }
}

// Each caption of the status panel, the label that shows it and the number
// beside it.
struct Caption {
    const char* source;
    const char* label;
    const char* number;
};
constexpr Caption kCaptions[] = {
    {"Experience:", "Label7", "lblExp"},       {"Level:", "Label9", "lblLevel"},
    {"Potions:", "Label8", "lblpot"},          {"SuperPotions:", "Label10", "lblspot"},
    {"PowerUps:", "Label5", "lblpu"},          {"Armor Upgrades:", "Label11", "lblarmor"},
    {"Weapon Upgrades:", "Label12", "lblweapon"},
};

// Pixels from the end of the caption, written with `text`, to the start of its
// number.
int GapToNumber(const QWidget& window, const Caption& caption, const QString& text) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(caption.label));
    const auto* number = window.findChild<QLabel*>(QLatin1String(caption.number));
    if (!label || !number) {
        ADD_FAILURE() << "no " << caption.label << " or " << caption.number;
        return 0;
    }
    const int end = label->x() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(text);
    return number->x() + number->contentsRect().left() - end;
}

// The narrowest room the designed English leaves between a caption and its
// number: closer than that, a caption runs into its number and reads as one
// word with it ("Doświadczenie:0"). Each English caption has room of its own,
// and a longer word may take some of it, down to this.
int NarrowestEnglishGap(const QWidget& window) {
    int narrowest = std::numeric_limits<int>::max();
    for (const Caption& caption : kCaptions) {
        narrowest = std::min(narrowest, GapToNumber(window, caption, QLatin1String(caption.source)));
    }
    return narrowest;
}

TEST_P(TranslationsTest, NoCaptionStandsCloserToItsNumberThanTheEnglishDo) {
    const Windows windows;
    const int narrowest = NarrowestEnglishGap(*windows.main);
    for (const Caption& caption : kCaptions) {
        const auto entry = std::find_if(catalogue_.entries.begin(), catalogue_.entries.end(), [&](const Entry& e) {
            return e.context == u"MainWindow" && e.source == QLatin1String(caption.source);
        });
        ASSERT_NE(entry, catalogue_.entries.end()) << language() << ": no " << caption.source;
        const int gap = GapToNumber(*windows.main, caption, entry->translations.first());
        EXPECT_GE(gap, narrowest) << language() << ": \"" << entry->translations.first().toStdString()
                                  << "\" stands " << gap << " px from its number, the English captions "
                                  << narrowest << " px or more";
    }
}

// Captions of earlier catalogues that ran into their numbers, and ones that
// stand apart.
TEST(CaptionGap, TellsACaptionThatRunsIntoItsNumberFromOneThatStandsApart) {
    const struct {
        const char* source;
        const char* text;
        bool jammed;
    } cases[] = {
        {"Experience:", "Doświadczenie:", true},
        {"Armor Upgrades:", "Ulepszenia pancerza:", true},
        {"Armor Upgrades:", "Rüstungs-Upgrades:", true},
        {"Experience:", "Erfahrung:", false},
        {"PowerUps:", "PowerUps:", false},
    };
    const MainWindow window("Hero");
    const int narrowest = NarrowestEnglishGap(window);
    for (const auto& c : cases) {
        const Caption& caption = *std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                               [&](const Caption& k) { return k.source == std::string_view(c.source); });
        EXPECT_EQ(GapToNumber(window, caption, QString::fromUtf8(c.text)) < narrowest, c.jammed) << c.text;
    }
}

// Labels and buttons of every window, as laid out in the language: none
// overlaps a neighbour it does not overlap in English.
using Overlaps = std::set<std::pair<QString, QString>>;

// Where a control draws: a button or a fixed label its whole box, an
// auto-size label the ink of its text. The taller line of the Japanese and
// Chinese faces stretches a transparent label's box into the row below
// (Experience's number into Level's) while the glyphs stay apart.
QRect Drawn(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->wordWrap()) return control->geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                           metrics.size(0, label->text()), label->contentsRect());
    return metrics.tightBoundingRect(label->text())
        .translated(line.left(), line.top() + metrics.ascent())
        .translated(control->pos());
}

Overlaps OverlapsIn(const Windows& windows) {
    Overlaps found;
    for (const char* name : {"frmStartup", "frmMain", "frmHelp", "frmAbout"}) {
        QWidget* window = windows.window(name);
        std::vector<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(w);
            if ((label && !label->text().isEmpty()) || qobject_cast<QPushButton*>(w)) {
                controls.push_back(w);
            }
        }
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                const QString first = QLatin1String(name) + u'.' + a->objectName();
                const QString second = QLatin1String(name) + u'.' + b->objectName();
                if (first < second && Drawn(a).intersects(Drawn(b))) {
                    found.insert({first, second});
                }
            }
        }
    }
    return found;
}

TEST_P(TranslationsTest, NoControlOverlapsANeighbour) {
    Overlaps english;
    {
        QCoreApplication::removeTranslator(&translator_);
        UseFacesFor({});
        english = OverlapsIn(Windows());
        QCoreApplication::installTranslator(&translator_);
        UseFacesFor(catalogue_.language);
    }
    for (const auto& [a, b] : OverlapsIn(Windows())) {
        EXPECT_TRUE(english.count({a, b})) << language() << ": " << a.toStdString() << " overlaps "
                                          << b.toStdString();
    }
}

// The help text sets its passages apart in every language as in English: each
// followed by its run of blanks (7, 70, 78 and 41), and all of it in the label.
TEST_P(TranslationsTest, HelpSetsItsFourPassagesApartAsTheEnglishDoes) {
    QString passages;
    const int blanks[] = {7, 70, 78, 41};
    int i = 0;
    for (const Entry& e : catalogue_.entries) {
        if (e.context != u"HelpWindow" || e.source == u"Help") continue;
        ASSERT_LT(i, 4);
        passages += e.translations.first() + QString(blanks[i++], u' ');
    }
    ASSERT_EQ(i, 4);
    EXPECT_EQ(HelpText(), passages) << language();

    const Windows windows;
    auto* label = windows.help->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    const QStringList lines = BreakAtBlanks(HelpText(), label->fontMetrics(), label->contentsRect().width());
    EXPECT_EQ(lines.join(QString()), passages) << language() << ": the help label loses text";
    const int height = int(lines.size()) * label->fontMetrics().lineSpacing();
    EXPECT_LE(height, label->contentsRect().height())
        << language() << ": the help text runs " << height - label->contentsRect().height()
        << " px past its label";
}

// Within each menu every item has its own letter, and Alt with a menu's
// letter opens that menu.
TEST_P(TranslationsTest, MenuLettersAreUniqueAndAltOpensEachMenu) {
    MainWindow window("Hero");
    window.show();
    ASSERT_TRUE(Activate(&window));
    const auto letterOf = [](const QString& caption) -> QChar {
        const qsizetype at = caption.indexOf(u'&');
        return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
    };
    std::vector<QMenu*> menus = {nullptr};  // the menu bar first
    for (QMenu* menu : window.findChildren<QMenu*>()) menus.push_back(menu);
    for (QMenu* menu : menus) {
        const QList<QAction*> actions = menu ? menu->actions() : window.menuBar()->actions();
        std::map<QChar, QString> seen;
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QChar letter = letterOf(action->text());
            EXPECT_FALSE(letter.isNull()) << language() << ": \"" << action->text().toStdString()
                                          << "\" has no access key";
            const auto [it, added] = seen.emplace(letter, action->text());
            EXPECT_TRUE(added) << language() << ": \"" << action->text().toStdString() << "\" and \""
                               << it->second.toStdString() << "\" share the letter "
                               << QString(letter).toStdString();
        }
    }
    for (QAction* action : window.menuBar()->actions()) {
        const QChar letter = letterOf(action->text());
        // Qt's key code of a letter is its upper case, Cyrillic included;
        // keyClick spells only Latin keys, so the event carries its text.
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, &window, key, QString(letter), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &window, key, QString(letter), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return action->menu()->isVisible(); }))
            << language() << ": Alt+" << QString(letter).toStdString() << " does not open "
            << action->text().toStdString();
        action->menu()->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !action->menu()->isVisible(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, TranslationsTest, ::testing::ValuesIn(CataloguePaths()),
                         [](const auto& param) {
                             return QFileInfo(QString::fromStdString(param.param)).completeBaseName().mid(9).toStdString();
                         });

}  // namespace
}  // namespace brawlvex::testing

// Offscreen; as translations_scaled, on one 1280 x 1024 screen scaled by 2.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
