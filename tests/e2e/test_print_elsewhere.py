#!/usr/bin/env python3
""""orvant --print" with no screen at all, on a computer whose zone is not the local row's, in
the last second before a change and the first one after it: every line, to the second, shows
what the zone database says, on the program's own clock (libfaketime) and with "--at" (UTC) on
the machine's. Changes of the local row, of other rows, and of the computer's own zone alone."""

import datetime

import main_rows
import orvant_e2e as e2e

UTC = datetime.timezone.utc
# Rows 0 to 11, then clocks 1 to 8: (name, standard, summer, start, end, rule) and its zone.
PLACES = [
    (("London", 0, 1, 0, 0, 4), "Europe/London"),
    (("Berlin", 1, 2, 0, 0, 1), "Europe/Berlin"),
    (("New York", -5, -4, 0, 0, 2), "America/New_York"),
    (("Sydney", 10, 11, 0, 0, 4121), "Australia/Sydney"),
    (("Kolkata", 5.5, 5.5, 0, 0, 0), "Asia/Kolkata"),
    (("Tokyo", 9, 9, 0, 0, 0), "Asia/Tokyo"),
    (("Los Angeles", -8, -7, 0, 0, 2), "America/Los_Angeles"),
    (("Auckland", 12, 13, 0, 0, 3521), "Pacific/Auckland"),
    (("Sao Paulo", -3, -3, 0, 0, 0), "America/Sao_Paulo"),
    (("Kathmandu", 5.75, 5.75, 0, 0, 0), "Asia/Kathmandu"),
    (("St Johns", -3.5, -2.5, 0, 0, 2), "America/St_Johns"),
    (("Adelaide", 9.5, 10.5, 0, 0, 4121), "Australia/Adelaide"),
    (("Chicago", -6, -5, 0, 0, 2), "America/Chicago"),
    (("Denver", -7, -6, 0, 0, 2), "America/Denver"),
    (("Paris", 1, 2, 0, 0, 1), "Europe/Paris"),
    (("Honolulu", -10, -10, 0, 0, 0), "Pacific/Honolulu"),
    (("Johannesburg", 2, 2, 0, 0, 0), "Africa/Johannesburg"),
    (("Singapore", 8, 8, 0, 0, 0), "Asia/Singapore"),
    (("Moscow", 3, 3, 0, 0, 0), "Europe/Moscow"),
    (("Dubai", 4, 4, 0, 0, 0), "Asia/Dubai"),
]
ZONES = {place[0]: zone for place, zone in PLACES}
ROW = {place[0]: i for i, (place, _) in enumerate(PLACES)}

# The local row, the computer's zone, and the UTC moment of a change.
CHANGES = [
    # The UK's spring change on a computer kept at UTC.
    ("London", "UTC", datetime.datetime(2026, 3, 29, 1, 0, 0, tzinfo=UTC)),
    # New York's spring change on a laptop from Berlin: the computer's zone moves, the local
    # row does not; two weeks on, Berlin's own.
    ("Berlin", "America/New_York", datetime.datetime(2027, 3, 14, 7, 0, 0, tzinfo=UTC)),
    ("Berlin", "America/New_York", datetime.datetime(2027, 3, 28, 1, 0, 0, tzinfo=UTC)),
    # The end of Sydney's summer time on a computer in London.
    ("Sydney", "Europe/London", datetime.datetime(2027, 4, 3, 16, 0, 0, tzinfo=UTC)),
]
# Into the second asked for: the program reads its clock this long after it starts.
INTO_SECOND = datetime.timedelta(milliseconds=100)


def check_lines(texts, moment, local, how):
    if texts[f"row{ROW[local]}"][0] != main_rows.LOCAL_MARK + local:
        raise e2e.Failure(f"--print {how} marks no local row {local}: {texts}")
    try:
        main_rows.check_printed(texts, moment, ZONES.get)
    except e2e.Failure as failure:
        raise e2e.Failure(f"--print {how} at {moment:%Y-%m-%d %H:%M:%S} UTC: {failure}") from None
    for i, (place, _) in enumerate(PLACES):
        key = f"row{i}" if i < 12 else f"clock{i - 11}"
        if texts[key][0].removeprefix(main_rows.LOCAL_MARK) != place[0]:
            raise e2e.Failure(f"--print {how}: {key} is {texts[key][0]!r}, not {place[0]!r}")


def test(binary):
    e2e.skip_unless_ready(need_faketime=True, screen=False)
    with e2e.Session(binary, screen=False) as s:
        for local, computer_zone, change in CHANGES:
            s.write("orvant.cfg", e2e.config_bytes(
                [place for place, _ in PLACES],
                {"localSlot": ROW[local], "taskbarSlot": ROW[local], "mainTimeFormat": 2,
                 "mainLocalSeconds": 1, "clockTimeFormat": 2}))
            for moment in (change - datetime.timedelta(seconds=1), change):
                on_clock = s.print_texts(moment + INTO_SECOND, computer_zone)
                check_lines(on_clock, moment, local, f"on the clock, TZ={computer_zone}")
                at = s.print_texts(None, computer_zone, at=moment)
                check_lines(at, moment, local, f"--at, TZ={computer_zone}")
                e2e.log(f"{local} local, TZ={computer_zone}, {moment:%Y-%m-%d %H:%M:%S} UTC: "
                        f"{on_clock['systemtime'][0]!r}, {on_clock['gmttime'][0]!r}")


if __name__ == "__main__":
    e2e.run(test)
