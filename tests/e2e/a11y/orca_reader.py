"""Orca, the screen reader of GNOME and other desktops, reading the game on a
session.Session as a blind player hears it.

Orca speaks through a speech-dispatcher of its own, whose sound goes to ALSA's
null device, and keeps its settings in a private home, so that the user's own
settings never count. What it says is read from its debug log, where it
writes each utterance as it hands it to speech; the log is written line by
line into the session's log directory, which keeps it for reading after a
failure.

Orca refuses to start while another Orca of the same user runs, so tests that
start it must not run at the same time.
"""

import os
import re
import socket
import subprocess
import tempfile
import time

from session import SessionError, stop_children

# What differs between Orca's releases, and between the languages it speaks,
# is kept here.
#
# An utterance is a line of the debug log, after a time stamp:
#   01:02:03.456789 - SPEECH OUTPUT: 'Attack! push button.'{'established': False}
# The voice follows the closing quote at once or after a blank (a key's echo,
# a voice named); a text with line breaks goes on over lines indented by 18
# blanks.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)$")
_CONTINUATION = " " * 18
_CLOSED = re.compile(r"^(.*?)'(?=$|[ {<\[]|voice=)", re.S)
# The role Orca says after a button's name: 43 takes it from ATK, later
# releases from libatspi, whose names at-spi2-core 2.53.1 changed ("push
# button" became "button", "Druckknopf" in German "Knopf").
_PUSH_BUTTON = {"en": ("push button", "button"), "de": ("Druckknopf", "Knopf")}
# What Orca says as the left Alt key goes down (its key echo).
_LEFT_ALT = {"en": "left alt", "de": "Alt links"}
# What Orca 48 says as its own key (Insert, in the desktop layout) goes down;
# Orca 43 says nothing.
_ORCA_KEY = {"en": "insert", "de": "Einfügen"}
# What Orca says once it has started. Orca 48 and 51 say it before they
# listen to the desktop, so a game started at once had its first focus go
# unheard; the debug log names each kind of event as Orca starts to listen.
_STARTED = {"en": "Screen reader on.", "de": "Bildschirmleser an."}
_LISTENING = re.compile(r"EVENT MANAGER: registering listener for: (\S+)")
# What the game's first window raises, which Orca must hear.
_FIRST_EVENTS = {"window:activate", "object:state-changed:focused"}

# Speech to no sound device, through espeak-ng as on Debian's desktops.
_SPEECH_DISPATCHER_CONFIG = """\
# Written by the game's screen-reader test.
LogLevel 3
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

# Orca 43 opens its debug log with a block buffer, so a line would reach the
# file only kilobytes later. Orca runs this file from its settings directory.
_CUSTOMIZATIONS = """\
# Written by the game's screen-reader test: the debug log line by line.
from orca import debug

