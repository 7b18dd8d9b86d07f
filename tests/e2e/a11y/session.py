"""The real game as an assistive tool meets it: a private X server (with a
window manager if asked) or a private Wayland compositor, a private session bus
and the accessibility bus with its registry, all started here and stopped with
the session, and the game reached over AT-SPI.

pyatspi needs the buses before its first call, so a process holds one session.
"""

import collections
import contextlib
import ctypes
import os
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
# The bindings alone: no bus is reached before a session starts.
from gi.repository import Atspi  # noqa: E402

# Roles are told apart by the number the application sends over the bus
# (GetRole), never by name: libatspi names the number from a table of its
# own, which at-spi2-core 2.53.1 changed ("push button" in 2.46, Debian 12,
# is "button" in 2.56, Debian 13, and later), while Qt sends the same number
# to both.
Role = Atspi.Role

# Debian puts the launcher here; it starts the accessibility bus and, through
# it, the registry.
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# The 16-bit range of the game's counters.
SHORT_MIN, SHORT_MAX = -32768, 32767


class SessionError(Exception):
    """Something the session needs could not be started."""


def _end_with_parent():
    """Run in a child before it starts: it gets SIGTERM when the test dies, however
    the test dies, so nothing outlives it (the launcher then stops its own bus,
    and the registry leaves with that bus)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _quiet_bindings():
    """pyatspi calls parts of libatspi that it marks as deprecated itself."""
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)


def _read_line(pipe, limit, what):
    """One line from a child's pipe, or SessionError once `limit` seconds pass."""
    deadline = time.monotonic() + limit
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([pipe], [], [], left)[0]:
            raise SessionError(f"{what} did not answer within {limit} s")
        chunk = os.read(pipe, 4096)
        if not chunk:
            raise SessionError(f"{what} ended before it answered")
        data += chunk
    return data.decode().strip()


