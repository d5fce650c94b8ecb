#!/usr/bin/env python3
"""Writes the SVG sources of the installation picture and of the pictures laid over it.

Every overlay is cut from the same drawing as the installation picture, with only its own layer
swapped (closed receiver instead of the cut-away one, fan blades turned, and so on), so that an
overlay placed at its design position matches the picture beneath it to the pixel.
Coordinates are pixels of the 707 x 459 installation picture (15 twips a pixel).

Usage: python3 data/art/installation/draw.py   then   tools/render-art.sh installation
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 707, 459


def px(twips):
    """Design twips to the whole pixel the window places a control at."""
    return int(math.floor(twips / 15 + 0.5))


# Where each overlay lies on the installation picture: (left, top, width, height) in twips.
OVERLAYS = {
    "front": (4560, 285, 5940, 6570),
    "compressor": (686, 5280, 1815, 1410),
    "cutaway": (709, 5160, 1740, 1470),
    "evaporator": (5561, 720, 2055, 1425),
    "evapfan": (7285, 918, 255, 975),
    "accumulator": (17, 5329, 585, 1170),
    "condfan": (2682, 5295, 435, 1155),
    "receiver": (3742, 5006, 810, 1620),
}


def box(name):
    l, t, w, h = OVERLAYS[name]
    return px(l), px(t), px(w), px(h)


# ---------------------------------------------------------------- shared definitions
DEFS = """
<defs>
  <linearGradient id="wall" x1="0" y1="0" x2="0" y2="459" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#e4eaf0"/><stop offset="1" stop-color="#c8d2dc"/>
  </linearGradient>
  <linearGradient id="floor" x1="0" y1="440" x2="0" y2="459" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#9aa3ab"/><stop offset="1" stop-color="#7d868e"/>
  </linearGradient>
  <linearGradient id="cylV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8596ad"/><stop offset="0.35" stop-color="#5d6f88"/>
    <stop offset="1" stop-color="#2f3b4c"/>
  </linearGradient>
  <linearGradient id="cylVdark" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6e7f96"/><stop offset="0.4" stop-color="#4b5b71"/>
    <stop offset="1" stop-color="#262f3c"/>
  </linearGradient>
  <linearGradient id="cylH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#2f3b4c"/><stop offset="0.3" stop-color="#8596ad"/>
    <stop offset="0.6" stop-color="#5d6f88"/><stop offset="1" stop-color="#28323f"/>
  </linearGradient>
  <linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#f3dc8a"/><stop offset="0.5" stop-color="#c9a23c"/>
    <stop offset="1" stop-color="#7d6219"/>
  </linearGradient>
  <linearGradient id="brassH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8a6b1c"/><stop offset="0.35" stop-color="#f3dc8a"/>
    <stop offset="1" stop-color="#8a6b1c"/>
  </linearGradient>
  <linearGradient id="steelH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3b4450"/><stop offset="0.3" stop-color="#9aa6b3"/>
    <stop offset="0.55" stop-color="#6c7886"/><stop offset="1" stop-color="#343c47"/>
  </linearGradient>
  <linearGradient id="recvH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#2b3a2f"/><stop offset="0.3" stop-color="#7f9c86"/>
    <stop offset="0.6" stop-color="#557360"/><stop offset="1" stop-color="#24302a"/>
  </linearGradient>
  <linearGradient id="accH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#1c1f24"/><stop offset="0.3" stop-color="#6a717c"/>
    <stop offset="0.6" stop-color="#3d434c"/><stop offset="1" stop-color="#16191d"/>
  </linearGradient>
  <linearGradient id="drierH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#153f63"/><stop offset="0.3" stop-color="#5f9cd0"/>
    <stop offset="0.6" stop-color="#2f6ea5"/><stop offset="1" stop-color="#123654"/>
  </linearGradient>
  <linearGradient id="galvV" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#eef1f4"/><stop offset="1" stop-color="#a7b0ba"/>
  </linearGradient>
  <linearGradient id="galvH" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#c5ccd4"/><stop offset="0.5" stop-color="#f2f4f6"/>
    <stop offset="1" stop-color="#9da6b0"/>
  </linearGradient>
  <linearGradient id="coil" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#b9c2cb"/><stop offset="0.5" stop-color="#dfe4e9"/>
    <stop offset="1" stop-color="#a4aeb8"/>
  </linearGradient>
  <linearGradient id="blackbox" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#5a5f66"/><stop offset="1" stop-color="#1f2226"/>
  </linearGradient>
  <linearGradient id="greybox" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#e9ecef"/><stop offset="1" stop-color="#9aa2ab"/>
  </linearGradient>
  <linearGradient id="panel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#f7f8f5"/><stop offset="1" stop-color="#dcdfd8"/>
  </linearGradient>
  <linearGradient id="door" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#e3e6e1"/><stop offset="0.5" stop-color="#fbfbf8"/>
    <stop offset="1" stop-color="#d4d8d2"/>
  </linearGradient>
  <linearGradient id="inox" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#f4f6f8"/><stop offset="0.5" stop-color="#b5bdc5"/>
    <stop offset="1" stop-color="#e2e6ea"/>
  </linearGradient>
  <linearGradient id="liquid" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7fd0e8"/><stop offset="1" stop-color="#2b86b0"/>
  </linearGradient>
  <radialGradient id="gaugeFace" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d9dde2"/>
  </radialGradient>
  <radialGradient id="glass" cx="0.4" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#e9fbff"/><stop offset="1" stop-color="#7fb8cc"/>
  </radialGradient>
  <radialGradient id="dome" cx="0.4" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#fbf0c4"/><stop offset="0.5" stop-color="#c9a23c"/>
    <stop offset="1" stop-color="#6d5513"/>
  </radialGradient>
  <pattern id="fins" x="0" y="0" width="2" height="4" patternUnits="userSpaceOnUse">
    <rect width="2" height="4" fill="#c9d0d7"/><rect width="0.8" height="4" fill="#8e99a5"/>
  </pattern>
  <pattern id="finsCond" x="0" y="0" width="2" height="4" patternUnits="userSpaceOnUse">
    <rect width="2" height="4" fill="#b8c0c8"/><rect width="0.8" height="4" fill="#7b8794"/>
  </pattern>
  <pattern id="winding" x="0" y="0" width="3" height="3" patternUnits="userSpaceOnUse">
    <rect width="3" height="3" fill="#b8651f"/><path d="M0 3 L3 0" stroke="#f0a35c" stroke-width="0.9"/>
  </pattern>
  <pattern id="lamination" x="0" y="0" width="4" height="2" patternUnits="userSpaceOnUse">
    <rect width="4" height="2" fill="#8d96a1"/><rect width="4" height="0.7" fill="#5e6670"/>
  </pattern>
  <pattern id="cut" x="0" y="0" width="3" height="3" patternUnits="userSpaceOnUse">
    <rect width="3" height="3" fill="#b53a2a"/><path d="M0 3 L3 0" stroke="#e8735f" stroke-width="0.8"/>
  </pattern>
</defs>
"""


# ---------------------------------------------------------------- drawing helpers
def pipe(d, w=4.0, name=None):
    """A copper tube along path d: dark edge, copper body, a light streak down its middle. A named
    tube's body carries the name as its id, by which the tests follow the circuit."""
    ident = f' id="{name}"' if name else ""
    return (f'<path d="{d}" fill="none" stroke="#6e3b16" stroke-width="{w + 1.4:.2f}" '
            f'stroke-linejoin="round" stroke-linecap="butt"/>'
            f'<path{ident} d="{d}" fill="none" stroke="#c4753a" stroke-width="{w:.2f}" '
            f'stroke-linejoin="round" stroke-linecap="butt"/>'
            f'<path d="{d}" fill="none" stroke="#f2b27c" stroke-width="{max(w * 0.3, 0.8):.2f}" '
            f'stroke-linejoin="round" stroke-linecap="butt" opacity="0.9"/>')


def capillary(d, colour="#b0602a"):
    return (f'<path d="{d}" fill="none" stroke="#5e3012" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="0.9" stroke-linejoin="round"/>')


def nut(x, y, w, h, vertical=True):
    """A brass hexagon flare nut seen from the side."""
    if vertical:
        return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="0.6" fill="url(#brassH)" '
                f'stroke="#5d4810" stroke-width="0.6"/>'
                f'<line x1="{x + w / 3:.2f}" y1="{y}" x2="{x + w / 3:.2f}" y2="{y + h}" stroke="#7d6219" stroke-width="0.4"/>'
                f'<line x1="{x + 2 * w / 3:.2f}" y1="{y}" x2="{x + 2 * w / 3:.2f}" y2="{y + h}" stroke="#7d6219" stroke-width="0.4"/>')
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="0.6" fill="url(#brass)" '
            f'stroke="#5d4810" stroke-width="0.6"/>'
            f'<line x1="{x}" y1="{y + h / 3:.2f}" x2="{x + w}" y2="{y + h / 3:.2f}" stroke="#7d6219" stroke-width="0.4"/>'
            f'<line x1="{x}" y1="{y + 2 * h / 3:.2f}" x2="{x + w}" y2="{y + 2 * h / 3:.2f}" stroke="#7d6219" stroke-width="0.4"/>')


def bolt(x, y, r=1.1):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c5ccd4" stroke="#2a2f36" stroke-width="0.5"/>')


