#!/usr/bin/env python3
"""The desktop notification of an alarm, with the real executable on a session's private bus,
and alarms missed while the computer slept.

close: a stand-in notification service records the Notify call of an alarm (title, body,
urgency, icon, actions); Close in the alarm window withdraws it.
quit: quitting with the alarm window open withdraws the notification too.
snooze: the stand-in chooses "Snooze 5 min" as a user would: the window goes and "orvant.alm"
holds the alarm five minutes on.
no_service: without a notification service the alarm window opens as ever and nothing is said.
sleep_announced, sleep_clocks: the computer sleeps from 06:00 to 08:00 (libfaketime's clock
jumps, the monotonic clock does not), with logind's announcements or without: the alarms of
06:30 and 06:45 ring together at the wake, each under its time and marked, in one window and one
notification; 09:00 still waits."""

import datetime

import accessible
import desktop_services
import main_rows
import orvant_e2e as e2e

UTC = datetime.timezone.utc
MISSED = "  (due while the computer slept)"


def write_alarms(s, alarms):
    s.write("orvant.cfg", e2e.config_bytes())
    s.write("orvant.dat", e2e.city_list_bytes())
    s.write("orvant.alm", e2e.alarm_file_bytes(
        [e2e.alarm_record(moment.replace(tzinfo=None), message=message)
         for moment, message in alarms]))


def main_window(s, app):
    # The layout file is not written by the test; a box about it may be answered.
    s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL", boxes=1)
    return s.accessible.window(app, "ORVANT")


def messages_in_file(s):
    lines = s.read("orvant.alm").decode("utf-8").split("\r\n")
    return [line.rsplit(",", 1)[1].strip('"') for line in lines[1:] if line]


def alarm_window_text(s, app):
    shown = s.accessible.window(app, "ORVANT - ALARM", timeout=30)
    return shown, accessible.text(accessible.find_one(shown, "text", "Alarm message"))


def one_notify(services, timeout=20):
    e2e.wait_until("the program's notification", lambda: services.calls("Notify"), timeout)
    return services.calls("Notify")[0]


def check_notify(call, body):
    expected = {"app": "ORVANT", "replaces": 0, "icon": "internal.orvant.Orvant",
                "summary": "ORVANT - ALARM", "body": body,
                "actions": ["stop", "Stop", "snooze-5", "Snooze 5 min"],
                "hints": {"urgency": 2, "desktop-entry": "internal.orvant.Orvant"},
                "timeout": 0}
    got = {k: call[k] for k in expected}
    if got != expected:
        raise e2e.Failure(f"Notify got\n{got}\nnot\n{expected}")


def case_close(s, binary):
    start = datetime.datetime(2027, 5, 4, 9, 59, 55, tzinfo=UTC)
    write_alarms(s, [(start.replace(minute=0, second=0, hour=10), "Stand-up")])
    with desktop_services.StandIns(s) as services:
        app = s.start_orvant(fake_start=start)
        main = main_window(s, app)
        shown, text = alarm_window_text(s, app)
        if text != "Stand-up":
            raise e2e.Failure(f"the alarm window shows {text!r}")
        call = one_notify(services)
        check_notify(call, "04 May 27   10:00  London\nStand-up")
        s.accessible.press(accessible.find_one(shown, "push button", "Close"))
        s.accessible.gone(app, "ORVANT - ALARM")
        e2e.wait_until("the notification to be withdrawn",
                       lambda: services.calls("CloseNotification"), 10, alive=app.check_running)
        if services.calls("CloseNotification")[0]["id"] != call["id"]:
            raise e2e.Failure(f"withdrawn: {services.calls('CloseNotification')}, not {call['id']}")
        s.accessible.quit(app, main)


def case_quit(s, binary):
    start = datetime.datetime(2027, 5, 4, 9, 59, 55, tzinfo=UTC)
    write_alarms(s, [(start.replace(minute=0, second=0, hour=10), "Stand-up")])
    with desktop_services.StandIns(s) as services:
        app = s.start_orvant(fake_start=start)
        main = main_window(s, app)
        alarm_window_text(s, app)
        call = one_notify(services)
        # Quitting with the alarm window open leaves no notification behind.
        s.accessible.quit(app, main)
        e2e.wait_until("the notification to be withdrawn",
                       lambda: services.calls("CloseNotification"), 10)
        if services.calls("CloseNotification")[0]["id"] != call["id"]:
            raise e2e.Failure(f"withdrawn: {services.calls('CloseNotification')}, not {call['id']}")