class Session:
    """Xvfb, a session bus and the accessibility bus. Use as a context manager.

    window_manager: openbox runs on the Xvfb, as on most desktops.
    wayland: a headless weston takes the Xvfb's place.
    """

    def __init__(self, log_dir, window_manager=False, wayland=False):
        self.log_dir = log_dir
        os.makedirs(log_dir, exist_ok=True)
        self.window_manager = window_manager
        self.wayland = wayland
        self.openbox = None  # its process, when it runs
        self._children = []
        self.display = None
        self.wayland_display = None
        self.session_bus = None
        self.accessibility_bus = None
        self.runtime_dir = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def spawn(self, argv, what, **kwargs):
        """Starts a child that the session stops, its standard error written
        to `what`.log in the log directory."""
        if shutil.which(argv[0]) is None and not os.access(argv[0], os.X_OK):
            raise SessionError(f"{argv[0]} is missing (scripts/deps.sh installs it)")
        log = open(os.path.join(self.log_dir, what + ".log"), "ab")
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stderr=log,
                                 preexec_fn=_end_with_parent, **kwargs)
        log.close()
        self._children.append(child)
        return child

    def _start(self):
        _quiet_bindings()
        # The accessibility bus and the compositor put their sockets here, apart
        # from other sessions' (mkdtemp makes it 0700, as Wayland requires).
        self.runtime_dir = tempfile.mkdtemp(prefix="brawlvex-a11y-")
        if self.wayland:
            self._start_weston()
        else:
            self._start_xvfb()
        if self.window_manager:
            self._start_openbox()

        read, write = os.pipe()
        self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                    f"--print-address={write}"], "session-bus", pass_fds=(write,),
                   stdout=subprocess.DEVNULL)
        os.close(write)
        try:
            self.session_bus = _read_line(read, 10, "the session bus")
        finally:
            os.close(read)

        launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
        if launcher is None:
            raise SessionError("at-spi-bus-launcher is missing (scripts/deps.sh installs at-spi2-core)")
        # As on a desktop, the bus's address is then on the session bus and on the
        # X root window (when there is one).
        env = dict(self._display_environment(), DBUS_SESSION_BUS_ADDRESS=self.session_bus)
        self.spawn([launcher, "--launch-immediately"], "accessibility-bus", env=env,
                   stdout=subprocess.DEVNULL)
        self.accessibility_bus = self._ask_accessibility_bus()

        # For this process's own AT-SPI client (libatspi reads these).
        env = dict(self._display_environment(), DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                   AT_SPI_BUS_ADDRESS=self.accessibility_bus)
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            if name not in env:
                os.environ.pop(name, None)
        os.environ.update(env)

    def _display_environment(self):
        """This process's environment with this session's display as the only one."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        if self.wayland:
            env["WAYLAND_DISPLAY"] = self.wayland_display
        else:
            env["DISPLAY"] = self.display
        return env

    def _start_xvfb(self):
        # Xvfb picks a free display itself and writes its number once it
        # accepts connections. -noreset: by default the server resets when its
        # last client leaves (the bus launcher, a game that ended) and drops a
        # client that connected meanwhile, as a busy machine showed.
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset", "-screen", "0",
                    "1024x768x24", "-dpi", "96"], "xvfb", pass_fds=(write,), stdout=subprocess.DEVNULL)
        os.close(write)
        try:
            self.display = ":" + _read_line(read, 10, "Xvfb")
        finally:
            os.close(read)

    def _start_openbox(self, limit=30):
        """Openbox with Debian's own settings (not the user's), once it manages
        the screen: once it answers a question in its event loop. It names
        itself on the root window before it takes the root window's events,
        and a window mapped in between was never managed (7 of 8 windows
        mapped as soon as the name showed, beside two CPU hogs), nor a
        question asked in between answered: it is asked again until it is."""
        # But no minimise animation: a window minimised and restored again while
        # it ran, at a test's pace, was seen to stay minimised for good.
        config = os.path.join(self.runtime_dir, "openbox.xml")
        with open("/etc/xdg/openbox/rc.xml") as debian, open(config, "w") as own:
            own.write(debian.read().replace("<animateIconify>yes<", "<animateIconify>no<"))
        self.openbox = self.spawn(["openbox", "--sm-disable", "--config-file", config],
                                  "openbox", env=self._display_environment(), stdout=subprocess.DEVNULL)
        screen = Screen(self.display)
        deadline = time.monotonic() + limit
        try:
            while True:
                try:
                    screen.window_manager_round_trip(min(deadline, time.monotonic() + 1))
                    return
                except SessionError:
                    if time.monotonic() > deadline:
                        raise SessionError(f"openbox did not manage the screen within {limit} s")
        finally:
            screen.close()

    def _start_weston(self):
        """A headless weston; it is ready once its socket takes connections."""
        self.wayland_display = "wayland-brawlvex"
        self.spawn(["weston", "--backend=headless-backend.so", "--no-config", "--idle-time=0",
                    "--width=1024", "--height=768", f"--socket={self.wayland_display}"],
                   "weston", env=self._display_environment(), stdout=subprocess.DEVNULL)
        path = os.path.join(self.runtime_dir, self.wayland_display)
        deadline = time.monotonic() + 10
        while True:
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                    probe.connect(path)
                return
            except OSError:
                if any(child.poll() is not None for child in self._children):
                    raise SessionError("weston ended at start; see its log")
                if time.monotonic() > deadline:
                    raise SessionError("weston took no connection within 10 s")
                time.sleep(0.05)

    def _ask_accessibility_bus(self):
        """The accessibility bus's address, as a desktop's programs ask for it."""
        from gi.repository import Gio, GLib

        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        bus = Gio.DBusConnection.new_for_address_sync(self.session_bus, flags, None, None)
        deadline = time.monotonic() + 10
        try:
            while True:
                try:
                    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                          None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                          None)
                    return reply.unpack()[0]
                except GLib.Error as error:
                    if time.monotonic() > deadline:
                        raise SessionError(f"the accessibility bus did not start: {error.message}")
                    time.sleep(0.1)
        finally:
            bus.close_sync(None)

    def game_environment(self):
        """What the game needs to run here with its accessibility always on."""
        env = dict(self._display_environment(), DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                   QT_QPA_PLATFORM="wayland" if self.wayland else "xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
                   # Each way the run ends is written on the game's log.
                   QT_LOGGING_RULES="brawlvex.end.info=true")
        # In the designed English unless a test asks for a language.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        # Given the accessibility bus's address outright, Qt 6.4 connects before
        # its bridge listens for being switched on, and never registers the
        # game: it must find the bus as on a desktop.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return env

    def stop(self):
        stop_children(self._children, 5)
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None


class Game:
    """The game on a session, with its AT-SPI application. Use as a context manager."""

    def __init__(self, session, executable, log_name="brawlvex", env=None, pad=False):
        """With `pad`, the executable is the game with a virtual pad driven
        over its standard input (virtual_pad_game.cpp): see pad()."""
        self.session = session
        log = open(os.path.join(session.log_dir, log_name + ".log"), "ab")
        self.process = subprocess.Popen([executable],
                                        env=dict(session.game_environment(), **(env or {})),
                                        stdin=subprocess.PIPE if pad else subprocess.DEVNULL,
                                        stdout=subprocess.PIPE if pad else log, stderr=log,
                                        preexec_fn=_end_with_parent)
        log.close()
        self.log = os.path.join(session.log_dir, log_name + ".log")
        self.app = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for pipe in (self.process.stdin, self.process.stdout):
            if pipe:
                pipe.close()

    def alive(self):
        return self.process.poll() is None

    def how_it_ended(self):
        """The game's own account of how its run ended: its log's brawlvex.end
        lines, which name the event that closed the main window or ran Exit."""
        with open(self.log, errors="replace") as log:
            lines = [line.strip() for line in log if line.startswith("brawlvex.end:")]
        return "; ".join(lines) or "the game's log tells nothing of it"

    def pad(self, line, limit=10):
        """Sends one line to the virtual pad ("click a", "press y", "unplug") and
        returns once the game has handled it."""
        import select

        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()
        if not select.select([self.process.stdout], [], [], limit)[0]:
            raise SessionError(f"the game did not handle the pad's {line!r} within {limit} s")
        answer = self.process.stdout.readline().decode().strip()
        if answer != "ok":
            raise SessionError(f"the pad's {line!r} was answered {answer!r}")

    def application(self, limit=10):
        """The game's AT-SPI application once it has registered."""
        import pyatspi

        deadline = time.monotonic() + limit
        while self.app is None:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == self.process.pid:
                        # Read afresh every time: this client runs no event loop
                        # that would keep a cache current.
                        app.set_cache_mask(Atspi.Cache.NONE)
                        self.app = app
                except Exception:  # an application leaving while listed
                    continue
            if self.app is None:
                if not self.alive():
                    raise SessionError(f"the game ended with status {self.process.returncode}; "
                                       f"see {self.log}")
                if time.monotonic() > deadline:
                    raise SessionError(f"the game did not appear on the accessibility bus within "
                                       f"{limit} s; see {self.log}")
                time.sleep(0.1)
        return self.app

    def window(self, title, limit=10):
        """The shown top-level window with this title, waiting for it."""
        deadline = time.monotonic() + limit
        while True:
            found = [w for w in self.windows() if w.name == title]
            if found:
                return found[0]
            if time.monotonic() > deadline:
                raise AssertionError(f"no window {title!r} within {limit} s; shown: "
                                     f"{[w.name for w in self.windows()]}")
            time.sleep(0.05)

    def windows(self):
        app = self.application()
        shown = (app.getChildAtIndex(i) for i in range(app.childCount))
        return [window for window in shown if window is not None]


