"""The real game as a screen reader meets it over AT-SPI, on a private X server
and private buses that the test starts itself."""

import os
import sys
import unittest

from session import Game, Role, Screen, Session, find, find_all, press, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "screen-reader")

session = None


def setUpModule():
    global session
    session = Session(OUTPUT_DIR).__enter__()


def tearDownModule():
    if session:
        session.stop()


def showing(accessible):
    import pyatspi

    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class ScreenReader(unittest.TestCase):
    def setUp(self):
        from gi.repository import Atspi

        # An action that waits for a window to close gets no answer within this.
        Atspi.set_timeout(5000, 15000)
        self.game = Game(session, EXECUTABLE, log_name=self.id().rsplit(".", 1)[-1])
        self.addCleanup(self.game.stop)
        self.game.application()

    def enter_game(self, name="Aria"):
        """Types the name and presses "On To The Game!", all over the bus."""
        startup = self.game.window("Information Center")
        find(startup, role=Role.TEXT).queryEditableText().setTextContents(name)
        self.assertTrue(press(find(startup, role=Role.PUSH_BUTTON, name="On To The Game!")))
        return self.game.window("Brawlvex")

    def test_the_name_box_is_announced_by_its_prompt(self):
        import pyatspi

        startup = self.game.window("Information Center")
        box = find(startup, role=Role.TEXT)
        self.assertIsNotNone(box, "no text box in the start-up window")
        self.assertEqual(box.name, "Enter Your Character's Name")
        labelled_by = [relation.getTarget(0).name for relation in box.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        self.assertEqual(labelled_by, ["Enter Your Character's Name"])

    def test_the_pictures_say_which_enemy_is_shown(self):
        main = self.enter_game()
        pictures = {picture.name: picture for picture in find_all(main, role=Role.IMAGE)}
        self.assertEqual(sorted(pictures), sorted(["Lion", "Orc", "Fire Devil", "Dragon", "Demon",
                                                   "Portrait"]))
        shown = lambda: sorted(name for name, picture in pictures.items() if showing(picture))
        self.assertEqual(shown(), ["Lion", "Portrait"])

        # Enemy > Select Enemy > Dragon, chosen over the bus.
        self.assertTrue(press(find(main, role=Role.MENU_ITEM, name="Dragon")))
        self.assertTrue(wait_until(lambda: shown() == ["Dragon", "Portrait"]), shown())

    def test_each_value_reads_with_its_heading(self):
        """Flat review and object navigation read each value with what it is,
        "Enemy's health 500", not a bare "500", and the value is labelled by the
        caption beside it, where one is shown."""
        import pyatspi

        def related(node, kind):
            return [relation.getTarget(i).name for relation in node.getRelationSet()
                    if relation.getRelationType() == kind for i in range(relation.getNTargets())]

        main = self.enter_game()
        names = [label.name for label in find_all(main, role=Role.LABEL)]
        for name in ("Your health 500", "Counter"):
            self.assertIn(name, names)
        for value, caption in (("Enemy's health 500", "Enemies Health"), ("Experience 0", "Experience:"),
                               ("Level 1", "Level:"), ("Potions 2", "Potions:"),
                               ("Super potions 1", "SuperPotions:"), ("Power-ups 0", "PowerUps:"),
                               ("Armour upgrades 0", "Armor Upgrades:"),
                               ("Weapon upgrades 0", "Weapon Upgrades:")):
            with self.subTest(value):
                node = find(main, role=Role.LABEL, name=value)
                self.assertIsNotNone(node, f"no {value!r} among {names}")
                self.assertEqual(related(node, pyatspi.RELATION_LABELLED_BY), [caption])
                heading = find(main, role=Role.LABEL, name=caption)
                self.assertEqual(related(heading, pyatspi.RELATION_LABEL_FOR), [value])

        # A potion renames the two values it changes, and a click the counter.
        health = find(main, role=Role.LABEL, name="Your health 500")
        potions = find(main, role=Role.LABEL, name="Potions 2")
        counter = find(main, role=Role.LABEL, name="Counter")
        self.assertTrue(press(find(main, role=Role.MENU_ITEM, name="Potion")))
        self.assertTrue(wait_until(lambda: (health.name, potions.name) == ("Your health 600", "Potions 1")),
                        (health.name, potions.name))
        self.assertTrue(press(find(main, role=Role.PUSH_BUTTON, name="Click to Train")))
        self.assertTrue(wait_until(lambda: counter.name == "Training clicks 1"), repr(counter.name))

    def test_help_and_about_answer_at_once_and_keep_the_main_window_waiting(self):
        import pyatspi
        from gi.repository import GLib

        main = self.enter_game()
        screen = Screen(session.display)
        self.addCleanup(screen.close)
        counter = find(main, role=Role.LABEL, name="Counter")
        # The training button's left end, which neither window covers.
        button = find(main, role=Role.PUSH_BUTTON, name="Click to Train")
        box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        train = (box.x + 8, box.y + box.height // 2)
        for item, title in (("Help", "Help"), ("About", "About")):
            with self.subTest(item):
                menu_item = find_all(main, role=Role.MENU_ITEM, name=item)[-1]
                # The answer comes while the window is open: nothing has closed it.
                try:
                    self.assertTrue(press(menu_item))
                except GLib.Error as error:
                    self.fail(f"pressing {item} got no answer while its window was open: "
                              f"{error.message}")
                window = self.game.window(title)
                self.assertIn(title, [w.name for w in self.game.windows()])

                # A real click on the training button does nothing meanwhile.
                screen.click(*train)
                back = find(window, role=Role.PUSH_BUTTON, name="Back!")
                self.assertEqual(counter.name, "Counter")

                self.assertTrue(press(back))
                self.assertTrue(wait_until(lambda: [w.name for w in self.game.windows()] == ["Brawlvex"]),
                                [w.name for w in self.game.windows()])
                screen.click(*train)
                self.assertTrue(wait_until(lambda: counter.name == "Training clicks 1"),
                                f"the main window takes input again: {counter.name!r}")
                # Back to the opening count for the next window.
                self.assertTrue(press(find(main, role=Role.MENU_ITEM, name="Restart")))
                self.assertTrue(wait_until(lambda: counter.name == "Counter"))

    def test_a_blocked_main_window_refuses_what_an_assistive_tool_does(self):
        """Over the bus as well, nothing reaches the main window while the
        Skill Improvement box or Help is open: neither its buttons nor its menu
        items offer an action, a tool that chooses an item all the same is
        refused, and nothing changes or opens."""
        from gi.repository import GLib

        main = self.enter_game()
        counter = find(main, role=Role.LABEL, name="Counter")
        potions = find(main, role=Role.LABEL, name="Potions 2")
        train = find(main, role=Role.PUSH_BUTTON, name="Click to Train")
        attack = find(main, role=Role.PUSH_BUTTON, name="Attack!")
        help_item = find_all(main, role=Role.MENU_ITEM, name="Help")[-1]
        for count in range(1, 51):
            self.assertTrue(press(train))
            # One click at a time, each once the game has counted the one before.
            self.assertTrue(wait_until(lambda: counter.name == f"Training clicks {count}"),
                            repr(counter.name))
        self.assertTrue(wait_until(lambda: "Skill Improvement" in [w.name for w in self.game.windows()]),
                        f"no Skill Improvement box at {counter.name}")

        for blocker in ("Skill Improvement", "Help"):
            with self.subTest(blocker):
                if blocker == "Help":
                    self.assertTrue(press(help_item))
                    self.assertTrue(wait_until(lambda: "Help" in [w.name for w in self.game.windows()]))
                potion = find(main, role=Role.MENU_ITEM, name="Potion")
                window_item = help_item if blocker != "Help" else find(main, role=Role.MENU_ITEM, name="About")
                for control in (train, attack, potion, window_item):
                    self.assertEqual(control.queryAction().nActions, 0,
                                     f"the blocked {control.name!r} offers an action")
                # A tool that chooses all the same is refused.
                for item in (potion, window_item):
                    with self.assertRaises(GLib.Error, msg=f"choosing {item.name!r} was answered"):
                        press(item)
                # The bus answers in order: these readings come after both choices.
                self.assertEqual(counter.name, "Training clicks 50")
                self.assertEqual(potions.name, "Potions 2")
                self.assertEqual(sorted(w.name for w in self.game.windows()), sorted(["Brawlvex", blocker]))
                window = self.game.window(blocker)
                self.assertTrue(press(find(window, role=Role.PUSH_BUTTON)))
                self.assertTrue(wait_until(lambda: [w.name for w in self.game.windows()] == ["Brawlvex"]))

        self.assertGreater(attack.queryAction().nActions, 0, "no action once the boxes have closed")
        self.assertTrue(press(find(main, role=Role.MENU_ITEM, name="Potion")))
        self.assertTrue(wait_until(lambda: potions.name == "Potions 1"),
                        "the main window takes a choice again")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