def fan(cx, cy, rx, ry, angle, hub_side=1, guard=True):
    """An axial fan seen at a slant: its ring is the ellipse (rx, ry); angle turns the blades."""
    r = 40.0
    sx = rx / r
    sy = ry / r
    blades = []
    for k in range(3):
        a = math.radians(angle + 120 * k)
        # a swept blade: from the hub out to the tip and back, drawn in the fan's own plane
        pts = []
        for t, off in ((0.28, -22), (0.62, -30), (0.95, -24), (0.98, 10), (0.62, 12), (0.28, 16)):
            b = a + math.radians(off)
            pts.append((r * t * math.cos(b), r * t * math.sin(b)))
        d = "M{:.2f} {:.2f} Q{:.2f} {:.2f} {:.2f} {:.2f} L{:.2f} {:.2f} Q{:.2f} {:.2f} {:.2f} {:.2f} Z".format(
            pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1],
            pts[3][0], pts[3][1], pts[4][0], pts[4][1], pts[5][0], pts[5][1])
        blades.append(f'<path d="{d}" fill="#a3b0be" stroke="#10151b" stroke-width="2"/>')
    guard_lines = ""
    if guard:
        for rr in (16, 26, 36):
            guard_lines += f'<circle r="{rr}" fill="none" stroke="#2a2f36" stroke-width="1.1" opacity="0.35"/>'
        for k in range(8):
            a = math.radians(22.5 * k)
            guard_lines += (f'<line x1="{-r * math.cos(a):.2f}" y1="{-r * math.sin(a):.2f}" '
                            f'x2="{r * math.cos(a):.2f}" y2="{r * math.sin(a):.2f}" stroke="#2a2f36" '
                            f'stroke-width="1" opacity="0.3"/>')
    return (f'<g transform="translate({cx} {cy}) scale({sx:.4f} {sy:.4f})">'
            f'<circle r="{r + 3}" fill="#3a4450" stroke="#161b21" stroke-width="2"/>'
            f'<circle r="{r}" fill="#1d232a"/>'
            + "".join(blades)
            + f'<circle r="9" fill="#8c99a7" stroke="#1e2630" stroke-width="1.6"/>'
            f'<circle r="4" fill="#c9d1d9"/>'
            + guard_lines + '</g>')


# ---------------------------------------------------------------- background
def background():
    s = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#wall)"/>'
    # a faint joint line of the machine-room wall panels
    for x in (120, 240):
        s += f'<line x1="{x}" y1="0" x2="{x}" y2="440" stroke="#bac5d0" stroke-width="1"/>'
    s += f'<rect x="0" y="440" width="{W}" height="{H - 440}" fill="url(#floor)"/>'
    s += '<line x1="0" y1="440.5" x2="707" y2="440.5" stroke="#6c747c" stroke-width="1"/>'
    # steel base frame of the condensing unit
    s += ('<rect x="0" y="437" width="246" height="9" fill="#34506e" stroke="#1b2a3a" stroke-width="1"/>'
          '<rect x="0" y="438" width="246" height="2" fill="#5d7c9c"/>')
    for x in (8, 80, 140, 200, 238):
        s += bolt(x, 443, 1.2)
    return s


# ---------------------------------------------------------------- cold room, inside
ROOM = (306, 24, 698, 450)          # outer edge of the insulated box
OPEN = (318, 36, 686, 444)          # the doorway side, open
BACK = (372, 84, 632, 360)          # back wall


def room_inside():
    x0, y0, x1, y1 = ROOM
    ox0, oy0, ox1, oy1 = OPEN
    bx0, by0, bx1, by1 = BACK
    s = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#dfe3e6" stroke="#7b868f" stroke-width="1"/>'
    # ceiling, walls, floor in perspective
    s += f'<polygon points="{ox0},{oy0} {ox1},{oy0} {bx1},{by0} {bx0},{by0}" fill="#d6dee6"/>'
    s += f'<polygon points="{ox0},{oy0} {bx0},{by0} {bx0},{by1} {ox0},{oy1}" fill="#e6ecf1"/>'
    s += f'<polygon points="{ox1},{oy0} {bx1},{by0} {bx1},{by1} {ox1},{oy1}" fill="#cfd8e0"/>'
    s += f'<polygon points="{ox0},{oy1} {bx0},{by1} {bx1},{by1} {ox1},{oy1}" fill="#aab4bd"/>'
    s += f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="#eef3f7"/>'
    # panel joints on the back wall and side walls
    for x in range(bx0 + 52, bx1, 52):
        s += f'<line x1="{x}" y1="{by0}" x2="{x}" y2="{by1}" stroke="#c9d3dc" stroke-width="1"/>'
    for t in (0.33, 0.66):
        xl = ox0 + (bx0 - ox0) * t
        s += (f'<line x1="{xl:.1f}" y1="{oy0 + (by0 - oy0) * t:.1f}" x2="{xl:.1f}" y2="{oy1 + (by1 - oy1) * t:.1f}" '
              f'stroke="#cdd6de" stroke-width="1"/>')
        xr = ox1 + (bx1 - ox1) * t
        s += (f'<line x1="{xr:.1f}" y1="{oy0 + (by0 - oy0) * t:.1f}" x2="{xr:.1f}" y2="{oy1 + (by1 - oy1) * t:.1f}" '
              f'stroke="#bcc6cf" stroke-width="1"/>')
    # floor tiles
    for k in range(1, 6):
        t = k / 6
        y = by1 + (oy1 - by1) * t * t
        xa = bx0 + (ox0 - bx0) * t * t
        xb = bx1 + (ox1 - bx1) * t * t
        s += f'<line x1="{xa:.1f}" y1="{y:.1f}" x2="{xb:.1f}" y2="{y:.1f}" stroke="#99a3ac" stroke-width="0.8"/>'
    # edges of the box
    for a, b in (((ox0, oy0), (bx0, by0)), ((ox1, oy0), (bx1, by0)), ((ox0, oy1), (bx0, by1)), ((ox1, oy1), (bx1, by1))):
        s += f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" stroke="#9aa5ae" stroke-width="1"/>'
    s += f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="none" stroke="#9aa5ae" stroke-width="1"/>'
    # ceiling light
    s += '<rect x="560" y="52" width="56" height="8" rx="2" fill="#fdfdf2" stroke="#9aa3ab" stroke-width="1"/>'
    s += '<rect x="563" y="60" width="50" height="3" fill="#fff9c8" opacity="0.8"/>'
    # goods: a rack of boxes on the right, crates on the floor
    s += rack(560, 170, 640, 420)
    s += crate(420, 360, 60, 36, "#c7924f") + crate(486, 366, 54, 32, "#b8834a") + crate(440, 330, 46, 30, "#d4a163")
    s += carcass(392, 250) + carcass(408, 256)
    # the panel thickness seen at the open front
    s += (f'<path d="M{x0} {y0} H{x1} V{y1} H{x0} Z M{ox0} {oy0} V{oy1} H{ox1} V{oy0} Z" fill="#f4f5f2" '
          f'fill-rule="evenodd" stroke="#7b868f" stroke-width="1"/>')
    s += f'<rect x="{ox0}" y="{oy0}" width="{ox1 - ox0}" height="{oy1 - oy0}" fill="none" stroke="#aab3bb" stroke-width="1"/>'
    return s


def rack(x0, y0, x1, y1):
    s = ""
    for y in (y0, y0 + 80, y0 + 160, y1 - 20):
        s += f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="4" fill="#b7c0c9" stroke="#6f7a85" stroke-width="0.8"/>'
    for x in (x0, x1 - 4):
        s += f'<rect x="{x}" y="{y0}" width="4" height="{y1 - y0}" fill="#9ea8b2" stroke="#6f7a85" stroke-width="0.8"/>'
    colours = ["#7fa7c9", "#e0c08a", "#c96f5b", "#9cc48f", "#e0c08a", "#7fa7c9"]
    i = 0
    for y in (y0, y0 + 80, y0 + 160):
        x = x0 + 8
        while x + 20 < x1 - 6:
            h = 26 + (i * 7) % 18
            s += crate(x, y - h, 20, h, colours[i % len(colours)])
            x += 24
            i += 1
    return s


def crate(x, y, w, h, colour):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}" stroke="#5c4a33" stroke-width="0.8"/>'
            f'<line x1="{x}" y1="{y + h * 0.35:.1f}" x2="{x + w}" y2="{y + h * 0.35:.1f}" stroke="#5c4a33" stroke-width="0.5" opacity="0.6"/>'
            f'<rect x="{x + 1}" y="{y + 1}" width="{w - 2}" height="2" fill="#ffffff" opacity="0.35"/>')


def carcass(x, y):
    """A half carcass hanging from a hook on the rail."""
    return (f'<line x1="{x}" y1="{y - 30}" x2="{x}" y2="{y - 8}" stroke="#6f7a85" stroke-width="1.2"/>'
            f'<path d="M{x} {y - 8} q-9 6 -10 30 q0 28 6 50 q4 12 8 0 q5 -24 6 -50 q0 -22 -10 -30 Z" '
            f'fill="#c25b53" stroke="#7a2c27" stroke-width="0.8"/>'
            f'<path d="M{x - 4} {y + 2} q-2 20 2 46" fill="none" stroke="#f1d1c4" stroke-width="2" opacity="0.8"/>')


def rail():
    return ('<rect x="380" y="214" width="60" height="3" fill="#8e99a4"/>'
            '<line x1="386" y1="217" x2="386" y2="84" stroke="#8e99a4" stroke-width="1.5"/>'
            '<line x1="434" y1="217" x2="434" y2="84" stroke="#8e99a4" stroke-width="1.5"/>')