def descendants(root):
    """Every accessible below `root`, breadth first."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield child
                queue.append(child)


def _matching(root, role, name, description):
    for node in descendants(root):
        if ((role is None or node.getRole() == role) and (name is None or node.name == name)
                and (description is None or node.description == description)):
            yield node


def find_all(root, role=None, name=None, description=None):
    """Every accessible below `root` with this Role, name and description (each
    when given), breadth first."""
    return list(_matching(root, role, name, description))


def find(root, role=None, name=None, description=None):
    """The first accessible below `root` that matches, or None."""
    return next(_matching(root, role, name, description), None)


def stop_children(children, grace):
    """Ends the processes in `children`, the last started first: each is asked
    to end and killed after `grace` seconds; the list is left empty."""
    for child in reversed(children):
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(grace)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
    children.clear()


def wait_until(condition, limit=5):
    """Whether `condition` came true within `limit` seconds."""
    deadline = time.monotonic() + limit
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


def press(accessible):
    """Runs the accessible's first action, as an assistive tool does."""
    action = accessible.queryAction()
    return action.doAction(0)


def centre(accessible):
    """The accessible's centre on the screen."""
    import pyatspi

    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def whole_number(text):
    """The number a label shows, when it is a whole number in the 16-bit range."""
    if not text or not (text.isdigit() or (text[0] == "-" and text[1:].isdigit())):
        return None
    if not text.isascii():
        return None
    value = int(text)
    return value if SHORT_MIN <= value <= SHORT_MAX else None


