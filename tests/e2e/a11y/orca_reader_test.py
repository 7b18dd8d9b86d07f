"""What orca_reader.py takes from Orca's debug log, on lines as Orca writes
them, and what its patterns of the game's texts match."""

import os
import re
import sys
import tempfile
import types
import unittest

from orca_reader import Orca, SpeechLog, said

STAMP = "01:45:12.157733 - "
INDENT = " " * 18


class ReadsOrcasDebugLog(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.path = os.path.join(directory.name, "debug.log")
        self.writer = open(self.path, "wb", buffering=0)
        self.addCleanup(self.writer.close)
        self.log = SpeechLog(self.path)
        self.addCleanup(self.log.close)

    def write(self, text):
        self.writer.write(text.encode())

    def test_utterances_in_each_form_orca_writes(self):
        cases = [
            ("a focused button, as Orca 43 writes it",
             [STAMP + "SPEECH OUTPUT: 'Attack! push button.'{'established': False}"],
             ["Attack! push button."]),
            ("a key's echo, its voice after a blank",
             [STAMP + "SPEECH OUTPUT: 'left alt ' {'established': False}"], ["left alt "]),
            ("a voice named after the text",
             [STAMP + "SPEECH OUTPUT: 'Attack! button.' voice=uppercase{'family': {}}"],
             ["Attack! button."]),
            ("quotes within the text",
             [STAMP + "SPEECH OUTPUT: 'Enemy's health 492. Enter Your Character's Name'"],
             ["Enemy's health 492. Enter Your Character's Name"]),
            ("a text over two lines, the second indented",
             [STAMP + "SPEECH OUTPUT: 'You did 8 Damage!\r", INDENT + "You lost 47 health.'{}"],
             ["You did 8 Damage!\r\nYou lost 47 health."]),
            ("a text whose closing quote never comes",
             [STAMP + "SPEECH OUTPUT: 'cut off", STAMP + "SPEECH: Initialized"], ["cut off"]),
            ("what Orca hands speech-dispatcher, and another record's text over two lines",
             [STAMP + "SPEECH DISPATCHER: Speaking '<speak>left alt </speak>' ",
              STAMP + "EVENT MANAGER: name for [label | You did 8 Damage!",
              INDENT + "You lost 47 health.] in [application | brawlvex]"], []),
        ]
        for what, lines, utterances in cases:
            with self.subTest(what):
                start = len(self.log.utterances)
                self.write("".join(line + "\n" for line in lines))
                self.log.read()
                self.assertEqual(self.log.utterances[start:], utterances)

    def test_the_events_orca_listens_to(self):
        self.write(STAMP + "EVENT MANAGER: registering listener for: window:activate\n"
                   + STAMP + "EVENT MANAGER: registering listener for: object:state-changed:focused\n"
                   + STAMP + "EVENT MANAGER: deregistering listener for: window:create\n"
                   + STAMP + "SPEECH OUTPUT: 'registering listener for: window:create'{'established': False}\n"
                   + STAMP + "EVENT MANAGER: registering listener for: window:destr")
        self.log.read()
        # A listener taken off, one only spoken of, and a line not yet whole
        # are not listened to.
        self.assertEqual(self.log.listening, {"window:activate", "object:state-changed:focused"})
        self.write("oy\n")
        self.log.read()
        self.assertIn("window:destroy", self.log.listening)

    def test_a_line_counts_once_it_is_written_whole(self):
        self.write(STAMP + "SPEECH OUTPUT: 'Attack! pu")
        self.log.read()
        self.assertEqual(self.log.utterances, [])
        self.write("sh button.'{'established': False}\n")
        self.log.read()
        self.assertEqual(self.log.utterances, ["Attack! push button."])


class SaidMatchesTheWordsAlone(unittest.TestCase):
    def test_patterns(self):
        cases = [
            ("Attack!", None, "Attack! push button.", True),
            ("Attack!", None, "Counter-Attack! push button.", False),
            ("Potions {}", 1, "You gained 100 life! Potions 1. Your health 553.", True),
            ("Potions {}", 1, "Potions 10.", False),
            ("Your health {}", None, "Your health -12.", True),
            ("Your health {}", None, "Your health is low.", False),
            ("You lost {} health.", None, "You did 8 Damage!\r\nYou lost 47 health.", True),
            ("Experience {}", 75, "Experience 750.", False),
        ]
        for text, number, utterance, matches in cases:
            with self.subTest(text=text, utterance=utterance):
                self.assertEqual(bool(re.search(said(text, number), utterance)), matches)


class CommandsGivenWithOrcasKey(unittest.TestCase):
    def test_what_orca_says_of_the_command_and_not_its_keys_echo(self):
        cases = [
            ("en", "insert", False),  # Orca 48's echo
            ("en", "insert ", False),  # an echo as Orca 43 writes one
            ("en", "Your health 553 Enemy's health 492", True),
            ("en", "insert mode", True),
            ("en", "Einfügen", True),
            ("de", "Einfügen", False),
            ("de", "Tränke: Tränke 1", True),
        ]
        for language, utterance, matches in cases:
            with self.subTest(language=language, utterance=utterance):
                orca = Orca(types.SimpleNamespace(log_dir="."), language, "C.UTF-8", "unused")
                self.assertEqual(bool(re.search(orca.anything_but_orca_key(), utterance)), matches)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
