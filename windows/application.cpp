#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include "button_style.h"
#include "fonts.h"
#include "run_end.h"
#ifdef BRAWLVEX_GAMEPAD
#include "gamepad.h"
#include "pad_input.h"
#endif

namespace brawlvex {

namespace {

// The style's own light palette with every role of every group marked as set:
// Qt fills the roles an application palette leaves unset from the desktop's
// colour scheme (and refills them when the scheme changes), so a dark scheme
// would otherwise still turn the default black text white on the fixed grounds.
QPalette PinnedPalette(const QStyle& style) {
    QPalette palette = style.standardPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (colorRole == QPalette::NoRole) continue;
            palette.setBrush(group, colorRole, palette.brush(group, colorRole));
        }
    }
    return palette;
}

}  // namespace

void ConfigureApplication(QApplication& app) {
    InstallGameFace();
    auto* style = new ButtonStyle;
    QApplication::setStyle(style);  // the application takes it
    QApplication::setPalette(PinnedPalette(*style));
    QApplication::setWindowIcon(GameIcon());
    // Ties the windows to the launcher entry; on Wayland it is the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brawlvex.Brawlvex"));
    // The start-up window is discarded before the main window first shows, which
    // must not read as the last window closing.
    app.setQuitOnLastWindowClosed(false);
    RecordInputsForRunEnd(app);
}

void StartGamepads([[maybe_unused]] QApplication& app) {
#ifdef BRAWLVEX_GAMEPAD
    // Both live as long as the application, which ends SDL as it goes.
    auto* gamepad = new Gamepad(&app);
    new PadInput(*gamepad, &app);
#endif
}

QIcon GameIcon() {
    // Both sizes, whatever the screens: window managers also show the icon larger.
    QIcon icon(QStringLiteral(":/brawlvex.ico"));
    icon.addFile(QStringLiteral(":/brawlvex@2x.ico"));
    return icon;
}

}  // namespace brawlvex
