"""The twelve rows of orvant's main window and its header as a person reads them, and what the
zone database says they should show; the same for the lines "orvant --print" prints.

A row is a location name with its time and date directly below; the rows stand in two columns
of six, the header (GMT or the system time) above them. The rows are found by their places on
the screen, not by the order the window lists its labels in. The zone of a row's city comes
from the computer's zone tables, independent of orvant's own city list.
"""

import collections
import datetime
import re
import zoneinfo

import accessible
import orvant_e2e as e2e

ZONE_TABLES = ("/usr/share/zoneinfo/zone1970.tab", "/usr/share/zoneinfo/zone.tab")
# "20 Dec  01:46 p": day, month, hour, minute, the seconds when shown and, with the 12-hour
# clock, a or p.
ROW_TIME = re.compile(
    r"^\s*(\d{1,2}) ([A-Z][a-z]{2})\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([ap])?\s*$")
# "GMT :  01 Jul 26   11:00 a" or the system time, "Wed  01 Jul 26   12:00 p": GMT or the day
# of the week, then day, month, year, hour, minute, the seconds when shown, a or p.
HEADER_TIME = re.compile(r"^(GMT :|[A-Z][a-z]{2})\s+(\d{1,2}) ([A-Z][a-z]{2}) (\d{2})\s+"
                         r"(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([ap])?\s*$")
GMT = "GMT :"
# The mark of the local row.
LOCAL_MARK = "* "

Row = collections.namedtuple("Row", "city time name_label time_label")


def _labels_and_columns(main):
    """The showing labels with their places, and the left edges of the two columns of rows."""
    labels = [(accessible.extents(n), n) for n in accessible.find_all(main, "label")]
    # The rows' labels share two left edges; the header stands apart above them.
    lefts = collections.Counter(box[0] for box, _ in labels)
    columns = sorted(x for x, count in lefts.items() if count == 12)
    if len(columns) != 2:
        raise e2e.Failure(f"no two columns of row labels: {sorted(lefts.items())}")
    return labels, columns


def header(main):
    """The label that shows GMT or the system time above the rows."""
    labels, columns = _labels_and_columns(main)
    above = [n for box, n in labels if box[0] not in columns]
    if len(above) != 1:
        raise e2e.Failure(f"{len(above)} labels besides the rows, not one header: "
                          f"{[accessible.name(n) for n in above]}")
    return above[0]


def rows(main):
    """The rows of the main window, 0 to 11: left column top down, then the right one."""
    labels, columns = _labels_and_columns(main)
    found = []
    for x in columns:
        column = sorted(((box[1], n) for box, n in labels if box[0] == x), key=lambda t: t[0])
        for (_, name_label), (_, time_label) in zip(column[0::2], column[1::2]):
            city = accessible.name(name_label)
            if city.startswith(LOCAL_MARK):
                city = city[len(LOCAL_MARK):]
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


def shown(moment, seconds=False):
    """The parts of a row's text for an aware moment, in the zone it is given in: day, month,
    hour, minute and the second (None when the text shows no seconds)."""
    return (moment.day, moment.strftime("%b"), moment.hour, moment.minute,
            moment.second if seconds else None)


def _hour(hour, half):
    hour = int(hour)
    return hour if half is None else hour % 12 + (12 if half == "p" else 0)


def _second(second):
    return None if second is None else int(second)


def read_time(text):
    """Day, month, hour (0 to 23), minute and second (None when not shown) of a row's text."""
    m = ROW_TIME.match(text)
    if not m:
        raise e2e.Failure(f"a row shows {text!r}, not a date and a time")
    day, month, hour, minute, second, half = m.groups()
    return int(day), month, _hour(hour, half), int(minute), _second(second)


def _as_text(parts):
    head, (h, mi, sec) = parts[:-3], parts[-3:]
    return " ".join(str(p) for p in head) + f" {h:02}:{mi:02}" + ("" if sec is None else
                                                                 f":{sec:02}")


