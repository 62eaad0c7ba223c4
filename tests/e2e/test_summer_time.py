#!/usr/bin/env python3
"""Summer time starts and ends while ORVANT runs in Berlin, the computer's clock jumping as a
Linux clock does (libfaketime). The local row is Berlin; every row is read before the jump and
again after it, and each must show its city's time as the zone database has it at that moment.
On the spring day an alarm for 03:01 must fire at 03:01, the first minute after the jump being
03:00. The world comes from a first start on the day before, as on a computer where ORVANT has
long been in use."""

import datetime
import zoneinfo

import accessible
import main_rows
import orvant_e2e as e2e

BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")
UTC = datetime.timezone.utc
# The moments the clock jumps, in UTC: 02:00 CET becomes 03:00 CEST, 03:00 CEST 02:00 CET.
JUMPS = {
    "spring": datetime.datetime(2027, 3, 28, 1, 0, 0, tzinfo=UTC),
    "autumn": datetime.datetime(2027, 10, 31, 1, 0, 0, tzinfo=UTC),
}
# The clock starts this long before the jump, so that the rows are read before it.
BEFORE = datetime.timedelta(seconds=20)
SETTLED = datetime.timedelta(seconds=3)  # the tick has seen the jump
RATE = 4  # the program's clock runs this many times faster: 5 seconds to the jump
CASES = ("spring", "autumn", "spring_alarm")


def start_in_berlin(s, moment, rate=1):
    app = s.start_orvant(zone="Europe/Berlin", fake_start=moment, rate=rate)
    main = s.accessible.window(app, "ORVANT")
    return app, main


def world_of_the_day_before(s, jump):
    """A first start a day before the change writes the world the program then starts with,
    as on a computer where ORVANT has long been in use."""
    app, main = start_in_berlin(s, jump - datetime.timedelta(days=1))
    found, _ = main_rows.read_rows(app, main)
    if found[0].city != "Berlin":
        raise e2e.Failure(f"the local row is {found[0].city!r}, not Berlin")
    s.accessible.quit(app, main)


def rows_across_the_jump(s, jump):
    world_of_the_day_before(s, jump)
    app, main = start_in_berlin(s, jump - BEFORE, rate=RATE)
    before, moments = main_rows.read_rows(app, main)
    if moments[1] >= jump:
        raise e2e.Failure("the rows could not be read before the jump; start earlier")
    e2e.log(f"before: {[(r.city, r.time) for r in before]}")
    main_rows.check_rows(before, moments)

    e2e.wait_until("the clock to pass the jump", lambda: app.clock() >= jump + SETTLED,
                   (BEFORE + SETTLED).total_seconds() / RATE + 5, interval=0.05,
                   alive=app.check_running)
    confirm_notice(s, main, "+ 1" if jump.month < 7 else "- 1")
    after, moments = main_rows.read_rows(app, main)
    e2e.log(f"after: {[(r.city, r.time) for r in after]}")
    main_rows.check_rows(after, moments)


def confirm_notice(s, main, step):
    """The notice of the change stands in the main window: ORVANT's times followed it by `step`
    hour, no clock needs setting. Its OK brings the rows back."""
    def notice():
        texts = [accessible.name(n) for n in accessible.find_all(main, "label")]
        return any("have followed it" in t for t in texts) and any(
            f"for  {step}  hour" in t for t in texts)
    e2e.wait_until("the notice that ORVANT's times followed the change", notice, 10,
                   interval=0.1)
    s.accessible.press(accessible.find_one(main, "push button", "OK"))
    e2e.wait_until("the rows to come back", lambda: not notice(), 10, interval=0.1)


def alarm_after_spring_jump(s, jump):
    world_of_the_day_before(s, jump)
    alarm = datetime.datetime(2027, 3, 28, 3, 1, tzinfo=BERLIN)
    local = e2e.serial_date(alarm.replace(tzinfo=None))
    summer_starts = e2e.serial_date(datetime.datetime(2027, 3, 28))
    summer_ends = e2e.serial_date(datetime.datetime(2027, 10, 31))
    s.write("orvant.alm", e2e.alarm_file_bytes([
        [local, "Berlin", local - 2 / 24, 2, 1, 2, summer_starts, summer_ends, 1, "Wake up"]]))

    # Ten times the normal rate: the minute after the jump passes in six seconds.
    app, main = start_in_berlin(s, jump - BEFORE, rate=10)
    shown = s.accessible.window(app, "ORVANT - ALARM", timeout=30)
    fired = app.clock().astimezone(BERLIN)
    labels = [accessible.name(n) for n in accessible.find_all(shown, "label")]
    e2e.log(f"the alarm window opened at about {fired:%H:%M:%S}: {labels}")
    now_shown = [t for t in labels if "28 Mar 27" in t and "Berlin" in t]
    if not any("03:01" in t for t in now_shown) or any("03:00" in t for t in now_shown):
        raise e2e.Failure(f"the alarm for 03:01 fired showing {now_shown}")
    # At this rate the tick reads the clock every 2 seconds of the program's time.
    if fired < alarm - datetime.timedelta(seconds=3):
        raise e2e.Failure(f"the alarm for 03:01 fired at about {fired:%H:%M:%S}")


def test(binary, case):
    e2e.skip_unless_ready(need_faketime=True, desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        if case == "spring_alarm":
            alarm_after_spring_jump(s, JUMPS["spring"])
        else:
            rows_across_the_jump(s, JUMPS[case])


if __name__ == "__main__":
    e2e.run(test, CASES)