# ---------------------------------------------------------------- cold room, closed front
def room_front():
    x0, y0, x1, y1 = ROOM
    s = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#panel)" stroke="#6f7a84" stroke-width="1.2"/>'
    # top trim and bottom kick rail
    s += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="10" fill="#e9ece8" stroke="#8a949c" stroke-width="0.8"/>'
    s += f'<rect x="{x0}" y="{y1 - 14}" width="{x1 - x0}" height="14" fill="#b9c0c6" stroke="#6f7a84" stroke-width="0.8"/>'
    # vertical panel joints with their cam-lock covers
    for x in (372, 438, 600, 648):
        s += f'<line x1="{x}" y1="{y0 + 10}" x2="{x}" y2="{y1 - 14}" stroke="#b4bbc1" stroke-width="1.2"/>'
        s += f'<line x1="{x + 1.2}" y1="{y0 + 10}" x2="{x + 1.2}" y2="{y1 - 14}" stroke="#ffffff" stroke-width="0.8"/>'
        for y in (80, 240, 400):
            s += f'<circle cx="{x - 5}" cy="{y}" r="1.8" fill="#d7dcdf" stroke="#8a949c" stroke-width="0.6"/>'
    # door frame with its heater strip, the door leaf and its kick plate
    dx0, dy0, dx1, dy1 = 452, 128, 590, 436
    s += f'<rect x="{dx0 - 8}" y="{dy0 - 8}" width="{dx1 - dx0 + 16}" height="{dy1 - dy0 + 8}" fill="#c3c9ce" stroke="#6f7a84" stroke-width="1"/>'
    s += f'<rect x="{dx0}" y="{dy0}" width="{dx1 - dx0}" height="{dy1 - dy0}" fill="url(#door)" stroke="#4f5962" stroke-width="1.4"/>'
    s += f'<rect x="{dx0 + 4}" y="{dy0 + 4}" width="{dx1 - dx0 - 8}" height="{dy1 - dy0 - 8}" fill="none" stroke="#c8cdc7" stroke-width="1"/>'
    s += f'<rect x="{dx0 + 4}" y="{dy1 - 40}" width="{dx1 - dx0 - 8}" height="36" fill="url(#inox)" stroke="#7d868f" stroke-width="0.8"/>'
    # hinges on the left
    for y in (dy0 + 26, dy1 - 70):
        s += (f'<rect x="{dx0 - 12}" y="{y}" width="22" height="26" rx="3" fill="url(#inox)" stroke="#4f5962" stroke-width="1"/>'
              f'<rect x="{dx0 - 13}" y="{y + 6}" width="6" height="14" rx="2" fill="#8e979f" stroke="#4f5962" stroke-width="0.8"/>')
    # lever handle with its lock and the inside-release
    hx, hy = dx1 - 30, 258
    s += (f'<rect x="{hx}" y="{hy}" width="20" height="44" rx="4" fill="url(#inox)" stroke="#3f4850" stroke-width="1"/>'
          f'<path d="M{hx + 10} {hy + 12} h-34 q-5 0 -5 5 v2 q0 5 5 5 h34 Z" fill="#3b434b" stroke="#1d2328" stroke-width="1"/>'
          f'<rect x="{hx - 28}" y="{hy + 14}" width="30" height="2" fill="#8e979f"/>'
          f'<circle cx="{hx + 10}" cy="{hy + 34}" r="3" fill="#d3a73b" stroke="#5d4810" stroke-width="0.8"/>'
          f'<rect x="{hx + 9.4}" y="{hy + 32}" width="1.2" height="4" fill="#5d4810"/>')
    # light above the door, dial thermometer and the light switch beside the door
    s += ('<rect x="504" y="92" width="34" height="12" rx="5" fill="#fbf8d8" stroke="#6f7a84" stroke-width="1"/>'
          '<rect x="508" y="95" width="26" height="6" rx="3" fill="#fff6a6"/>')
    s += ('<circle cx="404" cy="168" r="17" fill="#3f4850" stroke="#1d2328" stroke-width="1.2"/>'
          '<circle cx="404" cy="168" r="14" fill="url(#gaugeFace)"/>')
    for k in range(11):
        a = math.radians(135 + 27 * k)
        s += (f'<line x1="{404 + 10.5 * math.cos(a):.2f}" y1="{168 + 10.5 * math.sin(a):.2f}" '
              f'x2="{404 + 13.5 * math.cos(a):.2f}" y2="{168 + 13.5 * math.sin(a):.2f}" '
              f'stroke="{"#1f5fa8" if k < 6 else "#b8342a"}" stroke-width="1"/>')
    s += ('<path d="M404 168 L395 161" stroke="#111" stroke-width="1.4" stroke-linecap="round"/>'
          '<circle cx="404" cy="168" r="1.6" fill="#111"/>')
    s += ('<rect x="618" y="236" width="16" height="24" rx="2" fill="#f2f2ee" stroke="#6f7a84" stroke-width="1"/>'
          '<rect x="623" y="242" width="6" height="12" rx="1" fill="#d8362b" stroke="#7a1d16" stroke-width="0.6"/>')
    # the floor in front of the door
    s += f'<rect x="{dx0 - 10}" y="{y1 - 14}" width="{dx1 - dx0 + 20}" height="14" fill="#c6ccd1" stroke="#6f7a84" stroke-width="0.8"/>'
    return s


# ---------------------------------------------------------------- pipework
LIQ_X = 262       # the vertical liquid line through drier and sight glass
EQ_X = 327        # where the expansion valve's external equaliser joins the suction line
LIQ_Y = 107       # the liquid line to the solenoid valve and the expansion valve
SUC_Y = 62        # the suction line back from the evaporator
SUC_X = 12        # the suction line down to the accumulator
DIS_Y = 351       # the discharge line over to the condenser, under the switches
RISER_X = 289     # the liquid line up from the receiver to the drier's top
LOOP_X = 240      # the liquid line back up from the drier's bottom to the sight glass


def pipework():
    s = ""
    # suction: evaporator outlet, along the top, down into the accumulator
    s += pipe(f"M420 {SUC_Y} H{SUC_X + 6} Q{SUC_X} {SUC_Y} {SUC_X} {SUC_Y + 6} V358", 5.5)
    # accumulator outlet to the compressor's suction valve
    s += pipe("M29 358 V352 Q29 348 33 348 H57 Q61 348 61 352 V356", 5.5)
    # discharge: from the cylinder head's valve over to the condenser's inlet header
    s += pipe(f"M151 356 V{DIS_Y + 3} Q151 {DIS_Y} 154 {DIS_Y} H241 Q245 {DIS_Y} 245 {DIS_Y + 3} V355 Q245 358 242 358 H238", 4.0, "discharge")
    # condenser outlet: the liquid drains by gravity, the line falls all the way into the receiver
    s += pipe("M240 383 H242.5 Q244.5 383 246 384.5 L251 389.5 Q252.5 391 254.5 391 H256", 3.6, "condenser-outlet")
    # liquid line: up from the receiver's king valve, down through the drier (the flow a drier is
    # mounted for), round and up through the sight glass, across to the solenoid and expansion valves
    s += pipe(f"M{RISER_X} 365 V276 Q{RISER_X} 272 {RISER_X - 4} 272 H{LIQ_X + 4} Q{LIQ_X} 272 {LIQ_X} 276 V279", 3.6)
    s += pipe(f"M{LIQ_X} 323 V327 Q{LIQ_X} 331 {LIQ_X - 4} 331 H{LOOP_X + 4} Q{LOOP_X} 331 {LOOP_X} 327 "
              f"V266 Q{LOOP_X} 262 {LOOP_X + 4} 262 H{LIQ_X - 4} Q{LIQ_X} 262 {LIQ_X} 258 V256", 3.6)
    s += pipe(f"M{LIQ_X} 228 V{LIQ_Y + 5} Q{LIQ_X} {LIQ_Y} {LIQ_X + 5} {LIQ_Y} H392", 3.6)
    # gauge lines: low side from the suction line, high side from the discharge line
    s += capillary("M12 172 H33")
    s += capillary(f"M201 188 H212 V{DIS_Y - 12} Q212 {DIS_Y - 8} 208 {DIS_Y - 8} H198 Q194 {DIS_Y - 8} 194 {DIS_Y - 4} V{DIS_Y - 2}")
    s += (f'<rect x="191.5" y="{DIS_Y - 4.5}" width="5" height="2.5" rx="0.5" fill="url(#brass)" stroke="#5d4810" '
          f'stroke-width="0.4"/>')
    return s


