"""The real game played with a pad, under openbox on a private Xvfb: SDL's
virtual pad lives in the game's own process (virtual_pad_game.cpp) and is
driven over its standard input; what the game shows is read over the
accessibility bus. Each pad line returns once the game has handled it."""

import os
import sys
import unittest

from session import Game, Role, Session, find, wait_until

EXECUTABLE = os.environ["BRAWLVEX_PAD_GAME"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "gamepad")


def windows(game):
    return sorted(window.name for window in game.windows())


class GamepadRealProgram(unittest.TestCase):
    def test_a_game_played_with_the_pad_from_the_name_to_help(self):
        import pyatspi
        from gi.repository import Atspi

        Atspi.set_timeout(5000, 15000)
        active = lambda accessible: accessible.getState().contains(pyatspi.STATE_ACTIVE)
        with Session(OUTPUT_DIR, window_manager=True) as session, \
                Game(session, EXECUTABLE, pad=True) as game:
            game.application(limit=20)

            # The name needs the keyboard; South presses "On To The Game!".
            startup = game.window("Information Center")
            find(startup, role=Role.TEXT).queryEditableText().setTextContents("Pada")
            self.assertTrue(wait_until(lambda: active(startup)), "the start-up window is not active")
            game.pad("click a")
            self.assertTrue(wait_until(lambda: windows(game) == ["Brawlvex"]), windows(game))
            main = game.window("Brawlvex")
            self.assertTrue(wait_until(lambda: active(main)), "the main window is not active")
            self.assertIsNotNone(find(main, role=Role.LABEL, name="Pada"), "the name is not shown")

            # South is Attack!: the press poses, the release runs one attack.
            battle = find(main, role=Role.LABEL, name="Battle Log")
            game.pad("press a")
            self.assertEqual(battle.name, "Battle Log", "the attack ran at the press")
            game.pad("release a")
            self.assertTrue(battle.name.startswith("You did "), repr(battle.name))

            # A shoulder is "Click to Train": the 50th click brings the box,
            # which South closes.
            counter = find(main, role=Role.LABEL, name="Counter")
            for count in range(1, 51):
                game.pad("click rightshoulder")
                self.assertTrue(wait_until(lambda: counter.name == f"Training clicks {count}"),
                                repr(counter.name))
            self.assertTrue(wait_until(lambda: windows(game) == ["Brawlvex", "Skill Improvement"]),
                            windows(game))
            # The pad plays in the active window only: each step waits for it.
            box = game.window("Skill Improvement")
            self.assertTrue(wait_until(lambda: active(box)), "the box is not active")
            game.pad("click x")  # High Punch, blocked by the box
            self.assertEqual(windows(game), ["Brawlvex", "Skill Improvement"])
            game.pad("click a")
            self.assertTrue(wait_until(lambda: windows(game) == ["Brawlvex"]), windows(game))
            self.assertTrue(wait_until(lambda: active(main)), "the main window is not active again")

            # Start opens File; right moves to Items, on Potion; South chooses it.
            potions = find(main, role=Role.LABEL, name="Potions 2")
            game.pad("click start")
            game.pad("click dpright")
            game.pad("click a")
            self.assertTrue(wait_until(lambda: potions.name == "Potions 1"), f"potions: {potions.name!r}")

            # East closes an open menu: File > Exit is no longer showing.
            exit_item = find(main, role=Role.MENU_ITEM, name="Exit")
            showing = lambda: exit_item.getState().contains(pyatspi.STATE_SHOWING)
            game.pad("click start")
            self.assertTrue(wait_until(showing), "Start did not open the File menu")
            game.pad("click b")
            self.assertTrue(wait_until(lambda: not showing()), "East did not close the menu")

            # Help through the menus, and South presses its "Back!".
            game.pad("click start")
            game.pad("click dpleft")
            game.pad("click a")
            self.assertTrue(wait_until(lambda: windows(game) == ["Brawlvex", "Help"]), windows(game))
            help_window = game.window("Help")
            self.assertTrue(wait_until(lambda: active(help_window)), "Help is not active")
            game.pad("click a")
            self.assertTrue(wait_until(lambda: windows(game) == ["Brawlvex"]), windows(game))

            # Unplugged while Superkick is held: the button is let go, no Superkick
            # runs (the player never let go) and the game goes on.
            self.assertTrue(wait_until(lambda: active(main)), "the main window is not active again")
            superkick = find(main, role=Role.PUSH_BUTTON, name="Superkick")
            pressed = lambda: superkick.getState().contains(pyatspi.STATE_PRESSED)
            game.pad("press y")
            self.assertTrue(wait_until(pressed), "North did not hold Superkick down")
            before = battle.name
            game.pad("unplug")
            self.assertTrue(game.alive(), "the game ended when the pad was unplugged")
            self.assertTrue(wait_until(lambda: not pressed()), "Superkick stayed down")
            self.assertEqual(battle.name, before, "the unplug ran a Superkick")
            self.assertEqual(windows(game), ["Brawlvex"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
