#!/usr/bin/python3
"""The tutorial read by a real screen reader.

Starts a private X server, a session bus of its own, the accessibility bus, a
speech server that speaks to a null audio device and Orca, then walks the
tutorial by keyboard as a blind user would and reads Orca's debug log: every
new step must be spoken, all its lines before the next key, and no step more
often than the walk shows it. The next key goes as soon as what the last one
must set off has been heard; one quiet spell at the end lets late repetitions
show. Ends every process it started.

Usage: orca_walk.py PROGRAM WORK-DIR de|en [--keep DIR]
       orca_walk.py --check DIR   (checks a walk kept with --keep again)
Exit code 77: Orca or a tool it needs is not installed.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
SETTLE = 0.5  # seconds without speech once Orca has read the window
SPEAK = 10.0  # seconds Orca may take to speak a step after its key
QUIET = 1.0   # seconds without speech that end the walk


class Failure(Exception):
    pass


def need_tools():
    tools = ["Xvfb", "xdotool", "orca", "speech-dispatcher", "dbus-daemon"]
    missing = [t for t in tools if shutil.which(t) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi-bus-launcher")
    if not os.path.isdir("/etc/speech-dispatcher/modules"):
        missing.append("speech-dispatcher's configuration")
    try:
        import gi  # noqa: F401
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("the AT-SPI Python bindings")
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (tools/install-deps.sh --tests installs them)")
        sys.exit(SKIP)


class Run:
    """Everything one walk starts, and its ending."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []  # (name, Popen), in start order
        self.env = dict(os.environ)
        # Every process of this run, however it was started, carries this mark.
        self.env["KORVANTH_SCREEN_READER_RUN"] = scratch

    def start(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.scratch, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def marked_processes(self):
        """Processes of this run still alive, found by the mark in their environment."""
        found = []
        mark = ("KORVANTH_SCREEN_READER_RUN=" + self.scratch).encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if mark in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def end(self):
        for _, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        deadline = time.time() + 5
        for _, process in self.processes:
            try:
                process.wait(max(0.1, deadline - time.time()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        # Daemons started on the buses' behalf (the registry, speech modules) are
        # children of no process above once their parents are gone.
        for attempt in range(20):
            left = self.marked_processes()
            if not left:
                return []
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if attempt < 10 else signal.SIGKILL)
                except OSError:
                    pass
            time.sleep(0.2)
        return self.marked_processes()


def wait_for(what, check, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        result = check()
        if result:
            return result
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


# One utterance per entry; an utterance may hold line breaks, so an entry runs
# to the next line that starts a new log entry.
STAMP = r"\d\d:\d\d:\d\d\.\d+ - "
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?\n(?=" + STAMP + r"|\Z)",
                    re.M | re.S)


def set_options(path, options):
    """Sets speech-dispatcher options ("Name value" lines) in the file at `path`,
    in place of the lines that set them there."""
    names = "|".join(option.split()[0] for option in options)
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if not re.match(r"\s*(%s)\b" % names, line)]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines + options) + "\n")


