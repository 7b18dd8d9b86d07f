// Every window and every rule path in the pseudo-locale, whose catalogue lupdate
// makes of the code and which brackets every translation ("⟦&File ~~⟧"): a
// text on the screen or the accessibility bus with anything but numbers and
// the player's name outside the brackets never went through the catalogue. A
// failure names the path, the control and the text. Where a bracketed text,
// a third longer than the English, does not fit its control, a note says so
// without failing: a longer translation would not fit there either.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <iostream>
#include <set>

#include "application.h"
#include "roster.h"
#include "startup_window.h"
#include "translations.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

const QString kName = QStringLiteral("Hero");

// The pseudo-locale's catalogue, installed for the whole run.
QTranslator& PseudoCatalogue() {
    static QTranslator catalogue;
    return catalogue;
}

// What of `text` stands outside the brackets, but for digits, minus signs,
// blanks and the player's name: empty when all of it came from the catalogue.
QString Unmarked(QString text) {
    text.replace(kName, QStringLiteral(" "));
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'⟦') {
            ++depth;
        } else if (c == u'⟧' && depth > 0) {
            --depth;
        } else if (depth == 0 && !c.isDigit() && !c.isSpace() && c != u'-') {
            outside += c;
        }
    }
    if (depth > 0) outside += QStringLiteral(" (a bracket left open)");
    return outside;
}

TEST(PseudoLocale, TextOutsideTheBracketsIsFound) {
    const struct {
        const char* text;
        const char* outside;
    } cases[] = {
        {"⟦Attack! ~~⟧", ""},
        {"⟦You did %n Damage! ~~⟧\r\n⟦You lost 12 health. ~~⟧", ""},
        {"⟦You killed a ⟦Lion ~⟧. You get 75 Experience! ~~~~ ~~⟧", ""},
        {"-40", ""},
        {"Hero", ""},
        {"⟦Attacking ~~⟧       ⟦With your ~~⟧", ""},
        {"Attack!", "Attack!"},
        {"⟦Level ~⟧:", ":"},
        {"⟦Fire ~⟧ Devil", "Devil"},
        {"I am sorry that is as easy as the Enemies will go!", "Iamsorrythatisaseasyastheenemieswillgo!"},
        {"⟦Level ~⟧⟧", "⟧"},
        {"⟦Level ~", " (a bracket left open)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Unmarked(QString::fromUtf8(c.text)).toLower().toStdString(), QString::fromUtf8(c.outside).toLower().toStdString())
            << c.text;
    }
}

struct Seen {
    QString where;
    QString text;
};

QString NameOf(const QObject* object) {
    QString name = object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                  : object->objectName();
    for (const QObject* up = object->parent(); up; up = up->parent()) {
        if (!up->objectName().isEmpty()) name.prepend(up->objectName() + u'.');
    }
    return name;
}

// Qt's own texts, translated by Qt's catalogue (a box's OK), not the game's.
bool QtsOwn(const QObject* object) {
    return object && qobject_cast<const QAbstractButton*>(object) &&
           qobject_cast<const QDialogButtonBox*>(object->parent());
}

void AccessibleTexts(QAccessibleInterface* node, std::vector<Seen>& seen, int depth = 0) {
    if (!node || !node->isValid() || depth > 12) return;
    if (!QtsOwn(node->object())) {
        const QString where = (node->object() ? NameOf(node->object()) : QStringLiteral("an item")) +
                              QStringLiteral(" on the accessibility bus");
        for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help,
                                QAccessible::Value}) {
            const QString text = node->text(kind);
            if (!text.isEmpty()) seen.push_back({where, text});
        }
    }
    for (int i = 0; i < node->childCount(); ++i) AccessibleTexts(node->child(i), seen, depth + 1);
}

