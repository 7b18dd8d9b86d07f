// Writes the pseudo-locale's catalogue from one that lupdate made of the code:
// every message translated as its source in brackets, a third longer,
//   "&File"  ->  "⟦&File ~~⟧"
// so that a text on the screen without the brackets never went through the
// catalogue, and a control too small for a longer translation shows. The
// source's placeholders and access key stay as they are. Qt's tools make no
// such catalogue: lupdate leaves translations empty, and lrelease's
// -markuntranslated only prefixes the source, which neither shows where a
// text ends nor lengthens it.
//
//   pseudo_catalogue IN.ts OUT.ts [--drop CONTEXT|SOURCE]...
//
// --drop leaves a message untranslated: the broken copy that shows the
// pseudo-locale test failing.
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString Pseudo(const QString& source) {
    // The filler is in blank-separated runs, so that a long text still breaks.
    const qsizetype length = (source.size() + 2) / 3;
    QString filler;
    for (qsizetype i = 0; i < length; ++i) filler += i % 5 == 4 ? u' ' : u'~';
    return QStringLiteral("⟦") + source + u' ' + filler.trimmed() + QStringLiteral("⟧");
}

// A text as lupdate writes it, a carriage return as <byte value="xd"/>, which
// XML would otherwise read back as a plain line break.
void WriteText(QXmlStreamWriter& out, const QString& text) {
    const QStringList lines = text.split(u'\r');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out.writeEmptyElement(QStringLiteral("byte"));
            out.writeAttribute(QStringLiteral("value"), QStringLiteral("xd"));
        }
        out.writeCharacters(lines.at(i));
    }
}

// The text of the element the reader stands on, with lupdate's <byte value="xd"/>
// for a carriage return.
QString ReadText(QXmlStreamReader& in, QXmlStreamWriter& out) {
    QString text;
    while (!in.atEnd()) {
        in.readNext();
        out.writeCurrentToken(in);
        if (in.isCharacters()) text += in.text();
        if (in.isStartElement() && in.name() == u"byte") {
            text += QChar(in.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        }
        if (in.isEndElement() && in.name() == u"source") break;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QSet<QString> dropped;
    for (qsizetype i = args.indexOf(QStringLiteral("--drop")); i >= 0 && i + 1 < args.size();
         i = args.indexOf(QStringLiteral("--drop"))) {
        dropped.insert(args.at(i + 1));
        args.remove(i, 2);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pseudo_catalogue IN.ts OUT.ts [--drop CONTEXT|SOURCE]...\n");
        return 2;
    }
    QFile input(args.at(0)), output(args.at(1));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_catalogue: cannot open %s or %s\n", qPrintable(args.at(0)),
                     qPrintable(args.at(1)));
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    QString context, source;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == u"translation") {
            // lupdate wrote it empty and unfinished, with a form per plural
            // form of the language named in the catalogue.
            int forms = 0;
            while (in.readNextStartElement()) {
                ++forms;
                in.skipCurrentElement();
            }
            out.writeStartElement(QStringLiteral("translation"));
            const bool drop = dropped.contains(context + u'|' + source);
            if (drop) out.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            if (forms == 0 && !drop) WriteText(out, Pseudo(source));
            for (int i = 0; i < forms; ++i) {
                out.writeStartElement(QStringLiteral("numerusform"));
                if (!drop) WriteText(out, Pseudo(source));
                out.writeEndElement();
            }
            out.writeEndElement();
            continue;
        }
        out.writeCurrentToken(in);
        if (in.isStartElement() && in.name() == u"name") {
            context = in.readElementText();
            out.writeCharacters(context);
            out.writeEndElement();
        } else if (in.isStartElement() && in.name() == u"source") {
            source = ReadText(in, out);
        }
    }
    if (in.hasError()) {
        std::fprintf(stderr, "pseudo_catalogue: %s: %s\n", qPrintable(args.at(0)), qPrintable(in.errorString()));
        return 1;
    }
    return 0;
}