# ---------------------------------------------------------------- gauges
def gauge(cx, cy, r, bezel, dark, needle_angle):
    s = (f'<circle cx="{cx}" cy="{cy}" r="{r + 1.5}" fill="{dark}"/>'
         f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{bezel}" stroke="{dark}" stroke-width="1"/>'
         f'<circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="url(#gaugeFace)"/>')
    for k in range(13):
        a = math.radians(135 + 22.5 * k)
        r1 = r - 4.5 if k % 2 == 0 else r - 3.8
        s += (f'<line x1="{cx + r1 * math.cos(a):.2f}" y1="{cy + r1 * math.sin(a):.2f}" '
              f'x2="{cx + (r - 2.8) * math.cos(a):.2f}" y2="{cy + (r - 2.8) * math.sin(a):.2f}" '
              f'stroke="#222" stroke-width="0.7"/>')
    # coloured temperature arc, as on refrigeration gauges
    a0, a1 = math.radians(150), math.radians(390)
    rr = r - 6.5
    s += (f'<path d="M{cx + rr * math.cos(a0):.2f} {cy + rr * math.sin(a0):.2f} A{rr} {rr} 0 1 1 '
          f'{cx + rr * math.cos(a1):.2f} {cy + rr * math.sin(a1):.2f}" fill="none" stroke="{bezel}" '
          f'stroke-width="1" opacity="0.7"/>')
    a = math.radians(needle_angle)
    s += (f'<line x1="{cx}" y1="{cy}" x2="{cx + (r - 5) * math.cos(a):.2f}" y2="{cy + (r - 5) * math.sin(a):.2f}" '
          f'stroke="#111" stroke-width="1.3" stroke-linecap="round"/>'
          f'<circle cx="{cx}" cy="{cy}" r="1.8" fill="#111"/>'
          f'<path d="M{cx - r * 0.55:.2f} {cy - r * 0.5:.2f} A{r * 0.75:.2f} {r * 0.75:.2f} 0 0 1 {cx + r * 0.3:.2f} {cy - r * 0.72:.2f}" '
          f'fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.7"/>')
    return s


def gauges():
    s = ""
    # low-pressure gauge on its bracket, stem to the left
    s += '<rect x="30" y="168" width="5" height="8" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
    s += '<rect x="44" y="186" width="8" height="6" fill="#7b8590" stroke="#3a4148" stroke-width="0.6"/>'
    s += gauge(48, 172, 15, "#1d5fb4", "#0e2f5a", 300)
    s += '<rect x="197" y="184" width="6" height="8" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
    s += '<rect x="181" y="202" width="8" height="6" fill="#7b8590" stroke="#3a4148" stroke-width="0.6"/>'
    s += gauge(185, 188, 16, "#c0281f", "#5e110c", 330)
    return s


# ---------------------------------------------------------------- electrics
def control_box():
    """Wall-mounted control box of the unit, with its conduits down to the switches and up to the
    solenoid valve's coil."""
    s = ""
    cable = "#3b4148"
    # the solenoid valve's coil is fed from the box: its cable runs along the wall under the suction
    # line and enters the box through a gland on top
    for d in ("M106 236 V312", "M124 236 V312", "M297.5 90 V82 Q297.5 79 294.5 79 H139 Q136 79 136 82 V150"):
        s += f'<path d="{d}" fill="none" stroke="#1d2126" stroke-width="3"/>'
        s += f'<path d="{d}" fill="none" stroke="{cable}" stroke-width="1.8"/>'
    d = "M94 236 V298 Q94 302 90 302 H84 Q80 302 80 306 V361"
    s += f'<path d="{d}" fill="none" stroke="#1d2126" stroke-width="3"/><path d="{d}" fill="none" stroke="{cable}" stroke-width="1.8"/>'
    s += '<rect x="86" y="150" width="62" height="86" rx="3" fill="url(#greybox)" stroke="#4b535c" stroke-width="1.2"/>'
    s += '<rect x="89" y="153" width="56" height="80" rx="2" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>'
    # main isolator: yellow plate, red handle
    s += '<rect x="104" y="162" width="26" height="26" rx="2" fill="#f2c318" stroke="#6d5a08" stroke-width="0.8"/>'
    s += '<circle cx="117" cy="175" r="9" fill="#d12f22" stroke="#5e110c" stroke-width="0.8"/>'
    s += '<rect x="115" y="164" width="4" height="22" rx="1.5" fill="#e0463a" stroke="#5e110c" stroke-width="0.8"/>'
    # indicator lamps and push buttons
    for x, c in ((98, "#3bb567"), (110, "#f2c318"), (122, "#d12f22"), (134, "#f2f2f2")):
        s += f'<circle cx="{x}" cy="204" r="3.6" fill="#2a2f36"/><circle cx="{x}" cy="204" r="2.6" fill="{c}"/>'
    s += '<rect x="96" y="214" width="14" height="8" rx="2" fill="#2f8f46" stroke="#164d25" stroke-width="0.6"/>'
    s += '<rect x="124" y="214" width="14" height="8" rx="2" fill="#c0281f" stroke="#5e110c" stroke-width="0.6"/>'
    for x, y in ((90, 154), (144, 154), (90, 232), (144, 232)):
        s += bolt(x, y, 1)
    s += '<rect x="132.5" y="146" width="7" height="4.5" rx="1" fill="#2f3338" stroke="#111" stroke-width="0.5"/>'
    return s


def wall_sleeves():
    """Grommets where the two lines go through the cold room's wall."""
    s = ""
    for y, r in ((SUC_Y, 6), (LIQ_Y, 5), (158, 4)):
        s += (f'<rect x="303" y="{y - r}" width="6" height="{2 * r}" rx="1.5" fill="#3a4047" stroke="#15181c" '
              f'stroke-width="0.7"/>')
    return s


# ---------------------------------------------------------------- pressure switches
def reset_button(x, y):
    """The manual-reset push button of a safety switch: a white bezel round a red button."""
    return (f'<rect x="{x}" y="{y}" width="7" height="7" rx="1" fill="#f3f3f3" stroke="#3a4148" stroke-width="0.6"/>'
            f'<circle cx="{x + 3.5}" cy="{y + 3.5}" r="2.3" fill="#d23b2f" stroke="#7a1d16" stroke-width="0.4"/>'
            f'<circle cx="{x + 2.9}" cy="{y + 2.9}" r="0.7" fill="#ff9a8f"/>')


def pswitch(x0, y0, x1, y1, accent, knob=True, reset=False):
    w, h = x1 - x0, y1 - y0
    strip = w - 4 - (9 if reset else 0)
    s = (f'<rect x="{x0}" y="{y0 + 4}" width="{w}" height="{h - 4}" rx="1.5" fill="url(#greybox)" stroke="#3a4148" stroke-width="0.9"/>'
         f'<rect x="{x0 + 2}" y="{y0 + 2}" width="{strip}" height="4" rx="1" fill="{accent}" stroke="#3a4148" stroke-width="0.6"/>')
    if reset:
        s += reset_button(x1 - 8.5, y0 + 1.5)
    if knob:
        s += (f'<rect x="{x0 + w / 2 - 2.5:.1f}" y="{y0 - 1}" width="5" height="4" rx="0.8" fill="#2f3338" stroke="#111" stroke-width="0.5"/>'
              f'<line x1="{x0 + w / 2:.1f}" y1="{y0 - 1}" x2="{x0 + w / 2:.1f}" y2="{y0 + 3}" stroke="#aaa" stroke-width="0.6"/>')
    # scale window with its pointer
    sx, sy, sw = x0 + 3, y0 + 9, w - 10
    s += (f'<rect x="{sx}" y="{sy}" width="{sw}" height="6" fill="#fbfbf4" stroke="#3a4148" stroke-width="0.6"/>'
          f'<rect x="{sx + 1}" y="{sy + 2.5}" width="{sw - 2}" height="1" fill="{accent}" opacity="0.7"/>'
          f'<rect x="{sx + sw * 0.55:.1f}" y="{sy + 0.5}" width="1.2" height="5" fill="#111"/>')
    # cover screw and cable gland
    s += bolt(x0 + w / 2, y0 + h - 7, 1.3)
    s += (f'<rect x="{x1 - 4}" y="{y0 + h - 12}" width="5" height="5" rx="1" fill="#2f3338" stroke="#111" stroke-width="0.5"/>')
    return s


def switches():
    # wall plate carrying the three switches
    s = '<rect x="90" y="312" width="98" height="33" rx="1" fill="#aeb8c2" stroke="#6c7782" stroke-width="0.8"/>'
    for x in (93, 185):
        s += bolt(x, 315, 0.9) + bolt(x, 342, 0.9)
    # low pressure (blue, automatic reset); high pressure (red) and oil differential (grey), both
    # safety switches with their manual-reset button
    s += pswitch(95, 318, 121, 341, "#1d5fb4")
    s += pswitch(127, 318, 150, 342, "#c0281f", knob=False, reset=True)
    s += ('<rect x="131" y="317" width="5" height="4" rx="0.8" fill="#2f3338" stroke="#111" stroke-width="0.5"/>'
          '<line x1="133.5" y1="317" x2="133.5" y2="321" stroke="#aaa" stroke-width="0.6"/>')
    s += pswitch(153, 313, 184, 343, "#5a6470", knob=False)
    s += reset_button(174, 316)
    s += '<rect x="156" y="315" width="14" height="3" rx="1" fill="#2f3338"/>'
    # bellows connections underneath
    for x in (101, 133, 158, 178):
        s += f'<rect x="{x - 1.5}" y="{343 if x > 150 else 341}" width="3" height="3" fill="url(#brass)" stroke="#5d4810" stroke-width="0.4"/>'
    return s


