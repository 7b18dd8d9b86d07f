"""What a screen reader's list of windows reads under a real window manager
(openbox), on a private X server and private buses that the test starts
itself: every window of the game by its title, minimised or not."""

import os
import sys
import unittest

from session import Game, Role, Screen, Session, find, find_all, press, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "window-list")

session = None


def setUpModule():
    global session
    session = Session(OUTPUT_DIR, window_manager=True).__enter__()


def tearDownModule():
    if session:
        session.stop()


class WindowList(unittest.TestCase):
    def setUp(self):
        from gi.repository import Atspi

        Atspi.set_timeout(5000, 15000)
        self.game = Game(session, EXECUTABLE)
        self.addCleanup(self.game.stop)
        self.game.application()
        self.screen = Screen(session.display)
        self.addCleanup(self.screen.close)

    def client(self, title):
        """The window manager's window of the game with this title."""
        clients = lambda: [c for c in self.screen.clients(self.game.process.pid) if c.title == title]
        self.assertTrue(wait_until(clients), f"no window {title!r} under the window manager")
        return clients()[0]

    def shown(self):
        return sorted(c.title for c in self.screen.clients(self.game.process.pid) if c.shown)

    def drawn(self, title):
        """Whether the game has drawn Help or About: their background (#FFE0C0)
        shows at the top-left corner of the client area, where neither has a
        control."""
        x, y, _, _ = self.client(title).rect
        return self.screen.pixel(x + 2, y + 2) == (0xFF, 0xE0, 0xC0)

    def names(self):
        return sorted(window.name for window in self.game.windows())

    def test_minimised_windows_keep_their_names(self):
        startup = self.game.window("Information Center")
        find(startup, role=Role.TEXT).queryEditableText().setTextContents("Aria")
        self.assertTrue(press(find(startup, role=Role.PUSH_BUTTON, name="On To The Game!")))
        main = self.game.window("Brawlvex")
        self.assertTrue(wait_until(lambda: self.shown() == ["Brawlvex"]), self.shown())

        # The main window alone.
        self.screen.minimise(self.client("Brawlvex").window)
        self.assertTrue(wait_until(lambda: self.shown() == []), self.shown())
        self.assertEqual(self.names(), ["Brawlvex"])
        self.screen.activate(self.client("Brawlvex").window)
        self.assertTrue(wait_until(lambda: self.shown() == ["Brawlvex"]), self.shown())

        # Help or About, which takes the main window along.
        for item in ("Help", "About"):
            with self.subTest(item):
                # The Help menu's item; the menu itself is also named "Help".
                self.assertTrue(press(find_all(main, role=Role.MENU_ITEM, name=item)[-1]))
                self.assertTrue(wait_until(lambda: self.shown() == sorted(["Brawlvex", item])), self.shown())
                # The window manager shows and focuses the window before the game
                # has taken in that it is shown; the game then asks for it to be
                # activated, which would bring back a window minimised meanwhile.
                # Drawn, it has been taken in.
                self.assertTrue(wait_until(lambda: self.drawn(item), 10), f"{item} was not drawn")
                self.screen.minimise(self.client(item).window)
                self.assertTrue(wait_until(lambda: self.shown() == []), self.shown())
                self.assertEqual(self.names(), sorted(["Brawlvex", item]))

                self.screen.activate(self.client("Brawlvex").window)
                self.assertTrue(wait_until(lambda: self.shown() == sorted(["Brawlvex", item])), self.shown())
                self.assertTrue(press(find(self.game.window(item), role=Role.PUSH_BUTTON, name="Back!")))
                self.assertTrue(wait_until(lambda: self.names() == ["Brawlvex"]), self.names())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
