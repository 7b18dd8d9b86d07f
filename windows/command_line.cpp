#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace brawlvex {

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options QGuiApplication, QApplication and the X11 platform plugin take
// from every Qt program's command line. Declared, so that the game still starts
// with them; hidden from --help, which names a few and sends the reader to the
// manual page. They cannot be left to QApplication to take first: making it
// needs a display, and --help and --version must answer without one.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},     {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"session", true},          {"reverse", false},
    {"style", true},      {"stylesheet", true},         {"widgetcount", false},
    {"display", true},    {"geometry", true},           {"title", true},
    {"icon", true},       {"name", true},               {"sync", false},
};

// An unknown option as the player typed it, dashes included; the parser
// keeps only its name.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        QString bare = argument;
        while (bare.startsWith(u'-')) bare.remove(0, 1);
        if (bare.section(u'=', 0, 0) == name) return argument.section(u'=', 0, 0);
    }
    return name;
}

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are words after a single dash; so -h is the long option h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Fight five enemies with a stick figure.\n"
        "Qt's own options, such as -platform NAME and -style NAME, work as in every Qt "
        "program; the manual page lists them."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the game's name and version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QStringLiteral("brawlvex");
    // One line, %1 the program and %2 what it names, replaced in one pass so
    // that a % in what the player typed stays as typed.
    const auto mistake = [&program](const char* line, const QString& named) {
        Print(stderr, QCoreApplication::translate("CommandLine", line).arg(program, named) + u'\n');
        return 2;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return mistake(QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option '%2'; see '%1 --help'"),
                           AsTyped(arguments, unknown.first()));
        }
        // A value missing after an option that needs one: Qt's own words.
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 See '%1 --help'."), parser.errorText());
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QStringLiteral(BRAWLVEX_NAME),
                                                    QStringLiteral(BRAWLVEX_VERSION)));
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        return mistake(QT_TRANSLATE_NOOP("CommandLine", "%1: unexpected argument '%2'; see '%1 --help'"),
                       positional.first());
    }
    return std::nullopt;
}

}  // namespace brawlvex
