#!/usr/bin/env python3
""""Alarms when closed" with the real executable: stand-ins for systemd-run and systemctl on
PATH record the argument lists they get (no shell stands between, so a data folder named with
spaces, a semicolon and a dollar sign arrives as one argument). Quitting hands the next alarm
over as a timer at its GMT moment; the next start takes that timer back, and its end sets the
next one."""

import datetime
import os

import orvant_e2e as e2e

def test(binary):
    e2e.skip_unless_ready()
    with e2e.Session(binary) as s:
        s.stand_in_user_systemd()

        s.data = os.path.join(s.work, "my data; $HOME")
        os.mkdir(s.data)
        # Every row on GMT, the test's zone: the alarm's GMT moment is its time.
        alarm = (datetime.datetime.utcnow() + datetime.timedelta(days=2)).replace(
            second=0, microsecond=0)
        s.write("orvant.cfg", e2e.config_bytes())
        s.write("orvant.dat", e2e.city_list_bytes())
        s.write("orvant.alm", e2e.alarm_file_bytes([e2e.alarm_record(alarm)]))
        s.write("orvant.tmr", b'1\r\n""\r\n')

        app = s.start_orvant()
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL", boxes=1)
        s.choose_menu(main, app, "alt+x", "q")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code}, not 0; output:\n{app.output()}")
        made = s.recorded_calls()
        if len(made) != 1 or made[0][0] != "systemd-run":
            raise e2e.Failure(f"quitting asked the desktop {made}, not one systemd-run")
        run = made[0]
        unit = next((a[len("--unit="):] for a in run if a.startswith("--unit=")), None)
        expected = ["systemd-run", "--user", f"--unit={unit}", "--description=ORVANT alarm",
                    "--on-calendar=" + alarm.strftime("%Y-%m-%d %H:%M:%S") + " UTC",
                    "--timer-property=Persistent=true", "--timer-property=AccuracySec=1s",
                    "--collect", "--property=KillMode=process",
                    f"--setenv=DISPLAY={s.display}",
                    # systemd expands "$" in a service's command; "$$" stands for one.
                    os.path.realpath(s.binary), "--data-dir", s.data.replace("$", "$$")]
        if run != expected:
            raise e2e.Failure(f"systemd-run got\n{run}\nnot\n{expected}")
        if not unit or not unit.endswith("-" + alarm.strftime("%Y%m%dT%H%M%S")):
            raise e2e.Failure(f"the unit {unit!r} does not name the alarm's moment")
        if s.read("orvant.tmr") != b'1\r\n"' + unit.encode() + b'"\r\n':
            raise e2e.Failure(f"orvant.tmr does not note the timer: {s.read('orvant.tmr')!r}")

        again = s.start_orvant()
        main = s.wait_for_window("ORVANT", again, timeout=20, kind="NORMAL")
        e2e.wait_until("the timer to be taken back",
                       lambda: len(s.recorded_calls()) == 2, 10, alive=again.check_running)
        if s.recorded_calls()[1] != ["systemctl", "--user", "stop", unit + ".timer"]:
            raise e2e.Failure(f"the start asked {s.recorded_calls()[1]}, not to stop {unit}")
        e2e.wait_until("the start to note that no timer waits",
                       lambda: s.read("orvant.tmr") == b'1\r\n""\r\n', 10,
                       alive=again.check_running)
        s.choose_menu(main, again, "alt+x", "q")
        code = again.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"second run: exit status {code}; output:\n{again.output()}")
        if len(s.recorded_calls()) != 3 or s.recorded_calls()[2][0] != "systemd-run":
            raise e2e.Failure(f"the second end did not set the next timer: {s.recorded_calls()}")


if __name__ == "__main__":
    e2e.run(test)
