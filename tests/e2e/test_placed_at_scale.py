#!/usr/bin/env python3
"""A place kept in twips means the same logical place at every scale. A main window saved at
560, 420 pixels (8400, 6300 twips) comes up at QT_SCALE_FACTOR=2 on a screen of 1280 by 1024
pixels mostly off it, and is brought wholly onto it; one saved at 100, 80 pixels stands 100, 80
screen pixels farther from the screen's corner at scale 2 than at scale 1, twice as far."""

import desktop_windows as dw
import orvant_e2e as e2e


def start_at(s, left, top, scale=2):
    s.write("orvant.cfg", e2e.config_bytes())
    s.write("orvant.alm", e2e.alarm_file_bytes([]))
    s.write("orvant.ini", dw.layout_bytes(left, top))
    app = s.start_orvant(extra_env={"QT_SCALE_FACTOR": str(scale)})
    main = s.wait_for_window("ORVANT", app, kind="NORMAL")
    dw.wait_stacked(s, main, app)
    return app, main


def test(binary):
    e2e.skip_unless_ready(desktop=True)
    with e2e.Session(binary, desktop=True) as s:
        app, main = start_at(s, 560 * 15, 420 * 15)
        place = e2e.wait_until("the main window wholly on the screen",
                               lambda: (lambda f: f if dw.wholly_on(f) else None)(
                                   dw.frame(s, main)), 10, alive=app.check_running)
        e2e.log(f"saved at 560, 420: the frame stands at {place}")
        s.quit_asking_nothing(main, app, run="the window mostly off the screen")

        # The window manager's frame stands where it stands at both scales: the difference is
        # the place's.
        places = []
        for scale in (1, 2):
            app, main = start_at(s, 100 * 15, 80 * 15, scale)
            places.append(dw.frame(s, main)[:2])
            s.quit_asking_nothing(main, app, run=f"the window on the screen at scale {scale}")
        (x1, y1), (x2, y2) = places
        if (x2 - x1, y2 - y1) != (100, 80):
            raise e2e.Failure(f"saved at 100, 80 logical pixels, the frame stands at {x1}, {y1} "
                              f"at scale 1 and at {x2}, {y2} at scale 2")
        e2e.log(f"saved at 100, 80: the frame at {x1}, {y1} at scale 1, {x2}, {y2} at scale 2")


if __name__ == "__main__":
    e2e.run(test)