def switch_capillaries():
    # LP to the suction valve's gauge port; HP to its own tapping on the cylinder head, between the
    s = capillary("M101 344 V349 Q101 352 97 352 H72 Q69 352 69 355 V358")
    # compressor, where no valve can shut it off; its tube makes a loop against the vibrations
    s += capillary("M133 344 V348.5 A2.2 2.2 0 1 0 133 348.45 V350 Q133 352 135 352 Q138 352 138 354 V355")
    # oil switch: its two capillaries cross the discharge line on the slant, in front of it and
    # clear of it, down to the crankcase (left bellows) and to the oil pump's outlet (right bellows)
    crank = "M158 346 L170 356 V383 Q170 385 168 385 H165"
    pump = "M178 346 L174.5 356 V410 Q174.5 412 172.5 412 H171"
    for d in ("M160.2 347.8 L167.8 354.2", "M177.4 347.8 L175.1 354.2"):
        s += f'<path d="{d}" fill="none" stroke="#cfd8e1" stroke-width="3.4" stroke-linecap="round"/>'
    s += capillary(crank) + capillary(pump)
    return s


# ---------------------------------------------------------------- compressor
def compressor_common():
    """The parts of the compressor that the cut-away shows as they are: feet, valves, pump."""
    s = ""
    for x in (56, 138):
        s += (f'<path d="M{x} 438 h18 l-3 -8 h-12 Z" fill="#2f3b4c" stroke="#161d26" stroke-width="0.8"/>'
              f'<rect x="{x - 2}" y="436" width="22" height="3" fill="#3f4e61" stroke="#161d26" stroke-width="0.6"/>')
    # suction shut-off valve on the motor cover: body, spindle cap to the left, gauge port
    s += ('<rect x="55" y="356" width="13" height="12" rx="1.5" fill="url(#brass)" stroke="#5d4810" stroke-width="0.8"/>'
          '<rect x="47" y="359" width="8" height="5" rx="1" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
          '<rect x="68" y="356" width="3" height="4" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
          '<rect x="57" y="368" width="9" height="5" fill="#7d6219" stroke="#4a3a0d" stroke-width="0.5"/>')
    # the HP safety switch's own tapping on the cylinder head
    s += '<rect x="135.5" y="354.5" width="5" height="4" rx="0.6" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
    # the oil switch's tappings: crankcase (low side) and oil pump outlet (high side)
    s += ('<rect x="161" y="383" width="5" height="4" rx="0.6" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
          '<rect x="168" y="410" width="4" height="4" rx="0.6" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>')
    # discharge shut-off valve on the cylinder head
    s += ('<rect x="145" y="355" width="12" height="9" rx="1.5" fill="url(#brass)" stroke="#5d4810" stroke-width="0.8"/>'
          '<rect x="157" y="357" width="7" height="5" rx="1" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
          '<rect x="142" y="357" width="3" height="3" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>')
    return s


def compressor_outside():
    s = ""
    # motor housing with its cooling ribs and the rounded motor cover
    s += '<rect x="52" y="372" width="52" height="62" rx="6" fill="url(#cylV)" stroke="#161d26" stroke-width="1"/>'
    for x in range(58, 102, 6):
        s += f'<line x1="{x}" y1="374" x2="{x}" y2="432" stroke="#1f2833" stroke-width="1.2" opacity="0.55"/>'
        s += f'<line x1="{x + 1.2}" y1="374" x2="{x + 1.2}" y2="432" stroke="#a9b8ca" stroke-width="0.6" opacity="0.55"/>'
    s += '<path d="M55 375 Q45 376 45 403 Q45 430 55 431 Z" fill="url(#cylH)" stroke="#161d26" stroke-width="1"/>'
    for y in (380, 403, 426):
        s += bolt(53, y, 1)
    # terminal box on top of the motor
    s += ('<rect x="72" y="360" width="26" height="13" rx="1.5" fill="url(#cylVdark)" stroke="#161d26" stroke-width="0.9"/>'
          '<rect x="74" y="362" width="22" height="2" fill="#9fb0c2" opacity="0.6"/>'
          '<rect x="97" y="364" width="5" height="5" rx="1" fill="#1b1f24"/>')
    s += bolt(75, 370, 0.9) + bolt(95, 370, 0.9)
    # crankcase with its bottom plate and the oil pump housing at the end
    s += '<rect x="102" y="382" width="60" height="52" rx="4" fill="url(#cylVdark)" stroke="#161d26" stroke-width="1"/>'
    s += '<rect x="104" y="428" width="56" height="6" fill="#253040" stroke="#161d26" stroke-width="0.6"/>'
    for x in range(108, 160, 9):
        s += bolt(x, 431, 0.8)
    s += '<path d="M160 390 H166 Q169 390 169 393 V424 Q169 427 166 427 H160 Z" fill="url(#cylH)" stroke="#161d26" stroke-width="0.9"/>'
    s += bolt(164, 395, 0.8) + bolt(164, 422, 0.8)
    # cylinder block and the two heads with their fins
    s += '<rect x="106" y="370" width="52" height="14" fill="url(#cylV)" stroke="#161d26" stroke-width="0.9"/>'
    for hx in (104, 131):
        s += f'<rect x="{hx}" y="358" width="26" height="13" rx="2" fill="url(#cylV)" stroke="#161d26" stroke-width="1"/>'
        for y in (361, 364, 367):
            s += f'<line x1="{hx + 2}" y1="{y}" x2="{hx + 24}" y2="{y}" stroke="#1f2833" stroke-width="0.8" opacity="0.7"/>'
        s += bolt(hx + 3, 369, 0.8) + bolt(hx + 23, 369, 0.8)
        s += f'<rect x="{hx}" y="370" width="26" height="1.6" fill="#1a2230"/>'
    # oil sight glass in the crankcase
    s += ('<circle cx="112" cy="418" r="5" fill="#b5c0cb" stroke="#161d26" stroke-width="0.8"/>'
          '<circle cx="112" cy="418" r="3.4" fill="#e9f6fb"/>'
          '<path d="M108.6 418 A3.4 3.4 0 0 0 115.4 418 Z" fill="#e0a92b"/>')
    # motor protection module, its status lamp slot lies where the window draws its lamp
    s += ('<rect x="122" y="409" width="22" height="15" rx="1.5" fill="#d9dde1" stroke="#2a2f36" stroke-width="0.8"/>'
          '<rect x="127.5" y="416" width="9" height="3.6" fill="#111418" stroke="#4c535b" stroke-width="0.5"/>'
          '<rect x="124" y="411" width="18" height="2" fill="#8b949d"/>')
    s += compressor_common()
    return s


def compressor_cut():
    """The same compressor opened: motor windings and rotor, crankshaft, rods, pistons, valves."""
    s = ""
    # outer shells kept, with the cut edges shown in red hatching
    s += '<path d="M55 375 Q45 376 45 403 Q45 430 55 431 Z" fill="url(#cylH)" stroke="#161d26" stroke-width="1"/>'
    s += '<rect x="52" y="372" width="52" height="62" rx="6" fill="url(#cut)" stroke="#161d26" stroke-width="1"/>'
    s += '<rect x="55" y="375" width="46" height="56" rx="3" fill="#2a2f36"/>'
    # stator windings above and below the rotor, rotor laminations, shaft
    s += '<rect x="58" y="377" width="40" height="13" fill="url(#winding)" stroke="#6b3510" stroke-width="0.7"/>'
    s += '<rect x="58" y="416" width="40" height="13" fill="url(#winding)" stroke="#6b3510" stroke-width="0.7"/>'
    s += '<rect x="55" y="381" width="4" height="44" rx="2" fill="#d9892f" stroke="#6b3510" stroke-width="0.6"/>'
    s += '<rect x="97" y="381" width="4" height="44" rx="2" fill="#d9892f" stroke="#6b3510" stroke-width="0.6"/>'
    s += '<rect x="61" y="392" width="34" height="22" fill="url(#lamination)" stroke="#3f464f" stroke-width="0.7"/>'
    s += '<rect x="50" y="400" width="118" height="6" rx="1" fill="#cfd6dd" stroke="#454c55" stroke-width="0.7"/>'
    # terminal box cut open: terminals
    s += ('<rect x="72" y="360" width="26" height="13" rx="1.5" fill="url(#cut)" stroke="#161d26" stroke-width="0.9"/>'
          '<rect x="75" y="362.5" width="20" height="8" fill="#e9e6d8"/>')
    for x in (79, 85, 91):
        s += f'<circle cx="{x}" cy="366.5" r="1.8" fill="#c9a23c" stroke="#5d4810" stroke-width="0.5"/>'
    # crankcase cut: oil in the sump, main bearings, crankshaft running on from the motor
    s += '<rect x="102" y="382" width="60" height="52" rx="4" fill="url(#cut)" stroke="#161d26" stroke-width="1"/>'
    s += '<rect x="105" y="385" width="54" height="44" fill="#3a3f46"/>'
    s += '<rect x="105" y="419" width="54" height="10" fill="#d6a02b" opacity="0.9"/>'
    s += '<path d="M105 419 h54" stroke="#f7d477" stroke-width="0.8"/>'
    s += '<rect x="104" y="428" width="56" height="6" fill="#253040" stroke="#161d26" stroke-width="0.6"/>'
    s += '<rect x="103" y="397" width="5" height="12" fill="#b8863b" stroke="#5a3d12" stroke-width="0.5"/>'
    s += '<rect x="156" y="397" width="5" height="12" fill="#b8863b" stroke="#5a3d12" stroke-width="0.5"/>'
    # cylinder block cut open: two bores
    s += '<rect x="106" y="370" width="52" height="16" fill="url(#cut)" stroke="#161d26" stroke-width="0.9"/>'
    cyl = ((118, 373, 394), (145, 379, 411))   # bore centre, piston top, crank pin
    for cx, py, pin in cyl:
        s += f'<rect x="{cx - 8}" y="372" width="16" height="16" fill="#20252b"/>'
    # crank webs and pins, connecting rods up to the piston pins, pistons with their rings
    for cx, py, pin in cyl:
        s += (f'<path d="M{cx - 6} 403 L{cx - 5} {pin} L{cx + 5} {pin} L{cx + 6} 403 Z" fill="#8d98a3" stroke="#3f464f" stroke-width="0.6"/>'
              f'<path d="M{cx - 2.2} {py + 6} L{cx - 3.2} {pin} L{cx + 3.2} {pin} L{cx + 2.2} {py + 6} Z" '
              f'fill="#c4cdd5" stroke="#3f464f" stroke-width="0.7"/>'
              f'<circle cx="{cx}" cy="{pin}" r="3.6" fill="#dde3e8" stroke="#3f464f" stroke-width="0.7"/>'
              f'<circle cx="{cx}" cy="{pin}" r="1.2" fill="#6b747e"/>')
    s += '<rect x="52" y="400" width="108" height="6" rx="1" fill="#cfd6dd" stroke="#454c55" stroke-width="0.7"/>'
    s += '<rect x="52" y="401" width="108" height="1.5" fill="#ffffff" opacity="0.6"/>'
    # the oil pump at the end stays closed: the cut stops at the crankcase wall
    s += '<path d="M160 390 H166 Q169 390 169 393 V424 Q169 427 166 427 H160 Z" fill="url(#cylH)" stroke="#161d26" stroke-width="0.9"/>'
    s += bolt(164, 395, 0.8) + bolt(164, 422, 0.8)
    for cx, py, pin in cyl:
        s += (f'<rect x="{cx - 7.5}" y="{py}" width="15" height="9" rx="1" fill="#cbd3da" stroke="#3f464f" stroke-width="0.7"/>'
              f'<line x1="{cx - 7}" y1="{py + 2}" x2="{cx + 7}" y2="{py + 2}" stroke="#59616b" stroke-width="0.6"/>'
              f'<line x1="{cx - 7}" y1="{py + 3.8}" x2="{cx + 7}" y2="{py + 3.8}" stroke="#59616b" stroke-width="0.6"/>'
              f'<circle cx="{cx}" cy="{py + 6}" r="1.5" fill="#6b747e"/>')
    # valve plate with its reed valves; heads cut into suction (blue) and discharge (red) chambers
    s += '<rect x="103" y="369.5" width="57" height="3" fill="#59616b" stroke="#20252b" stroke-width="0.5"/>'
    for hx in (104, 131):
        s += (f'<rect x="{hx}" y="358" width="26" height="12" rx="2" fill="url(#cut)" stroke="#161d26" stroke-width="1"/>'
              f'<rect x="{hx + 2}" y="360" width="10" height="9" fill="#5a7fa8"/>'
              f'<rect x="{hx + 14}" y="360" width="10" height="9" fill="#c9605a"/>'
              f'<path d="M{hx + 4} 372.5 q3 1.8 6 0" stroke="#e6eaee" stroke-width="1" fill="none"/>'
              f'<path d="M{hx + 16} 369 q3 -1.8 6 0" stroke="#e6eaee" stroke-width="1" fill="none"/>')
    s += compressor_common()
    return s


