"""A blind player plays the whole game by keys and hears it through Orca, the
screen reader, in English or in German: types a name and enters the game,
attacks, drinks a potion, reviews the window with Orca's flat review, trains
until the Skill Improvement box, reads Help, kills the Lion and loses to the
Demon. Each step waits for what Orca says of it: the button that takes the
focus with its role, the window's lines, the box, Help's text, and each
move's outcome. A private X server with openbox, private buses and a
private Orca (orca_reader.py).

One language a process: python3 orca_test.py PlayedWithOrca.test_german
"""

import contextlib
import os
import re
import sys
import unittest

from orca_reader import Orca, said
from session import Game, Role, Screen, Session, find, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "orca")
# How long Orca may take to say one thing on a busy machine.
HEARING_SECONDS = 30
# Far more than killing the Lion after the training takes, or losing to the Demon.
MOST_ATTACKS = 80
# Far more lines than flat review finds in the main window.
MOST_LINES = 60

# What the player hears, in the catalogues' words ("{}" a number), and the
# menus' access keys in that language.
LANGUAGES = {
    "English": {
        "language": "en", "locale": "C.UTF-8",
        "startup": "Information Center", "name box": "Enter Your Character's Name",
        "enter": "On To The Game!",
        "train": "Click to Train", "small train": "Click to train", "attack": "Attack!",
        "log": "Battle Log", "counter": "Counter",
        "damage": "You did {} Damage!", "hurt": "You lost {} health.",
        "your health": "Your health {}", "enemy's health": "Enemy's health {}",
        # The captions the window shows; the player's health has none.
        "captions": {"enemy's health": "Enemies Health", "potions": "Potions:"},
        "items": ("i", "Potion"), "potion": "p", "healed": "You gained 100 life!",
        "potions": "Potions {}", "clicks": "Training clicks {}",
        "box": ("Skill Improvement", "Your Skill has improved!"),
        "help": ("h", "Help"), "help item": "h", "back": "Back!",
        "help text": "Attacking: To Attack you can either use your special moves or your Attack "
                     "command.",
        "file": ("f", "Continue"), "continue": "c",
        "enemy": ("n", "Select Enemy"), "select": "s",
        "enemies": ["Lion", "Orc", "Fire Devil", "Dragon", "Demon"],
        "killed": "You killed a Lion. You get 75 Experience!", "experience": "Experience {}",
        "lost": "You lose, please play again.",
    },
    "German": {
        "language": "de", "locale": "de_DE.UTF-8",
        "startup": "Infozentrale", "name box": "Name deiner Spielfigur", "enter": "Auf ins Spiel!",
        "train": "Trainieren", "small train": "Klick zum Trainieren", "attack": "Angriff!",
        "log": "Kampflog", "counter": "Zähler",
        "damage": "Du verursachst {} Schaden!", "hurt": "Du verlierst {} Gesundheit.",
        "your health": "Deine Gesundheit {}", "enemy's health": "Gesundheit des Gegners {}",
        "captions": {"enemy's health": "Gegner-Gesundheit", "potions": "Tränke:"},
        "items": ("g", "Trank"), "potion": "t", "healed": "Du erhältst 100 Gesundheit!",
        "potions": "Tränke {}", "clicks": "Trainingsklicks {}",
        "box": ("Fertigkeit verbessert", "Deine Fertigkeit hat sich verbessert!"),
        "help": ("h", "Hilfe"), "help item": "h", "back": "Zurück!",
        "help text": "Angreifen: Du greifst mit Spezialangriffen oder mit dem Befehl Angriff an.",
        "file": ("d", "Weiterspielen"), "continue": "w",
        "enemy": ("n", "Gegner wählen"), "select": "w",
        "enemies": ["Löwe", "Ork", "Feuerteufel", "Drache", "Dämon"],
        "killed": "Du hast einen Löwen getötet. Du bekommst 75 Erfahrung!",
        "experience": "Erfahrung {}",
        "lost": "Du hast verloren, spiel noch einmal.",
    },
}

session = None


def setUpModule():
    global session
    session = Session(OUTPUT_DIR, window_manager=True).__enter__()


def tearDownModule():
    if session:
        session.stop()


