"""What the monkey's close requests to the blocked main window rest on: once
Screen.caught_up returns, the game has handled every input sent before it,
even clicks that a stalled window manager held in the X server while the
game went on answering over the accessibility bus."""

import os
import signal
import unittest

from session import Game, Role, Screen, Session, SessionError, find, press, wait_until

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "held-clicks")


class HeldClicks(unittest.TestCase):
    def test_caught_up_returns_once_the_clicks_the_window_manager_held_are_handled(self):
        import pyatspi
        from gi.repository import Atspi

        Atspi.set_timeout(5000, 15000)
        with Session(OUTPUT_DIR, window_manager=True) as session, Game(session, EXECUTABLE) as game:
            game.application()
            startup = game.window("Information Center")
            find(startup, role=Role.TEXT).queryEditableText().setTextContents("Held")
            self.assertTrue(press(find(startup, role=Role.PUSH_BUTTON, name="On To The Game!")))
            main = game.window("Brawlvex")
            screen = Screen(session.display)
            shown = lambda: [title for title, _, _ in screen.windows(game.process.pid)]
            self.assertTrue(wait_until(lambda: shown() == ["Brawlvex"], limit=10), shown())
            self.assertTrue(wait_until(lambda: main.getState().contains(pyatspi.STATE_ACTIVE), limit=10),
                            "the main window is not active")
            window = next(c.window for c in screen.clients(game.process.pid) if c.title == "Brawlvex")
            counter = find(main, role=Role.LABEL, name="Counter")
            # Near the training button's top-left corner, which stays put as
            # the button changes its size click by click.
            corner = find(main, role=Role.PUSH_BUTTON, name="Click to Train").queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            x, y = corner.x + 30, corner.y + 20

            os.kill(session.openbox.pid, signal.SIGSTOP)
            try:
                for _ in range(3):
                    screen.click(x, y)
                # Openbox takes a click on a window before the window does, to
                # focus and raise it: stopped, it lets none through, and the
                # game, which answers all the same, cannot be caught up with.
                self.assertEqual(counter.name, "Counter")
                with self.assertRaises(SessionError):
                    screen.caught_up(window, limit=1)
            finally:
                os.kill(session.openbox.pid, signal.SIGCONT)
            screen.caught_up(window)
            self.assertEqual(counter.name, "Training clicks 3")
            screen.close()


if __name__ == "__main__":
    unittest.main()
