#include "display_guard.h"

#include <QLocale>
#include <QTranslator>

#include "translations.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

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
};

Held& HeldBack() {
    static Held held;
    return held;
}

// The platform whose plugin Qt found but which then found no display, from the
// plugin loader's note before its fatal message. Qt tells this failure apart
// from a missing plugin nowhere else: no API reports it and the application
// cannot be made without aborting.
QString PlatformWithoutDisplay(const std::vector<HeldMessage>& messages) {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m) {
        const bool foundButFailed = m->category == "qt.qpa.plugin" &&
                                    m->text.contains(QStringLiteral("even though it was found"));
        if (!foundButFailed) continue;
        const qsizetype open = m->text.indexOf(u'"');
        const qsizetype close = m->text.indexOf(u'"', open + 1);
        if (open >= 0 && close > open) return m->text.mid(open + 1, close - open - 1);
    }
    return {};
}

// What is missing and how to get it, for the platform that found no display,
// in the player's language. There is no application yet to install the
// catalogue on, so it is read here, for this one line.
QString NoDisplayLine(const QString& platform) {
    QTranslator catalogue;
    LoadGameCatalogue(catalogue, QLocale::system());
    const auto say = [&catalogue](const char* source) {
        const QString translated = catalogue.translate("DisplayGuard", source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    const auto at = [&say](const char* variable, const char* unset, const char* silent) {
        const QString value = qEnvironmentVariable(variable);
        return value.isEmpty() ? say(unset) : say(silent).arg(value);
    };
    QString missing;
    QString fix;
    if (platform == QLatin1String("xcb")) {
        missing = at("DISPLAY", QT_TRANSLATE_NOOP("DisplayGuard", "DISPLAY is not set"),
                     QT_TRANSLATE_NOOP("DisplayGuard", "no X server answers at DISPLAY=%1"));
        fix = say(QT_TRANSLATE_NOOP("DisplayGuard", "start the game from a desktop session, or set "
                                                   "DISPLAY to a running X server"));
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        missing = at("WAYLAND_DISPLAY",
                     QT_TRANSLATE_NOOP("DisplayGuard", "WAYLAND_DISPLAY is not set"),
                     QT_TRANSLATE_NOOP("DisplayGuard",
                                       "no Wayland compositor answers at WAYLAND_DISPLAY=%1"));
        fix = say(QT_TRANSLATE_NOOP("DisplayGuard",
                                   "start the game from a desktop session, or set WAYLAND_DISPLAY "
                                   "to a running Wayland compositor's socket"));
    } else {
        missing = say(QT_TRANSLATE_NOOP("DisplayGuard", "Qt's \"%1\" platform found no display"))
                      .arg(platform);
        fix = say(QT_TRANSLATE_NOOP("DisplayGuard", "start the game from a desktop session"));
    }
    return say(QT_TRANSLATE_NOOP("DisplayGuard", "brawlvex: cannot open a window: %1; %2"))
               .arg(missing, fix) +
           QLatin1Char('\n');
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Held& held = HeldBack();
    const std::lock_guard lock(held.mutex);
    const auto copy = [](const char* s) { return s ? std::string(s) : std::string(); };
    held.messages.push_back(
        {type, copy(context.file), context.line, copy(context.function), copy(context.category), text});
    if (type != QtFatalMsg) return;

    const QString platform = PlatformWithoutDisplay(held.messages);
    if (!platform.isEmpty()) {
        std::fputs(NoDisplayLine(platform).toLocal8Bit().constData(), stderr);
        // Qt aborts once this handler returns; its application is half made and
        // nothing of the game has started, so the run ends here, at once.
        std::_Exit(1);
    }
    // Any other failure is Qt's to tell, in its own words; Qt then aborts.
    for (const HeldMessage& m : held.messages) {
        if (held.previous) {
            held.previous(m.type, m.context(), m.text);
        } else {
            const QString line = qFormatLogMessage(m.type, m.context(), m.text) + u'\n';
            std::fputs(line.toLocal8Bit().constData(), stderr);
        }
    }
}

}  // namespace

DisplayGuard::DisplayGuard() { HeldBack().previous = qInstallMessageHandler(HoldMessage); }

DisplayGuard::~DisplayGuard() {
    Held& held = HeldBack();
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held.mutex);
        qInstallMessageHandler(held.previous);
        messages.swap(held.messages);
    }
    for (const HeldMessage& m : messages) qt_message_output(m.type, m.context(), m.text);
}

}  // namespace brawlvex