class PlayedWithOrca(unittest.TestCase):
    def test_english(self):
        self.play("English")

    def test_german(self):
        self.play("German")

    def play(self, language):
        self.texts = texts = LANGUAGES[language]
        self.orca = Orca(session, texts["language"], texts["locale"], log_name=language).__enter__()
        self.addCleanup(self.orca.stop)
        self.game = Game(session, EXECUTABLE, log_name=language,
                         env={"LANG": texts["locale"], "LANGUAGE": texts["locale"]})
        self.addCleanup(self.game.stop)
        self.screen = Screen(session.display)
        self.addCleanup(self.screen.close)

        self.enter_the_game()
        self.attack_once()
        self.drink_a_potion()
        self.review_the_window()
        self.train_to_the_box()
        self.read_help()
        self.kill_the_lion()
        self.lose_to_the_demon()

    # Keys as a player presses them, each followed by what Orca says of it.

    def key(self, name, *heard):
        """Presses a key and waits for Orca to say each of the patterns `heard`."""
        mark = self.orca.mark()
        self.screen.key(name)
        for pattern in heard:
            self.orca.wait_for(pattern, mark, HEARING_SECONDS)

    def open_menu(self, keys):
        """Alt and a menu's access key: the menu opens on its first item.

        Orca looks at each key before the game has it, and Qt 6.4 then hands
        the game a copy of the key. The access key opens the menu at once, so
        it must come after Alt's copy, and be let go only once the menu has
        the keyboard: a copy that comes later reaches the window behind the
        menu and closes it. A player's hand is never that quick."""
        letter, first_item = keys
        mark = self.orca.mark()
        with self.screen.holding("Alt_L"):
            self.orca.wait_for(self.orca.left_alt(), mark, HEARING_SECONDS)
            # Orca lets Alt through as it echoes it. The game queues Alt's copy
            # as it takes Orca's answer, and answers a second question only
            # after what it queued before the first.
            for _ in range(2):
                self.assertTrue(self.main.name)
            with self.screen.holding(letter):
                self.orca.wait_for(said(first_item), mark, HEARING_SECONDS)

    # The game's steps.

    def enter_the_game(self):
        texts = self.texts
        self.game.application(HEARING_SECONDS)
        # The start-up window opens with the focus in the name box.
        self.orca.wait_for(said(texts["name box"]), 0, HEARING_SECONDS)
        box = find(self.game.window(texts["startup"]), role=Role.TEXT).queryText()
        for typed in ("a", "ar", "ari", "aria"):
            self.screen.key(typed[-1])
            self.assertTrue(wait_until(lambda: box.getText(0, -1) == typed, HEARING_SECONDS),
                            f"the name box shows {box.getText(0, -1)!r}, not {typed!r}")
        self.key("Tab", self.orca.button(texts["enter"]))
        self.key("space", self.orca.button(texts["train"]))
        self.main = self.game.window("Brawlvex")
        # Found by their opening texts, which they change.
        self.counter = find(self.main, role=Role.LABEL, name=texts["counter"])
        self.log = find(self.main, role=Role.LABEL, name=texts["log"])
        self.health = find(self.main, role=Role.LABEL, name=texts["your health"].format(500))
        self.values = {"your health": self.health,
                       "enemy's health": find(self.main, role=Role.LABEL,
                                              name=texts["enemy's health"].format(500)),
                       "potions": find(self.main, role=Role.LABEL, name=texts["potions"].format(2))}

    def attack_once(self):
        texts = self.texts
        self.key("Tab", self.orca.button(texts["attack"]))
        self.key("space", said(texts["damage"]), said(texts["hurt"]), said(texts["your health"]),
                 said(texts["enemy's health"]))

    def drink_a_potion(self):
        texts = self.texts
        self.open_menu(texts["items"])
        self.key(texts["potion"], said(texts["healed"]), said(texts["potions"], 1),
                 said(texts["your health"]))

    def review_line(self, *keys):
        """Holds down a flat-review key (after the ones before it, Orca's own
        key among them) until Orca reads the line, as a hand does. Orca 51
        goes on from the line it read last only if the key it handled last is
        the one let go last; a key let go before Orca has handled its press
        sends the review back to the focus."""
        mark = self.orca.mark()
        with contextlib.ExitStack() as held:
            for key in keys:
                held.enter_context(self.screen.holding(key))
            return self.orca.wait_for(self.orca.anything_but_orca_key(), mark, HEARING_SECONDS)

    def review_the_window(self):
        """Orca's flat review of the main window, line by line from its top
        to its bottom (desktop layout: Orca+Keypad 9 the last line, Orca+Keypad
        7 the first, Keypad 9 the next). A player reviewing the screen must
        hear each value with what it is, its name or its caption, in the same
        line as its number, never a bare number."""
        texts = self.texts
        last = self.review_line("KP_Insert", "KP_Page_Up")
        lines = [self.review_line("KP_Insert", "KP_Home")]
        while lines[-1] != last:
            self.assertLess(len(lines), MOST_LINES, f"flat review never came to {last!r}: {lines}")
            lines.append(self.review_line("KP_Page_Up"))
        for value, label in self.values.items():
            # The number as the label holds it now.
            number = re.search(r"-?\d+", label.name).group()
            forms = [texts[value]]
            if value in texts["captions"]:
                forms.append(texts["captions"][value] + " {}")
            self.assertTrue(any(re.search(said(form, number), line) for line in lines for form in forms),
                            f"no line of flat review says "
                            f"{' or '.join(repr(form.format(number)) for form in forms)}: {lines}")

    def train_to_the_box(self):
        """Fifty presses of the training button, each once the game has counted
        the one before: the fiftieth brings the first announced improvement."""
        texts = self.texts
        mark = self.orca.mark()
        with self.screen.holding("Shift_L"):
            self.screen.key("Tab")
        self.orca.wait_for(self.orca.button(texts["train"]), mark, HEARING_SECONDS)
        for count in range(1, 51):
            mark = self.orca.mark()
            self.screen.key("space")
            self.assertTrue(wait_until(lambda: self.counter.name == texts["clicks"].format(count),
                                       HEARING_SECONDS), repr(self.counter.name))
        title, text = texts["box"]
        for pattern in (said(texts["clicks"], 50), said(title), said(text), self.orca.button("OK")):
            self.orca.wait_for(pattern, mark, HEARING_SECONDS)
        # OK has the focus; the button shows its small look after an even count.
        self.key("space", self.orca.button(texts["small train"]))
        # Said with the box, and not again as OK takes the focus: a player hears it once.
        heard = [u for u in self.orca.said_since(mark) if re.search(said(text), u)]
        self.assertEqual(len(heard), 1, f"the box's text was said {len(heard)} times: {heard}")

    def read_help(self):
        texts = self.texts
        self.open_menu(texts["help"])
        self.key(texts["help item"], said(texts["help text"]), self.orca.button(texts["back"]))
        self.key("space", self.orca.button(texts["small train"]))

    def kill_the_lion(self):
        texts = self.texts
        self.key("Tab", self.orca.button(texts["attack"]))
        self.attack_until(texts["killed"], said(texts["experience"], 75))

    def lose_to_the_demon(self):
        texts = self.texts
        self.open_menu(texts["enemy"])
        enemies = texts["enemies"]
        self.key(texts["select"], said(enemies[0]))
        for enemy in enemies[1:]:
            self.key("Down", said(enemy))
        self.key("Return", said(texts["enemy's health"], 3000), self.orca.button(texts["attack"]))
        self.attack_until(texts["lost"], said(texts["your health"], 0))

    def attack_until(self, outcome, *heard):
        """Attacks until the battle log shows `outcome`, and waits for Orca to
        have said it and each of `heard`. A fight lost on the way goes on
        after File > Continue."""
        texts = self.texts
        for _ in range(MOST_ATTACKS):
            # Every attack changes the log or the player's health, or both.
            before = (self.log.name, self.health.name)
            mark = self.orca.mark()
            self.screen.key("space")
            self.assertTrue(wait_until(lambda: (self.log.name, self.health.name) != before,
                                       HEARING_SECONDS), f"the attack changed nothing: {before}")
            if self.log.name == outcome:
                for pattern in (said(outcome), *heard):
                    self.orca.wait_for(pattern, mark, HEARING_SECONDS)
                return
            if self.log.name == texts["lost"]:
                self.orca.wait_for(said(texts["lost"]), mark, HEARING_SECONDS)
                self.open_menu(texts["file"])
                self.key(texts["continue"], self.orca.button(texts["attack"]))
        self.fail(f"no {outcome!r} after {MOST_ATTACKS} attacks; the log shows {self.log.name!r}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
