#!/usr/bin/env python3
"""The game's catalogues: complete, and up to date with the code.

complete: every text of every catalogue is translated (no unfinished, vanished
or obsolete entry, no empty form), with the language's number of plural forms,
the placeholders and the access key of its source, and none of the designed
English misspellings.
current: lupdate, run on the code into a copy of the catalogues with the
build's options, changes none of them; a failure names the texts concerned.
"""
import argparse
import filecmp
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms per language, as Qt Linguist counts them (Polish and Russian: one,
# few, many; Japanese and Chinese: one form).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "it": 2, "pl": 3, "ru": 3, "ja": 1, "zh_CN": 1}
MISSPELLINGS = ("automaticaly", "upgrade's", "a Armor")
PLACEHOLDER = re.compile(r"%(?:n|\d)")


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> as a carriage return."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value")[1:], 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def check_complete(ts_dir):
    problems = []
    for path in sorted(ts_dir.glob("brawlvex_*.ts")):
        language = path.stem[len("brawlvex_"):]
        declared = ET.parse(path).getroot().get("language")
        if declared != language and not declared.startswith(language + "_"):
            problems.append(f"{language}: the catalogue says its language is {declared}")
        for context, message in messages(path):
            source = text_of(message.find("source"))
            where = f"{language}: {context} \"{source}\""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(f) for f in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    problems.append(f"{where} has {len(forms)} plural forms, not {PLURAL_FORMS[language]}")
            else:
                forms = [text_of(translation)]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where} is not translated")
                    continue
                wanted = PLACEHOLDER.findall(source)
                if message.find("comment") is not None and context == "Rules":
                    # An entry of its own per enemy: the name may be written
                    # out, inflected as the sentence needs it, instead of %1.
                    wanted = [p for p in wanted if p != "%1" or "%1" in form]
                if sorted(PLACEHOLDER.findall(form)) != sorted(wanted):
                    problems.append(f"{where}: \"{form}\" does not keep the placeholders "
                                    f"{sorted(set(wanted))}")
                if ("&" in source) != ("&" in form.replace("&&", "")):
                    problems.append(f"{where}: \"{form}\" must have an access key exactly when the source has one")
                for word in MISSPELLINGS:
                    if word in form:
                        problems.append(f"{where}: \"{form}\" copies the English misspelling \"{word}\"")
    return problems


def entries(path):
    return {(context, text_of(m.find("source")), text_of(m.find("comment"))) for context, m in messages(path)}


def check_current(ts_dir, lupdate, sources, options):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for path in sorted(ts_dir.glob("brawlvex_*.ts")):
            copy = pathlib.Path(tmp) / path.name
            shutil.copyfile(path, copy)
            copies.append((path, copy))
        result = subprocess.run([lupdate, *options, *sources, "-ts", *[str(c) for _, c in copies]],
                                capture_output=True, text=True)
        if result.returncode != 0:
            return [f"lupdate failed: {result.stderr}"]
        for path, copy in copies:
            if filecmp.cmp(path, copy, shallow=False):
                continue
            language = path.stem[len("brawlvex_"):]
            before, after = entries(path), entries(copy)
            for context, source, _ in sorted(after - before):
                problems.append(f"{language}: the code says {context} \"{source}\", which the catalogue lacks")
            for context, source, _ in sorted(before - after):
                problems.append(f"{language}: the catalogue holds {context} \"{source}\", which the code no longer says")
            if before == after:
                problems.append(f"{language}: lupdate rewrites the catalogue; refresh it with update_translations")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["complete", "current"])
    parser.add_argument("--ts-dir", required=True, type=pathlib.Path)
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", type=pathlib.Path, help="a file naming lupdate's sources, one a line")
    parser.add_argument("--options", default="", help="lupdate's options, separated by ','")
    args = parser.parse_args()
    if args.check == "complete":
        problems = check_complete(args.ts_dir)
    else:
        sources = args.sources.read_text().split()
        problems = check_current(args.ts_dir, args.lupdate, sources, [o for o in args.options.split(",") if o])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
