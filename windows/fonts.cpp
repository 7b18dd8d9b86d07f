#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QtEndian>
#include <optional>
#include <utility>

namespace brawlvex {

namespace {

// The face of the script the game speaks in; empty for the designed faces.
QString& ChosenScriptFace() {
    static QString face;
    return face;
}

bool WrittenInHanOrKana(const QString& language) {
    switch (QLocale(language).script()) {
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::HanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString ScriptFace(const QString& language) {
    if (!WrittenInHanOrKana(language)) return {};
    // fontconfig's configuration ranks the faces per language (Noto Sans CJK
    // SC before JP for zh-cn); Qt's fallback for the Han characters of a Latin
    // face does not know the game's language, and drew Chinese in the Japanese
    // face. A catalogue names its language with the territory (ja_JP), which
    // fontconfig's tags (ja, zh-cn) have for Chinese alone.
    const QLocale locale(language);
    QString name = QLocale::languageToCode(locale.language());
    if (locale.language() == QLocale::Chinese) {
        name += u'-' + QLocale::territoryToCode(locale.territory()).toLower();
    }
    const QByteArray tag = name.toUtf8();
    const auto* lang = reinterpret_cast<const FcChar8*>(tag.constData());
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, lang);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* best = FcFontMatch(nullptr, pattern, &result);
    QString face;
    FcChar8* family = nullptr;
    FcLangSet* covered = nullptr;
    // The best match may be a Latin face when no installed face covers the
    // language: then there is no script face, and Qt's fallback draws what it can.
    if (best && FcPatternGetLangSet(best, FC_LANG, 0, &covered) == FcResultMatch &&
        FcLangSetHasLang(covered, lang) == FcLangEqual &&
        FcPatternGetString(best, FC_FAMILY, 0, &family) == FcResultMatch) {
        face = QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    if (best) FcPatternDestroy(best);
    FcPatternDestroy(pattern);
    return face;
}

void UseFacesFor(const QString& language) {
    const QString face = ScriptFace(language);
    // A language in the designed faces leaves the application's font to the
    // desktop, unless a script's face is to be undone.
    if (face.isEmpty() && ChosenScriptFace().isEmpty()) return;
    // The application's font as Qt set it from the desktop.
    static std::optional<QFont> desktopFont;
    if (!desktopFont) desktopFont = QApplication::font();
    ChosenScriptFace() = face;
    QFont font = *desktopFont;
    if (!face.isEmpty()) font.setFamilies({face});
    QApplication::setFont(font);
}

QFont GameFont(double points, bool bold, bool italic) {
    QFont font;
    // Set as families, not via a style hint, so no desktop's font settings apply.
    if (!ChosenScriptFace().isEmpty()) {
        font.setFamilies({ChosenScriptFace()});
    } else {
        font.setFamilies({QString::fromLatin1(kGameFace), QStringLiteral("Liberation Sans")});
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QByteArray WithDesignedLineMetrics(QByteArray font) {
    // The table directory: the number of tables at 4, then 16-byte records
    // (tag, checksum, offset, length) from 12.
    constexpr qsizetype kDirectory = 12, kRecord = 16, kFsSelection = 62;
    constexpr quint16 kUseTypoMetrics = 1 << 7;
    if (font.size() < kDirectory) return font;
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const qsizetype tables = qFromBigEndian<quint16>(bytes + 4);
    for (qsizetype i = 0; i < tables && kDirectory + (i + 1) * kRecord <= font.size(); ++i) {
        const uchar* record = bytes + kDirectory + i * kRecord;
        if (QByteArrayView(reinterpret_cast<const char*>(record), 4) != "OS/2") continue;
        const qsizetype at = qsizetype(qFromBigEndian<quint32>(record + 8)) + kFsSelection;
        if (at < 0 || at + 2 > font.size()) return font;
        const quint16 selection = qFromBigEndian<quint16>(bytes + at);
        if (selection & kUseTypoMetrics) {
            qToBigEndian<quint16>(quint16(selection & ~kUseTypoMetrics & 0xFFFF), font.data() + at);
        }
        return font;
    }
    return font;
}

// The game was laid out with Liberation Sans Narrow 1.07.4's line metrics
// (those of its hhea table: 12 px to a line at 8.25 pt). Release 1.07.6, which
// Debian 13 and later ship, sets its OS/2 table's USE_TYPO_METRICS flag, and
// FreeType and Qt then take the shorter typographic metrics (10 px), though
// every glyph is the same: labels shrink and text moves up. Qt has no way to
// choose a face's line metrics, nor to name a system font's file, so the game
// asks fontconfig for the files and registers a copy of each flagged one,
// with the flag cleared, for this run alone; an application font of the same
// family is what Qt then draws with. A face without the flag is left to Qt.
void InstallGameFace() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kGameFace));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
        QFile file(QString::fromUtf8(reinterpret_cast<const char*>(path)));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray original = file.readAll();
        const QByteArray designed = WithDesignedLineMetrics(original);
        if (designed != original) QFontDatabase::addApplicationFontFromData(designed);
    }
    if (faces) FcFontSetDestroy(faces);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
}

}  // namespace brawlvex
