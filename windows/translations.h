#pragma once

#include <QString>

class QCoreApplication;
class QLocale;
class QTranslator;

namespace brawlvex {

class Text;

// Installs on the running application the game's catalogue for the desktop's
// language (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, in the C library's order) and, for the same language, Qt's own
// (qtbase_*.qm from Qt's translations folder). Where the game has no catalogue
// for any of the desktop's languages, neither is installed and everything stays
// in English. Returns the language installed, empty for English. Works on a
// plain QCoreApplication too.
QString InstallTranslations(QCoreApplication& app);

// Loads the game's catalogue for the languages of `locale` into `translator`,
// without an application (the no-display line is written before there is one).
bool LoadGameCatalogue(QTranslator& translator, const QLocale& locale);

// The text in the player's language: the catalogue's translation with the
// count and arguments in place; a verbatim text as it is.
QString Render(const Text& text);

}  // namespace brawlvex
