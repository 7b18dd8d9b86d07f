#!/usr/bin/env python3
"""Every translation speaks the glossary's words (translations/glossary.tsv).

A catalogue of the game (translations/brawlvex_*.ts) or of the launcher entry
and the metainfo (po/*.po) fails when a text whose English names a term does
not use the language's word for it, or when a text uses a word or a form of
address that the glossary avoids; a failure names the language, the text and
the term. Broken copies of the catalogues show that each check fails.

No existing tool checks this: lrelease and lupdate check only placeholders and
entries, Qt Linguist checks its phrase books' exact phrases (no inflection) in
its own window only, and gettext's msgfmt --check checks formats and headers.

  glossary_test.py --glossary FILE --ts-dir DIR --po-dir DIR
"""
import argparse
import pathlib
import re
import sys
import tempfile
import unittest

from catalogue_test import messages, text_of

ARGS = None


def read_glossary(path):
    """Rows of (term, kind, English pattern, {language: pattern})."""
    lines = [line for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines()
             if line and not line.startswith("#")]
    header = lines[0].split("\t")
    languages = header[3:]
    rows = []
    for line in lines[1:]:
        cells = line.split("\t")
        if len(cells) != len(header):
            raise ValueError(f"glossary row has {len(cells)} cells, not {len(header)}: {line}")
        term, kind, english = cells[:3]
        words = {language: cell for language, cell in zip(languages, cells[3:]) if cell != "-"}
        rows.append((term, kind, english, words))
    return languages, rows


def plain(text):
    """The text as it reads: no access key, no line break inside."""
    text = re.sub(r"\(&\w\)", "", text)
    return re.sub(r"&(?!&)", "", text).replace("\r", "").replace("\n", " ")


def ts_texts(path):
    """(English, translation) of each form of each entry; a kill message reads
    with its enemy's name, which its comment gives, in place of %1."""
    for context, message in messages(path):
        source = text_of(message.find("source"))
        comment = text_of(message.find("comment"))
        if context == "Rules" and comment:
            source = source.replace("%1", comment)
        translation = message.find("translation")
        forms = [text_of(f) for f in translation.iter("numerusform")] or [text_of(translation)]
        for form in forms:
            yield plain(source), plain(form)


def po_strings(lines, at):
    """The string that starts at line `at` with its continuation lines."""
    parts = [re.match(r'^\w+\s+"(.*)"$', lines[at]).group(1)]
    at += 1
    while at < len(lines) and lines[at].startswith('"'):
        parts.append(lines[at][1:-1])
        at += 1
    return "".join(parts).replace('\\"', '"').replace("\\n", "\n").replace("\\\\", "\\"), at


def po_texts(path):
    lines = pathlib.Path(path).read_text(encoding="utf-8").splitlines()
    at, msgid = 0, None
    while at < len(lines):
        if lines[at].startswith("msgid "):
            msgid, at = po_strings(lines, at)
        elif lines[at].startswith("msgstr ") and msgid:
            msgstr, at = po_strings(lines, at)
            yield plain(msgid), plain(msgstr)
        else:
            at += 1


def catalogues(ts_dir, po_dir):
    """(language, file name, its texts) of every catalogue."""
    for path in sorted(pathlib.Path(ts_dir).glob("brawlvex_*.ts")):
        yield path.stem[len("brawlvex_"):], path.name, list(ts_texts(path))
    for path in sorted(pathlib.Path(po_dir).glob("*.po")):
        yield path.stem, path.name, list(po_texts(path))


def check(glossary, ts_dir, po_dir):
    languages, rows = read_glossary(glossary)
    problems = []
    for language, name, texts in catalogues(ts_dir, po_dir):
        if language not in languages:
            problems.append(f"{language}: the glossary has no column for {name}")
            continue
        for english, translation in texts:
            for term, kind, pattern, words in rows:
                word = words.get(language)
                if not word:
                    continue
                if kind == "word" and re.search(pattern, english, re.I) and not re.search(word, translation, re.I):
                    problems.append(f"{language}: {name} \"{translation}\" uses another word for "
                                    f"\"{term}\" (the glossary's: {word})")
                elif kind == "avoid" and (found := re.search(word, translation, re.I)):
                    problems.append(f"{language}: {name} \"{translation}\" says \"{found.group(0)}\", which the "
                                    f"glossary avoids for \"{term}\"")
    return problems


