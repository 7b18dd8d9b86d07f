// Widget tests run on Qt's offscreen platform, with the application set up as
// the game sets it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brawlvex::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
