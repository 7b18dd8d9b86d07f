#include "display_guard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPluginLoader>
#include <QTranslator>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "translations.h"

namespace brawlvex {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;

    QMessageLogContext context() const {
        const auto orNull = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
        return {orNull(file), line, orNull(function), orNull(category)};
    }
};

struct Held {
    std::mutex mutex;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    QString requested;  // the platform asked for, as Qt reads it
};

Held& HeldBack() {
    static Held held;
    return held;
}

// The quoted name in a message of Qt's plugin loader that starts with `start`.
QString PluginNamed(const HeldMessage& m, QLatin1StringView start) {
    if (m.category != "qt.qpa.plugin" || !m.text.startsWith(start)) return {};
    const qsizetype open = m.text.indexOf(u'"');
    const qsizetype close = m.text.indexOf(u'"', open + 1);
    return open >= 0 && close > open ? m.text.mid(open + 1, close - open - 1) : QString();
}
constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin");
constexpr QLatin1StringView kFoundButFailed("Could not load the Qt platform plugin");

// What Qt tried, from its messages: the platforms it has no plugin for, and
// the one whose plugin it found but which then failed to start.
struct Attempts {
    QStringList notInstalled;
    QString failed;
};

Attempts Tried(const std::vector<HeldMessage>& messages) {
    Attempts attempts;
    for (const HeldMessage& m : messages) {
        if (QString name = PluginNamed(m, kNotFound); !name.isEmpty()) attempts.notInstalled << name;
        if (QString name = PluginNamed(m, kFoundButFailed); !name.isEmpty()) attempts.failed = name;
    }
    return attempts;
}

// The platforms whose plugins Qt can load, by the keys they declare, read
// without loading them; Qt's own list is private API.
QStringList InstalledPlatforms() {
    QStringList keys;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QLatin1String("/platforms"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(folder.filePath(file)).metaData();
            for (const auto key : meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray()) {
                keys << key.toString();
            }
        }
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

bool IsWayland(const QString& platform) { return platform.startsWith(QLatin1String("wayland")); }

// Whether a Wayland compositor takes connections at WAYLAND_DISPLAY, as
// libwayland-client would connect; Qt Core has no local socket of its own.
bool WaylandCompositorAnswers() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) return false;
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