def set_up_home(home):
    """A home in which speech-dispatcher speaks fast, through libao's null driver."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config, symlinks=False)
    set_options(os.path.join(config, "speechd.conf"), ['AudioOutputMethod "libao"', "DisableAutoSpawn", "LogLevel 1"])
    # Orca's usual rate at espeak's fastest: the walk reads what Orca says from
    # its log, and the speech server passes every sample of the speech it
    # makes on to the null driver, a byte at a time, on most of a core.
    set_options(os.path.join(config, "modules", "espeak-ng.conf"), ["EspeakNormalRate 449"])
    with open(os.path.join(home, ".libao"), "w", encoding="utf-8") as f:
        f.write("default_driver=null\n")


def start_desktop(run, scratch, debug, language):
    """X server, session bus, accessibility bus, speech server and Orca."""
    env = run.env
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    set_up_home(home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
               GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM", "SESSION_MANAGER"):
        env.pop(variable, None)

    # A display of one's own where X servers are shared out by number: the German
    # walk takes the base, the English one the next.
    base = os.environ.get("KORVANTH_ORCA_DISPLAY_BASE")
    fixed = ":%d" % (int(base) + (0 if language == "de" else 1)) if base else None
    if fixed:
        run.start("xvfb", ["Xvfb", fixed, "-screen", "0", "1400x1000x24", "-nolisten", "tcp"])
        env["DISPLAY"] = fixed
        wait_for("the X server", lambda: subprocess.run(["xdotool", "getmouselocation"], env=env,
                                                        capture_output=True).returncode == 0, 10)
    else:
        # The server counts as started once a client has connected to it; one
        # that dies or takes no client first is replaced.
        for attempt in range(3):
            display_file = os.path.join(scratch, "display-%d" % attempt)
            fd = os.open(display_file, os.O_WRONLY | os.O_CREAT, 0o600)
            xvfb = run.start("xvfb-%d" % attempt,
                             ["Xvfb", "-displayfd", str(fd), "-screen", "0", "1400x1000x24", "-nolisten", "tcp"],
                             pass_fds=(fd,))
            os.close(fd)
            number = wait_for("the X server", lambda: read(display_file).strip() or xvfb.poll() is not None, 10)
            if xvfb.poll() is None and number is not True:
                env["DISPLAY"] = ":" + number
                try:
                    wait_for("a client on the X server", lambda: xvfb.poll() is not None or subprocess.run(
                        ["xdotool", "getmouselocation"], env=env, capture_output=True).returncode == 0, 10)
                except Failure:
                    pass
                if xvfb.poll() is None:
                    break
            print("note: X server attempt %d gave no usable display: %s"
                  % (attempt + 1, read(os.path.join(scratch, "xvfb-%d.log" % attempt)).strip()), file=sys.stderr)
            if xvfb.poll() is None:
                xvfb.kill()
        else:
            raise Failure("Xvfb gave no usable display")

    run.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"])
    bus_log = os.path.join(scratch, "dbus.log")
    env["DBUS_SESSION_BUS_ADDRESS"] = wait_for("the session bus", lambda: read(bus_log).strip().split("\n")[0], 10)

    run.start("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_for("the accessibility bus", lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        env=env, capture_output=True).returncode == 0, 10)

    socket = os.path.join(runtime, "speechd.sock")
    env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    run.start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                          "--communication-method", "unix_socket", "--socket-path", socket,
                          "--config-dir", os.path.join(home, ".config", "speech-dispatcher"),
                          "--pid-file", os.path.join(runtime, "speechd.pid"), "--log-dir", scratch])
    wait_for("the speech server", lambda: os.path.exists(socket), 10)

    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    # Orca's launcher ends (--replace) or refuses to run beside any other Orca of
    # the same user, and its own name is what it looks for. This run's Orca keeps
    # to its own buses, so it is started under the interpreter's name and told
    # there are no others: parallel runs and other users' sessions stay untouched.
    # Its debug log is flushed line by line, so the test reads what Orca says as it speaks.
    run.start("orca", ["/usr/bin/python3", "-c", ORCA_LAUNCHER, "-u", prefs, "--debug-file=" + debug])
    # Its first words ("Screen reader on") come once it listens to the desktop.
    wait_for("Orca to start", lambda: "SPEECH OUTPUT" in read(debug), 30)


ORCA_LAUNCHER = """
import runpy, sys
from orca import debug
print_line = debug.println
def println(*args, **kwargs):
    print_line(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = println
sys.argv = ['orca'] + sys.argv[1:]
orca = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')
orca['main'].__globals__['otherOrcas'] = lambda: []
sys.exit(orca['main']())
"""


def accessible_tree():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


class Program:
    """The tutorial under test, seen through X (windows, keys) and AT-SPI (its text)."""

    def __init__(self, run, program, work_dir):
        self.run = run
        self.env = dict(run.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        # A sanitizer build keeps its memory checks, but not two that the X11
        # libraries trip over (a keymap string read with strndup, allocations
        # kept until exit).
        asan = self.env.get("ASAN_OPTIONS", "")
        self.env["ASAN_OPTIONS"] = asan + (":" if asan else "") + "strict_string_checks=0:detect_leaks=0"
        self.log = os.path.join(run.scratch, "program.log")
        self.process = run.start("program", [program], env=self.env, cwd=work_dir)
        self.window = wait_for("the main window", lambda: self.alive() and self.xdotool(
            "search", "--onlyvisible", "--name", "Mapping-Tutorial").split(), 60)[0]

    def alive(self):
        if self.process.poll() is not None:
            raise Failure("the program ended (exit code %s): %s" % (self.process.returncode, read(self.log)[-2000:]))
        return True

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else ""

    def key(self, keys):
        self.alive()
        active = self.xdotool("getactivewindow").strip() or self.window
        self.xdotool("windowfocus", "--sync", active)
        self.xdotool("key", "--clearmodifiers", keys)

    def showing_text(self):
        """The text of the step the user sees: the showing text box of the active window."""
        Atspi = accessible_tree()
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != self.process.pid:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is None or not window.get_state_set().contains(Atspi.StateType.ACTIVE):
                    continue
                found = self._find_text(Atspi, window)
                if found is not None:
                    return found
        return None

    def _find_text(self, Atspi, node):
        states = node.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING):
            return None
        if node.get_role() == Atspi.Role.TEXT:
            return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                found = self._find_text(Atspi, child)
                if found is not None:
                    return found
        return None


# The walk: per key, and whether it shows a new step; then a caption that Orca
# must speak for the focus (the control the user is on afterwards), if any.
def walk(language):
    german = language == "de"
    keys = [("Tab", False, "Deutsch")]
    if not german:
        keys += [("Tab", False, "English")]
    keys += [("space", True, "Weiter" if german else "Next")]
    keys += [("alt+Right", True, None), ("Next", True, None), ("alt+Right", True, None), ("alt+Left", True, None)]
    keys += [("Next", True, None)] * 3
    # The type selection: Next disables itself, the focus goes to the first map kind.
    keys += [("Next", True, "Bodenkarten" if german else "Ground")]
    # Ground maps: the map properties page comes to the front with the focus on its Next.
    keys += [("space", True, "Weiter" if german else "Next")]
    keys += [("alt+Right", True, None), ("Next", True, None)]
    return keys


def clock():
    """Seconds since midnight, as Orca stamps its log."""
    # One reading of the clock: a second taken from one reading and its fraction
    # from another can put a key a second early.
    now = time.time()
    local = time.localtime(now)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (now % 1)


def stamped_utterances(log_text):
    """(seconds since midnight, text) per utterance of Orca's debug log."""
    result = []
    for m in SPEECH.finditer(log_text):
        h, mi, sec = m.group(1).split(":")
        text = m.group(2).replace("\n" + " " * 18, "\n")
        result.append((int(h) * 3600 + int(mi) * 60 + float(sec), text))
    return result


def step_lines(text):
    return [line for line in text.split("\n") if line.strip()]


def window_read(heard, since, caption):
    """Whether Orca has said, since SINCE, the window's caption and something after it."""
    said = [u for t, u in heard if t >= since]
    return next((len(said) > i + 1 for i, u in enumerate(said) if caption in u), False)


def heard_after(heard, start, text, focus):
    """Whether Orca has said, since START, all that a key must set off."""
    said = [u for t, u in heard if t >= start]
    if focus is not None and not any(u.startswith(focus) for u in said):
        return False
    if text is None:
        return True
    lines = step_lines(text)
    heard_text = "\n".join(said)
    return any(lines[0] in u for u in said) and all(line in heard_text for line in lines[1:])


def check_walk(steps, heard, failures):
    """steps: per key (name, start time, step text or None, focus caption or None).

    Within each key's turn (from its key to the next): the focus caption, the
    step's first line exactly once, and all its other lines. Over the whole walk:
    each step's first line as often as the walk shows that step, so that a step
    repeated late, after the next key, is caught too. Turns follow each other, so
    a first line once in each of its turns and nowhere else also puts the steps
    in walk order."""
    turns = []
    for i, (keys, start, text, focus) in enumerate(steps):
        end = steps[i + 1][1] if i + 1 < len(steps) else float("inf")
        turns.append((start, end, "key %d (%s)" % (i + 1, keys)))
    first_lines = {}
    for i, (keys, start, text, focus) in enumerate(steps):
        said = [u for t, u in heard if turns[i][0] <= t < turns[i][1]]
        where = turns[i][2]
        if focus is not None and not any(u.startswith(focus) for u in said):
            failures.append("%s: Orca did not speak the focus %r" % (where, focus))
        if text is None:
            continue
        lines = step_lines(text)
        first_lines.setdefault(lines[0], []).append(i)
        times = sum(u.count(lines[0]) for u in said)
        if times == 0:
            failures.append("%s: the step's first line was not spoken before the next key: %r" % (where, lines[0]))
        elif times > 1:
            failures.append("%s: the step was spoken %d times" % (where, times))
        heard_text = "\n".join(said)
        for line in lines[1:]:
            if line not in heard_text:
                failures.append("%s: the step's line %r was not spoken" % (where, line))
    walk_start = turns[0][0] if turns else 0
    for first, shown in first_lines.items():
        for t, u in heard:
            if t < walk_start or not u.count(first):
                continue
            turn = next(k for k, (a, b, _) in enumerate(turns) if a <= t < b)
            if turn not in shown:
                failures.append("%s: the step of %s was spoken again, in this key's turn: %r"
                                % (turns[turn][2], turns[shown[0]][2], first))


def print_record(steps, heard):
    for i, (keys, start, _, _) in enumerate(steps):
        end = steps[i + 1][1] if i + 1 < len(steps) else float("inf")
        said = [u.replace("\n", " / ") for t, u in heard if start <= t < end]
        print("%-10s %s" % (keys, " | ".join(said) if said else "(nothing)"))


def check_kept(folder):
    """Checks a kept walk again: its keys (walk.json) against Orca's log."""
    with open(os.path.join(folder, "walk.json"), encoding="utf-8") as f:
        steps = [tuple(step) for step in json.load(f)]
    heard = stamped_utterances(read(os.path.join(folder, "orca-debug.txt")))
    failures = []
    check_walk(steps, heard, failures)
    print_record(steps, heard)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--check":
        return check_kept(args[1])
    keep = None
    if "--keep" in args:
        keep = args[args.index("--keep") + 1]
        del args[args.index("--keep"):args.index("--keep") + 2]
    if len(args) != 3 or args[2] not in ("de", "en"):
        print(__doc__, file=sys.stderr)
        return 2
    program, work_dir, language = os.path.abspath(args[0]), args[1], args[2]
    need_tools()

    scratch = tempfile.mkdtemp(prefix="korvanth-orca.")
    run = Run(scratch)
    failures = []
    steps = []
    debug = os.path.join(scratch, "orca-debug.txt")
    try:
        start_desktop(run, scratch, debug, language)
        # Orca is ready: point the accessibility bindings of this process at the run's buses.
        for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[variable] = run.env[variable]
        opened = clock()
        app = Program(run, program, work_dir)
        # The window gets the keyboard focus as a window manager would give it.
        app.xdotool("windowfocus", "--sync", app.window)
        # The walk begins once Orca has read the window (its caption, then what has
        # the focus) and has been quiet for a while.
        try:
            wait_for("Orca to read the window",
                     lambda: window_read(stamped_utterances(read(debug)), opened, "Mapping-Tutorial"), SPEAK)
        except Failure:
            pass  # the walk's checks tell what Orca did not say
        heard = None
        while heard != stamped_utterances(read(debug)):
            heard = stamped_utterances(read(debug))
            time.sleep(SETTLE)
        shown = app.showing_text()
        for keys, new_step, focus in walk(language):
            start = clock()
            app.key(keys)
            text = None
            if new_step:
                before = shown
                shown = wait_for("a new step after " + keys,
                                 lambda: (lambda t: t if t and t != before else None)(app.showing_text()), 10)
                text = shown
            steps.append((keys, start, text, focus))
            # The next key goes once Orca has said the step and the focus.
            try:
                wait_for("Orca to speak after " + keys,
                         lambda: heard_after(stamped_utterances(read(debug)), start, text, focus), SPEAK)
            except Failure:
                pass  # reported with the log below
        # Orca has said all that the walk set off once it is quiet for a while.
        heard = None
        while heard != stamped_utterances(read(debug)):
            heard = stamped_utterances(read(debug))
            time.sleep(QUIET)
    except Failure as error:
        failures.append(str(error))
    except Exception as error:  # noqa: BLE001 - reported, and the run still ends its processes
        failures.append("%s: %s" % (type(error).__name__, error))
    finally:
        # Orca writes its log when it ends.
        left = run.end()
        if left:
            failures.append("processes of the run outlived it: %s" % left)
        heard = stamped_utterances(read(debug))
        if steps:
            check_walk(steps, heard, failures)
        print_record(steps, heard)
        with open(os.path.join(scratch, "walk.json"), "w", encoding="utf-8") as f:
            json.dump(steps, f, ensure_ascii=False, indent=1)
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(scratch, keep, ignore=shutil.ignore_patterns("runtime", "home"))
        shutil.rmtree(scratch, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
