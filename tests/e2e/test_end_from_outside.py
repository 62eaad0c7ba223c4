#!/usr/bin/env python3
"""The real executable ended from outside with "Alarms when closed" on and an alarm stored: by
SIGTERM, SIGINT or SIGHUP sent to its pid, or by the loss of its X server. Each ends as "Exit
Orvant" does: the setup and the layout written (each file replaced, so another inode), the next
alarm handed to a stand-in systemd-run on PATH at its GMT moment, the lock file gone. A signal
ends with status 0; Qt ends a program whose display went away with exit(1), which stays. The end
comes once the program ticks, its start-up over: a display lost while it starts leaves the files
as they were read."""

import datetime
import os
import signal

import accessible
import main_rows
import orvant_e2e as e2e

CASES = {"term": signal.SIGTERM, "int": signal.SIGINT, "hup": signal.SIGHUP, "display": None}

def test(binary, case):
    e2e.skip_unless_ready(desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        s.stand_in_user_systemd()

        # Every row on GMT, the test's zone: the alarm's GMT moment is its time.
        alarm = (datetime.datetime.utcnow() + datetime.timedelta(days=3)).replace(
            second=0, microsecond=0)
        # GMT with its seconds, so that a tick shows within a second.
        s.write("orvant.cfg", e2e.config_bytes(settings={"mainLocalSeconds": 1}))
        s.write("orvant.dat", e2e.city_list_bytes())
        s.write("orvant.alm", e2e.alarm_file_bytes([e2e.alarm_record(alarm)]))
        s.write("orvant.tmr", b'1\r\n""\r\n')

        app = s.start_orvant()
        s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL", boxes=1)
        gmt = main_rows.header(s.accessible.window(app, "ORVANT"))
        shown = accessible.name(gmt)
        e2e.wait_until("the first tick", lambda: accessible.name(gmt) != shown, 10,
                       alive=app.check_running)
        e2e.log(f"GMT went from {shown!r} to {accessible.name(gmt)!r}")
        lock = os.path.join(s.data, "orvant.lock")
        e2e.wait_until("the lock file", lambda: os.path.exists(lock), 10,
                       alive=app.check_running)
        before = {name: os.stat(os.path.join(s.data, name)).st_ino
                  for name in ("orvant.cfg", "orvant.ini")}
        if CASES[case] is None:
            e2e.log(f"ending the X server (pid {s.xvfb.pid})")
            s.xvfb.terminate()
            s.xvfb.wait(timeout=10)
            want = 1
        else:
            e2e.log(f"sending {CASES[case].name} to orvant (pid {app.pid})")
            os.kill(app.pid, CASES[case])
            want = 0
        code = app.wait_exit(timeout=15)
        if code != want:
            raise e2e.Failure(f"exit status {code}, not {want}; output:\n{app.output()}")
        for name, inode in before.items():
            if os.stat(os.path.join(s.data, name)).st_ino == inode:
                raise e2e.Failure(f"{name} was not written at the end")
        made = s.recorded_calls()
        if len(made) != 1 or made[0][0] != "systemd-run":
            raise e2e.Failure(f"the end asked the desktop {made}, not one systemd-run")
        moment = "--on-calendar=" + alarm.strftime("%Y-%m-%d %H:%M:%S") + " UTC"
        if moment not in made[0]:
            raise e2e.Failure(f"systemd-run got {made[0]}, without {moment}")
        unit = next((a[len("--unit="):] for a in made[0] if a.startswith("--unit=")), None)
        if s.read("orvant.tmr") != b'1\r\n"' + str(unit).encode() + b'"\r\n':
            raise e2e.Failure(f"orvant.tmr does not note the timer: {s.read('orvant.tmr')!r}")
        if os.path.exists(lock):
            raise e2e.Failure("the lock file is left behind")


if __name__ == "__main__":
    e2e.run(test, CASES)