// Every text a window shows or hands to a screen reader, its menus' too.
std::vector<Seen> TextsOf(QWidget* window) {
    std::vector<Seen> seen{{NameOf(window) + QStringLiteral(" title"), window->windowTitle()}};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!qobject_cast<QMenu*>(w) && !w->isVisibleTo(window)) continue;
        if (QtsOwn(w)) continue;
        QStringList texts{w->toolTip(), w->whatsThis(), w->statusTip()};
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* menu = qobject_cast<QMenu*>(w)) texts << menu->title();
        for (const QString& text : texts) {
            if (!text.isEmpty()) seen.push_back({NameOf(w), text});
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        for (const QString& text : {action->text(), action->toolTip(), action->statusTip(), action->whatsThis()}) {
            if (!text.isEmpty()) seen.push_back({NameOf(action), text});
        }
    }
    AccessibleTexts(QAccessible::queryAccessibleInterface(window), seen);
    return seen;
}

// Where a bracketed text does not fit its control.
void NoteWhatDoesNotFit(QWidget* window) {
    static std::set<QString> noted;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        int over = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            text = label->text();
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                over = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height() - room.height();
            } else if (w->parentWidget()) {
                // An auto-size label runs to the window's edge or into the
                // next control on its row, a caption into its number.
                int end = w->parentWidget()->width();
                for (const QWidget* next : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    const QRect box = next->geometry();
                    if (next->isVisibleTo(window) && box.left() > w->x() && box.top() <= w->geometry().bottom() &&
                        box.bottom() >= w->y()) {
                        end = std::min(end, box.left());
                    }
                }
                over = w->geometry().right() + 1 - end;
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
            over = std::max(needed.width() - room.width(), needed.height() - room.height());
        }
        if (over > 0 && noted.insert(NameOf(w) + text).second) {
            std::cout << "note: " << NameOf(w).toStdString() << " \"" << text.toStdString() << "\" needs "
                      << over << " px more\n";
        }
    }
}

// The game's texts as the catalogue holds them, for the paths to cover.
std::vector<std::pair<QString, QString>> CatalogueTexts() {
    QFile file(QStringLiteral(BRAWLVEX_PSEUDO_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<std::pair<QString, QString>> texts;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source") texts.emplace_back(context, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// What every path saw, and what was wrong with it.
struct Findings {
    std::vector<QString> unmarked;
    std::vector<QString> shown;  // every text, for the cover

    void look(QWidget* window, const QString& path) {
        for (const Seen& s : TextsOf(window)) {
            shown.push_back(s.text);
            if (!Unmarked(s.text).isEmpty()) {
                unmarked.push_back(path + QStringLiteral(": ") + s.where + QStringLiteral(" shows \"") +
                                   s.text + QStringLiteral("\" outside the catalogue"));
            }
        }
        NoteWhatDoesNotFit(window);
    }
    void lookAtAll(const QString& path) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !qobject_cast<QMenu*>(w)) look(w, path);
        }
    }
};

// Looks at each box, Help and About as it opens, then closes it as a player does.
class ModalCloser {
public:
    ModalCloser(Findings& findings, const QString& path) : findings_(findings), path_(path) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            findings_.lookAtAll(path_);
            titles.push_back(modal->windowTitle());
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->accept();
            } else if (auto* back = modal->findChild<QPushButton*>(QStringLiteral("Command1"))) {
                back->click();
            }
        });
        poll_.start(5);
    }
    bool opened(const char* english) const {
        return std::any_of(titles.begin(), titles.end(),
                           [&](const QString& t) { return t.contains(QLatin1String(english)); });
    }
    std::vector<QString> titles;

private:
    Findings& findings_;
    QString path_;
    QTimer poll_;
};

// A game whose polls open real boxes, shown and active.
struct OpenWindow {
    OpenWindow() : window(kName.toStdString()) {
        window.show();
        EXPECT_TRUE(Activate(&window));
    }
    MainWindow window;
};

// One path: the game set up as the path needs, then the player's inputs.
struct Path {
    const char* name;
    std::function<void(Game&)> before;
    std::vector<const char*> inputs;  // buttons clicked and menu items chosen, in turn
    const char* box = nullptr;        // the English title of a box the path must open
};

void Play(const Path& path, MainWindow& window) {
    if (path.before) {
        path.before(window.game());
        window.render();
    }
    for (const char* input : path.inputs) {
        if (auto* button = window.findChild<QPushButton*>(QLatin1String(input))) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            Child<QAction>(window, input)->trigger();
        }
    }
}