def case_snooze(s, binary):
    start = datetime.datetime(2027, 5, 4, 9, 59, 55, tzinfo=UTC)
    alarm = start.replace(hour=10, minute=0, second=0)
    write_alarms(s, [(alarm, "Stand-up")])
    with desktop_services.StandIns(s, action="snooze-5") as services:
        app = s.start_orvant(fake_start=start)
        main = main_window(s, app)
        one_notify(services)
        e2e.wait_until("the stand-in to choose Snooze 5 min",
                       lambda: services.calls("ActionInvoked"), 10, alive=app.check_running)
        s.accessible.gone(app, "ORVANT - ALARM")
        e2e.wait_until("the snoozed alarm in orvant.alm",
                       lambda: messages_in_file(s) == ["Stand-up"], 10, alive=app.check_running)
        line = s.read("orvant.alm").decode("utf-8").split("\r\n")[1].split(",")
        again = alarm + datetime.timedelta(minutes=5)
        if abs(float(line[0]) - e2e.serial_date(again.replace(tzinfo=None))) > 1e-6 or line[1] != '"London"':
            raise e2e.Failure(f"snoozed as {line}, not for {again:%H:%M} London")
        s.accessible.quit(app, main)


def case_no_service(s, binary):
    start = datetime.datetime(2027, 5, 4, 9, 59, 55, tzinfo=UTC)
    write_alarms(s, [(start.replace(hour=10, minute=0, second=0), "Stand-up")])
    app = s.start_orvant(fake_start=start)
    main = main_window(s, app)
    shown, text = alarm_window_text(s, app)
    if text != "Stand-up":
        raise e2e.Failure(f"the alarm window shows {text!r}")
    s.accessible.press(accessible.find_one(shown, "push button", "Close"))
    s.accessible.gone(app, "ORVANT - ALARM")
    s.accessible.quit(app, main)
    if "otif" in app.output():
        raise e2e.Failure(f"the program spoke of notifications:\n{app.output()}")


def case_sleep(s, binary, announced):
    start = datetime.datetime(2027, 5, 4, 5, 59, 58, tzinfo=UTC)
    six = start.replace(hour=6, minute=0, second=0)
    write_alarms(s, [(six.replace(minute=30), "Wake"), (six.replace(minute=45), "Stretch"),
                     (six.replace(hour=9), "Later")])
    with desktop_services.StandIns(s, login=announced) as services:
        app = s.start_orvant(fake_start=start, clock_file=True)
        main = main_window(s, app)
        # The tick runs: the first row has turned to 06:00.
        e2e.wait_until("the first row to show 06:00",
                       lambda: main_rows.rows(main)[0].time.strip().endswith("06:00"), 10,
                       alive=app.check_running)
        if announced:
            services.announce(True)
            # A round trip through the program's windows: the announcement has been read.
            s.accessible.window(app, "ORVANT")
        app.jump_clock(2 * 3600)
        jumped = app.clock()
        if announced:
            services.announce(False)
        shown, text = alarm_window_text(s, app)
        woke = app.clock()
        expected = ("04 May 27   06:30  London" + MISSED + "\nWake\n\n"
                    "04 May 27   06:45  London" + MISSED + "\nStretch")
        if text != expected:
            raise e2e.Failure(f"the alarm window shows {text!r}, not {expected!r}")
        if woke - jumped > datetime.timedelta(seconds=5):
            raise e2e.Failure(f"the missed alarms rang at {woke:%H:%M:%S}, not at the wake")
        check_notify(one_notify(services), expected)
        if messages_in_file(s) != ["Later"]:
            raise e2e.Failure(f"orvant.alm holds {messages_in_file(s)}, not the 09:00 alarm")
        if len(services.calls("Notify")) != 1:
            raise e2e.Failure(f"more than one notification: {services.calls('Notify')}")
        s.accessible.press(accessible.find_one(shown, "push button", "Close"))
        s.accessible.gone(app, "ORVANT - ALARM")
        s.accessible.quit(app, main)


CASES = {
    "close": case_close,
    "quit": case_quit,
    "snooze": case_snooze,
    "no_service": case_no_service,
    "sleep_announced": lambda s, b: case_sleep(s, b, True),
    "sleep_clocks": lambda s, b: case_sleep(s, b, False),
}


def test(binary, case):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    desktop_services.skip_unless_ready()
    with e2e.Session(binary, desktop=True) as s:
        CASES[case](s, binary)


if __name__ == "__main__":
    e2e.run(test, CASES)