class Catalogues(unittest.TestCase):
    def test_every_catalogue_speaks_the_glossarys_words(self):
        problems = check(ARGS.glossary, ARGS.ts_dir, ARGS.po_dir)
        self.assertEqual(problems, [], "\n" + "\n".join(problems))

    def test_every_terms_english_names_it_somewhere(self):
        # An English pattern that matches nothing would leave its term unchecked.
        english = {source for _, _, texts in catalogues(ARGS.ts_dir, ARGS.po_dir) for source, _ in texts}
        for term, kind, pattern, _ in read_glossary(ARGS.glossary)[1]:
            if kind == "word":
                self.assertTrue(any(re.search(pattern, text, re.I) for text in english), f"no text names \"{term}\"")

    def test_every_language_has_a_word_for_every_term_and_a_form_of_address(self):
        languages, rows = read_glossary(ARGS.glossary)
        for term, kind, _, words in rows:
            if kind in ("word", "is"):
                self.assertEqual(sorted(words), sorted(languages), f"\"{term}\" lacks a language")
        self.assertIn("address", [term for term, kind, _, _ in rows if kind == "is"])


def ts(language, source, translation, comment=""):
    comment = f"<comment>{comment}</comment>" if comment else ""
    return (f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">'
            f"<context><name>{'Rules' if comment else 'MainWindow'}</name><message><source>{source}</source>"
            f"{comment}<translation>{translation}</translation></message></context></TS>")


def po(msgid, msgstr):
    return f'msgid ""\nmsgstr ""\n"Language: x\\n"\n\nmsgid "{msgid}"\nmsgstr "{msgstr}"\n'


# Broken copies: one slip each, in the kind of file it slipped into, and what
# the failure must name.
BROKEN = [
    ("another word in the launcher entry", "de.po",
     po("Fight five enemies with attacks, special moves and potions",
        "Kämpfe gegen fünf Gegner mit Angriffen, Spezialattacken und Tränken"),
     ['de: de.po "Kämpfe gegen fünf Gegner mit Angriffen, Spezialattacken und Tränken" uses another '
      'word for "special move"', 'says "Spezialattacke", which the glossary avoids for "special move"']),
    ("an inflected enemy's name in its kill message", "brawlvex_pl.ts",
     ts("pl", "You killed a %1.", "Zabijasz przeciwnika.", comment="Lion"),
     ['pl: brawlvex_pl.ts "Zabijasz przeciwnika." uses another word for "lion"',
      'says "przeciwnik", which the glossary avoids for "enemy"']),
    ("the word through an access key", "brawlvex_it.ts",
     ts("it", "&amp;Inspect Dead Body", "&amp;Ispeziona il corpo"),
     ['it: brawlvex_it.ts "Ispeziona il corpo" uses another word for "body"',
      'uses another word for "inspection"']),
    ("a potion for a super potion", "brawlvex_zh_CN.ts",
     ts("zh_CN", "&amp;Super Potion", "药水(&amp;S)"),
     ['zh_CN: brawlvex_zh_CN.ts "药水" uses another word for "super potion"']),
    ("the other voice", "ru.po",
     po("Type a character name", "Введи имя персонажа, ты готов"),
     ['ru: ru.po "Введи имя персонажа, ты готов" says "ты", which the glossary avoids for "address"']),
    ("a gendered past", "brawlvex_pl.ts",
     ts("pl", "You killed a %1.", "Zabiłeś lwa.", comment="Lion"),
     ['says "Zabiłeś", which the glossary avoids for "address"']),
    ("a plain ending among polite ones", "brawlvex_ja.ts",
     ts("ja", "You lost %n health.", "体力が %n 減った。"),
     ['ja: brawlvex_ja.ts "体力が %n 減った。" says "た。", which the glossary avoids for "address"']),
    ("a tu beside vous", "brawlvex_fr.ts",
     ts("fr", "Click to train", "Clique pour t’entraîner"),
     ['says "t’", which the glossary avoids for "address"']),
]


class BrokenCopies(unittest.TestCase):
    def test_each_slip_fails_naming_the_language_the_text_and_the_term(self):
        for name, file_name, content, expected in BROKEN:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                (pathlib.Path(tmp) / file_name).write_text(content, encoding="utf-8")
                problems = "\n".join(check(ARGS.glossary, tmp, tmp))
                for part in expected:
                    self.assertIn(part, problems)

    def test_a_language_without_a_column_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            (pathlib.Path(tmp) / "nl.po").write_text(po("Fighting Game", "Vechtspel"), encoding="utf-8")
            self.assertEqual(check(ARGS.glossary, tmp, tmp), ["nl: the glossary has no column for nl.po"])

    def test_the_glossarys_own_words_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            (pathlib.Path(tmp) / "brawlvex_ru.ts").write_text(
                ts("ru", "You killed a %1.", "Вы убили льва.", comment="Lion"), encoding="utf-8")
            self.assertEqual(check(ARGS.glossary, tmp, tmp), [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--glossary", required=True, type=pathlib.Path)
    parser.add_argument("--ts-dir", required=True, type=pathlib.Path)
    parser.add_argument("--po-dir", required=True, type=pathlib.Path)
    ARGS = parser.parse_args()
    unittest.main(argv=sys.argv[:1], verbosity=2)
