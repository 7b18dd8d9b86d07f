// Which language the game installs, from the environment it is started in:
// CTest runs this program under several desktops' settings, each with the
// language the game must then speak (BRAWLVEX_EXPECTED_LANGUAGE, empty for
// English).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "translations.h"

namespace brawlvex::testing {
namespace {

QString Expected() { return qEnvironmentVariable("BRAWLVEX_EXPECTED_LANGUAGE"); }

TEST(LanguageChoice, FollowsTheDesktopAndFallsBackToEnglish) {
    QCoreApplication* app = QCoreApplication::instance();
    const QString installed = InstallTranslations(*app);
    EXPECT_EQ(installed.section(u'_', 0, 0).toStdString(), Expected().section(u'_', 0, 0).toStdString())
        << "LANGUAGE=" << qgetenv("LANGUAGE").constData() << " LANG=" << qgetenv("LANG").constData();
    if (!Expected().isEmpty()) {
        EXPECT_TRUE(installed.startsWith(Expected())) << installed.toStdString();
    }

    // The game's own text, and Qt's (the name box's right-click menu), both in
    // that language or both in English.
    const QString attack = QCoreApplication::translate("MainWindow", "Attack!");
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    if (Expected().isEmpty()) {
        EXPECT_EQ(attack.toStdString(), "Attack!");
        EXPECT_EQ(undo.toStdString(), "&Undo");
    } else {
        EXPECT_NE(attack.toStdString(), "Attack!");
        EXPECT_NE(undo.toStdString(), "&Undo") << "Qt's own texts stay English";
    }
}

}  // namespace
}  // namespace brawlvex::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);  // as a command line would, before any window
    return RUN_ALL_TESTS();
}
