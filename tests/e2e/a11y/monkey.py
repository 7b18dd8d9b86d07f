"""A seeded monkey on the real game under a real window manager (openbox): a few
thousand random real X events (clicks with any mouse button anywhere in the
game's windows, keys, menu choices) and what a desktop does to windows
(minimise, restore, activate and click a blocked window, close boxes, Alt+F4,
a double click 1 ms apart on Help > Help or Help > About), every box that opens
closed again, and after every event a check that the game is alive and
answering, that every number label reads what it is and a whole number in the
16-bit range ("Potions 2"), that only the designed windows are open, at most one of Help and About, and
that the player never faces a dead end: while a modal window of the game blocks
the shown main window, one of them is shown in front of it. It ends with
File > Exit, which must end the game with status 0.

    BRAWLVEX_MONKEY_SEED    the seed to replay (printed by every run)
    BRAWLVEX_MONKEY_EVENTS  how many events (default 3000)
    BRAWLVEX_MONKEY_RSS_AT  event counts, comma-separated, after which to print
                            the game's resident memory (bench/long_play.sh)
    BRAWLVEX_MONKEY_WARM_UP 1: before the first event, show and close a message
                            box, Help and About once each (bench/long_play.sh)
    BRAWLVEX_MONKEY_PAD_GAME the game with a virtual pad (virtual_pad_game.cpp)
                            to play instead: pad presses, holds, releases,
                            stick moves, unplugs and plugs join the events

The seed fixes every choice the monkey makes from what it sees. What it sees
also depends on pace (the level poll's timer, the double-click interval), so a
replay follows the failed run's path closely but not always event for event.
"""

import collections
import os
import random
import shutil
import subprocess
import sys
import time
import traceback

from session import Game, Role, Screen, Session, SessionError, find, find_all, whole_number

EXECUTABLE = os.environ["BRAWLVEX_EXECUTABLE"]
OUTPUT_DIR = os.path.join(os.environ.get("BRAWLVEX_E2E_OUTPUT_DIR", "."), "monkey")
EVENTS = int(os.environ.get("BRAWLVEX_MONKEY_EVENTS") or 3000)
SEED = int(os.environ.get("BRAWLVEX_MONKEY_SEED") or random.SystemRandom().randrange(2**31))
RSS_AT = {int(count) for count in os.environ.get("BRAWLVEX_MONKEY_RSS_AT", "").split(",") if count}
WARM_UP = os.environ.get("BRAWLVEX_MONKEY_WARM_UP") == "1"
PAD_GAME = os.environ.get("BRAWLVEX_MONKEY_PAD_GAME")
TRAINING_BOX_CLICKS = 50  # the training clicks that bring the first improvement box


def px(twips):
    """Twips to pixels on the 96 dpi screen, 15 to a pixel."""
    return (twips * 2 + 15) // 30


# The main window's number labels by their designed top-left corners, in twips
# from the client area's corner; each label grows from there.
NUMBER_LABELS = {
    "Label1": (3840, 600),
    "yHealth": (1800, 2880),
    "eHealth": (4200, 2880),
    "lblExp": (7080, 2760),
    "lblLevel": (7080, 3000),
    "lblpot": (6840, 3720),
    "lblspot": (7200, 4080),
    "lblpu": (6960, 4440),
    "lblarmor": (7440, 4800),
    "lblweapon": (7680, 5160),
}
# What each of them is named for a screen reader, before its number.
VALUE_NAMES = {
    "Label1": "Training clicks",
    "yHealth": "Your health",
    "eHealth": "Enemy's health",
    "lblExp": "Experience",
    "lblLevel": "Level",
    "lblpot": "Potions",
    "lblspot": "Super potions",
    "lblpu": "Power-ups",
    "lblarmor": "Armour upgrades",
    "lblweapon": "Weapon upgrades",
}
CLIENT_HEIGHT = 6720  # the main window's client area, below its menu bar
BACKGROUND = (5700, 1500)  # a bare spot of the client area

MAIN = "Brawlvex"
# The windows that may open over the main window, each at most once at a time.
BOXES = {"Help", "About", "Level Analyzer", "Skill Improvement"}
MAX_MENUS = 2  # a menu and its submenu

