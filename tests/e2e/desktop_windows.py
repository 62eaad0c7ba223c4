"""The program's windows as the window manager keeps them: their frames on the screen in device
pixels, their stacking order, their class and owner, read with xprop and xdotool."""

import re

import orvant_e2e as e2e


def _ids(text):
    return [int(w, 16) for w in re.findall(r"0x[0-9a-fA-F]+", text or "")]


def stacking(s):
    """The managed windows from the bottom to the top (_NET_CLIENT_LIST_STACKING)."""
    return _ids(s._x("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=True))


def frame(s, window):
    """x, y, width, height of the window with the manager's border and title bar."""
    # xwininfo gives the inside's place on the root window; xdotool's, for a window the manager
    # has framed, is off by the frame's own offset.
    out = s._x("xwininfo", "-id", str(window), check=True)
    values = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", out,
                             re.MULTILINE))
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    extents = s._x("xprop", "-id", str(window), "_NET_FRAME_EXTENTS") or ""
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    left, right, top, bottom = (int(v) for v in found.groups()) if found else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def states(s, window):
    out = s._x("xprop", "-id", str(window), "_NET_WM_STATE") or ""
    return set(re.findall(r"_NET_WM_STATE_(\w+)", out))


def transient_for(s, window):
    ids = _ids(s._x("xprop", "-id", str(window), "WM_TRANSIENT_FOR"))
    return ids[0] if ids else None


def wm_class(s, window):
    """The instance and class names of WM_CLASS."""
    out = s._x("xprop", "-id", str(window), "WM_CLASS", check=True)
    return tuple(re.findall(r'"([^"]*)"', out))


def clocks(s, app):
    """The clock windows of the process: its utility windows."""
    return [w for w in s.app_windows(app) if s.window_type(w) == "UTILITY"]


def wholly_on(frame_, width=1280, height=1024):
    x, y, w, h = frame_
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def layout_bytes(main_left, main_top, main_width=4000, main_height=4725):
    """"orvant.ini" with the main window at a place in twips and no clock shown."""
    import struct
    data = bytearray(188)
    struct.pack_into("<hhhhhh", data, 0, main_top, main_left, main_width, main_height, 0, 0)
    return bytes(data)


def wait_stacked(s, window, app, timeout=10):
    e2e.wait_until(f"window {window} to be managed", lambda: window in stacking(s), timeout,
                   alive=app.check_running)