class Screen:
    """Real input through the X server's XTEST extension, and the windows it shows."""

    def __init__(self, display):
        from Xlib import X, XK, Xutil, display as xdisplay, error
        from Xlib.ext import xtest

        self._X, self._XK, self._Xutil, self._xtest, self._error = X, XK, Xutil, xtest, error
        self.connection = xdisplay.Display(display)
        if not self.connection.has_extension("XTEST"):
            raise SessionError("the X server has no XTEST extension")
        self.root = self.connection.screen().root
        self._alt = self._keycode("Alt_L")
        self._atoms = {}
        self._probe = None  # a window of ours that the window manager answers on
        self._pings = 0  # the last ping sent to the game

    def close(self):
        self.connection.close()

    def _keycode(self, name):
        code = self.connection.keysym_to_keycode(self._XK.string_to_keysym(name))
        if not code:
            raise SessionError(f"no key {name!r} on the X server's keyboard")
        return code

    def _fake(self, kind, detail=0, **where):
        self._xtest.fake_input(self.connection, kind, detail, **where)

    def click(self, x, y, button=1):
        """Moves the pointer to (x, y) and presses and releases `button` there."""
        X = self._X
        self._fake(X.MotionNotify, x=x, y=y)
        self._fake(X.ButtonPress, button)
        self._fake(X.ButtonRelease, button)
        self.connection.sync()

    def key(self, name, alt=False):
        """Presses and releases a key named by its keysym ("space", "Return", "f"),
        with Alt held when `alt`."""
        X = self._X
        code = self._keycode(name)
        if alt:
            self._fake(X.KeyPress, self._alt)
        self._fake(X.KeyPress, code)
        self._fake(X.KeyRelease, code)
        if alt:
            self._fake(X.KeyRelease, self._alt)
        self.connection.sync()

    @contextlib.contextmanager
    def holding(self, name):
        """Holds a key down while the block runs: Alt while a menu opens, say,
        so that its release reaches the menu rather than the window."""
        X = self._X
        code = self._keycode(name)
        self._fake(X.KeyPress, code)
        self.connection.sync()
        try:
            yield
        finally:
            self._fake(X.KeyRelease, code)
            self.connection.sync()

    def double_click(self, x, y, gap=0.001):
        """Two left clicks at (x, y), `gap` seconds apart."""
        self.click(x, y)
        time.sleep(gap)
        self.click(x, y)

    def _atom(self, name):
        if name not in self._atoms:  # python-xlib asks the server every time
            self._atoms[name] = self.connection.intern_atom(name)
        return self._atoms[name]

    def _property(self, window, name):
        value = window.get_full_property(self._atom(name), self._X.AnyPropertyType)
        return list(value.value) if value is not None else []

    def _owner(self, window):
        pid = self._property(window, "_NET_WM_PID")
        return pid[0] if pid else None

    def _title(self, window):
        title = window.get_full_property(self._atom("_NET_WM_NAME"), self._atom("UTF8_STRING"))
        return title.value.decode() if title is not None else (window.get_wm_name() or "")

    def _rect(self, window):
        """The window's own area (without a frame) in root coordinates."""
        corner = self.root.translate_coords(window, 0, 0)
        geometry = window.get_geometry()
        return corner.x, corner.y, geometry.width, geometry.height

    def pixel(self, x, y):
        """The colour the screen shows at (x, y) in root coordinates, as
        (red, green, blue)."""
        image = self.root.get_image(x, y, 1, 1, self._X.ZPixmap, 0xFFFFFFFF)
        blue, green, red = image.data[0], image.data[1], image.data[2]  # the server's 32-bit pixels
        return red, green, blue

    def managed(self):
        """Whether a window manager runs (it then keeps the client list)."""
        return bool(self._property(self.root, "_NET_SUPPORTING_WM_CHECK"))

    def clients(self, pid):
        """The window manager's windows of the process `pid`, bottom to top, shown
        or minimised. A window is shown when it is mapped and not minimised."""
        X = self._X
        modal = self._atom("_NET_WM_STATE_MODAL")
        hidden = self._atom("_NET_WM_STATE_HIDDEN")
        found = []
        for xid in self._property(self.root, "_NET_CLIENT_LIST_STACKING"):
            window = self.connection.create_resource_object("window", xid)
            try:
                if self._owner(window) != pid:
                    continue
                states = self._property(window, "_NET_WM_STATE")
                shown = (window.get_attributes().map_state == X.IsViewable
                         and self._property(window, "WM_STATE")[:1] == [self._Xutil.NormalState]
                         and hidden not in states)
                found.append(Client(xid, self._title(window), self._rect(window), shown,
                                    modal in states))
            except self._error.XError:  # destroyed since the list was read
                continue
        return found

    def windows(self, pid, clients=None):
        """The shown top-level windows of the process `pid`, bottom to top, as
        (title, rectangle, override_redirect). With a window manager they are its
        shown clients (`clients`, when just read), then the menus and other
        windows that it leaves alone; with none they are the root's children."""
        X = self._X
        shown = []
        managed = self.managed()
        if managed:
            shown = [(client.title, client.rect, False)
                     for client in (self.clients(pid) if clients is None else clients) if client.shown]
        for window in self.root.query_tree().children:
            try:
                attributes = window.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                if managed and not attributes.override_redirect:
                    continue  # a frame, whose client is listed above
                if self._owner(window) != pid:
                    continue
                shown.append((self._title(window), self._rect(window),
                              bool(attributes.override_redirect)))
            except self._error.XError:  # destroyed since the tree was read
                continue
        return shown

    # What a desktop's task bar and a window's title bar ask of the window
    # manager, as extended window manager hints describe them.

    def _ask_window_manager(self, window, message, data):
        from Xlib.protocol import event

        X = self._X
        request = event.ClientMessage(window=self.connection.create_resource_object("window", window),
                                      client_type=self._atom(message),
                                      data=(32, (data + [0] * 5)[:5]))
        self.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.connection.sync()

    def minimise(self, window):
        """Minimises the window, as its minimise box does (ICCCM's request)."""
        self._ask_window_manager(window, "WM_CHANGE_STATE", [self._Xutil.IconicState])

    def activate(self, window):
        """Brings the window to the front and focuses it, minimised or not, as a
        task bar does (source 2: a pager)."""
        self._ask_window_manager(window, "_NET_ACTIVE_WINDOW", [2, self._X.CurrentTime, 0])

    def close_window(self, window):
        """Closes the window as its close box does."""
        self._ask_window_manager(window, "_NET_CLOSE_WINDOW", [self._X.CurrentTime, 2])

    def active_window(self):
        """The window that the window manager has focused, or 0."""
        return (self._property(self.root, "_NET_ACTIVE_WINDOW") or [0])[0]

    # What the game has been sent, and when it has it.

    def caught_up(self, game_window, limit=30):
        """Returns once the window manager and the game have read every input
        and request sent so far; `game_window` is any window of the game.

        Openbox takes the buttons on every window with a synchronous grab, as
        window managers that focus and raise the window clicked do: the X
        server holds each click, and every pointer event after it, until the
        window manager lets it through. A slowed window manager so hands a
        burst of clicks to the game seconds after they were made, behind keys
        and the game's answers over the accessibility bus, while the windows
        still show what came before them. A held click keeps its button down
        in the server's pointer state."""
        X = self._X
        deadline = time.monotonic() + limit
        held = X.Button1Mask | X.Button2Mask | X.Button3Mask | X.Button4Mask | X.Button5Mask
        while self.root.query_pointer().mask & held:
            if time.monotonic() > deadline:
                raise SessionError(f"the window manager held a click for {limit} s")
            time.sleep(0.02)
        self.window_manager_round_trip(deadline)
        self._ping(game_window, deadline)

    def window_manager_round_trip(self, deadline):
        """Asks the window manager a question it answers in turn with every
        event and request that reached it before: the frame a window of ours
        would get, which it writes on that window."""
        X = self._X
        if self._probe is None:
            self._probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                                  X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self._ask_window_manager(self._probe.id, "_NET_REQUEST_FRAME_EXTENTS", [])
        extents = self._atom("_NET_FRAME_EXTENTS")
        self._wait_for_event(lambda e: e.type == X.PropertyNotify and e.window.id == self._probe.id
                             and e.atom == extents, deadline, "the window manager")

    def _ping(self, window, deadline):
        """The window manager's ping (_NET_WM_PING), sent to the game: Qt answers
        it as it reads it from its connection to the X server, so after every
        event that came before it, and hands what it read to the game before it
        answers anything over the accessibility bus."""
        from Xlib.protocol import event

        X = self._X
        if self._pings == 0:
            self._pings = 0x7F000000  # apart from the window manager's own
            self.root.change_attributes(event_mask=X.StructureNotifyMask)  # where answers go
        self._pings += 1
        token, protocols, ping = self._pings, self._atom("WM_PROTOCOLS"), self._atom("_NET_WM_PING")
        target = self.connection.create_resource_object("window", window)
        target.send_event(event.ClientMessage(window=target, client_type=protocols,
                                              data=(32, [ping, token, window, 0, 0])), event_mask=0)
        self.connection.flush()
        self._wait_for_event(lambda e: e.type == X.ClientMessage and e.client_type == protocols
                             and list(e.data[1][:2]) == [ping, token], deadline, "the game's ping")

    def _wait_for_event(self, matches, deadline, what):
        while True:
            while self.connection.pending_events():
                if matches(self.connection.next_event()):
                    return
            left = deadline - time.monotonic()
            if left <= 0:
                raise SessionError(f"{what} did not answer in time")
            select.select([self.connection.fileno()], [], [], min(left, 0.1))


# A window manager's window: its X id, title, area without the frame, whether it
# is shown, and whether it is modal.
Client = collections.namedtuple("Client", "window title rect shown modal")
