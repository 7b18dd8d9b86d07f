// Japanese and Chinese drawn in one face of their own script, digits and
// punctuation included, as Debian's fonts-noto-cjk gives it, with the main
// window at its designed size; the other languages in the designed faces; and
// without a face for the script, the designed faces again.
#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <set>

#include "about_window.h"
#include "fonts.h"
#include "help_window.h"
#include "roster.h"
#include "startup_window.h"
#include "window_support.h"

namespace brawlvex::testing {
namespace {

// The faces that draw `text` in `font`, as Qt lays it out.
std::set<std::string> FacesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(QString(text).remove(u'&'), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName().toStdString());
    return faces;
}

// The game speaking `language` (English when empty), with its faces, while it lives.
class Speaking {
public:
    explicit Speaking(const QString& language) {
        if (!language.isEmpty()) {
            EXPECT_TRUE(catalogue_.load(QStringLiteral(":/i18n/brawlvex_") + language)) << language.toStdString();
            QCoreApplication::installTranslator(&catalogue_);
        }
        UseFacesFor(language);
    }
    ~Speaking() {
        UseFacesFor({});
        QCoreApplication::removeTranslator(&catalogue_);
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

private:
    QTranslator catalogue_;
};

// Every text of the controls and menus of the four windows, with the faces
// drawing it, in the language.
std::vector<std::pair<QString, std::set<std::string>>> FacesOfEveryText(const QString& language) {
    std::vector<std::pair<QString, std::set<std::string>>> seen;
    {
        const Speaking speaking(language);
        OpenGame game;
        // A log line with numbers in it.
        game.game().display.battle = KillMessage("Dragon", 1500);
        game.window.render();
        StartupWindow startup;
        HelpWindow help(&game.window);
        AboutWindow about(&game.window);
        for (const QWidget* window : {static_cast<QWidget*>(&game.window), static_cast<QWidget*>(&startup),
                                      static_cast<QWidget*>(&help), static_cast<QWidget*>(&about)}) {
            for (const QWidget* w : window->findChildren<QWidget*>()) {
                QString text;
                if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
                if (const auto* button = qobject_cast<const QPushButton*>(w)) text = button->text();
                if (!text.trimmed().isEmpty()) seen.emplace_back(text, FacesDrawing(text, w->font()));
            }
        }
        std::vector<const QWidget*> menus{game.window.menuBar()};
        for (const QMenu* menu : game.window.findChildren<QMenu*>()) menus.push_back(menu);
        for (const QWidget* menu : menus) {
            for (const QAction* action : menu->actions()) {
                if (!action->text().isEmpty()) seen.emplace_back(action->text(), FacesDrawing(action->text(), menu->font()));
            }
        }
        // A box's text is in the application's font.
        seen.emplace_back(QStringLiteral("box"), FacesDrawing(QCoreApplication::translate(
            "Rules", "You Have Reached Level %1!").arg(8), QApplication::font()));
    }
    return seen;
}

TEST(ScriptFaces, EachLanguageTakesTheFaceOfItsScript) {
    const struct {
        const char* language;
        const char* face;
    } cases[] = {
        {"ja", "Noto Sans CJK JP"},
        {"ja_JP", "Noto Sans CJK JP"},  // as its catalogue names it
        {"zh_CN", "Noto Sans CJK SC"},
        {"zh", "Noto Sans CJK SC"},
        {"zh_TW", "Noto Sans CJK TC"},
        {"de", ""},
        {"pl", ""},
        {"ru", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptFace(QString::fromLatin1(c.language)).toStdString(), c.face) << c.language;
    }
}

TEST(ScriptFaces, JapaneseAndChineseTextsAreDrawnInOneFaceDigitsIncluded) {
    for (const auto& [language, face] :
         {std::pair{"ja_JP", "Noto Sans CJK JP"}, std::pair{"zh_CN", "Noto Sans CJK SC"}}) {
        for (const auto& [text, faces] : FacesOfEveryText(QString::fromLatin1(language))) {
            EXPECT_EQ(faces, std::set<std::string>{face}) << language << ": \"" << text.toStdString() << "\"";
        }
    }
}

// The menu bar keeps its English height in a CJK face, so that the main
// window keeps its designed size, and the titles' glyphs still show whole: their
// ink, read off the bar as drawn, is clear of its edges and as tall as the glyphs.
TEST(ScriptFaces, TheMainWindowKeepsItsDesignedSizeWithTheMenuTitlesWhole) {
    for (const char* language : {"", "de", "ja", "zh_CN"}) {
        const Speaking speaking(QString::fromLatin1(language));
        OpenGame game;
        QMenuBar* bar = game.window.menuBar();
        EXPECT_EQ(game.window.size(), QSize(556, 467)) << language;
        EXPECT_EQ(bar->height(), 19) << language << ": the English bar's, in DejaVu Sans";
        const QImage drawn = bar->grab().toImage();
        for (QAction* title : bar->actions()) {
            const QRect place = bar->actionGeometry(title);
            int top = drawn.height(), bottom = -1;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (qGray(drawn.pixel(x, y)) >= 128) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            const QString text = QString(title->text()).remove(u'&');
            const int glyphs = QFontMetrics(bar->font()).tightBoundingRect(text).height();
            EXPECT_GT(top, 0) << language << ": \"" << text.toStdString() << "\" cut at the top";
            EXPECT_LT(bottom, drawn.height() - 1) << language << ": \"" << text.toStdString() << "\" cut at the bottom";
            // Antialiasing lightens a glyph's outermost rows.
            EXPECT_GE(bottom - top + 1, glyphs - 2) << language << ": \"" << text.toStdString() << "\"";
        }
    }
}

// English and the languages of Latin and Cyrillic script: the controls in the
// game's face, the menus and boxes in the desktop's.
TEST(ScriptFaces, OtherLanguagesKeepTheDesignedFaces) {
    for (const char* language : {"", "de", "pl", "ru"}) {
        for (const auto& [text, faces] : FacesOfEveryText(QString::fromLatin1(language))) {
            EXPECT_TRUE(faces == std::set<std::string>{"Liberation Sans Narrow"} ||
                        faces == std::set<std::string>{"DejaVu Sans"})
                << language << ": \"" << text.toStdString() << "\" in " << ::testing::PrintToString(faces);
        }
    }
}

// A system with the game's face alone, as fontconfig would see one without
// fonts-noto-cjk: Japanese has no face of its own, and the game keeps its face.
TEST(ScriptFaces, WithoutAFaceForTheScriptTheGameKeepsItsOwn) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kGameFace));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* files = FcFontList(nullptr, pattern, wanted);
    ASSERT_TRUE(files && files->nfont > 0);
    FcChar8* file = nullptr;
    ASSERT_EQ(FcPatternGetString(files->fonts[0], FC_FILE, 0, &file), FcResultMatch);
    const QByteArray folder =
        QFileInfo(QString::fromUtf8(reinterpret_cast<const char*>(file))).absolutePath().toUtf8();
    FcFontSetDestroy(files);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);

    FcConfig* bare = FcConfigCreate();
    const QByteArray config = "<fontconfig><dir>" + folder + "</dir></fontconfig>";
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(bare, reinterpret_cast<const FcChar8*>(config.constData()), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(bare));
    FcConfig* system = FcConfigReference(nullptr);
    ASSERT_TRUE(FcConfigSetCurrent(bare));
    EXPECT_EQ(ScriptFace(QStringLiteral("ja")).toStdString(), "");
    UseFacesFor(QStringLiteral("ja"));
    {
        StartupWindow startup;
        startup.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&startup));
        EXPECT_EQ(FacesDrawing(QStringLiteral("500"), Child<QLabel>(startup, "Label1")->font()),
                  std::set<std::string>{"Liberation Sans Narrow"});
    }
    UseFacesFor({});
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    FcConfigDestroy(bare);
}

}  // namespace
}  // namespace brawlvex::testing
