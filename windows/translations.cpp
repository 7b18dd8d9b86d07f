#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "text.h"

namespace brawlvex {

bool LoadGameCatalogue(QTranslator& translator, const QLocale& locale) {
    // The desktop's languages in its order of preference. English, the game's
    // own, ends the search: QTranslator::load would pass over it, having no
    // catalogue for it, and take the next language instead.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English) return false;
        // Embedded under :/i18n by the build; the full name before the bare
        // language (pt_BR, then pt).
        if (translator.load(language, QStringLiteral("brawlvex"), QStringLiteral("_"),
                            QStringLiteral(":/i18n"))) {
            return true;
        }
    }
    return false;
}

QString InstallTranslations(QCoreApplication& app) {
    auto* game = new QTranslator(&app);
    if (!LoadGameCatalogue(*game, QLocale::system())) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    const QString language = game->language();
    // Qt's texts in the game's language, not in whichever of the desktop's
    // languages Qt happens to have: both speak one language or neither does.
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}

QString Render(const Text& text) {
    if (!text.translated()) return QString::fromStdString(text.source());
    // QCoreApplication::translate picks the plural form and writes "%n" for a
    // count of 0 or more only; a negative count takes the first form and is
    // written here.
    const bool negative = text.counted() && text.count() < 0;
    const int n = text.counted() && !negative ? text.count() : -1;
    QString shown = QCoreApplication::translate(text.context(), text.source(), text.comment(), n);
    if (negative) shown.replace(QLatin1String("%n"), QString::number(text.count()));
    // A translation may write an argument out instead (an enemy's name,
    // inflected as its sentence needs), so only the placeholders it kept are filled.
    for (std::size_t i = 0; i < text.args().size(); ++i) {
        const QString placeholder = QLatin1Char('%') + QString::number(i + 1);
        if (shown.contains(placeholder)) shown.replace(placeholder, Render(text.args()[i]));
    }
    return shown;
}

}  // namespace brawlvex
