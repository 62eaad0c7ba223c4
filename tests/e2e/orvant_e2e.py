"""Runs the real orvant executable on a private X server and drives it as a user would.

A test opens a Session, writes the data files it wants into session.data, starts the program
(optionally on a clock of its own through libfaketime), waits for windows by their titles,
types on the keyboard and waits for the program to end. Everything the session starts is
stopped by its process id when the session closes; every wait has a limit and says what it
waited for when it runs out.

A session can also run a window manager (openbox) and a private D-Bus session bus with the
accessibility bus behind it; the test then reads the windows' controls, their texts and places
through AT-SPI (python3-pyatspi, so the tests run on the system's /usr/bin/python3) and works
them with the mouse and keyboard through xdotool, as a person would.
"""

import datetime
import glob
import json
import importlib.util
import os
import re
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import zoneinfo

# CTest counts a test that exits with this code as skipped.
SKIP = 77

TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xprop": "x11-utils"}
DESKTOP_TOOLS = {"openbox": "openbox", "dbus-daemon": "dbus-daemon",
                 "dbus-monitor": "dbus-bin", "dbus-send": "dbus-bin",
                 "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}
# Display numbers the harness tries for its X servers: far above the ones people start by hand.
DISPLAYS = range(140, 240)
FAKETIME_LIBRARIES = (
    "/usr/lib/*/faketime/libfaketimeMT.so.1",
    "/usr/lib/faketime/libfaketimeMT.so.1",
    "/usr/local/lib/faketime/libfaketimeMT.so.1",
)
# The library that refuses and writes down every call that would set the computer's clock
# (clock_guard.cpp); CTest names it, and every program a session starts has it preloaded.
CLOCK_GUARD = os.environ.get("ORVANT_E2E_CLOCK_GUARD", "")
# The computer's time service on the system bus, through which a program can set the clock.
TIME_SERVICE = "org.freedesktop.timedate1"


# Cases that fail on a fault known and not yet mended, by test and case: a one-line reason, and
# what the failure says when it is that fault (any other failure of the case is a failure).
KNOWN_FAULTS = {}


class Failure(Exception):
    """A step of an end-to-end test did not happen as expected."""


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


def missing_tools(desktop=False, screen=True):
    """The Debian packages to install for the tools that are not on PATH."""
    tools = dict(TOOLS if screen or desktop else {}, **(DESKTOP_TOOLS if desktop else {}))
    missing = {package for tool, package in tools.items() if shutil.which(tool) is None}
    if desktop:
        if importlib.util.find_spec("pyatspi") is None:
            missing.add("python3-pyatspi")
    return sorted(missing)


def faketime_library():
    for pattern in FAKETIME_LIBRARIES:
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    return None


def skip_unless_ready(need_faketime=False, desktop=False, clock_guard=False, screen=True):
    """Exits as skipped, saying what to install, when a tool the harness needs is missing.
    desktop: the window manager and the accessibility bus too. clock_guard: the clock guard
    library, which CTest names (the test run by hand without it cannot tell whether the program
    set the clock). screen=False: no X server either, for a session without one."""
    packages = missing_tools(desktop, screen)
    if need_faketime and faketime_library() is None:
        packages.append("faketime")
    if packages:
        print(f"skipped: install {' '.join(packages)} (scripts/install-deps.sh does)")
        sys.exit(SKIP)
    if clock_guard and not os.path.isfile(CLOCK_GUARD):
        print("skipped: no clock guard library; run through ctest, or name it in "
              "ORVANT_E2E_CLOCK_GUARD")
        sys.exit(SKIP)


def wait_until(what, condition, timeout, interval=0.05, alive=None):
    """Polls condition() until it returns something true and returns that; fails after timeout
    seconds, or as soon as alive() (when given) returns false."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if alive is not None:
            alive()
        if time.monotonic() >= deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


# --- data files ---------------------------------------------------------------------------


def serial_date(moment):
    """Days since 30 December 1899, the time of day as the fraction."""
    delta = moment - datetime.datetime(1899, 12, 30)
    return delta.days + (delta.seconds + delta.microseconds / 1e6) / 86400


def _item(value):
    if isinstance(value, str):
        return '"' + value + '"'
    if float(value).is_integer():
        return str(int(value))
    return repr(float(value))


def record_lines(lines):
    """Comma-separated items, strings in double quotes, each line ended by CR LF."""
    return "".join(",".join(_item(v) for v in line) + "\r\n" for line in lines).encode("utf-8")


# Twenty slots on GMT without summer time, so that the test's clock is every row's clock.
GMT_SLOTS = [("London", 0, 0, 0, 0, 0)] * 20
DEFAULT_COLORS = [(0, 7), (0, 7), (14, 1), (10, 0), (15, 3), (15, 3), (14, 3), (14, 3)]


# The lines of "orvant.cfg" after the twenty slots that hold settings, by their index, and the
# settings on each; lines 24 to 31 hold the colours.
SETTING_LINES = (
    (20, ("localSlot", "taskbarSlot", "showInterval")),
    (21, ("localClockSeconds", "smallClocks", "smallLocalClock", "autoChange", "localDstNow")),
    (22, ("alarmSound", "alarmOnTop", "intervalSound", "taskbarTime", "savePositions",
          "gmtDisplay")),
    (23, ("userProgram",)),
    (32, ("hourMode", "mainTimeFormat", "mainDateFormat")),
    (33, ("mainLocalSeconds", "clockTimeFormat", "clockDateFormat")),
    (34, ("mainBold", "clockBold", "localClockGmt")),
)


def config_bytes(slots=None, settings=None):
    """The 35 lines of "orvant.cfg". settings override the defaults below by name."""
    s = {
        "localSlot": 0, "taskbarSlot": 0, "showInterval": 0,
        "localClockSeconds": 0, "smallClocks": 0, "smallLocalClock": 0, "autoChange": 0,
        "localDstNow": 0,
        "alarmSound": 0, "alarmOnTop": 0, "intervalSound": 0, "taskbarTime": 1,
        "savePositions": 0, "gmtDisplay": 0,
        "userProgram": "",
        "hourMode": -1, "mainTimeFormat": 0, "mainDateFormat": 0,
        "mainLocalSeconds": 0, "clockTimeFormat": 0, "clockDateFormat": 0,
        "mainBold": 0, "clockBold": 0, "localClockGmt": 0,
    }
    unknown = set(settings or {}) - set(s)
    if unknown:
        raise ValueError(f"no such settings: {sorted(unknown)}")
    s.update(settings or {})
    slots = list(slots or GMT_SLOTS)
    if len(slots) != 20:
        raise ValueError("the configuration holds twenty slots")
    lines = [list(slot) for slot in slots] + [list(pair) for pair in DEFAULT_COLORS]
    for index, names in SETTING_LINES:
        lines.insert(index, [s[name] for name in names])
    return record_lines(lines)


def config_with(data, settings):
    """"orvant.cfg" as a program wrote it, with the numeric settings named in `settings` set."""
    lines = data.split(b"\r\n")
    for index, names in SETTING_LINES:
        items = lines[index].split(b",")
        for position, name in enumerate(names):
            if name not in settings:
                continue
            if name == "userProgram" or len(items) != len(names):
                raise ValueError(f"cannot set {name} on the line {lines[index]!r}")
            items[position] = _item(settings[name]).encode()
        lines[index] = b",".join(items)
    unknown = set(settings) - {name for _, names in SETTING_LINES for name in names}
    if unknown:
        raise ValueError(f"no such settings: {sorted(unknown)}")
    return b"\r\n".join(lines)


def city_list_bytes(cities=(("London", 0, 0, 0, 0, 1), ("New York", -5, 0, 0, 0, 2))):
    """"orvant.dat": the number of cities, then one line for each."""
    return record_lines([[len(cities)]] + [list(city) for city in cities])


def alarm_record(moment, location="London", offset=0.0, message="Wake up"):
    """One alarm at `moment` on the clock of a location `offset` hours ahead of GMT, without
    summer time."""
    local = serial_date(moment)
    return [local, location, local - offset / 24, offset, offset, offset, 0, 0, 0, message]


def alarm_file_bytes(records):
    """"orvant.alm": the number of alarms, then the alarms in ascending GMT moment."""
    ordered = sorted(records, key=lambda r: r[2])
    return record_lines([[len(ordered)]] + ordered)


# --- processes ----------------------------------------------------------------------------


# A stand-in for a command of the user's systemd: it records its name and arguments, one JSON
# list a line, in the file ORVANT_E2E_CALLS names.
_RECORDER = """#!/usr/bin/env python3
import json, os, sys
with open(os.environ["ORVANT_E2E_CALLS"], "a") as log:
    log.write(json.dumps([os.path.basename(sys.argv[0])] + sys.argv[1:]) + "\\n")
"""


def _stop(process, name, grace=3.0):
    """Ends a process this harness started, by its id: SIGTERM, then SIGKILL."""
    if process is None or process.poll() is not None:
        return
    log(f"stopping {name} (pid {process.pid})")
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


def _start_reporting(command, log_file, timeout, env=None):
    """Starts a server that writes one line to the descriptor named by "{fd}" in its command
    once it is ready (Xvfb's display, dbus-daemon's address). Returns the process and the
    line, or the process and None when it ended or said nothing within timeout seconds."""
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen([a.replace("{fd}", str(write_end)) for a in command],
                                   pass_fds=(write_end,), stdout=log_file,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
        os.close(write_end)
        write_end = None
        said = b""
        deadline = time.monotonic() + timeout
        while not said.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                return process, None
            ready, _, _ = select.select([read_end], [], [], left)
            if ready:
                chunk = os.read(read_end, 256)
                if not chunk:
                    process.wait(timeout=timeout)
                    return process, None
                said += chunk
        return process, said.decode().strip()
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


class Orvant:
    """A running orvant process."""

    def __init__(self, process, log_path, offset=None, rate=1, clock_file=None):
        self.process = process
        self.log_path = log_path
        self.started = time.time()
        self.offset = offset
        self.rate = rate
        self.clock_file = clock_file

    def jump_clock(self, seconds):
        """Moves the program's clock on by `seconds` at once, as waking from a sleep or a clock
        set by hand shows it; its monotonic clock, the real one, goes on as it was. Needs a
        program started with clock_file=True at rate 1."""
        if self.clock_file is None or self.rate != 1:
            raise Failure("the clock jumps only for a program started with clock_file=True")
        self.offset = round(self.offset + seconds, 3)
        temporary = self.clock_file + ".new"
        with open(temporary, "w") as f:
            f.write(f"{self.offset:+.3f}\n")
        os.replace(temporary, self.clock_file)
        log(f"the program's clock jumped {seconds:+g} s, to {self.clock():%Y-%m-%d %H:%M:%S} UTC")

    def clock(self):
        """The program's clock now, as libfaketime gives it (an aware datetime in UTC),
        reckoned from the harness's real clock; the real time when it is not faked."""
        now = time.time()
        if self.offset is not None:
            now = self.started + self.offset + (now - self.started) * self.rate
        return datetime.datetime.fromtimestamp(now, datetime.timezone.utc)

    @property
    def pid(self):
        return self.process.pid

    def output(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            raise Failure(f"orvant ended early with status {code}; its output:\n{self.output()}")

    def wait_exit(self, timeout):
        """The exit status once the process has ended; fails if it runs on past timeout."""
        try:
            code = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"orvant (pid {self.pid}) still running {timeout:g} s later") from None
        log(f"orvant ended with status {code}")
        return code


class Session:
    """A private X server, a fresh data folder, and the programs started on them."""

    def __init__(self, binary, desktop=False, screen=True):
        """desktop: a window manager and the accessibility bus as well (see accessible.py).
        screen=False: no X server, for "--print", which must need none."""
        self.binary = os.path.abspath(binary)
        if not os.access(self.binary, os.X_OK):
            raise Failure(f"no executable {self.binary}")
        self.work = tempfile.mkdtemp(prefix="orvant-e2e-")
        self.data = os.path.join(self.work, "data")
        os.mkdir(self.data)
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, mode=0o700)
        self.desktop = desktop
        self.screen = screen or desktop
        self.xvfb = None
        self.display = None
        self.bus = None
        self.bus_address = None
        self.window_manager = None
        self.accessible = None
        self.apps = []
        self.answered_boxes = 0
        self.clock_guard_log = os.path.join(self.work, "clock-guard.log")
        self.time_service_watch = None
        self.time_service_log = None

    def __enter__(self):
        try:
            if self.screen:
                self._start_xvfb()
            if self.desktop:
                self._start_bus()
                self._start_window_manager()
                # The registry must be up before the program starts, or the program's
                # announcement on the accessibility bus goes nowhere.
                import accessible
                self.accessible = accessible.Desktop(self)
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            for app in self.apps:
                text = app.output().strip()
                if text:
                    log(f"output of orvant (pid {app.pid}):\n{text}")
        self.close()
        return False

    def close(self):
        for app in self.apps:
            _stop(app.process, "orvant")
        _stop(self.time_service_watch, "dbus-monitor")
        _stop(self.window_manager, "openbox")
        # The accessibility bus and its registry end with the session bus that started them.
        _stop(self.bus, "dbus-daemon")
        _stop(self.xvfb, "Xvfb")
        shutil.rmtree(self.work, ignore_errors=True)

    # X server

    def _start_xvfb(self, timeout=10):
        # A display number of the harness's own range; one another server holds makes Xvfb
        # end at once, and the next is tried. -noreset: without it the server resets when its
        # last client leaves, and a program started again at that moment cannot connect.
        for number in DISPLAYS:
            with open(os.path.join(self.work, "xvfb.log"), "wb") as xlog:
                process, said = _start_reporting(
                    ["Xvfb", f":{number}", "-displayfd", "{fd}", "-nolisten", "tcp",
                     "-noreset", "-screen", "0", "1280x1024x24"], xlog, timeout)
            if said is not None:
                self.xvfb = process
                self.display = ":" + said
                log(f"Xvfb (pid {self.xvfb.pid}) on display {self.display}")
                return
            if process.poll() is None:
                _stop(process, "Xvfb")
                raise Failure(f"Xvfb reported no display within {timeout} s: "
                              f"{self._xvfb_log()}")
        raise Failure(f"no free display among :{DISPLAYS[0]} to :{DISPLAYS[-1]}: "
                      f"{self._xvfb_log()}")

    def _start_bus(self, timeout=10):
        """A D-Bus session bus of this session alone, as dbus-run-session would give, but
        with a process id the session stops. The accessibility bus it starts on demand puts
        its socket in XDG_RUNTIME_DIR, so that sessions running side by side never share
        one."""
        env = self._x_env()
        env["XDG_RUNTIME_DIR"] = self.runtime
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        with open(os.path.join(self.work, "dbus.log"), "wb") as dlog:
            self.bus, said = _start_reporting(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], dlog,
                timeout, env=env)
        if said is None:
            raise Failure("dbus-daemon reported no address")
        self.bus_address = said
        # This process reads the accessibility bus through the same session bus.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = said
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        os.environ["DISPLAY"] = self.display
        log(f"dbus-daemon (pid {self.bus.pid}) at {said}")

    def _start_window_manager(self, timeout=10):
        with open(os.path.join(self.work, "openbox.log"), "wb") as wlog:
            self.window_manager = subprocess.Popen(
                ["openbox", "--sm-disable"], env=self._x_env(), stdout=wlog,
                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

        # openbox names itself on the root window as soon as it holds the screen, but a window
        # mapped before it has looked over the windows already there is never managed (nor
        # shown); the client list and the work area are set once that is done.
        def managing():
            if self.window_manager.poll() is not None:
                raise Failure("openbox ended at start")
            out = self._x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST",
                          "_NET_WORKAREA") or ""
            return "window id" in out and "not found" not in out

        wait_until("openbox to manage the screen", managing, timeout)
        log(f"openbox (pid {self.window_manager.pid})")

    def _xvfb_log(self):
        with open(os.path.join(self.work, "xvfb.log"), errors="replace") as f:
            return f.read().strip()

    def _x_env(self):
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "LD_PRELOAD", "FAKETIME"):
            env.pop(name, None)
        if self.display:
            env["DISPLAY"] = self.display
        else:
            env.pop("DISPLAY", None)
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        else:
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return env

    def _x(self, *args, check=False):
        """Runs an X tool on this session's display; its output, or None when it failed."""
        try:
            done = subprocess.run(list(args), env=self._x_env(), capture_output=True, text=True,
                                  timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not return within 10 s") from None
        if done.returncode != 0:
            if check:
                raise Failure(f"{' '.join(args)} failed: {done.stderr.strip()}")
            return None
        return done.stdout

    # orvant

    def write(self, name, data):
        with open(os.path.join(self.data, name), "wb") as f:
            f.write(data)

    def clear_data(self):
        """Empties the data folder, for a first start again."""
        for name in os.listdir(self.data):
            os.remove(os.path.join(self.data, name))

    def read(self, name):
        with open(os.path.join(self.data, name), "rb") as f:
            return f.read()

    def start_orvant(self, *args, fake_start=None, rate=1, zone="UTC", extra_env=None,
                     timers_on_clock=False, clock_file=False):
        """Starts orvant on the data folder, its computer's zone `zone` (TZ). With fake_start
        (an aware datetime, or a naive one on the clock of that zone) its clock starts there
        and runs on at `rate` times the normal rate; the machine's clock is never touched.
        timers_on_clock: the program's timers run at that rate too, so that its tick, which
        wakes once a second, wakes in every second of its clock. clock_file: the clock is read
        from a file, so that app.jump_clock() can move it while the program runs."""
        env, offset = self._orvant_env(fake_start, rate, zone, extra_env, timers_on_clock)
        index = len(self.apps)
        clock_path = None
        if clock_file:
            if offset is None:
                raise Failure("a clock file needs fake_start")
            # libfaketime prefers FAKETIME to the file, and reads the file afresh at every call:
            # a start is slower this way, so the waits for windows leave room for a busy machine.
            clock_path = os.path.join(self.work, f"clock-{index}.rc")
            with open(clock_path, "w") as f:
                f.write(env.pop("FAKETIME") + "\n")
            env["FAKETIME_TIMESTAMP_FILE"] = clock_path
            env["FAKETIME_NO_CACHE"] = "1"
        log_path = os.path.join(self.work, f"orvant-{index}.log")
        with open(log_path, "wb") as out:
            process = subprocess.Popen([self.binary, "--data-dir", self.data, *args], env=env,
                                       cwd=self.work, stdout=out, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL)
        app = Orvant(process, log_path, offset, rate, clock_path)
        self.apps.append(app)
        clock = f", clock from {app.clock():%Y-%m-%d %H:%M:%S} UTC" if fake_start else ""
        log(f"orvant started (pid {app.pid}{clock})")
        return app

    def stop_orvant(self, app):
        """Ends a program this session started, by its id."""
        _stop(app.process, "orvant")

    def print_texts(self, fake_start, zone, at=None):
        """What "orvant --print" shows at the moment fake_start, the computer's zone `zone`: a
        dict of the printed lines by their first field. With `at` (an aware datetime) the
        program is asked for that moment with "--at", in UTC; fake_start may then be None, for
        the machine's own clock."""
        env, _ = self._orvant_env(fake_start, 1, zone, None)
        args = [self.binary, "--data-dir", self.data, "--print"]
        if at is not None:
            args += ["--at", f"{at.astimezone(datetime.timezone.utc):%Y-%m-%d %H:%M:%S}"]
        done = subprocess.run(args, env=env, cwd=self.work, capture_output=True, text=True,
                              timeout=30)
        if done.returncode != 0:
            raise Failure(f"--print failed ({done.returncode}): {done.stderr}")
        return {line.split("\t")[0]: line.split("\t")[1:] for line in done.stdout.splitlines()}

    # the computer's clock

    def watch_time_service(self, timeout=10):
        """Records every call to the time service from now on. The programs of a desktop
        session have its private bus for their system bus, so that such a call ends there, never
        at the machine's own service; a call of the harness's own shows when the record runs."""
        if not self.bus_address:
            raise Failure("watching the time service needs a desktop session")
        self.time_service_log = os.path.join(self.work, "time-service.log")
        with open(self.time_service_log, "wb") as mlog:
            self.time_service_watch = subprocess.Popen(
                ["dbus-monitor", "--address", self.bus_address, f"destination='{TIME_SERVICE}'"],
                env=self._x_env(), stdout=mlog, stderr=subprocess.STDOUT,
                stdin=subprocess.DEVNULL)

        def recorded():
            if self.time_service_watch.poll() is not None:
                raise Failure("dbus-monitor ended at start")
            # The call finds no service and fails; it only has to pass the record.
            self._x("dbus-send", f"--bus={self.bus_address}", f"--dest={TIME_SERVICE}",
                    "/org/freedesktop/timedate1", f"{TIME_SERVICE}.Probe")
            with open(self.time_service_log, errors="replace") as f:
                return "member=Probe" in f.read()

        wait_until("the time service's calls to be recorded", recorded, timeout, interval=0.2)
        log(f"dbus-monitor (pid {self.time_service_watch.pid}) records the time service's calls")

    def stand_in_user_systemd(self):
        """Puts stand-ins for systemd-run and systemctl first on PATH, each recording the
        argument list it gets, and leaves in the runtime folder what a running user systemd
        leaves there. The calls are read with recorded_calls()."""
        tools = os.path.join(self.work, "bin")
        os.mkdir(tools)
        for name in ("systemd-run", "systemctl"):
            path = os.path.join(tools, name)
            with open(path, "w") as f:
                f.write(_RECORDER)
            os.chmod(path, stat.S_IRWXU)
        self._calls_log = os.path.join(self.work, "calls.log")
        os.environ["PATH"] = tools + os.pathsep + os.environ.get("PATH", "")
        os.environ["ORVANT_E2E_CALLS"] = self._calls_log
        os.mkdir(os.path.join(self.runtime, "systemd"), mode=0o700)
        open(os.path.join(self.runtime, "systemd", "private"), "w").close()

    def recorded_calls(self):
        """The stand-ins' calls so far, each the program's name and its arguments."""
        if not os.path.exists(self._calls_log):
            return []
        with open(self._calls_log) as log:
            return [json.loads(line) for line in log]

    def clock_setting_attempts(self, app):
        """What the program, and any program it started, did to set the computer's clock: the
        calls the clock guard refused and, when watched, the calls to the time service. Fails
        when the guard was not in the program, as then nothing could show."""
        try:
            with open(self.clock_guard_log, errors="replace") as f:
                lines = f.read().splitlines()
        except OSError:
            lines = []
        if f"loaded {app.pid}" not in lines:
            raise Failure(f"the clock guard was not loaded into orvant (pid {app.pid})")
        attempts = [line for line in lines if not line.startswith("loaded ")]
        if self.time_service_log:
            with open(self.time_service_log, errors="replace") as f:
                attempts += [line for line in f.read().splitlines()
                             if line.startswith("method call") and "member=Probe" not in line]
        return attempts

    def _orvant_env(self, fake_start, rate, zone, extra_env, timers_on_clock=False):
        """The program's environment, and its clock's offset from the real one in seconds
        (None for the real clock)."""
        env = self._x_env()
        env.update({
            "QT_QPA_PLATFORM": "xcb", "TZ": zone, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "HOME": self.work, "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.work, "config"),
            "XDG_DATA_HOME": os.path.join(self.work, "share"),
        })
        if self.desktop:
            # Qt speaks to the accessibility bus only when asked, or when a screen reader runs.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            # Nothing the program asks of the system bus reaches the machine's own.
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.bus_address
        preload = []
        if os.path.isfile(CLOCK_GUARD):
            preload.append(CLOCK_GUARD)
            env["ORVANT_CLOCK_GUARD_LOG"] = self.clock_guard_log
        env.update(extra_env or {})
        offset = None
        if fake_start is not None:
            library = faketime_library()
            if library is None:
                raise Failure("libfaketime not found (Debian package faketime)")
            if fake_start.tzinfo is None:
                fake_start = fake_start.replace(tzinfo=zoneinfo.ZoneInfo(zone))
            # Preloaded here rather than through the faketime command, which would stand
            # between this harness and the program's process id. An offset from the real
            # clock, not a date: a date is read in the program's zone, where the hour after
            # the autumn change happens twice; to the millisecond, so that the program's second
            # is the one asked for.
            preload.append(library)
            offset = round(fake_start.timestamp() - time.time(), 3)
            env["FAKETIME"] = f"{offset:+.3f}"
            if rate != 1:
                # Waits are shortened by the same factor. On the real monotonic clock the
                # program's tick then reads its clock `rate` times as far apart.
                env["FAKETIME"] += f" x{rate:g}"
            if not timers_on_clock:
                # Timers keep the real monotonic clock.
                env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
        if preload:
            env["LD_PRELOAD"] = ":".join(preload)
            # A sanitizer build would refuse a library loaded before its runtime.
            env["ASAN_OPTIONS"] = ":".join(
                filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
        return env, offset

    # windows

    def windows(self, title):
        """Ids of the visible windows with exactly this title."""
        out = self._x("xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
        return [int(w) for w in out.split()] if out else []

    def window_type(self, window):
        out = self._x("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE") or ""
        found = re.search(r"_NET_WM_WINDOW_TYPE_(\w+)", out)
        return found.group(1) if found else ""

    def wait_for_window(self, title, app, timeout=20, kind=None, boxes=0):
        """The id of a visible window with this title and, when kind is given, this window type
        ("NORMAL" for a main window, "DIALOG" for a message box). Message boxes titled "ORVANT"
        that appear meanwhile are answered with Enter, at most `boxes` of them."""
        def look():
            for window in self.windows(title):
                if kind is None or self.window_type(window) == kind:
                    return window
            self._answer_box(app, boxes)
            return None

        try:
            window = wait_until(f'a window "{title}"', look, timeout, alive=app.check_running)
        except Failure:
            shown = [(w, self._x("xdotool", "getwindowname", str(w)), self.window_type(w))
                     for w in self.app_windows(app)]
            log(f"the program's visible windows: {shown}; its output:\n{app.output()}")
            raise
        log(f'window "{title}" shown ({window})')
        return window

    def _answer_box(self, app, allowed):
        for window in self.windows("ORVANT"):
            if self.window_type(window) != "DIALOG":
                continue
            if self.answered_boxes >= allowed:
                raise Failure("an unexpected message box titled \"ORVANT\" is shown")
            log(f"answering a message box ({window}) with Enter")
            self.keys(window, "Return")
            self.answered_boxes += 1
            wait_until("the message box to close", lambda: window not in self.windows("ORVANT"),
                       5, alive=app.check_running)

    def app_windows(self, app):
        """Ids of the visible windows of the process."""
        out = self._x("xdotool", "search", "--onlyvisible", "--pid", str(app.pid))
        return [int(w) for w in out.split()] if out else []

    def wait_for_popup(self, app, timeout=5):
        """The id of an open menu of the process."""
        def look():
            for window in self.app_windows(app):
                if self.window_type(window) in ("DROPDOWN_MENU", "POPUP_MENU"):
                    return window
            return None

        return wait_until("a menu to open", look, timeout, alive=app.check_running)

    def keys(self, window, *keys):
        """Gives the window the keyboard focus and types the keys on the real keyboard."""
        self._x("xdotool", "windowfocus", str(window), check=True)
        self._x("xdotool", "key", "--clearmodifiers", *keys, check=True)

    def move_window(self, window, x, y):
        """Moves the window's top-left corner to x, y and waits until it stands there."""
        self._x("xdotool", "windowmove", "--sync", str(window), str(x), str(y), check=True)
        wait_until(f"the window to stand at {x}, {y}", lambda: self.window_place(window) == (x, y),
                   5)

    def window_place(self, window):
        """The window's top-left corner on the screen."""
        out = self._x("xdotool", "getwindowgeometry", "--shell", str(window), check=True)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def quit_asking_nothing(self, window, app, run="this run"):
        """Chooses Exit > Quit, which asks nothing when no setting changed, and waits for the
        program to end with status 0."""
        self.choose_menu(window, app, "alt+x", "q")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise Failure(f"{run}: exit status {code}, not 0; output:\n{app.output()}")

    def choose_menu(self, window, app, menu_key, entry_key):
        """Opens a menu of the window by its Alt key and chooses an entry by its letter."""
        self.keys(window, menu_key)
        popup = self.wait_for_popup(app)
        log(f"menu open ({popup}); choosing {entry_key}")
        self._x("xdotool", "key", "--clearmodifiers", entry_key, check=True)


def _terminated(number, frame):
    raise Failure("terminated from outside")


def run(test, cases=None):
    """Runs test(binary), or test(binary, case) for the case named after the executable on the
    command line; exit status 0 when it passes, 1 with the reason when it fails. A case of
    KNOWN_FAULTS passes when it fails, and fails when it passes: its mark is then to go."""
    want = 2 if cases is None else 3
    if len(sys.argv) != want or (cases is not None and sys.argv[2] not in cases):
        names = "" if cases is None else " " + "|".join(cases)
        print(f"usage: {sys.argv[0]} ORVANT_EXECUTABLE{names}", file=sys.stderr)
        sys.exit(2)
    args = sys.argv[1:]
    name = os.path.splitext(os.path.basename(sys.argv[0]))[0]
    if cases is not None:
        name += " " + sys.argv[2]
    known, symptom = KNOWN_FAULTS.get(name, (None, None))
    # A test runner that gives up on the test sends SIGTERM: stop what was started first.
    signal.signal(signal.SIGTERM, _terminated)
    try:
        test(*args)
    except Failure as failure:
        if known and symptom in str(failure):
            log(f"EXPECTED FAILURE ({known}): {failure}")
            return
        log(f"FAIL: {failure}")
        sys.exit(1)
    if known:
        log(f"FAIL: passes although marked as a known fault ({known}): remove its mark from "
            "KNOWN_FAULTS")
        sys.exit(1)
    log("PASS")