KEYS = ["space", "Return", "Tab", "Escape"]
ALT_LETTERS = ["f", "i", "n", "h"]
# Every menu choice but Exit, as its access keys (a menu of the bar, then
# items), with how often to make it: Restart seldom, so that play goes deep.
MENU_CHOICES = {
    ("f", "c"): 10, ("f", "r"): 1,
    ("i", "p"): 10, ("i", "s"): 10, ("i", "u"): 10,
    ("n", "s", "l"): 10, ("n", "s", "o"): 10, ("n", "s", "f"): 10, ("n", "s", "r"): 10,
    ("n", "s", "d"): 10, ("n", "h"): 10, ("n", "e"): 10, ("n", "i"): 10,
    ("h", "h"): 10, ("h", "a"): 10,
}
BUTTONS = [1, 1, 1, 1, 1, 2, 3, 8, 9]  # mostly left; middle, right, back and forward
# What a window manager and a desktop do, with how often.
DESKTOP_EVENTS = {"minimise": 3, "restore": 3, "activate blocked": 3, "close box": 2,
                  "Alt+F4": 2, "double click": 2}
# The pad's buttons by SDL's names, the face buttons and shoulders most, and
# what is done with them, with how often.
PAD_BUTTONS = {"a": 4, "b": 2, "x": 2, "y": 2, "leftshoulder": 2, "rightshoulder": 4, "start": 2,
               "dpup": 1, "dpdown": 1, "dpleft": 1, "dpright": 1}