# ---------------------------------------------------------------- condenser
def condenser(fan_angle):
    """The air condenser on its stand: its coil stands higher than the receiver's inlet, so that the
    liquid drains into the receiver by gravity."""
    s = ""
    # stand: two angle-iron legs with a brace, bolted to the unit's base frame
    for x in (201, 234):
        s += (f'<rect x="{x}" y="386" width="4" height="51" fill="url(#galvH)" stroke="#4c5662" stroke-width="0.7"/>'
              f'<rect x="{x - 2}" y="434" width="8" height="3" fill="#3f4e61" stroke="#161d26" stroke-width="0.5"/>')
    s += ('<path d="M205 392 L234 428" stroke="#4c5662" stroke-width="2.6"/>'
          '<path d="M205 392 L234 428" stroke="#c5ccd4" stroke-width="1.4"/>'
          '<rect x="199" y="409" width="41" height="3" fill="url(#galvV)" stroke="#4c5662" stroke-width="0.6"/>')
    for x in (203, 236):
        s += bolt(x, 410.5, 0.8)
    # casing and finned coil
    s += '<rect id="condenser" x="198" y="345" width="42" height="43" fill="#7f8a95" stroke="#2a323b" stroke-width="1"/>'
    s += '<rect id="condenser-coil" x="205" y="350" width="30" height="34" fill="url(#finsCond)" stroke="#4c5662" stroke-width="0.8"/>'
    for i, y in enumerate(range(355, 383, 7)):
        for x in (210, 220, 230):
            xx = x + (4 if i % 2 else 0)
            if xx < 234:
                s += f'<circle cx="{xx}" cy="{y}" r="1.3" fill="#c4753a" stroke="#6e3b16" stroke-width="0.5"/>'
    # return bends on the header side: hot gas in at the top, liquid out at the bottom
    for y in (355, 369):
        s += f'<path d="M235 {y} q5 0 5 3.5 q0 3.5 -5 3.5" fill="none" stroke="#6e3b16" stroke-width="2.6"/>'
        s += f'<path d="M235 {y} q5 0 5 3.5 q0 3.5 -5 3.5" fill="none" stroke="#d08449" stroke-width="1.4"/>'
    s += '<rect x="198" y="345" width="42" height="5" fill="url(#galvV)" stroke="#2a323b" stroke-width="0.8"/>'
    s += '<rect x="198" y="384" width="42" height="4" fill="url(#galvV)" stroke="#2a323b" stroke-width="0.8"/>'
    # fan shroud joining the venturi ring to the coil casing
    s += ('<path d="M189 356 L199 348 V386 L189 380 Z" fill="#67727e" stroke="#2a323b" stroke-width="0.9"/>'
          '<path d="M190 357 L198 351 V356 Z" fill="#a9b3bd"/>')
    # fan: motor, venturi ring and blades seen at a slant
    s += fan(193.5, 369, 6.8, 14.5, fan_angle)
    s += ('<rect x="184.5" y="364.5" width="5.5" height="9" rx="2" fill="url(#cylVdark)" stroke="#161d26" stroke-width="0.7"/>'
          '<rect x="182.5" y="367" width="2.5" height="4" fill="#1b1f24"/>')
    return s


# ---------------------------------------------------------------- receiver
REC = (255, 370, 297, 437)
REC_INLET_Y = 391   # below the condenser's outlet, above the liquid
REC_LEVEL = 401     # liquid level shown in the cut-away


def receiver_shell(fill):
    x0, y0, x1, y1 = REC
    return (f'<path d="M{x0} {y0 + 8} Q{x0} {y0} {(x0 + x1) / 2} {y0} Q{x1} {y0} {x1} {y0 + 8} V{y1 - 8} '
            f'Q{x1} {y1} {(x0 + x1) / 2} {y1} Q{x0} {y1} {x0} {y1 - 8} Z" fill="{fill}" stroke="#18211b" stroke-width="1"/>')


def receiver_fittings():
    # inlet stub high on the side, king valve (outlet) on top with its spindle cap, safety valve, foot
    y = REC_INLET_Y
    return (f'<rect x="250" y="{y - 3}" width="6" height="6" fill="url(#brass)" stroke="#5d4810" stroke-width="0.6"/>'
            '<rect x="284" y="364" width="10" height="7" rx="1" fill="url(#brass)" stroke="#5d4810" stroke-width="0.7"/>'
            '<rect x="278" y="365.5" width="6" height="4" rx="1" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
            '<rect x="262" y="365" width="7" height="6" rx="1" fill="#b8322a" stroke="#5e110c" stroke-width="0.6"/>'
            '<rect x="263.5" y="362.5" width="4" height="3" fill="url(#brass)" stroke="#5d4810" stroke-width="0.4"/>'
            '<rect x="257" y="436" width="38" height="3" fill="#2f3b4c"/>'
            '<rect x="262" y="438" width="6" height="4" fill="#2f3b4c"/><rect x="284" y="438" width="6" height="4" fill="#2f3b4c"/>')


def receiver_closed():
    s = receiver_shell("url(#recvH)")
    s += receiver_fittings()
    # welded seams and the name plate where the refrigerant's name is written
    for y in (376, 430):
        s += f'<line x1="255.5" y1="{y}" x2="296.5" y2="{y}" stroke="#1b2a20" stroke-width="1" opacity="0.7"/>'
    s += ('<rect x="263" y="377" width="26" height="37" rx="1.5" fill="#0f8080" stroke="#e8efe9" stroke-width="1"/>'
          '<circle cx="265.5" cy="379.5" r="0.8" fill="#e8efe9"/><circle cx="286.5" cy="379.5" r="0.8" fill="#e8efe9"/>'
          '<circle cx="265.5" cy="411.5" r="0.8" fill="#e8efe9"/><circle cx="286.5" cy="411.5" r="0.8" fill="#e8efe9"/>')
    return s