def _readable(moments, seconds):
    """The moments a text read between the first and the last of `moments` may show: with
    seconds, every second from the first to the last."""
    if not seconds:
        return list(moments)
    first = min(moments).replace(microsecond=0)
    count = int((max(moments) - first).total_seconds())
    return [first + datetime.timedelta(seconds=n) for n in range(count + 1)]


def _check(what, text, got, expected):
    if got not in expected:
        want = " or ".join(dict.fromkeys(_as_text(e) for e in expected))
        raise e2e.Failure(f"{what} shows {text!r}; the zone database says {want}")


def check_row(row, zone, moments):
    """Fails unless the row shows its zone's time at one of the moments (the clock before and
    after the window was read: a minute may turn in between), or with seconds shown at any
    second from the first to the last."""
    got = read_time(row.time)
    seconds = got[4] is not None
    expected = [shown(m.astimezone(zoneinfo.ZoneInfo(zone)), seconds)
                for m in _readable(moments, seconds)]
    _check(f"{row.city} ({zone})", row.time, got, expected)


def read_header(text):
    """GMT or the day of the week, then day, month, year (two figures), hour (0 to 23), minute
    and second (None when not shown) of the header's text."""
    m = HEADER_TIME.match(text)
    if not m:
        raise e2e.Failure(f"the header shows {text!r}, not a date and a time")
    kind, day, month, year, hour, minute, second, half = m.groups()
    return kind, int(day), month, int(year), _hour(hour, half), int(minute), _second(second)


def header_moment(text):
    """The moment a GMT header shows, as an aware datetime in UTC."""
    kind, day, month, year, hour, minute, second = read_header(text)
    if kind != GMT:
        raise e2e.Failure(f"the header shows {text!r}, not GMT")
    moment = datetime.datetime.strptime(f"{day} {month} {year:02}", "%d %b %y")
    return moment.replace(hour=hour, minute=minute, second=second or 0,
                          tzinfo=datetime.timezone.utc)


def check_header(text, local_zone, moments):
    """Fails unless the header shows GMT, or the system time (the local row's zone), at one of
    the moments, or with seconds shown at any second from the first to the last."""
    got = read_header(text)
    gmt = got[0] == GMT
    zone = "UTC" if gmt else local_zone
    expected = []
    for m in _readable(moments, got[6] is not None):
        m = m.astimezone(zoneinfo.ZoneInfo(zone))
        expected.append((GMT if gmt else m.strftime("%a"), m.day, m.strftime("%b"),
                         m.year % 100, m.hour, m.minute, m.second if got[6] is not None else None))
    _check("GMT" if gmt else f"the system time ({zone})", text, got, expected)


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


def check_printed(texts, moment, zone_of):
    """Fails unless every line "orvant --print" printed (a dict of its lines by their first
    field) shows the time of its zone at the moment: the system time that of the local row
    (the one marked "* "), GMT, and every row and clock that of its city. zone_of gives a
    city's zone, or None for a city that has none."""
    places = [f"row{i}" for i in range(12)] + [f"clock{k}" for k in range(1, 9)]
    missing = [key for key in ["systemtime", "gmttime"] + places if key not in texts]
    if missing:
        raise e2e.Failure(f"--print printed no line {missing}: {texts}")
    local = [texts[key][0] for key in places if texts[key][0].startswith(LOCAL_MARK)]
    if len(local) != 1:
        raise e2e.Failure(f"--print marks {local} as the local row, not one")
    zones = {}
    for key in places:
        name, time_text = texts[key]
        city = name[len(LOCAL_MARK):] if name.startswith(LOCAL_MARK) else name
        zones[city] = zone_of(city)
        if zones[city] is None:
            raise e2e.Failure(f"no zone is known for {city!r} of {key}")
        check_row(Row(f"{key} {city}", time_text, None, None), zones[city], [moment])
    local_zone = zones[local[0][len(LOCAL_MARK):]]
    for key, gmt in (("systemtime", False), ("gmttime", True)):
        if (read_header(texts[key][0])[0] == GMT) != gmt:
            raise e2e.Failure(f"--print's {key} reads {texts[key][0]!r}")
        check_header(texts[key][0], local_zone, [moment])
