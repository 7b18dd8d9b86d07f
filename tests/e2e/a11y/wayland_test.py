"""The real game on native Wayland: a private headless weston, no X server at
all, and the game played over the accessibility bus from its name to
File > Exit. Every window it opens must carry the launcher entry's name as its
Wayland app id, so that a Wayland desktop ties it to the entry's icon and name.

The client's own WAYLAND_DEBUG log shows the requests the game sends; weston
offers no other way to read a window's app id without a shell of our own.
"""

import os
import re
import sys
import unittest

from session import Game, Role, Session, find, find_all, press, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "wayland")

# An object in the log, as an interface and its id: libwayland 1.21 (Debian
# 12) writes xdg_toplevel@15, and 1.23 (Debian 13 and later) xdg_toplevel#15.
ID = "[@#]"
CREATED = re.compile(rf"-> xdg_surface{ID}\d+\.get_toplevel\(new id xdg_toplevel{ID}(\d+)\)")
APP_ID = re.compile(rf'-> xdg_toplevel{ID}(\d+)\.set_app_id\("(.*)"\)')


def app_ids(log):
    """Each toplevel window the client made, in order, with the app id it gave it
    (None for none)."""
    windows = []
    latest = {}  # a toplevel's id, reused once destroyed, to its place in `windows`
    with open(log, errors="replace") as lines:
        for line in lines:
            if match := CREATED.search(line):
                latest[match[1]] = len(windows)
                windows.append(None)
            elif match := APP_ID.search(line):
                windows[latest[match[1]]] = match[2]
    return windows


class NativeWayland(unittest.TestCase):
    def test_a_whole_game_from_name_to_exit(self):
        from gi.repository import Atspi, GLib

        Atspi.set_timeout(5000, 15000)
        # The log is appended to; only this run's may be read.
        log = os.path.join(OUTPUT_DIR, "brawlvex.log")
        if os.path.exists(log):
            os.remove(log)
        with Session(OUTPUT_DIR, wayland=True) as session, \
                Game(session, EXECUTABLE, env={"WAYLAND_DEBUG": "client"}) as game:
            self.assertNotIn("DISPLAY", session.game_environment())
            game.application(limit=20)

            startup = game.window("Information Center")
            find(startup, role=Role.TEXT).queryEditableText().setTextContents("Wanda")
            self.assertTrue(press(find(startup, role=Role.PUSH_BUTTON, name="On To The Game!")))
            main = game.window("Brawlvex")
            self.assertIsNotNone(find(main, role=Role.LABEL, name="Wanda"), "the name is not shown")

            battle = find(main, role=Role.LABEL, name="Battle Log")
            self.assertTrue(press(find(main, role=Role.PUSH_BUTTON, name="Attack!")))
            self.assertTrue(wait_until(lambda: battle.name != "Battle Log"),
                            "Attack! wrote nothing into the battle log")

            help_item = find_all(main, role=Role.MENU_ITEM, name="Help")[-1]
            self.assertTrue(press(help_item))
            help_window = game.window("Help")

            # Help blocks the main window here too: nothing there offers an
            # action, and a choice made all the same is refused.
            attack = find(main, role=Role.PUSH_BUTTON, name="Attack!")
            potion = find(main, role=Role.MENU_ITEM, name="Potion")
            labels = [node.name for node in find_all(main, role=Role.LABEL)]
            for control in (attack, potion):
                self.assertEqual(control.queryAction().nActions, 0,
                                 f"the blocked {control.name!r} offers an action")
            with self.assertRaises(GLib.Error, msg="choosing Potion under Help was answered"):
                press(potion)
            self.assertEqual([node.name for node in find_all(main, role=Role.LABEL)],
                             labels, "a label changed under Help")
            self.assertEqual(sorted(w.name for w in game.windows()), ["Brawlvex", "Help"])

            self.assertTrue(press(find(help_window, role=Role.PUSH_BUTTON, name="Back!")))
            self.assertTrue(wait_until(lambda: [w.name for w in game.windows()] == ["Brawlvex"]),
                            [w.name for w in game.windows()])

            try:
                press(find(main, role=Role.MENU_ITEM, name="Exit"))
            except GLib.Error:
                pass  # the game may end before it answers
            try:
                status = game.process.wait(10)
            except Exception:
                self.fail("the game still runs 10 s after File > Exit")
            self.assertEqual(status, 0, f"File > Exit ended the game with status {status}")

        # The start-up window, the main window and Help.
        self.assertEqual(app_ids(log), ["org.brawlvex.Brawlvex"] * 3)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
