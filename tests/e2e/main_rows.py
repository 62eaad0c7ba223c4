"""The twelve rows of orvant's main window as a person reads them, and what the zone database
says they should show.

A row is a location name with its time and date directly below; the rows stand in two columns
of six. The rows are found by their places on the screen, not by the order the window lists
its labels in. The zone of a row's city comes from the computer's zone tables, independent of
orvant's own city list.
"""

import collections
import re
import zoneinfo

import accessible
import orvant_e2e as e2e

ZONE_TABLES = ("/usr/share/zoneinfo/zone1970.tab", "/usr/share/zoneinfo/zone.tab")
# "20 Dec  01:46 p": day, month, hour, minute and, with the 12-hour clock, a or p.
ROW_TIME = re.compile(r"^\s*(\d{1,2}) ([A-Z][a-z]{2})\s+(\d{1,2}):(\d{2})\s*([ap])?\s*$")
# The mark of the row whose time is shown on the taskbar.
TASKBAR_MARK = "* "

Row = collections.namedtuple("Row", "city time name_label time_label")


def rows(main):
    """The rows of the main window, 0 to 11: left column top down, then the right one."""
    labels = [(accessible.extents(n), n) for n in accessible.find_all(main, "label")]
    # The rows' labels share two left edges; the system-time label stands apart above them.
    lefts = collections.Counter(box[0] for box, _ in labels)
    columns = sorted(x for x, count in lefts.items() if count == 12)
    if len(columns) != 2:
        raise e2e.Failure(f"no two columns of row labels: {sorted(lefts.items())}")
    found = []
    for x in columns:
        column = sorted(((box[1], n) for box, n in labels if box[0] == x), key=lambda t: t[0])
        for (_, name_label), (_, time_label) in zip(column[0::2], column[1::2]):
            city = accessible.name(name_label)
            if city.startswith(TASKBAR_MARK):
                city = city[len(TASKBAR_MARK):]
            found.append(Row(city, accessible.name(time_label), name_label, time_label))
    return found


def zones_by_city():
    """The zone names of the computer's zone tables by their city as a row names it: the last
    part of the zone's name with spaces for underscores, cut to 14 characters."""
    found = {}
    for table in ZONE_TABLES:
        try:
            with open(table, encoding="utf-8") as f:
                lines = [line.split("\t") for line in f if not line.startswith("#")]
        except OSError:
            continue
        for fields in lines:
            if len(fields) >= 3:
                zone = fields[2].strip()
                city = zone.rsplit("/", 1)[-1].replace("_", " ")[:14].strip()
                found.setdefault(city, zone)
    if not found:
        raise e2e.Failure("no zone table on this computer (Debian package tzdata)")
    return found


def shown(moment):
    """The parts of a row's text for an aware moment, in the zone it is given in."""
    return moment.day, moment.strftime("%b"), moment.hour, moment.minute


def read_time(text):
    """Day, month, hour (0 to 23) and minute of a row's text."""
    m = ROW_TIME.match(text)
    if not m:
        raise e2e.Failure(f"a row shows {text!r}, not a date and a time")
    day, month, hour, minute, half = m.groups()
    hour = int(hour)
    if half is not None:
        hour = hour % 12 + (12 if half == "p" else 0)
    return int(day), month, hour, int(minute)


def check_row(row, zone, moments):
    """Fails unless the row shows its zone's time at one of the moments (the clock before and
    after the window was read: a minute may turn in between)."""
    got = read_time(row.time)
    expected = [shown(m.astimezone(zoneinfo.ZoneInfo(zone))) for m in moments]
    if got not in expected:
        want = " or ".join(f"{d} {mon} {h:02}:{mi:02}" for d, mon, h, mi in expected)
        raise e2e.Failure(f"{row.city} ({zone}) shows {row.time!r}; the zone database says "
                          f"{want}")


def read_rows(app, main, timeout=10):
    """The rows, once every one shows a time, with the program's clock just before and just
    after they were read."""
    def look():
        before = app.clock()
        found = rows(main)
        after = app.clock()
        if all(ROW_TIME.match(row.time) for row in found):
            return found, (before, after)
        return None

    return e2e.wait_until("every row to show a time", look, timeout, alive=app.check_running)


def check_rows(found, moments, skip=()):
    """Checks every row but those of the cities in `skip` against the zone database; a row
    whose city no zone table names fails."""
    zones = zones_by_city()
    for row in found:
        if row.city in skip:
            continue
        zone = zones.get(row.city)
        if zone is None:
            raise e2e.Failure(f"no zone of the computer is named {row.city!r}")
        check_row(row, zone, moments)