def receiver_open():
    x0, y0, x1, y1 = REC
    s = receiver_shell("url(#recvH)")
    s += receiver_fittings()
    # window cut into the shell: vapour above, liquid below, the dip tube down from the king valve
    s += f'<rect x="{x0 + 4}" y="{y0 + 7}" width="{x1 - x0 - 8}" height="{y1 - y0 - 14}" rx="3" fill="url(#cut)"/>'
    s += f'<rect x="{x0 + 6}" y="{y0 + 9}" width="{x1 - x0 - 12}" height="{y1 - y0 - 18}" rx="2" fill="#eaf4f8"/>'
    s += f'<rect x="{x0 + 6}" y="{REC_LEVEL}" width="{x1 - x0 - 12}" height="{y1 - 9 - REC_LEVEL}" fill="url(#liquid)"/>'
    s += f'<path d="M{x0 + 6} {REC_LEVEL} h{x1 - x0 - 12}" stroke="#c9f0fb" stroke-width="1"/>'
    for bx, by in ((270, 412), (281, 418), (276, 424), (287, 408)):
        s += f'<circle cx="{bx}" cy="{by}" r="1" fill="#c9f0fb" opacity="0.8"/>'
    s += '<path d="M289 371 V424 Q289 427 286 427" fill="none" stroke="#6e3b16" stroke-width="3.2"/>'
    s += '<path d="M289 371 V424 Q289 427 286 427" fill="none" stroke="#c4753a" stroke-width="2"/>'
    # the liquid coming in from the condenser falls onto the surface
    s += f'<path d="M256 {REC_INLET_Y} H263" stroke="#c4753a" stroke-width="2.4"/>'
    s += (f'<path d="M264 {REC_INLET_Y + 1} q1.5 3 1 {REC_LEVEL - REC_INLET_Y - 2}" fill="none" stroke="#5aa9e0" '
          f'stroke-width="1" stroke-dasharray="1.5 1"/>')
    return s


# ---------------------------------------------------------------- accumulator
ACC = (6, 360, 36, 432)


def accumulator_shell():
    x0, y0, x1, y1 = ACC
    return (f'<path d="M{x0} {y0 + 8} Q{x0} {y0} {(x0 + x1) / 2} {y0} Q{x1} {y0} {x1} {y0 + 8} V{y1 - 7} '
            f'Q{x1} {y1} {(x0 + x1) / 2} {y1} Q{x0} {y1} {x0} {y1 - 7} Z" fill="url(#accH)" stroke="#0b0d10" stroke-width="1"/>')


def accumulator_base():
    # the two copper stubs on top and the mounting strap and foot
    return ('<rect x="8.5" y="355" width="7" height="6" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
            '<rect x="25.5" y="355" width="7" height="6" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
            '<rect x="8" y="432" width="26" height="5" fill="#2f3b4c"/>')


def accumulator_closed():
    s = accumulator_shell() + accumulator_base()
    s += '<rect x="5" y="395" width="32" height="5" fill="#8e99a4" stroke="#2a323b" stroke-width="0.6"/>'
    s += bolt(34, 397.5, 1)
    for y in (369, 424):
        s += f'<line x1="6.5" y1="{y}" x2="35.5" y2="{y}" stroke="#0b0d10" stroke-width="1" opacity="0.8"/>'
    # a flow arrow pressed into the shell, from inlet to outlet
    s += '<path d="M12 378 V386 M12 386 l-2.5 -3 M12 386 l2.5 -3" stroke="#9aa3ad" stroke-width="1" fill="none"/>'
    s += '<path d="M29 386 V378 M29 378 l-2.5 3 M29 378 l2.5 3" stroke="#9aa3ad" stroke-width="1" fill="none"/>'
    return s


def accumulator_open():
    x0, y0, x1, y1 = ACC
    s = accumulator_shell() + accumulator_base()
    s += f'<rect x="{x0 + 3}" y="{y0 + 7}" width="{x1 - x0 - 6}" height="{y1 - y0 - 13}" rx="3" fill="url(#cut)"/>'
    s += f'<rect x="{x0 + 5}" y="{y0 + 9}" width="{x1 - x0 - 10}" height="{y1 - y0 - 17}" rx="2" fill="#e4edf3"/>'
    # liquid and oil held back at the bottom
    s += '<rect x="11" y="414" width="20" height="10" fill="url(#liquid)" opacity="0.85"/>'
    s += '<rect x="11" y="421" width="20" height="3" fill="#d6a02b"/>'
    # inlet stops short at the top; the U-tube to the outlet reaches down, with the oil bleed hole
    s += '<path d="M12 361 V372" stroke="#6e3b16" stroke-width="4"/><path d="M12 361 V372" stroke="#c4753a" stroke-width="2.6"/>'
    s += '<path d="M12 373 l-3 4 M12 373 l3 4 M12 373 v5" stroke="#5a7fa8" stroke-width="0.8"/>'
    s += ('<path d="M29 361 V414 Q29 419 24 419 H22 Q17 419 17 414 V382" fill="none" stroke="#6e3b16" stroke-width="4"/>'
          '<path d="M29 361 V414 Q29 419 24 419 H22 Q17 419 17 414 V382" fill="none" stroke="#c4753a" stroke-width="2.6"/>')
    s += '<circle cx="23" cy="419" r="1" fill="#1b1f24"/>'
    return s


# ---------------------------------------------------------------- liquid line components
def drier():
    return ('<rect x="258.5" y="277" width="7" height="7" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
            '<rect x="258.5" y="318" width="7" height="7" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
            '<path d="M259 284 L252 289 V313 L259 318 H265 L272 313 V289 L265 284 Z" fill="url(#drierH)" stroke="#0c2740" stroke-width="0.9"/>'
            '<line x1="252" y1="291" x2="272" y2="291" stroke="#0c2740" stroke-width="0.7" opacity="0.7"/>'
            '<line x1="252" y1="311" x2="272" y2="311" stroke="#0c2740" stroke-width="0.7" opacity="0.7"/>'
            # flow arrow: mounted upright, the liquid goes through it from top to bottom
            '<path d="M262 295 V307 M262 308 l-3 -4 h6 Z" stroke="#e8f1f8" stroke-width="1.1" fill="#e8f1f8"/>')


def sight_glass():
    # just after the drier, fed from below by the line that comes back up from the drier's bottom
    return ('<rect x="258.5" y="226" width="7" height="6" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
            '<rect x="258.5" y="252" width="7" height="6" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.6"/>'
            '<rect x="254" y="232" width="16" height="20" rx="2" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.8"/>'
            '<circle cx="262" cy="242" r="9.5" fill="#b9c2cb" stroke="#3a4148" stroke-width="0.9"/>'
            '<circle cx="262" cy="242" r="7.6" fill="#2e9a4f" stroke="#1d5e31" stroke-width="0.6"/>'
            '<circle cx="262" cy="242" r="4.8" fill="url(#glass)" stroke="#3a4148" stroke-width="0.5"/>'
            '<circle cx="262" cy="242" r="2" fill="#3bb567"/>'
            '<path d="M258.5 239 a4.5 4.5 0 0 1 4 -2" stroke="#ffffff" stroke-width="0.9" fill="none"/>')


def solenoid():
    return (  # valve body on the line, armature tube, coil with its plug, fixing nut
        '<rect x="278" y="101" width="20" height="12" rx="1.5" fill="url(#brass)" stroke="#5d4810" stroke-width="0.8"/>'
        '<rect x="276" y="103" width="3" height="8" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
        '<rect x="297" y="103" width="3" height="8" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
        '<rect x="285" y="97" width="6" height="5" fill="#b5bdc5" stroke="#3a4148" stroke-width="0.5"/>'
        '<rect x="280" y="88" width="16" height="10" rx="1.5" fill="url(#blackbox)" stroke="#0d0f12" stroke-width="0.8"/>'
        '<rect x="282" y="89.5" width="12" height="1.4" fill="#8d949c" opacity="0.6"/>'
        '<rect x="295.5" y="90" width="3.5" height="6.5" rx="0.8" fill="#3a4148" stroke="#0d0f12" stroke-width="0.5"/>'
        '<rect x="286" y="86.5" width="4" height="2" fill="#b5bdc5"/>')


def expansion_valve():
    s = ""
    # capillary to the bulb; external equaliser from the valve's body to the suction line just
    # downstream of the bulb (on the compressor side), so that the bulb feels the true superheat
    s += capillary("M401.5 89 V80 Q401.5 74 395 74 H376 Q370 74 370 78 Q370 83 364 83 Q358 83 358 78 V72")
    s += capillary(f"M391 100.2 H{EQ_X + 4} Q{EQ_X} 100.2 {EQ_X} 96.2 V68")
    s += (f'<rect x="{EQ_X - 2.5}" y="{SUC_Y + 3}" width="5" height="4" rx="0.6" fill="url(#brass)" stroke="#5d4810" '
          f'stroke-width="0.5"/>')
    s += ('<rect x="386" y="104" width="7" height="7" fill="url(#brass)" stroke="#5d4810" stroke-width="0.6"/>'
          '<rect x="410" y="104" width="7" height="7" fill="url(#brass)" stroke="#5d4810" stroke-width="0.6"/>'
          '<rect x="393" y="101" width="17" height="14" rx="1.5" fill="url(#brass)" stroke="#5d4810" stroke-width="0.9"/>'
          '<rect x="398" y="97" width="7" height="5" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
          '<path d="M390 97 Q390 88 401.5 88 Q413 88 413 97 Z" fill="url(#dome)" stroke="#5d4810" stroke-width="0.9"/>'
          '<rect x="389" y="96" width="25" height="2.2" fill="#a8862e" stroke="#5d4810" stroke-width="0.4"/>'
          '<rect x="398" y="115" width="7" height="5" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
          '<rect x="399.5" y="119" width="4" height="2" fill="#7d6219"/>')
    # distributor into the coil; the equaliser's flare connection on the body, under the power head
    s += '<path d="M417 107.5 L421 104 V111 Z" fill="url(#brass)" stroke="#5d4810" stroke-width="0.5"/>'
    s += '<rect x="390" y="98.5" width="4.5" height="3.5" rx="0.6" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
    return s