PAD_EVENTS = {"click": 8, "press": 4, "release": 4, "axis": 2, "unplug": 1}
# How long a window manager and the game may take to put the windows in order
# after an event; a dead end lasts.
SETTLE_SECONDS = 2
# How long a busy machine may take to end the game after File > Exit: some
# hundredths of a second beside two CPU hogs here, yet once more than 10 s in
# another release's root beside them.
EXIT_SECONDS = 60


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, session, game, rng):
        import pyatspi

        self.pyatspi = pyatspi
        self.game = game
        self.rng = rng
        self.screen = Screen(session.display)
        self.done = collections.deque(maxlen=25)  # the last events, for a failure's report
        self.count = 0
        self.main = None
        self.labels = {}
        self.exit_item = None
        self.exit_seconds = None  # from File > Exit to the game's end
        self.seen = collections.Counter()  # checks that found each window open
        self.highest = {}  # each number label's highest reading
        self.opened = collections.Counter()  # boxes found newly open, and Restarts chosen
        self.pad_held = set()  # the pad's buttons held down, while one is plugged in
        self.pad_plugged = True  # the pad game starts with one
        self.pad_sent = collections.Counter()
        self.open_boxes = set()

    # --- what the game shows -------------------------------------------------

    def windows(self):
        return self.screen.windows(self.game.process.pid)

    def wait_for(self, what, condition, limit=10):
        deadline = time.monotonic() + limit
        while not condition():
            if not self.game.alive():
                raise Failure(f"the game ended with status {self.game.process.returncode} "
                              f"while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {limit} s; windows: {self.windows()}")
            time.sleep(0.02)

    def active(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_ACTIVE)

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    # --- the way in, and the way out ------------------------------------------

    def enter_game(self, name):
        startup = self.game.window("Information Center")
        self.wait_for("start-up window on the screen",
                      lambda: [w[0] for w in self.windows()] == ["Information Center"])
        name_box = find(startup, role=Role.TEXT)
        self.click_centre(name_box)
        self.wait_for("active start-up window", lambda: self.active(startup))
        for letter in name:
            self.screen.key(letter)
        self.wait_for("typed name", lambda: name_box.queryText().getText(0, -1) == name)
        self.click_centre(find(startup, role=Role.PUSH_BUTTON, name="On To The Game!"))

        self.main = self.game.window(MAIN)
        self.wait_for("main window alone on the screen", lambda: [w[0] for w in self.windows()] == [MAIN])
        x, y, width, height = self.main_rect()
        client = (x, y + height - px(CLIENT_HEIGHT))
        self.screen.click(client[0] + px(BACKGROUND[0]), client[1] + px(BACKGROUND[1]))
        self.wait_for("active main window", lambda: self.active(self.main))

        # The number labels, found by where they are designed to stand.
        corners = {(client[0] + px(left), client[1] + px(top)): name
                   for name, (left, top) in NUMBER_LABELS.items()}
        for node in _labels(self.main):
            x0, y0, _, _ = self.extents(node)
            if (x0, y0) in corners:
                self.labels[corners[(x0, y0)]] = node
        missing = sorted(set(NUMBER_LABELS) - set(self.labels))
        if missing:
            raise Failure(f"no label at the designed place of {missing}")
        self.exit_item = find(self.main, role=Role.MENU_ITEM, name="Exit")
        self.buttons = [find(self.main, role=Role.PUSH_BUTTON, name=caption) for caption in
                        ("Click to Train", "Attack!", "Superkick", "High Punch", "Sacrifice")]
        # Items whose choice on a blocked window would show in a number label.
        self.blocked_items = {name: find(self.main, role=Role.MENU_ITEM, name=name)
                              for name in ("Potion", "Super Potion", "Continue", "Restart")}
        # The Help menu's items (the menu bar's "Help" comes first).
        self.help_items = {name: find_all(self.main, role=Role.MENU_ITEM, name=name)[-1]
                           for name in ("Help", "About")}

    def warm_up(self):
        """Each kind of window the game opens, shown and closed once: Qt pays a
        one-off price in memory the first time it shows a message box (its
        icons, its layout's caches), which a later reading should not hold."""
        for _ in range(TRAINING_BOX_CLICKS):
            self.click_centre(self.buttons[0])
        self.show_and_close("Skill Improvement")
        for letter, title in (("h", "Help"), ("a", "About")):
            self.screen.key("h", alt=True)
            self.wait_for("Help menu", lambda: self.help_items["Help"].getState().contains(
                self.pyatspi.STATE_SHOWING))
            self.screen.key(letter)
            self.show_and_close(title)

    def show_and_close(self, title):
        self.wait_for(f"{title!r} on the screen", lambda: title in [w[0] for w in self.windows()])
        self.close_box(title)
        self.wait_for(f"{title!r} closed", lambda: title not in [w[0] for w in self.windows()])
        self.check()

    def main_rect(self):
        return next(rect for title, rect, menu in self.windows() if title == MAIN and not menu)

    def exit_game(self):
        """Restores what is minimised, closes what is open, then File > Exit by its
        access keys. A game slowed by other work may not yet have handled the
        last events when the way out starts: a menu they open afterwards takes
        the Alt+F, so the way out is tried again from the top, up to three times."""
        for attempt in range(3):
            self.close_everything()
            x, y, width, height = self.main_rect()
            client = (x, y + height - px(CLIENT_HEIGHT))
            self.screen.click(client[0] + px(BACKGROUND[0]), client[1] + px(BACKGROUND[1]))
            self.wait_for("active main window", lambda: self.active(self.main))
            self.screen.key("f", alt=True)
            try:
                self.wait_for("File menu", lambda: self.file_menu_open())
                break
            except Failure as failure:
                if attempt == 2:
                    raise Failure(f"{failure}; on the accessibility bus: {self.bus_view()}") from None
        cpu = _cpu_seconds(self.game.process.pid)
        self.screen.key("e")
        asked = time.monotonic()
        try:
            status = self.game.process.wait(EXIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game still runs {EXIT_SECONDS} s after File > Exit, having used "
                          f"{_cpu_seconds(self.game.process.pid) - cpu:.2f} s of processor time since; "
                          f"{self.game.how_it_ended()}; its threads: {_threads(self.game.process.pid)}"
                          f"{_stacks(self.game.process.pid)}")
        self.exit_seconds = time.monotonic() - asked
        if status != 0:
            raise Failure(f"File > Exit ended the game with status {status}")
        if "the main window closed by File > Exit" not in self.game.how_it_ended():
            raise Failure(f"the game ended, but not by File > Exit: {self.game.how_it_ended()}")

    def bus_view(self):
        """What the game tells the accessibility bus of its windows and of the
        File menu, for a failure's message: a window the X server does not show
        may still block the main window."""
        S = self.pyatspi
        kinds = (("showing", S.STATE_SHOWING), ("active", S.STATE_ACTIVE), ("modal", S.STATE_MODAL),
                 ("enabled", S.STATE_ENABLED))

        def states(accessible):
            state = accessible.getState()
            return "/".join(name for name, kind in kinds if state.contains(kind)) or "none"

        windows = ", ".join(f"{window.name!r} {states(window)}" for window in self.game.windows())
        return f"windows {windows}; Exit {states(self.exit_item)}"

    def close_everything(self):
        """Restores what is minimised and closes every box and menu."""
        for _ in range(50):
            hidden = [client for client in self.clients() if not client.shown]
            shown = self.windows()
            boxes = [title for title, _, menu in shown if title in BOXES]
            menus = [menu for _, _, menu in shown if menu]
            if not hidden and not boxes and not menus:
                break
            if hidden:
                self.screen.activate(hidden[0].window)
                self.wait_for(f"{hidden[0].title!r} restored", lambda: not any(
                    client.window == hidden[0].window and not client.shown for client in self.clients()))
            elif boxes:
                self.close_box(boxes[0])
            else:
                self.screen.key("Escape")
            self.check()
        else:
            raise Failure(f"windows left open: {self.windows()}")

    # --- events ----------------------------------------------------------------

    def click_centre(self, accessible, button=1):
        x, y, width, height = self.extents(accessible)
        self.screen.click(x + width // 2, y + height // 2, button)

    def file_menu_open(self):
        return self.exit_item.getState().contains(self.pyatspi.STATE_SHOWING)

    def on_exit(self, x, y):
        """Whether a click at (x, y) may choose File > Exit: it lies where Exit
        shows now, or where it shows whenever the File menu is open. A slowed
        game handles the click after the events sent before it, and a pad's
        event overtakes the X server's: a File menu that one of them opens may
        meet the click although none was open when it was sent. Twice such a
        click ended the game unasked beside CPU hogs."""
        def inside(left, top, width, height):
            return left <= x < left + width and top <= y < top + height
        if self.file_menu_open() and inside(*self.extents(self.exit_item)):
            return True
        main = next((rect for title, rect, menu in self.windows() if title == MAIN and not menu), None)
        self.main_at = main[:2] if main else self.main_at
        dx, dy, width, height = self.exit_place
        return inside(self.main_at[0] + dx, self.main_at[1] + dy, width, height)

    def learn_exit_place(self):
        """Where Exit shows, from the main window's corner, once the File menu is open."""
        self.screen.key("f", alt=True)
        self.wait_for("File menu", self.file_menu_open)
        left, top, width, height = self.extents(self.exit_item)
        self.main_at = self.main_rect()[:2]
        self.exit_place = (left - self.main_at[0], top - self.main_at[1], width, height)
        self.screen.key("Escape")
        self.screen.key("Escape")
        self.wait_for("File menu closed", lambda: not self.file_menu_open())

    def exit_chosen_by(self, key):
        """Whether `key` would choose Exit: it is the File menu's current item."""
        return (key in ("space", "Return") and self.file_menu_open()
                and self.exit_item.getState().contains(self.pyatspi.STATE_FOCUSED))

    def random_event(self):
        rng = self.rng
        kind = rng.choices(["click", "key", "alt", "menu", "desktop", "play", "blocked action", "pad"],
                           weights=[55, 25, 10, 10, 12, 25, 4, 20 if PAD_GAME else 0])[0]
        if kind == "pad":
            return self.pad_event()
        if kind == "desktop":
            return self.desktop_event()
        if kind == "play":
            return self.play()
        if kind == "blocked action":
            return self.act_on_blocked()
        if kind == "click":
            shown = self.windows()
            if not shown:
                return self.restore()
            weights = [3 if title == MAIN else 1 for title, _, _ in shown]
            title, (x, y, width, height), _ = rng.choices(shown, weights=weights)[0]
            if title == MAIN and rng.random() < 0.6:
                # Most on a button, training and Attack! first, so that the game
                # gets played deep enough for its boxes to come.
                button = rng.choices(self.buttons, weights=[3, 3, 1, 1, 1])[0]
                x, y, width, height = self.extents(button)
            for _ in range(20):
                point = (x + rng.randrange(width), y + rng.randrange(height))
                if not self.on_exit(*point):
                    break
            else:
                return "no click: every point drawn lay on File > Exit"
            button = rng.choice(BUTTONS)
            self.screen.click(*point, button)
            return f"click {button} at {point} in {title or 'a menu'}"
        if kind == "key":
            key = rng.choice(KEYS)
            if self.exit_chosen_by(key):
                key = "Escape"
            self.screen.key(key)
            return f"key {key}"
        if kind == "alt":
            letter = rng.choice(ALT_LETTERS)
            self.screen.key(letter, alt=True)
            return f"key Alt+{letter}"
        return self.choose(rng.choices(list(MENU_CHOICES), weights=list(MENU_CHOICES.values()))[0])

    # --- play that goes somewhere ----------------------------------------------------

    def play(self):
        """Play as a player who wants to get on: after a loss a Continue or a
        Restart, low on health a potion, after a kill the Lion again, against a
        stronger enemy the Lion or Easier Enemies, and otherwise a burst of clicks on
        Attack! or Click to Train. Random events alone seldom kill an enemy or
        reach the 50th training click, so without this a run hardly ever brings
        a level box or a Skill Improvement box."""
        if self.blocked():
            return "no play: a box is open"
        if not any(client.title == MAIN and client.shown for client in self.clients()):
            return self.restore()
        reading = {name: value_of(name, self.labels[name].name)
                   for name in ("yHealth", "eHealth", "lblpot", "lblspot")}
        you, enemy = reading["yHealth"], reading["eHealth"]
        if you is not None and you <= 0:
            return self.choose(("f", "c") if self.rng.random() < 0.9 else ("f", "r"))
        if you is not None and you < 250 and (reading["lblpot"] or reading["lblspot"]):
            return self.choose(("i", "p") if reading["lblpot"] else ("i", "s"))
        if enemy is not None and enemy <= 0:
            return self.choose(("n", "s", "l"))
        if enemy is not None and enemy > 600:  # not a Lion at the lowest difficulty
            return self.choose(("n", "e") if self.rng.random() < 0.5 else ("n", "s", "l"))
        training = self.rng.random() < 0.5
        button = self.buttons[0 if training else 1]
        # Short enough that the next look at the labels comes before a loss.
        clicks = self.rng.randint(5, 15) if button.name == "Attack!" else self.rng.randint(10, 40)
        self.screen.key("Escape")  # out of any open menu, so the clicks reach the button
        # Near the top-left corner, which stays put: the training button
        # shrinks and grows from it click by click.
        x, y, _, _ = self.extents(button)
        for _ in range(clicks):
            self.screen.click(x + 30, y + 20)
        return f"play: {clicks} clicks on {button.name!r}"

    def choose(self, letters):
        if letters == ("f", "r"):
            self.opened["Restart"] += 1
        # Out of any open menu first, so the letters reach the menu just opened.
        self.screen.key("Escape")
        self.screen.key("Escape")
        self.screen.key(letters[0], alt=True)
        for letter in letters[1:]:
            self.screen.key(letter)
        return "menu Alt+" + " ".join(letters)

    def act_on_blocked(self):
        """An assistive tool's action on a control of the blocked main window: a
        button or a menu item must offer none, and a tool that runs a menu
        item's choice all the same must change nothing."""
        from gi.repository import GLib

        if not self.blocked():
            return "no action on a blocked control: nothing blocks the main window"
        target = self.rng.choice(self.buttons + list(self.blocked_items.values()))
        before = {name: label.name for name, label in self.labels.items()}
        action = target.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names and self.blocked():
            raise Failure(f"the blocked {target.getRoleName()} {target.name!r} offers {names}")
        if target.getRole() == Role.PUSH_BUTTON:
            return f"no action offered by the blocked {target.name!r}"
        try:
            action.doAction(0)
        except GLib.Error:
            pass  # refused, as it should be
        # The game answers over the bus in order: once these readings come, the
        # choice has been handled.
        after = {name: label.name for name, label in self.labels.items()}
        if self.blocked() and after != before:
            changed = {name: (before[name], after[name]) for name in after if after[name] != before[name]}
            raise Failure(f"choosing {target.name!r} on the blocked main window changed {changed}")
        self.opened["blocked choice"] += 1
        return f"assistive choice of {target.name!r} on the blocked main window, refused"

    # --- a pad ------------------------------------------------------------------------

    def pad_event(self):
        """A press, hold, release or stick move of the pad; now and then it is
        unplugged with whatever it holds, and a new one plugged in."""
        rng = self.rng
        if not self.pad_plugged:
            if rng.random() < 0.5:
                return "no pad event: none plugged in"
            return self.send_pad("plug")
        kind = rng.choices(list(PAD_EVENTS), weights=list(PAD_EVENTS.values()))[0]
        if kind == "unplug":
            return self.send_pad("unplug")
        if kind == "axis":
            axis = rng.choice(["leftx", "lefty"])
            return self.send_pad(f"axis {axis} {rng.choice([-32768, -20000, 0, 0, 20000, 32767])}")
        if kind == "release":
            if not self.pad_held:
                return "no pad release: nothing held"
            return self.send_pad(f"release {rng.choice(sorted(self.pad_held))}")
        button = rng.choices(list(PAD_BUTTONS), weights=list(PAD_BUTTONS.values()))[0]
        if button in self.pad_held:
            return self.send_pad(f"release {button}")
        if button == "a" and self.exit_chosen_by("Return"):
            button = "b"  # South would choose File > Exit
        return self.send_pad(f"{kind} {button}")

    def send_pad(self, line):
        verb, _, rest = line.partition(" ")
        self.game.pad(line)
        self.pad_sent[verb] += 1
        if verb == "press":
            self.pad_held.add(rest)
        elif verb == "release":
            self.pad_held.discard(rest)
        elif verb in ("plug", "unplug"):
            self.pad_plugged = verb == "plug"
            self.pad_held.clear()
        return f"pad {line}"

    # --- what a window manager and a desktop do ------------------------------------

    def clients(self):
        return self.screen.clients(self.game.process.pid)

    def blocking(self, client):
        """Whether the window keeps the main window from taking input."""
        return client.modal or client.title in BOXES

    def blocked(self):
        return any(self.blocking(client) for client in self.clients())

    def main_window(self):
        return next(client for client in self.clients() if client.title == MAIN)

    def caught_up(self):
        """Once the window manager and the game have every event sent so far."""
        try:
            self.screen.caught_up(self.main_window().window)
        except SessionError as error:
            raise Failure(str(error))

    def surely_blocked(self):
        """Whether the main window takes no input, and nothing on its way to the
        game can change that: the game itself says so (its buttons offer their
        press only while the main window takes input), once it has handled
        every event sent before. What the windows show is no proof: a click
        that the window manager still held, on a box's button, once closed the
        box after a close request to the main window had been judged safe, and
        the request then ended the game."""
        if not self.blocked():
            return False
        self.caught_up()
        return not self.buttons[1].queryAction().nActions

    def desktop_event(self):
        kind = self.rng.choices(list(DESKTOP_EVENTS), weights=list(DESKTOP_EVENTS.values()))[0]
        return {"minimise": self.minimise, "restore": self.restore,
                "activate blocked": self.activate_blocked, "close box": self.close_by_window_manager,
                "Alt+F4": self.alt_f4, "double click": self.double_click_menu_item}[kind]()

    def minimise(self):
        shown = [client for client in self.clients() if client.shown]
        if not shown:
            return "no window to minimise"
        target = self.rng.choice(shown)
        self.screen.minimise(target.window)
        return f"minimise {target.title!r}"

    def restore(self):
        """A minimised window if there is one, as from a task bar; else any."""
        clients = []

        def listed():
            # A busy window manager may be between two states of its list.
            clients[:] = self.clients()
            return bool(clients)

        self.wait_for("a window of the game in the window manager's list", listed)
        target = self.rng.choice([client for client in clients if not client.shown] or clients)
        self.screen.activate(target.window)
        return f"activate {target.title!r}{'' if target.shown else ' (minimised)'}"

    def activate_blocked(self):
        """The main window while a modal window blocks it: activated as from a task
        bar, then clicked, as a player looking for a way on does."""
        if not self.blocked():
            return "no blocked window"
        main = self.main_window()
        self.screen.activate(main.window)
        time.sleep(0.05)  # as a player moves from the task bar to the window
        x, y, width, height = main.rect
        point = (x + self.rng.randrange(width), y + self.rng.randrange(height))
        self.screen.click(*point)
        return f"activate the blocked main window and click at {point}"

    def close_by_window_manager(self):
        """Any window's close box but the main window's while it takes input,
        which would end the game."""
        clients = self.clients()
        blocked = any(self.blocking(client) for client in clients)
        targets = [client for client in clients if client.title != MAIN or blocked]
        if not targets:
            return "no window to close"
        target = self.rng.choice(targets)
        if target.title != MAIN:
            self.screen.close_window(target.window)
            return f"close box of {target.title!r}"
        if not self.surely_blocked():
            return "no close box: the main window takes input again"
        self.screen.close_window(target.window)
        # Handled before anything sent after it, which might free the window.
        self.caught_up()
        return "close box of the blocked main window"

    def alt_f4(self):
        """Alt+F4, which the window manager turns into the focused window's close
        box: only while the main window is blocked, since while it takes input
        every window of the game that can have the focus is the main window."""
        if not self.surely_blocked():
            return "no Alt+F4: it would close the main window"
        self.screen.key("F4", alt=True)
        self.caught_up()
        return "key Alt+F4"

    def double_click_menu_item(self):
        """Two clicks 1 ms apart on Help > Help or Help > About."""
        name = self.rng.choice(sorted(self.help_items))
        item = self.help_items[name]
        main = self.main_window()
        if self.blocked() or self.screen.active_window() != main.window:
            return f"no double click on Help > {name}: the main window takes no keys"
        self.screen.key("Escape")
        self.screen.key("Escape")
        self.screen.key("h", alt=True)
        deadline = time.monotonic() + 0.5
        while not item.getState().contains(self.pyatspi.STATE_SHOWING):
            if time.monotonic() > deadline:
                return f"no double click on Help > {name}: the Help menu did not open"
            time.sleep(0.02)
        x, y, width, height = self.extents(item)
        self.screen.double_click(x + width // 2, y + height // 2)
        return f"double click 1 ms apart on Help > {name}"

    def close_box(self, title):
        """A real click on the box's own button: "OK" or "Back!". A slowed game
        may close the box meanwhile, by an event still on its way when the box
        was seen: its objects then vanish from the bus under the monkey's hands,
        and there is nothing to click."""
        from gi.repository import GLib

        try:
            box = next((w for w in self.game.windows() if w.name == title), None)
            button = box and find(box, role=Role.PUSH_BUTTON)
            if button is not None:
                self.click_centre(button)
                return f"close {title!r}"
        except (GLib.Error, NotImplementedError):
            if any(w.name == title for w in self.game.windows()):
                raise
            return f"no click: {title!r} closed meanwhile"
        return f"no button found in {title!r}"

    # --- checks ------------------------------------------------------------------

    def check(self):
        if not self.game.alive():
            raise Failure(f"the game ended with status {self.game.process.returncode}: "
                          f"{self.game.how_it_ended()}")
        try:
            texts = {name: label.name for name, label in self.labels.items()}
        except Exception as error:
            raise Failure(f"the game did not answer over the accessibility bus: {error}")
        for name, text in texts.items():
            number = value_of(name, text)
            if number is not None:
                self.highest[name] = max(self.highest.get(name, number), number)
            elif not (name == "Label1" and text == "Counter"):  # before the first training click
                raise Failure(f"{name} reads {text!r}, not {VALUE_NAMES[name]!r} and a whole number "
                              f"in the 16-bit range")

        clients = self.clients()
        shown = self.screen.windows(self.game.process.pid, clients)
        for title, _, menu in shown:
            self.seen["a menu" if menu else title] += 1
        self.seen.update("minimised " + client.title for client in clients if not client.shown)
        # Shown or minimised, every window is open.
        mains = [client.title for client in clients if client.title == MAIN]
        boxes = [client.title for client in clients if client.title in BOXES]
        menus = [title for title, _, menu in shown if menu]
        others = [client.title for client in clients if client.title != MAIN and client.title not in BOXES]
        if (len(mains) != 1 or others or len(set(boxes)) != len(boxes)
                or {"Help", "About"} <= set(boxes) or len(menus) > MAX_MENUS):
            raise Failure(f"windows not as designed: {_describe(clients)}; menus: {len(menus)}")
        self.opened.update(set(boxes) - self.open_boxes)
        self.open_boxes = set(boxes)
        self.check_no_dead_end(clients)
        return [title for title, _, menu in shown if title in BOXES and not menu]

    def dead_end(self, clients):
        """What leaves the player facing a window that ignores them, or None."""
        main = next((client for client in clients if client.title == MAIN), None)
        if main is None or not main.shown or not any(self.blocking(c) for c in clients):
            return None
        above = clients[clients.index(main) + 1:]
        if any(self.blocking(client) and client.shown for client in above):
            return None
        return ("dead end: the main window is shown and takes no input, and no modal window "
                f"of the game is shown in front of it (bottom to top: {_describe(clients)})")

    def check_no_dead_end(self, clients):
        deadline = time.monotonic() + SETTLE_SECONDS
        while (problem := self.dead_end(clients)) is not None:
            if time.monotonic() > deadline:
                raise Failure(problem)
            time.sleep(0.05)
            clients = self.clients()

    def summary(self):
        windows = ", ".join(f"{title} {count}" for title, count in sorted(self.seen.items()))
        highest = ", ".join(f"{name} {value}" for name, value in sorted(self.highest.items()))
        made = ", ".join(f"{what} {count}" for what, count in sorted(self.opened.items()))
        pad = ", ".join(f"{verb} {count}" for verb, count in sorted(self.pad_sent.items()))
        return (f"checks that found each window open: {windows}\nhighest readings: {highest}\n"
                f"boxes opened, Restarts chosen and assistive choices refused: {made}"
                + (f"\npad events: {pad}" if PAD_GAME else ""))

    def run(self, events):
        self.check()
        for self.count in range(1, events + 1):
            self.done.append(f"{self.count}: {self.random_event()}")
            boxes = self.check()
            # Every box gets closed: most by a click on its button, some by the
            # events that follow.
            for title in boxes:
                if self.rng.random() < 0.3:
                    self.done.append(f"{self.count}: {self.close_box(title)}")
                    self.check()
            if self.count in RSS_AT:
                print_rss(self.game.process.pid, self.count)


def print_rss(pid, count):
    """The game's resident memory now, as the kernel counts it."""
    with open(f"/proc/{pid}/status") as status:
        kb = next(line.split()[1] for line in status if line.startswith("VmRSS:"))
    print(f"monkey: VmRSS after {count} events: {kb} kB", flush=True)


def _cpu_seconds(pid):
    """The processor time the process has used so far, all its threads together."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def _threads(pid):
    """Each thread's name, state and what it waits in, as the kernel sees them:
    a game that hangs waits somewhere, one that is slow runs."""
    found = []
    for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        try:
            with open(f"/proc/{pid}/task/{tid}/stat") as stat:
                name, rest = stat.read().rsplit(")", 1)
            with open(f"/proc/{pid}/task/{tid}/wchan") as wchan:
                waits = wchan.read().strip() or "-"
            with open(f"/proc/{pid}/task/{tid}/syscall") as syscall:
                call = syscall.read().split()[0]
        except OSError:  # ended meanwhile, or not ours to read
            continue
        found.append(f"{name.split('(', 1)[1]} {rest.split()[0]} in {waits} (syscall {call})")
    return "; ".join(found)


def _stacks(pid):
    """Where each thread of a hung game stands, read by gdb when the machine
    has it (the kernel alone tells only the system call it waits in)."""
    if not shutil.which("gdb"):
        return ""
    try:
        traced = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 30"],
                                capture_output=True, text=True, timeout=120)
    except subprocess.TimeoutExpired:
        return "; gdb did not answer within 120 s"
    frames = [line for line in traced.stdout.splitlines() if line.startswith(("Thread ", "#"))]
    return "; its stacks:\n" + "\n".join(frames)


def _describe(clients):
    return ", ".join(f"{client.title!r} {'shown' if client.shown else 'minimised'}"
                     f"{' modal' if client.modal else ''}" for client in clients)


def value_of(label, name):
    """The number a number label reads in its name ("Potions 2"), when the name
    says what the label is and the number is a whole 16-bit one."""
    what = VALUE_NAMES[label] + " "
    return whole_number(name[len(what):]) if name.startswith(what) else None


def _labels(root):
    return find_all(root, role=Role.LABEL)


def main():
    print(f"monkey: seed {SEED}, {EVENTS} events (replay with BRAWLVEX_MONKEY_SEED={SEED})", flush=True)
    started = time.monotonic()
    monkey = None
    try:
        with Session(OUTPUT_DIR, window_manager=True) as session:
            from gi.repository import Atspi

            Atspi.set_timeout(5000, 15000)  # a game that takes longer is not answering
            with Game(session, PAD_GAME or EXECUTABLE, pad=bool(PAD_GAME)) as game:
                game.application()
                monkey = Monkey(session, game, random.Random(SEED))
                monkey.enter_game("monkey")
                monkey.learn_exit_place()
                if WARM_UP:
                    monkey.warm_up()
                monkey.run(EVENTS)
                monkey.exit_game()
    except Exception as failure:
        if not isinstance(failure, (Failure, SessionError)):
            traceback.print_exc()
        print(f"monkey: FAILED after event {monkey.count if monkey else 0}: {failure}")
        if monkey:
            print("the last events:\n  " + "\n  ".join(monkey.done))
        print(f"seed {SEED}; logs in {OUTPUT_DIR}")
        return 1
    seconds = time.monotonic() - started
    print(monkey.summary())
    print(f"monkey: {EVENTS} events and File > Exit in {seconds:.1f} s, seed {SEED}: "
          f"{monkey.opened['Level Analyzer']} level boxes, "
          f"{monkey.opened['Skill Improvement']} Skill Improvement boxes; "
          "the game stayed alive and as designed, and ended with status 0 "
          f"{monkey.exit_seconds:.2f} s after File > Exit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
