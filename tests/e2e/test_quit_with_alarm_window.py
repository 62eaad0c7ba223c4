#!/usr/bin/env python3
"""An alarm falls due a few seconds after start-up and its window opens; "&Quit" from the main
window's "E&xit" menu then ends the program at once with status 0, although the alarm window
is still open. Nothing changed, so nothing but the alarm file is written."""

import datetime

import orvant_e2e as e2e

START = datetime.datetime(2027, 3, 10, 8, 59, 50)
ALARM = datetime.datetime(2027, 3, 10, 9, 0, 0)


def test(binary):
    e2e.skip_unless_ready(need_faketime=True)
    with e2e.Session(binary) as s:
        config = e2e.config_bytes()
        cities = e2e.city_list_bytes()
        s.write("orvant.cfg", config)
        s.write("orvant.dat", cities)
        s.write("orvant.alm", e2e.alarm_file_bytes([e2e.alarm_record(ALARM, message="Wake up")]))

        app = s.start_orvant(fake_start=START)
        # The layout file is not written by the test; a box about it may be answered.
        main = s.wait_for_window("ORVANT", app, timeout=20, kind="NORMAL", boxes=1)
        s.wait_for_window("ORVANT - ALARM", app, timeout=30)
        # The watch has taken the fired alarm out of the file.
        e2e.wait_until("the alarm file to lose the fired alarm",
                       lambda: s.read("orvant.alm") == b"0\r\n", 10, alive=app.check_running)

        s.choose_menu(main, app, "alt+x", "q")
        code = app.wait_exit(timeout=10)
        if code != 0:
            raise e2e.Failure(f"exit status {code}, not 0; output:\n{app.output()}")
        if s.read("orvant.cfg") != config or s.read("orvant.dat") != cities:
            raise e2e.Failure("the configuration or the city list was rewritten")


if __name__ == "__main__":
    e2e.run(test)