// The enemy chosen, with less of its health left than a Superkick takes.
std::function<void(Game&)> Dying(Enemy enemy = Enemy::Lion) {
    return [=](Game& g) {
        SelectEnemy(g, enemy);
        g.display.eHealth = "1";
    };
}

// A dead enemy's body, inspected `inspections` times before, with the roll
// that comes out of Floor(54 * r + 1).
std::function<void(Game&)> Body(int roll, std::int16_t inspections = 0) {
    return [=](Game& g) {
        g.display.eHealth = "0";
        g.state.inspections = inspections;
        Script(g, {float((roll - 0.5) / 54.0)});
    };
}

const std::vector<Path>& Paths() {
    static const std::vector<Path> paths = {
        {"the main window as it opens", {}, {}},
        {"an attack", {}, {"Command3"}},
        {"a lost attack", [](Game& g) { g.display.yHealth = "1"; }, {"Command3"}},
        {"every enemy chosen", {}, {"mnuOrc", "mnuFireDevil", "mnuDragon", "mnuDemon", "mnuLion"}},
        {"a kill of the Lion", Dying(Enemy::Lion), {"supkick"}},
        {"a kill of the Orc", Dying(Enemy::Orc), {"supkick"}},
        {"a kill of the Fire Devil", Dying(Enemy::FireDevil), {"supkick"}},
        {"a kill of the Dragon", Dying(Enemy::Dragon), {"supkick"}},
        {"a kill of the Demon", Dying(Enemy::Demon), {"supkick"}},
        {"an attack on a dead enemy", Dying(), {"supkick", "Command3"}},
        {"a special move on a dead enemy", Dying(), {"supkick", "highpun"}},
        {"Superkick", {}, {"supkick"}},
        {"High Punch", {}, {"highpun"}},
        {"Sacrifice", {}, {"sac"}},
        {"a special move with none left", [](Game& g) { g.state.sacsLeft = 0; }, {"sac"}},
        {"a special move lost", [](Game& g) { g.display.yHealth = "10"; }, {"sac"}},
        {"Superkick pressed when dead", [](Game& g) { g.display.yHealth = "0"; }, {"supkick"}},
        {"a potion", {}, {"mnuPotion"}},
        {"no potion left", [](Game& g) { g.state.potions = 0; }, {"mnuPotion"}},
        {"a super potion", {}, {"mnuSPotion"}},
        {"no super potion left", [](Game& g) { g.state.superPotions = 0; }, {"mnuSPotion"}},
        {"a power-up", [](Game& g) { g.state.powerUps = 1; }, {"mnuPowerUp"}},
        {"no power-up left", {}, {"mnuPowerUp"}},
        {"a continue", {}, {"mnuContinue"}},
        {"no continue left", [](Game& g) { g.state.continues = 0; }, {"mnuContinue"}},
        {"harder enemies", {}, {"mnuharder"}},
        {"easier enemies", {}, {"mnuharder", "mnuEasier"}},
        {"easier enemies at the lowest difficulty", {}, {"mnuEasier"}},
        {"a living enemy's body", {}, {"mnuInspect"}},
        {"a body with a potion", Body(1), {"mnuInspect"}},
        {"a body with a super potion", Body(11), {"mnuInspect"}},
        {"a body with a power-up", Body(21), {"mnuInspect"}},
        {"a body with an armour upgrade", Body(40), {"mnuInspect"}},
        {"a body with a weapon upgrade", Body(51), {"mnuInspect"}},
        {"an empty body", Body(6), {"mnuInspect"}},
        {"a body searched before", Body(1, 1), {"mnuInspect"}},
        {"a kill that gains a level", [](Game& g) { Dying()(g); g.display.lblExp = "190"; }, {"supkick"},
         "Level Analyzer"},
        {"training, with its improvement",
         [](Game& g) {
             g.state.trainTicks = 147;
             g.state.trainTier = 1;
         },
         {"Command1"}, "Skill Improvement"},
        {"training twice", {}, {"Command1", "Command1"}},
        {"Restart", {}, {"mnuPlay"}},
        {"Help", {}, {"mnuHelp2"}, "Help"},
        {"About", {}, {"mnuAbout"}, "About"},
    };
    return paths;
}