// A line of the start's account in the player's language. There is no
// application to install the catalogue on yet (or, once there is, the display
// is missing), so it is read here, once, for these lines alone.
QString Say(const char* source) {
    static const auto* catalogue = [] {
        auto* translator = new QTranslator;
        if (!LoadGameCatalogue(*translator, QLocale::system())) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    const QString translated = catalogue ? catalogue->translate("DisplayGuard", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// What is missing and how to get it, when the platform found no display.
QString NoDisplay(const QString& platform) {
    const auto at = [](const char* variable, const char* unset, const char* silent) {
        const QString value = qEnvironmentVariable(variable);
        return value.isEmpty() ? Say(unset) : Say(silent).arg(value);
    };
    if (IsWayland(platform)) {
        return Say(QT_TRANSLATE_NOOP("DisplayGuard",
                                     "%1; start the game from a desktop session, or set "
                                     "WAYLAND_DISPLAY to a running Wayland compositor's socket"))
            .arg(at("WAYLAND_DISPLAY", QT_TRANSLATE_NOOP("DisplayGuard", "WAYLAND_DISPLAY is not set"),
                    QT_TRANSLATE_NOOP("DisplayGuard",
                                      "no Wayland compositor answers at WAYLAND_DISPLAY=%1")));
    }
    return Say(QT_TRANSLATE_NOOP("DisplayGuard", "%1; start the game from a desktop session, or "
                                                 "set DISPLAY to a running X server"))
        .arg(at("DISPLAY", QT_TRANSLATE_NOOP("DisplayGuard", "DISPLAY is not set"),
                QT_TRANSLATE_NOOP("DisplayGuard", "no X server answers at DISPLAY=%1")));
}

QString WaylandPluginMissing(const QString& platform) {
    return Say(QT_TRANSLATE_NOOP("DisplayGuard",
                                 "Qt's Wayland platform plugin \"%1\" is not installed; install it "
                                 "(on Debian, the package qt6-wayland), or start the game under X11"))
        .arg(platform);
}

// `account` names the platform as %1 and the installed ones as %2.
QString PlatformFailed(const QString& platform, const char* account) {
    return Say(account).arg(platform, InstalledPlatforms().join(QLatin1String(", ")));
}

const char* const kFailedToStart = QT_TRANSLATE_NOOP(
    "DisplayGuard", "Qt's \"%1\" platform failed to start; the installed ones are: %2");

// The account of a failed start, from what Qt said before its fatal message.
QString Account(const std::vector<HeldMessage>& messages, const QString& requested) {
    const Attempts tried = Tried(messages);
    const bool waylandInstalled = [] {
        for (const QString& key : InstalledPlatforms()) {
            if (IsWayland(key)) return true;
        }
        return false;
    }();
    if (!waylandInstalled) {
        for (const QString& name : tried.notInstalled) {
            if (IsWayland(name)) return WaylandPluginMissing(name);
        }
        // Qt fell back on X, which is not there either, beside a compositor.
        if (tried.failed == QLatin1String("xcb") && WaylandCompositorAnswers()) {
            return WaylandPluginMissing(QStringLiteral("wayland"));
        }
    }
    if (tried.failed == QLatin1String("xcb") || IsWayland(tried.failed)) return NoDisplay(tried.failed);
    if (!tried.failed.isEmpty()) return PlatformFailed(tried.failed, kFailedToStart);
    if (!tried.notInstalled.isEmpty()) {
        return PlatformFailed(tried.notInstalled.last(),
                              QT_TRANSLATE_NOOP("DisplayGuard", "Qt's \"%1\" platform is not "
                                                                "installed; the installed ones are: %2"));
    }
    // The platform's plugin ended the run itself; its message names the cause.
    const QString cause = messages.empty() ? QString() : messages.back().text.section(u'\n', 0, 0).trimmed();
    if (cause.isEmpty()) return PlatformFailed(requested, kFailedToStart);
    return Say(QT_TRANSLATE_NOOP("DisplayGuard", "Qt's \"%1\" platform failed to start (%2); the "
                                                 "installed ones are: %3"))
        .arg(requested, cause, InstalledPlatforms().join(QLatin1String(", ")));
}

[[noreturn]] void EndWith(const QString& account) {
    const QString line =
        Say(QT_TRANSLATE_NOOP("DisplayGuard", "brawlvex: cannot open a window: %1")).arg(account) +
        QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    // Qt would abort once its fatal message returns; nothing of the game has
    // started, so the run ends here, at once, without a core file.
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& held = HeldBack();
    const std::lock_guard lock(held.mutex);
    const auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    held.messages.push_back(
        {type, copy(context.file), context.line, copy(context.function), copy(context.category), text});
    if (type == QtFatalMsg) EndWith(Account(held.messages, held.requested));
}

// The platform Qt starts: its -platform option, else QT_QPA_PLATFORM, else
// its default on this system.
QString RequestedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    const QString variable = qEnvironmentVariable("QT_QPA_PLATFORM");
    return variable.isEmpty() ? QStringLiteral("xcb") : variable;
}

}  // namespace

DisplayGuard::DisplayGuard(int argc, char** argv) {
    Held& held = HeldBack();
    held.requested = RequestedPlatform(argc, argv);
    held.previous = qInstallMessageHandler(HoldMessage);
}

void DisplayGuard::requireScreen(const QGuiApplication& app) {
    if (app.screens().isEmpty()) {
        EndWith(PlatformFailed(QGuiApplication::platformName(),
                               QT_TRANSLATE_NOOP("DisplayGuard", "Qt's \"%1\" platform found no "
                                                                 "screen; the installed ones are: %2")));
    }
}

DisplayGuard::~DisplayGuard() {
    Held& held = HeldBack();
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held.mutex);
        qInstallMessageHandler(held.previous);
        messages.swap(held.messages);
    }
    for (const HeldMessage& m : messages) {
        // A platform came up; that Qt had no plugin for one it tried first
        // (Wayland, on a desktop with XWayland) is no news to the player.
        if (!PluginNamed(m, kNotFound).isEmpty()) continue;
        qt_message_output(m.type, m.context(), m.text);
    }
}

}  // namespace brawlvex
