"""The real game in German and in Japanese, as a screen reader meets it over
AT-SPI: started under the locale such a desktop has (generated with
locale-gen), it names its windows, menus, battle log, message box and Help's
button in that language, reads its values with what they are, and no name or
description anywhere is one of the game's English texts. A private X server
and private buses, as in screen_reader_test.py."""

import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

from session import Game, Role, Session, descendants, find, find_all, press, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "languages")
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "translations")

# What each language shows: the translators' texts as the catalogues hold them.
LANGUAGES = {
    "de_DE.UTF-8": {
        "startup": "Infozentrale", "enter": "Auf ins Spiel!",
        "menus": ["Datei", "Gegenstände", "Gegner", "Hilfe"],
        "file": ["Weiterspielen", "Neustart", "Beenden"],
        "attack": "Angriff!",
        "log": r"Du verursachst \d+ Schaden!\r?\nDu verlierst -?\d+ Gesundheit\.",
        "easier": "Leichtere Gegner", "floor": "Tut mir leid, leichter werden die Gegner nicht!",
        "train": "Trainieren", "counter": "Zähler", "clicks": "Trainingsklicks {}",
        "enemy": "Gesundheit des Gegners 500",
        "box": ("Fertigkeit verbessert", "Deine Fertigkeit hat sich verbessert!"),
        "help": "Hilfe", "back": "Zurück!",
        "kept": {"Brawlvex", "Status"},
    },
    "ja_JP.UTF-8": {
        "startup": "インフォメーション", "enter": "ゲーム開始！",
        "menus": ["ファイル(F)", "アイテム(I)", "敵(N)", "ヘルプ(H)"],
        "file": ["コンティニュー(C)", "最初から(R)", "終了(X)"],
        "attack": "攻撃！",
        "log": r"敵に \d+ のダメージ！\r?\n体力が -?\d+ 減りました。",
        "easier": "敵を弱く(E)", "floor": "申し訳ありませんが、これ以上敵を弱くできません！",
        "train": "特訓！", "counter": "カウンター", "clicks": "特訓のクリック数 {}",
        "enemy": "敵の体力 500",
        "box": ("スキルアップ", "スキルが上がりました！"),
        "help": "ヘルプ", "back": "戻る",
        "kept": {"Brawlvex"},
    },
}

session = None


def english_texts(language, kept):
    """Patterns of the game's English texts, as a screen reader would read
    them: no access key, any number or name in a placeholder; all but the
    ones the language keeps as they are (a name such as Brawlvex). A
    catalogue that copies an English text is no excuse."""
    root = ET.parse(os.path.join(CATALOGUES, f"brawlvex_{language}.ts")).getroot()
    patterns = set()
    for message in root.iter("message"):
        plain = " ".join("".join(message.find("source").itertext()).replace("&", "").split())
        if plain in kept:
            continue
        words = ".*".join(re.escape(part) for part in re.split(r"%[n\d]", plain))
        # A word counts when it is all of a name; words also inside one.
        patterns.add(words if " " in plain else f"^{words}$")
    return [re.compile(p) for p in sorted(patterns)]


def english_shown(windows, patterns):
    """Every name or description under the windows that is English."""
    found = []
    for window in windows:
        for node in [window, *descendants(window)]:
            for text in (node.name, node.description):
                if text and any(p.search(" ".join(text.split())) for p in patterns):
                    found.append(text)
    return found


def setUpModule():
    global session
    session = Session(OUTPUT_DIR).__enter__()


def tearDownModule():
    if session:
        session.stop()


class InTheDesktopsLanguage(unittest.TestCase):
    def setUp(self):
        from gi.repository import Atspi

        Atspi.set_timeout(5000, 15000)

    def play(self, locale):
        texts = LANGUAGES[locale]
        english = english_texts(locale.split("_")[0], texts["kept"])
        game = Game(session, EXECUTABLE, log_name=locale, env={"LANG": locale})
        self.addCleanup(game.stop)
        game.application()

        startup = game.window(texts["startup"])
        self.assertEqual(english_shown(game.windows(), english), [])
        find(startup, role=Role.TEXT).queryEditableText().setTextContents("Aria")
        self.assertTrue(press(find(startup, role=Role.PUSH_BUTTON, name=texts["enter"])))
        main = game.window("Brawlvex")

        bar = find(main, role=Role.MENU_BAR)
        self.assertIsNotNone(bar, "no menu bar")
        menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        self.assertEqual(menus, texts["menus"])
        file_menu = bar.getChildAtIndex(0).getChildAtIndex(0)  # the bar's File, then its menu
        items = [file_menu.getChildAtIndex(i).name for i in range(file_menu.childCount)]
        self.assertEqual([item for item in items if item], texts["file"])

        self.assertIsNotNone(find(main, role=Role.LABEL, name=texts["enemy"]), "no enemy's health")
        log = find(main, role=Role.LABEL, name="Kampflog" if locale.startswith("de") else "戦闘ログ")
        self.assertIsNotNone(log, "no battle log in the language")
        self.assertTrue(press(find(main, role=Role.PUSH_BUTTON, name=texts["attack"])))
        self.assertTrue(wait_until(lambda: re.fullmatch(texts["log"], log.name)), repr(log.name))
        # At the lowest difficulty, Easier Enemies says so in the log.
        self.assertTrue(press(find(main, role=Role.MENU_ITEM, name=texts["easier"])))
        self.assertTrue(wait_until(lambda: log.name == texts["floor"]), repr(log.name))
        self.assertEqual(english_shown(game.windows(), english), [])

        # Fifty training clicks bring the first announced improvement's box.
        train = find(main, role=Role.PUSH_BUTTON, name=texts["train"])
        counter = find(main, role=Role.LABEL, name=texts["counter"])
        self.assertIsNotNone(counter, "no click count")
        for count in range(1, 51):
            self.assertTrue(press(train))
            # One click at a time, each once the game has counted the one before.
            self.assertTrue(wait_until(lambda: counter.name == texts["clicks"].format(count)),
                            repr(counter.name))
        title, text = texts["box"]
        box = game.window(title)
        self.assertIsNotNone(find(box, role=Role.LABEL, name=text), f"no \"{text}\" in the box")
        self.assertEqual(english_shown([box], english), [])
        self.assertTrue(press(find(box, role=Role.PUSH_BUTTON)))
        self.assertTrue(wait_until(lambda: [w.name for w in game.windows()] == ["Brawlvex"]))

        item = [node for node in find_all(main, role=Role.MENU_ITEM) if node.name.startswith(texts["help"])][-1]
        self.assertTrue(press(item))
        help_window = game.window(texts["help"])
        self.assertEqual(english_shown([help_window], english), [])
        self.assertTrue(press(find(help_window, role=Role.PUSH_BUTTON, name=texts["back"])))
        self.assertTrue(wait_until(lambda: [w.name for w in game.windows()] == ["Brawlvex"]))

    def test_german(self):
        self.play("de_DE.UTF-8")

    def test_japanese(self):
        self.play("ja_JP.UTF-8")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