// The texts a path showed, with its placeholders matched by anything.
bool Shown(const QString& source, const std::vector<QString>& shown) {
    // Menus show their access keys and boxes their line breaks as they please.
    const auto plain = [](QString text) { return text.remove(u'&').remove(u'\r').trimmed(); };
    QStringList parts = plain(source).split(QRegularExpression(QStringLiteral("%(n|\\d)")));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    const QRegularExpression expression(QStringLiteral("⟦") + parts.join(QStringLiteral(".*")),
                                        QRegularExpression::DotMatchesEverythingOption);
    return std::any_of(shown.begin(), shown.end(),
                       [&](const QString& s) { return expression.match(plain(s)).hasMatch(); });
}

TEST(PseudoLocale, EveryWindowAndRulePathShowsOnlyTheCataloguesTexts) {
    Findings findings;
    {
        const ModalCloser closer(findings, QStringLiteral("the start-up window"));
        auto* startup = new StartupWindow;
        startup->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(startup));
        findings.lookAtAll(QStringLiteral("the start-up window"));
        QTest::keyClicks(Child<QLineEdit>(*startup, "txtUser"), kName);
        Child<QPushButton>(*startup, "Command1")->click();
        MainWindow* main = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* m = qobject_cast<MainWindow*>(w); m && m->isVisible()) main = m;
            }
            return main != nullptr;
        }));
        findings.lookAtAll(QStringLiteral("the game entered"));
        delete main;
        FlushDeletes();
    }
    for (const Path& path : Paths()) {
        const QString name = QString::fromLatin1(path.name);
        const ModalCloser closer(findings, name);
        OpenWindow open;
        Play(path, open.window);
        if (path.box) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return closer.opened(path.box); })) << path.name << " opens no " << path.box;
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        findings.lookAtAll(name);
    }
    for (const QString& finding : findings.unmarked) ADD_FAILURE() << finding.toStdString();

    // Two captions of the main window as it is made, which loading it replaces
    // before it first shows (the name, the skill line): as the window renders them.
    const Display opening;
    for (const Text* caption : {&opening.lblname, &opening.lblskills}) {
        findings.shown.push_back(Render(*caption));
        EXPECT_EQ(Unmarked(Render(*caption)).toStdString(), "") << caption->source();
    }

    // The paths reach every text of the windows and rules; the command line's
    // and the no-display line's go to standard error.
    for (const auto& [context, source] : CatalogueTexts()) {
        if (context == u"CommandLine" || context == u"DisplayGuard") continue;
        EXPECT_TRUE(Shown(source, findings.shown)) << "no path shows " << context.toStdString() << " \""
                                                   << source.toStdString() << "\"";
    }
}

// The broken copy of the catalogue lacks "Attack!": the button's caption and
// its name on the accessibility bus are found, and nothing else.
TEST(PseudoLocale, ATextTheCatalogueLacksIsFound) {
    QTranslator broken;
    ASSERT_TRUE(broken.load(QStringLiteral(BRAWLVEX_BROKEN_PSEUDO_CATALOGUE)));
    QCoreApplication::removeTranslator(&PseudoCatalogue());
    QCoreApplication::installTranslator(&broken);
    Findings findings;
    {
        OpenWindow open;
        findings.look(&open.window, QStringLiteral("the broken copy"));
    }
    QCoreApplication::removeTranslator(&broken);
    QCoreApplication::installTranslator(&PseudoCatalogue());
    ASSERT_FALSE(findings.unmarked.empty());
    for (const QString& finding : findings.unmarked) {
        EXPECT_TRUE(finding.contains(QStringLiteral("Command3")) && finding.contains(QStringLiteral("\"Attack!\"")))
            << finding.toStdString();
    }
}

}  // namespace
}  // namespace brawlvex::testing

// Offscreen, in the pseudo-locale.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    QTranslator& pseudo = brawlvex::testing::PseudoCatalogue();
    if (!pseudo.load(QStringLiteral(BRAWLVEX_PSEUDO_CATALOGUE))) {
        std::cerr << "cannot load " << BRAWLVEX_PSEUDO_CATALOGUE << "\n";
        return 1;
    }
    QCoreApplication::installTranslator(&pseudo);
    return RUN_ALL_TESTS();
}