debug.debugFile.reconfigure(line_buffering=True)
"""


class Orca:
    """speech-dispatcher and Orca on the session, speaking `language` ("en" or
    "de") under `locale`; their logs' names end in `log_name`. Use as a
    context manager, which stops both."""

    def __init__(self, session, language, locale, log_name, limit=60):
        self.session = session
        self.language = language
        self.locale = locale
        self.log_name = log_name
        self.limit = limit
        self.log_path = os.path.join(session.log_dir, f"orca-{log_name}-debug.log")
        # Where Orca's errors go, and what it prints (that another Orca runs, say).
        self.printed_path = os.path.join(session.log_dir, f"orca-{log_name}.log")
        self.speech = None  # a SpeechLog once Orca has started it
        self.process = None
        self._children = []

    def __enter__(self):
        try:
            home = tempfile.mkdtemp(prefix="orca-", dir=self.session.runtime_dir)
            self._start_orca(home, self._start_speech_dispatcher(home))
            self.wait_for(re.escape(_STARTED[self.language]), 0, self.limit)
            self._wait_until_listening(_FIRST_EVENTS, self.limit)
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        stop_children(self._children, 10)
        if self.speech:
            self.speech.close()

    def button(self, name):
        """A pattern of what Orca says as a button takes the focus."""
        roles = "|".join(re.escape(role) for role in _PUSH_BUTTON[self.language])
        return said(name) + f" (?:{roles})"

    def left_alt(self):
        """A pattern of Orca's echo of the left Alt key."""
        return said(_LEFT_ALT[self.language])

    def anything_but_orca_key(self):
        """A pattern of any utterance but the echo of Orca's own key: what
        Orca says of a command given with that key held."""
        return f"^(?!{re.escape(_ORCA_KEY[self.language])} ?$)."

    def _environment(self, home):
        """The session's display and buses, and `home` for every setting."""
        env = dict(self.session.game_environment(), HOME=home, LANG=self.locale, LANGUAGE=self.locale,
                   AT_SPI_BUS_ADDRESS=self.session.accessibility_bus,
                   # No dconf database of the user's.
                   GSETTINGS_BACKEND="memory")
        for kind in ("DATA", "CONFIG", "CACHE", "STATE"):
            env[f"XDG_{kind}_HOME"] = os.path.join(home, kind.lower())
        for name in ("LC_ALL", "LC_MESSAGES", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_LOGGING_RULES",
                     "QT_QPA_PLATFORM"):
            env.pop(name, None)
        return env

    def _spawn(self, argv, env, stdout=subprocess.DEVNULL):
        child = self.session.spawn(argv, argv[0] + "-" + self.log_name, env=env, stdout=stdout)
        self._children.append(child)
        return child

    def _start_speech_dispatcher(self, home):
        """speech-dispatcher in the foreground; its socket once it takes connections."""
        config = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(_SPEECH_DISPATCHER_CONFIG)
        # espeak-ng with its defaults; the file must be there all the same.
        open(os.path.join(config, "modules", "espeak-ng.conf"), "w").close()
        logs = os.path.join(self.session.log_dir, f"speech-dispatcher-{self.log_name}")
        os.makedirs(logs, exist_ok=True)
        path = os.path.join(home, "speechd.sock")
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                     "--socket-path", path, "--log-dir", logs,
                     "--pid-file", os.path.join(home, "speechd.pid")], self._environment(home))
        deadline = time.monotonic() + self.limit
        while True:
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                    probe.connect(path)
                return path
            except OSError:
                if time.monotonic() > deadline:
                    raise SessionError(f"speech-dispatcher took no connection within {self.limit} s; "
                                       f"see {logs}")
                time.sleep(0.05)

    def _start_orca(self, home, speech_socket):
        env = dict(self._environment(home), SPEECHD_ADDRESS=f"unix_socket:{speech_socket}")
        settings = os.path.join(env["XDG_DATA_HOME"], "orca")
        os.makedirs(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as customizations:
            customizations.write(_CUSTOMIZATIONS)
        if os.path.exists(self.log_path):
            os.remove(self.log_path)  # an earlier run's
        with open(self.printed_path, "ab") as output:
            self.process = self._spawn(["orca", "--debug-file", self.log_path], env, stdout=output)
        deadline = time.monotonic() + self.limit
        while not os.path.exists(self.log_path):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise SessionError(f"Orca wrote no debug log: {self._ending()}")
            time.sleep(0.05)
        self.speech = SpeechLog(self.log_path)

    def _ending(self):
        """How Orca ended, with what it printed, for a failure's message."""
        with open(self.printed_path, errors="replace") as printed:
            printed = printed.read()[-2000:].strip()
        return f"it ended with {self.process.poll()} and printed:\n{printed}"

    def mark(self):
        """Where what Orca says from now on begins, for wait_for()."""
        self.speech.read()
        return len(self.speech.utterances)

    def said_since(self, after):
        """What Orca has said from the mark `after` on."""
        self.speech.read()
        return self.speech.utterances[after:]

    def wait_for(self, pattern, after, limit):
        """The first utterance from the mark `after` on that the regular
        expression `pattern` matches, waiting for it up to `limit` seconds."""
        compiled = re.compile(pattern)
        deadline = time.monotonic() + limit
        seen = after
        utterances = self.speech.utterances
        while True:
            self.speech.read()
            for utterance in utterances[seen:]:
                if compiled.search(utterance):
                    return utterance
            seen = max(seen, len(utterances))
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended before it said {pattern!r}: {self._ending()}")
            if time.monotonic() > deadline:
                last = "\n  ".join(repr(u) for u in utterances[after:][-15:]) or "nothing"
                raise AssertionError(f"Orca did not say {pattern!r} within {limit} s; it said:\n  "
                                     f"{last}\n(see {self.log_path})")
            time.sleep(0.02)


    def _wait_until_listening(self, events, limit):
        """Returns once Orca's debug log shows it listening to every kind of
        event in `events`."""
        deadline = time.monotonic() + limit
        while not events <= self.speech.listening:
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended before it listened to {sorted(events)}: {self._ending()}")
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not listen to {sorted(events - self.speech.listening)} "
                                     f"within {limit} s (see {self.log_path})")
            time.sleep(0.02)
            self.speech.read()


class SpeechLog:
    """The utterances in Orca's debug log at `path`, in the order Orca spoke
    them, as far as Orca has written the log at the last read()."""

    def __init__(self, path):
        self.utterances = []
        self.listening = set()  # the kinds of event Orca has started to listen to
        self._file = open(path, "rb")
        self._partial = b""  # the start of a line not yet written whole
        self._open = None  # an utterance whose text goes on in the next line

    def close(self):
        self._file.close()

    def read(self):
        """Takes in the whole lines written since the last call."""
        *lines, self._partial = (self._partial + self._file.read()).split(b"\n")
        for line in (raw.decode(errors="replace") for raw in lines):
            if self._open is not None:
                if line.startswith(_CONTINUATION):
                    self._open += "\n" + line[len(_CONTINUATION):]
                    self._close()
                    continue
                self.utterances.append(self._open)  # its closing quote never came
                self._open = None
            listening = _LISTENING.search(line)
            if listening:
                self.listening.add(listening.group(1))
            found = _UTTERANCE.search(line)
            if found:
                self._open = found.group(1)
                self._close()

    def _close(self):
        """Takes the open utterance once its closing quote has come."""
        closed = _CLOSED.match(self._open)
        if closed:
            self.utterances.append(closed.group(1))
            self._open = None


def said(text, number=None):
    """A pattern of `text` as Orca says it among other words; a "{}" in the
    text stands for `number`, or for any whole number when none is given."""
    value = r"-?\d+" if number is None else str(number)
    return r"(?<!\S)" + value.join(re.escape(part) for part in text.split("{}")) + r"(?!\w)"
