#!/usr/bin/env python3
"""Stand-ins for two services of a desktop on a session's private bus: the notification
service (org.freedesktop.Notifications) and logind's sleep announcements
(org.freedesktop.login1). Run as a program by StandIns; it writes every call it gets as one
JSON object a line, and with an action named it chooses that action of each notification a
moment after it is shown, as a user would. SIGUSR1 announces a sleep, SIGUSR2 the wake."""

import importlib.util
import json
import os
import signal
import subprocess
import sys

import orvant_e2e as e2e


def skip_unless_ready():
    """Exits as skipped when the system's Python lacks the D-Bus and GLib bindings."""
    missing = [package for module, package in (("dbus", "python3-dbus"), ("gi", "python3-gi"))
               if importlib.util.find_spec(module) is None]
    if missing:
        print(f"skipped: install {' '.join(missing)} (scripts/install-deps.sh does)")
        sys.exit(e2e.SKIP)


class StandIns:
    """The stand-ins, started on the session's bus and stopped by their process id."""

    def __init__(self, session, action=None, login=False, notifications=True):
        self.session = session
        self.log_path = os.path.join(session.work, "desktop-services.log")
        args = [sys.executable, os.path.abspath(__file__), "--serve", session.bus_address,
                self.log_path, action or "", "login" if login else "",
                "notifications" if notifications else ""]
        self.output = open(os.path.join(session.work, "desktop-services.out"), "wb")
        self.process = subprocess.Popen(args, stdout=self.output, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL)
        e2e.wait_until("the stand-in services to take their names",
                       lambda: any(c["call"] == "ready" for c in self.calls()), 10,
                       alive=self._alive)
        e2e.log(f"stand-in desktop services (pid {self.process.pid})")

    def _alive(self):
        if self.process.poll() is not None:
            with open(self.output.name, errors="replace") as f:
                raise e2e.Failure(f"the stand-in services ended: {f.read()}")

    def calls(self, name=None):
        try:
            with open(self.log_path) as f:
                calls = [json.loads(line) for line in f if line.strip()]
        except OSError:
            return []
        return [c for c in calls if name is None or c["call"] == name]

    def announce(self, asleep):
        """Sends PrepareForSleep and waits until it has gone out."""
        before = len(self.calls("PrepareForSleep"))
        os.kill(self.process.pid, signal.SIGUSR1 if asleep else signal.SIGUSR2)
        e2e.wait_until(f"PrepareForSleep({asleep}) to go out",
                       lambda: len(self.calls("PrepareForSleep")) > before, 10,
                       alive=self._alive)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        e2e._stop(self.process, "stand-in services")
        self.output.close()
        return False


def _plain(value):
    """A D-Bus value as JSON takes it."""
    if isinstance(value, dict):
        return {str(k): _plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_plain(v) for v in value]
    if isinstance(value, bool):
        return bool(value)
    if isinstance(value, int):
        return int(value)
    return str(value)


def _serve(address, log_path, action, login, notifications):
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)

    def record(call, **items):
        with open(log_path, "a") as f:
            f.write(json.dumps({"call": call, **_plain(items)}) + "\n")

    class Notifications(dbus.service.Object):
        next_id = 0

        @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i",
                             out_signature="u")
        def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
            if replaces:
                number = replaces
            else:
                Notifications.next_id += 1
                number = Notifications.next_id
            record("Notify", app=app, replaces=replaces, icon=icon, summary=summary, body=body,
                   actions=actions, hints=hints, timeout=timeout, id=number)
            if action:
                def choose():
                    record("ActionInvoked", id=number, action=action)
                    self.ActionInvoked(number, action)
                    self.NotificationClosed(number, 2)
                    return False
                GLib.timeout_add(300, choose)
            return number

        @dbus.service.method("org.freedesktop.Notifications", in_signature="u")
        def CloseNotification(self, number):
            record("CloseNotification", id=number)
            self.NotificationClosed(number, 3)

        @dbus.service.method("org.freedesktop.Notifications", out_signature="as")
        def GetCapabilities(self):
            return ["actions", "body"]

        @dbus.service.method("org.freedesktop.Notifications", out_signature="ssss")
        def GetServerInformation(self):
            return ["stand-in", "test", "1", "1.2"]

        @dbus.service.signal("org.freedesktop.Notifications", signature="us")
        def ActionInvoked(self, number, key):
            pass

        @dbus.service.signal("org.freedesktop.Notifications", signature="uu")
        def NotificationClosed(self, number, reason):
            pass

    class Login(dbus.service.Object):
        @dbus.service.signal("org.freedesktop.login1.Manager", signature="b")
        def PrepareForSleep(self, asleep):
            pass

    names = []
    if notifications:
        names.append(dbus.service.BusName("org.freedesktop.Notifications", bus))
        Notifications(bus, "/org/freedesktop/Notifications")
    if login:
        names.append(dbus.service.BusName("org.freedesktop.login1", bus))
        manager = Login(bus, "/org/freedesktop/login1")

        def announce(asleep):
            manager.PrepareForSleep(asleep)
            bus.flush()
            record("PrepareForSleep", asleep=asleep)
            return True

        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, announce, True)
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, announce, False)
    record("ready")
    GLib.MainLoop().run()


if __name__ == "__main__" and len(sys.argv) == 7 and sys.argv[1] == "--serve":
    _serve(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] == "login",
           sys.argv[6] == "notifications")