def bulb():
    # the bulb clamped under the suction line, two straps
    return ('<rect x="336" y="64" width="26" height="6" rx="3" fill="url(#brass)" stroke="#5d4810" stroke-width="0.7"/>'
            '<rect x="340" y="57.5" width="3" height="14" rx="1" fill="#c5ccd4" stroke="#3a4148" stroke-width="0.5"/>'
            '<rect x="354" y="57.5" width="3" height="14" rx="1" fill="#c5ccd4" stroke="#3a4148" stroke-width="0.5"/>')


# ---------------------------------------------------------------- evaporator
def evaporator(fan_angle, air=None):
    s = ""
    # hangers to the ceiling
    for x in (428, 478):
        s += f'<line x1="{x}" y1="40" x2="{x}" y2="52" stroke="#6f7a85" stroke-width="1.6"/>'
    # casing top, finned block, frost on the fins, drip tray with its drain
    s += '<rect x="418" y="50" width="72" height="7" rx="1" fill="url(#galvV)" stroke="#4c5662" stroke-width="0.9"/>'
    s += '<rect x="422" y="57" width="64" height="70" fill="url(#fins)" stroke="#4c5662" stroke-width="0.9"/>'
    for i, y in enumerate(range(62, 124, 7)):
        for x in range(428, 486, 9):
            xx = x + (4 if i % 2 else 0)
            if xx < 484:
                s += f'<circle cx="{xx}" cy="{y}" r="1.4" fill="#c4753a" stroke="#6e3b16" stroke-width="0.5"/>'
    for fx, fy in ((432, 70), (446, 96), (461, 78), (473, 108), (438, 116), (456, 60), (479, 88)):
        s += f'<circle cx="{fx}" cy="{fy}" r="1.3" fill="#ffffff" opacity="0.85"/>'
    s += '<rect x="422" y="57" width="64" height="3" fill="#ffffff" opacity="0.35"/>'
    # return bends and distributor tubes on the header side
    for y in (64, 78, 92):
        s += f'<path d="M422 {y} q-5 0 -5 3.5 q0 3.5 5 3.5" fill="none" stroke="#6e3b16" stroke-width="2.4"/>'
        s += f'<path d="M422 {y} q-5 0 -5 3.5 q0 3.5 5 3.5" fill="none" stroke="#d08449" stroke-width="1.2"/>'
    for y in (100, 108, 116, 122):
        s += f'<path d="M421 107.5 Q421 {y} 423 {y}" fill="none" stroke="#b0602a" stroke-width="0.9"/>'
    s += '<rect x="416" y="58" width="6" height="8" fill="url(#brassH)" stroke="#5d4810" stroke-width="0.5"/>'
    s += '<path d="M418 127 H490 L488 134 H420 Z" fill="url(#galvV)" stroke="#4c5662" stroke-width="0.9"/>'
    # fan with its motor hub on the blowing side
    s += '<rect x="486" y="58" width="4" height="69" fill="#7f8a95" stroke="#4c5662" stroke-width="0.6"/>'
    s += fan(494.5, 93.5, 8, 32, fan_angle)
    s += '<rect x="500" y="89" width="5" height="9" rx="1.5" fill="url(#cylVdark)" stroke="#161d26" stroke-width="0.6"/>'
    if air is not None:
        for k, y in enumerate((66, 80, 108, 122)):
            off = (air + k) % 2 * 2
            s += (f'<path d="M{503 + off} {y} q2 -2 4 0" fill="none" stroke="#5aa9e0" stroke-width="1.2" '
                  f'stroke-linecap="round"/>')
        for k, x in enumerate((440, 458, 476)):
            off = (air + k) % 2 * 3
            s += (f'<path d="M{x} {136 + off} q2 2 0 4" fill="none" stroke="#5aa9e0" stroke-width="1.1" '
                  f'stroke-linecap="round"/>')
    return s


def drain():
    """The evaporator's condensate drain: from the drip tray, falling all the way, out through the
    room's wall and down into the machine room's trapped floor drain."""
    d = "M430 134 V139 Q430 142 427 142.4 L312 157 Q300.5 158.5 300.5 162 V446"
    s = (f'<path d="{d}" fill="none" stroke="#2f363d" stroke-width="3.6" stroke-linejoin="round"/>'
         f'<path d="{d}" fill="none" stroke="#9aa4ae" stroke-width="2.2" stroke-linejoin="round"/>'
         f'<path d="{d}" fill="none" stroke="#c9d0d6" stroke-width="0.7" stroke-linejoin="round"/>')
    s += '<rect x="299" y="430" width="3" height="2.5" fill="#8e99a4" stroke="#4d5660" stroke-width="0.4"/>'
    s += '<rect x="291" y="445" width="15" height="5" rx="1.5" fill="#3a4047" stroke="#15181c" stroke-width="0.7"/>'
    for x in (294, 297, 300, 303):
        s += f'<line x1="{x}" y1="446" x2="{x}" y2="449" stroke="#8e99a4" stroke-width="0.8"/>'
    return s


# ---------------------------------------------------------------- assembling the pictures
def scene(compressor="outside", fan_cond=0, fan_evap=15, evap_air=None, receiver="open",
          accumulator="open", front=False):
    s = background()
    s += room_inside()
    s += rail()
    s += control_box()
    s += pipework()
    s += bulb()
    s += expansion_valve()
    s += evaporator(fan_evap, evap_air)
    s += drain()
    s += gauges()
    s += switches()
    s += switch_capillaries()
    s += compressor_outside() if compressor == "outside" else compressor_cut()
    s += condenser(fan_cond)
    s += receiver_open() if receiver == "open" else receiver_closed()
    s += accumulator_open() if accumulator == "open" else accumulator_closed()
    s += drier() + sight_glass() + solenoid()
    if front:
        s += room_front()
    s += wall_sleeves()
    return s


def svg(body, view):
    x, y, w, h = view
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}" '
            f'shape-rendering="geometricPrecision">\n{DEFS}\n{body}\n</svg>\n')


def done_badge():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="29" height="22" viewBox="0 0 29 22">\n' + DEFS +
            '<rect x="0.5" y="0.5" width="28" height="21" rx="5" fill="#1f7a3a" stroke="#0d3d1b" stroke-width="1"/>'
            '<rect x="2" y="2" width="25" height="8" rx="4" fill="#ffffff" opacity="0.22"/>'
            '<path d="M7 11.5 L12 16.5 L22.5 5.5" fill="none" stroke="#0d3d1b" stroke-width="4.6" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M7 11.5 L12 16.5 L22.5 5.5" fill="none" stroke="#ffffff" stroke-width="2.8" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')


PICTURES = [
    # source, destination, scene settings, area
    ("installation.svg", "Installation.bmp", {}, (0, 0, W, H)),
    ("facade.svg", "Faç_cf.bmp", {"front": True}, box("front")),
    ("compresseur.svg", "compresseur.bmp", {}, box("compressor")),
    ("compresseur_coupe.svg", "ComCoupe3.bmp", {"compressor": "cut"}, box("cutaway")),
    ("evaporateur1.svg", "evap_vb.bmp", {"fan_evap": 75, "evap_air": 0}, box("evaporator")),
    ("evaporateur2.svg", "evap_vb2.bmp", {"fan_evap": 15, "evap_air": 1}, box("evaporator")),
    ("ventilateur_evap.svg", "VentEvap.bmp", {"fan_evap": 75}, box("evapfan")),
    ("bouteille_fermee.svg", "BouteilleFermee.bmp", {"accumulator": "closed"}, box("accumulator")),
    ("pales_ventilateur.svg", "PalesVentilateur.bmp", {"fan_cond": 60}, box("condfan")),
    ("reservoir_ferme.svg", "ReservoirFerme.bmp", {"receiver": "closed"}, box("receiver")),
]


def size_125(w, h):
    """The size of a picture drawn for 120 dots per inch: the design's twips at 12 a pixel."""
    return int(w * 1.25 + 0.5), int(h * 1.25 + 0.5)


def name_125(dest):
    base, ext = os.path.splitext(dest)
    return f"{base}_125{ext}"


def main():
    lines = ["# Installation picture and the pictures laid over it, each also drawn for a screen of",
             "# 120 dots per inch (\"_125\", a quarter larger); written by draw.py."]
    for src, dest, settings, area in PICTURES:
        with open(os.path.join(HERE, src), "w", encoding="utf-8") as f:
            f.write(svg(scene(**settings), area))
        lines.append(f"{src}  {dest}  {area[2]}x{area[3]}")
        w, h = size_125(area[2], area[3])
        lines.append(f"{src}  {name_125(dest)}  {w}x{h}")
    with open(os.path.join(HERE, "deja_fait.svg"), "w", encoding="utf-8") as f:
        f.write(done_badge())
    lines.append("deja_fait.svg  DejaFait2.gif  29x22  transparent")
    w, h = size_125(29, 22)
    lines.append(f"deja_fait.svg  DejaFait2_125.gif  {w}x{h}  transparent")
    with open(os.path.join(HERE, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
