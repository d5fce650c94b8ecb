#!/usr/bin/env python3
"""Draws the refrigerants course book from its text source, data/texts/cours.txt.

Each section "=== <file> [WxH]" of the source is one picture of the course viewer's folder: a page
named ".EMF" is written as the SVG of the same base name (the program serves a metafile name by its
SVG); the other pages are drawn as SVG and rendered to their named JPG. Lines starting with "//" are
the author's comments and never reach a page.

The viewer draws the metafile pages with Qt's SVG renderer, so every page is measured and rendered
by that renderer, through the build's svgtext helper: a text is set where the renderer will set it,
and a page whose line, heading, table or label does not fit stops the tool with the page's name.
Without the helper (--svg-only, or the booklet's tool) lines are measured with Liberation Sans'
advance widths.

Usage: tools/make-course.py OUTPUT_FOLDER WORK_FOLDER --svgtext=PATH | --svg-only [--source=TEXT]
"""
import html
import math
import re
import subprocess
import sys
from pathlib import Path

import fontwidth

TOP = Path(__file__).resolve().parent.parent
SOURCE = TOP / "data/texts/cours.txt"
PAGE_W, PAGE_H = 600, 550
MARGIN = 22
# One family: Qt's SVG renderer takes the attribute as a single name, and a list falls back on a
# wider default font.
FAMILY = "Liberation Sans"
FONT = f"font-family='{FAMILY}'"
NAVY, RED, BLUE, INK = "#1c2f6b", "#c0262d", "#2757c9", "#1a1a1a"
PAPER, NOTE = "#fffdf6", "#fff1b8"
BODY, HEAD, LINE = 15, 21, 20


def fonts():
    reg = bold = None
    for d in ("/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"):
        if Path(d, "LiberationSans-Regular.ttf").exists():
            reg = fontwidth.Font(Path(d, "LiberationSans-Regular.ttf"))
            bold = fontwidth.Font(Path(d, "LiberationSans-Bold.ttf"))
    if reg is None:
        sys.exit("make-course: Liberation Sans is not installed (fonts-liberation)")
    return reg, bold


REG, BOLD = fonts()


class Renderer:
    """The svgtext helper, kept running: how wide the renderer sets a text, in pixels."""

    def __init__(self, program):
        self.proc = subprocess.Popen([program, "measure", FAMILY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, encoding="utf-8")
        self.known = {}

    def width(self, text, size, bold):
        key = (text, size, bold)
        if key not in self.known:
            self.proc.stdin.write(f"{size} {int(bold)} {text}\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
            if not answer or float(answer) < 0:
                sys.exit(f"make-course: the renderer cannot measure {text!r}")
            self.known[key] = float(answer)
        return self.known[key]


RENDERER = None
PAGE = "?"  # the page being laid out, for the messages


def width(text, size, bold=False):
    if RENDERER:
        return RENDERER.width(text, size, bold)
    return (BOLD if bold else REG).width(text, size * 0.75) / 15  # pixels at 96 dpi


def refuse(what):
    sys.exit(f"make-course: {PAGE}: {what}")


def words(text):
    """The words of a line of text, French punctuation kept with its word: a line never starts with
    the ";" or ":" that follows a blank, nor ends with an opening "«"."""
    out = []
    for word in text.split(" "):
        if out and (word in (";", ":", "!", "?", "»") or out[-1] == "«"):
            out[-1] += " " + word
        else:
            out.append(word)
    return out


def wrap(text, size, avail, bold=False):
    lines, cur = [], ""
    for word in words(text):
        trial = word if not cur else cur + " " + word
        if width(trial, size, bold) <= avail or not cur:
            cur = trial
        else:
            lines.append(cur)
            cur = word
    if cur:
        lines.append(cur)
    return lines


TEXTS = []  # (left, right, top, bottom, text) of each text of the page being drawn


def t(x, y, s, size=BODY, colour=INK, bold=False, anchor="start"):
    if not s:
        return ""
    w = " font-weight='bold'" if bold else ""
    wide = width(s, size, bold)
    left = x - {"start": 0, "middle": wide / 2, "end": wide}[anchor]
    TEXTS.append((left, left + wide, y - size * 0.75, y + size * 0.22, s))
    return (f"<text x='{x:.1f}' y='{y:.1f}' font-size='{size}' {FONT}{w} fill='{colour}' "
            f"text-anchor='{anchor}'>{html.escape(s, quote=False)}</text>")


# --- Figures: each returns (svg, height) for a given left, top and width -------------------------

def fig_etats(x, y, w, args):
    bw = (w - 40) / 3
    out = []
    boxes = [("Liquide", "sous-refroidi", "#3d7fd9", 1.0), ("Liquide + vapeur", "saturation", "#7fb0ea", 0.5),
             ("Vapeur", "surchauffée", "#d9e7f8", 0.0)]
    for i, (a, b, c, level) in enumerate(boxes):
        bx = x + 20 + i * bw
        out.append(f"<rect x='{bx+8}' y='{y}' width='{bw-16}' height='92' rx='6' fill='#eef3fa' stroke='{NAVY}' stroke-width='2'/>")
        if level:
            lh = 88 * level
            out.append(f"<rect x='{bx+10}' y='{y+90-lh}' width='{bw-20}' height='{lh}' rx='4' fill='{c}'/>")
        if 0 < level < 1:
            for k in range(5):
                out.append(f"<circle cx='{bx+22+k*(bw-44)/4}' cy='{y+70-(k%2)*12}' r='4' fill='#fff' opacity='0.9'/>")
        if level == 0:
            for k in range(6):
                out.append(f"<circle cx='{bx+22+k*(bw-44)/5}' cy='{y+20+(k%3)*22}' r='3' fill='{c}' stroke='#7fa6d9'/>")
        out.append(t(bx + bw / 2, y + 112, a, 14, NAVY, True, "middle"))
        out.append(t(bx + bw / 2, y + 130, b, 13, INK, False, "middle"))
    out.append(f"<path d='M{x+20},{y+146} L{x+w-20},{y+146}' stroke='{RED}' stroke-width='3'/>"
               f"<polygon points='{x+w-20},{y+140} {x+w-8},{y+146} {x+w-20},{y+152}' fill='{RED}'/>")
    out.append(t(x + w / 2, y + 164, "la température monte, à pression constante", 13, RED, False, "middle"))
    return "".join(out), 172


def coil(x, y, w, h, colour, n=7):
    d = f"M{x},{y}"
    step = w / n
    for k in range(n):
        yy = y + h if k % 2 == 0 else y
        d += f" L{x+step*(k+0.5)},{yy}"
    d += f" L{x+w},{y}"
    return f"<path d='{d}' fill='none' stroke='{colour}' stroke-width='5' stroke-linejoin='round'/>"


def arrow(x1, y1, x2, y2, colour, width=4):
    a = math.atan2(y2 - y1, x2 - x1)
    s = 4 + width * 2
    p1 = (x2 - s * math.cos(a) + s * 0.6 * math.sin(a), y2 - s * math.sin(a) - s * 0.6 * math.cos(a))
    p2 = (x2 - s * math.cos(a) - s * 0.6 * math.sin(a), y2 - s * math.sin(a) + s * 0.6 * math.cos(a))
    return (f"<line x1='{x1}' y1='{y1}' x2='{x2-0.8*s*math.cos(a)}' y2='{y2-0.8*s*math.sin(a)}' stroke='{colour}' "
            f"stroke-width='{width}'/><polygon points='{x2},{y2} {p1[0]},{p1[1]} {p2[0]},{p2[1]}' fill='{colour}'/>")


def fig_evaporateur(x, y, w, args):
    cx = x + w / 2
    out = [f"<rect x='{cx-120}' y='{y+10}' width='240' height='110' rx='6' fill='#dfe6ee' stroke='#56616e' stroke-width='2'/>"]
    for k in range(22):
        out.append(f"<line x1='{cx-112+k*10.5}' y1='{y+16}' x2='{cx-112+k*10.5}' y2='{y+114}' stroke='#a8b3bf' stroke-width='1.5'/>")
    out.append(coil(cx - 105, y + 30, 210, 70, BLUE, 8))
    out.append(arrow(cx - 230, y + 65, cx - 130, y + 65, "#e0712c", 6))
    out.append(t(cx - 235, y + 50, "air à +2 °C", 13, "#b4501a", True))
    out.append(arrow(cx + 130, y + 65, cx + 230, y + 65, "#4aa3df", 6))
    out.append(t(cx + 150, y + 50, "air à −3 °C", 13, "#2b78b8", True))
    out.append(t(cx, y + 142, "le fluide s'évapore à −10 °C en prenant la chaleur de l'air", 13, NAVY, True, "middle"))
    return "".join(out), 152


def gauge(cx, cy, r, lo, hi, value, unit, label, colour, numbers=True, every=1):
    """A dial as the trade's gauges have it: the figures on the outer ring, a tick at each unit inside
    them, and the needle reaching the ticks without covering the figure it points at."""
    out = [f"<circle cx='{cx}' cy='{cy}' r='{r+8}' fill='#4a4f57'/>",
           f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#ffffff' stroke='{colour}' stroke-width='5'/>"]
    a0, a1 = math.radians(225), math.radians(-45)

    def ang(v):
        return a0 + (a1 - a0) * (v - lo) / (hi - lo)

    tick_in, tick_out = (r - 27, r - 20) if numbers else (r - 12, r - 3)
    for v in range(int(lo), int(hi) + 1):
        a = ang(v)
        major = v % every == 0
        r0 = tick_in - (3 if major and every > 1 else 0)
        out.append(f"<line x1='{cx+r0*math.cos(a)}' y1='{cy-r0*math.sin(a)}' x2='{cx+tick_out*math.cos(a)}' "
                   f"y2='{cy-tick_out*math.sin(a)}' stroke='#222' stroke-width='{2 if major else 1.2}'/>")
        if numbers and major:
            out.append(t(cx + (r - 10) * math.cos(a), cy - (r - 10) * math.sin(a) + 4, str(v), 11, "#222", True, "middle"))
    a = ang(value)
    out.append(f"<line id='aiguille' x1='{cx}' y1='{cy}' x2='{cx+tick_out*math.cos(a)}' y2='{cy-tick_out*math.sin(a)}' "
               f"stroke='{RED}' stroke-width='3'/>")
    out.append(f"<circle cx='{cx}' cy='{cy}' r='5' fill='#222'/>")
    out.append(t(cx, cy + r * 0.45, unit, 12, "#222", True, "middle"))
    out.append(t(cx, cy + r * 0.72, label, 12, colour, True, "middle"))
    return "".join(out)


def r134a_scale():
    """The gauge's temperature scale, saturation temperatures (°C) against relative pressures (bar),
    read from the table of the course's page on saturation: the dial and the table say the same."""
    page = next(p for p in parse(SOURCE) if p["name"] == "KDT M112.JPG")
    rows = next(b[1] for b in blocks(page["lines"]) if b[0] == "table")[1:]
    return [(int(r[0].replace("−", "-")), float(r[2].replace(",", "."))) for r in rows]


def fig_manometre(x, y, w, args):
    """A gauge; "echelle" adds the inner temperature scale of the fluid named (R134a). A
    high-pressure gauge reads to 30 bar, as the trade's do."""
    value = float(args[0].replace(",", "."))
    label = args[1] if len(args) > 1 else ""
    hp = label == "HP"
    colour = RED if hp else BLUE
    lo, hi = (0, 30) if hp else (-1, 10)
    scale = "echelle" in args
    r = 92 if scale else 72
    cx, cy = x + w / 2, y + 8 + r
    svg = gauge(cx, cy, r, lo, hi, value, "bar", "HP" if hp else f"BP  {label}", colour, every=5 if hp else 1)
    if scale:
        a0, a1 = math.radians(225), math.radians(-45)
        for temp, p in r134a_scale():
            a = a0 + (a1 - a0) * (p - lo) / (hi - lo)
            svg += (f"<line x1='{cx+(r-47)*math.cos(a)}' y1='{cy-(r-47)*math.sin(a)}' x2='{cx+(r-39)*math.cos(a)}' "
                    f"y2='{cy-(r-39)*math.sin(a)}' stroke='{BLUE}' stroke-width='2'/>")
            if temp % 20 == 0:  # the low end of the scale is too tight to number every tick
                svg += t(cx + (r - 57) * math.cos(a), cy - (r - 57) * math.sin(a) + 4, str(temp), 10, BLUE, True, "middle")
        svg += t(cx, cy - 14, "°C", 11, BLUE, True, "middle")
    svg += t(cx, cy + r + 24, f"le manomètre indique {args[0]}\u00a0bar", 13, NAVY, True, "middle")
    return svg, 2 * r + 40


def fig_circuit(x, y, w, args):
    L, R, T, B = x + 60, x + w - 60, y + 40, y + 300
    out = []
    out.append(f"<path d='M{R},{y+200} L{R},{T+20} L{R-90},{T+20}' fill='none' stroke='{RED}' stroke-width='6'/>")
    out.append(f"<path d='M{L+90},{T+20} L{L},{T+20} L{L},{y+150}' fill='none' stroke='#c77a22' stroke-width='6'/>")
    out.append(f"<path d='M{L},{y+190} L{L},{B-20} L{L+90},{B-20}' fill='none' stroke='{BLUE}' stroke-width='6'/>")
    out.append(f"<path d='M{R-90},{B-20} L{R},{B-20} L{R},{y+240}' fill='none' stroke='#4aa3df' stroke-width='6'/>")
    # condenser
    out.append(f"<rect id='condenseur' x='{L+90}' y='{T-5}' width='{R-L-180}' height='50' rx='5' fill='#fbe3d6' stroke='#8a3a1a' stroke-width='2'/>")
    out.append(coil(L + 100, T + 5, R - L - 200, 30, RED, 10))
    out.append(t((L + R) / 2, T - 12, "CONDENSEUR", 14, RED, True, "middle"))
    # evaporator
    out.append(f"<rect id='evaporateur' x='{L+90}' y='{B-45}' width='{R-L-180}' height='50' rx='5' fill='#dcecfb' stroke='#1f4f8a' stroke-width='2'/>")
    out.append(coil(L + 100, B - 35, R - L - 200, 30, BLUE, 10))
    out.append(t((L + R) / 2, B + 24, "ÉVAPORATEUR", 14, BLUE, True, "middle"))
    # compressor
    out.append(f"<circle cx='{R}' cy='{y+220}' r='26' fill='#6b7a86' stroke='#333' stroke-width='2'/>")
    out.append(f"<polygon points='{R-10},{y+232} {R+10},{y+232} {R},{y+208}' fill='#fff'/>")
    out.append(t(R - 36, y + 224, "COMPRESSEUR", 14, "#333", True, "end"))
    # expansion valve
    out.append(f"<polygon points='{L-14},{y+150} {L+14},{y+150} {L-14},{y+190} {L+14},{y+190}' fill='#e8c94a' stroke='#333' stroke-width='2'/>")
    out.append(t(L + 22, y + 175, "DÉTENDEUR", 14, "#333", True))
    for n, (px, py) in {"1": (R, y + 262), "2": (R, y + 180), "3": (L, y + 130), "4": (L, y + 208)}.items():
        out.append(f"<circle cx='{px+18}' cy='{py}' r='11' fill='{NAVY}'/>" + t(px + 18, py + 5, n, 13, "#fff", True, "middle"))
    out.append(t(x + w / 2, T + 72, "HAUTE PRESSION", 13, RED, True, "middle"))
    out.append(t(x + w / 2, B - 58, "BASSE PRESSION", 13, BLUE, True, "middle"))
    # The heat crosses the loop's boundary: it leaves the condenser for the outside air above it and
    # enters the evaporator from the cold room below it.
    mid = (L + R) / 2
    out.append(f"<g id='chaleur-condenseur'>{arrow(mid + 75, T - 6, mid + 75, T - 36, '#e0712c', 4)}</g>")
    out.append(t(mid + 88, T - 20, "chaleur rejetée à l'air extérieur", 12, "#b4501a"))
    out.append(f"<g id='chaleur-evaporateur'>{arrow(mid - 75, B + 38, mid - 75, B + 6, '#4aa3df', 4)}</g>")
    out.append(t(mid - 88, B + 30, "chaleur prise à la chambre froide", 12, "#2b78b8", False, "end"))
    return "".join(out), 346


def fig_bilan(x, y, w, args):
    cx = x + w / 2
    out = [f"<rect x='{cx-70}' y='{y+40}' width='140' height='60' rx='8' fill='#eef3fa' stroke='{NAVY}' stroke-width='2'/>",
           t(cx, y + 76, "FLUIDE", 15, NAVY, True, "middle"),
           arrow(cx - 200, y + 70, cx - 75, y + 70, BLUE, 6), t(cx - 200, y + 60, "Qo (évaporateur)", 13, BLUE, True),
           arrow(cx, y, cx, y + 36, "#555", 6), t(cx + 10, y + 14, "W (compresseur)", 13, "#555", True),
           arrow(cx + 75, y + 70, cx + 200, y + 70, RED, 8), t(cx + 90, y + 60, "Qk = Qo + W", 13, RED, True),
           t(cx + 90, y + 92, "(condenseur)", 13, RED, False)]
    return "".join(out), 112


def fig_ph(x, y, w, args):
    """The pressure-enthalpy dome; "cycle" draws a cycle on it, with superheat at the evaporator's
    outlet and subcooling at the condenser's; "detail" also names those two stretches."""
    cycle, detail = "cycle" in args, "detail" in args
    h = 230 if cycle else 200
    ox, oy, pw, ph = x + 40, y + 10, w - 60, h - 40
    out = [arrow(ox, oy + ph, ox, oy - 2, INK, 2), arrow(ox, oy + ph, ox + pw + 8, oy + ph, INK, 2),
           t(ox - 6, oy + 8, "p", 14, INK, True, "end"), t(ox + pw, oy + ph + 18, "h (kJ/kg)", 13, INK, True, "end")]
    shift = 0.08 if detail else 0  # room on the left for the subcooling's name
    lx, rx, top, cx = ox + pw * (0.18 + shift), ox + pw * (0.72 + shift / 2), oy + ph * 0.08, ox + pw * (0.45 + shift)
    # The dome stops short of the h axis: its feet are saturation at the lowest pressure drawn, not a
    # zero pressure the logarithmic scale never reaches.
    foot = oy + ph * 0.9
    left = ((lx, foot), (lx + pw * 0.05, top + ph * 0.3), (cx - pw * 0.10, top), (cx, top))
    right = ((cx, top), (cx + pw * 0.10, top), (rx - pw * 0.02, top + ph * 0.35), (rx, foot))
    out.append(f"<path d='M{lx},{foot} C{left[1][0]},{left[1][1]} {left[2][0]},{left[2][1]} {cx},{top} "
               f"C{right[1][0]},{right[1][1]} {right[2][0]},{right[2][1]} {rx},{foot}' fill='#eaf2fb' stroke='{NAVY}' stroke-width='3'/>")
    if "nu" not in args:  # the cover's small dome has no room for the names of its zones
        out.append(t(ox + pw * 0.06, oy + ph * (0.42 if cycle else 0.55), "liquide", 13, BLUE, True))
        # Inside the dome, clear of the cycle's evaporation line when one is drawn.
        out.append(t(cx, oy + ph * (0.56 if cycle else 0.75), "liquide + vapeur", 13, NAVY, True, "middle"))
        out.append(t(ox + pw * 0.80, oy + ph * (0.14 if cycle else 0.55), "vapeur", 13, RED, True))
        out.append(t(cx, top - 4, "point critique", 12, INK, False, "middle"))
    if cycle:
        p1y, p2y = oy + ph * 0.78, oy + ph * 0.28

        def crossing(curve, level):
            """Where a branch of the dome meets the pressure line at height level."""
            best = None
            for k in range(401):
                u = k / 400
                px = sum(c * q[0] for c, q in zip(((1 - u) ** 3, 3 * (1 - u) ** 2 * u, 3 * (1 - u) * u * u, u ** 3), curve))
                py = sum(c * q[1] for c, q in zip(((1 - u) ** 3, 3 * (1 - u) ** 2 * u, 3 * (1 - u) * u * u, u ** 3), curve))
                if best is None or abs(py - level) < abs(best[1] - level):
                    best = (px, py)
            return best[0]

        liquid, vapour = crossing(left, p2y), crossing(right, p1y)
        h3 = liquid - pw * 0.05  # subcooled liquid, left of the dome
        h1 = vapour + pw * 0.06  # superheated vapour, right of the dome
        h2 = h1 + pw * 0.16
        out.append(f"<path d='M{h3},{p1y} L{h1},{p1y} L{h2},{p2y} L{h3},{p2y} Z' fill='none' stroke='{RED}' stroke-width='3'/>")
        for px, py in ((liquid, p2y), (vapour, p1y)):
            out.append(f"<circle cx='{px}' cy='{py}' r='4' fill='{NAVY}'/>")
        for n, (px, py) in {"1": (h1, p1y), "2": (h2, p2y), "3": (h3, p2y), "4": (h3, p1y)}.items():
            out.append(f"<circle cx='{px}' cy='{py}' r='9' fill='{RED}'/>" + t(px, py + 4, n, 11, "#fff", True, "middle"))
        if detail:
            out.append(t(liquid + 4, p2y - 14, "sous-refroidissement", 12, BLUE, True, "end"))
            out.append(t(rx + 6, p1y + 26, "surchauffe", 12, RED, True))
    return "".join(out), h


def fig_glissement(x, y, w, args):
    ox, oy, pw, ph = x + 60, y + 10, w - 100, 150
    out = [arrow(ox, oy + ph, ox, oy - 2, INK, 2), arrow(ox, oy + ph, ox + pw + 8, oy + ph, INK, 2),
           t(ox - 6, oy + 10, "T", 14, INK, True, "end"),
           t(ox + pw, oy + ph + 18, "longueur de l'évaporateur", 13, INK, True, "end")]
    yb, yr = oy + ph * 0.75, oy + ph * 0.35
    out.append(f"<line x1='{ox}' y1='{yb}' x2='{ox+pw}' y2='{yb}' stroke='{BLUE}' stroke-dasharray='6,4'/>")
    out.append(f"<line x1='{ox}' y1='{yr}' x2='{ox+pw}' y2='{yr}' stroke='{RED}' stroke-dasharray='6,4'/>")
    out.append(t(ox + 4, yb + 16, "température de bulle", 12, BLUE, True))
    out.append(t(ox + 4, yr - 6, "température de rosée", 12, RED, True))
    out.append(f"<path d='M{ox},{yb-8} L{ox+pw*0.72},{yr} L{ox+pw},{yr-34}' fill='none' stroke='{NAVY}' stroke-width='4'/>")
    out.append(f"<line x1='{ox+pw*0.8}' y1='{yb}' x2='{ox+pw*0.8}' y2='{yr}' stroke='#555' stroke-width='2'/>")
    out.append(t(ox + pw * 0.8 + 6, (yb + yr) / 2 + 5, "glissement", 12, "#555", True))
    out.append(t(ox + pw * 0.9, yr - 40, "surchauffe", 12, NAVY, True, "middle"))
    return "".join(out), ph + 30


def bottle(cx, y, value):
    # EN 1089-3 as the booklet teaches it: a non-flammable, non-toxic HFC wears a bright green
    # shoulder on its grey steel body, as every cylinder of the suite does.
    body = (f"M{cx-55},{y+110} Q{cx-55},{y+70} {cx},{y+70} Q{cx+55},{y+70} {cx+55},{y+110} L{cx+55},{y+230} "
            f"Q{cx+55},{y+270} {cx+15},{y+270} L{cx-15},{y+270} Q{cx-55},{y+270} {cx-55},{y+230} Z")
    out = [f"<path d='{body}' fill='#b7bfc6'/>",
           f"<path class='ogive' data-fluide='R134a' d='M{cx-55},{y+120} L{cx-55},{y+110} Q{cx-55},{y+70} {cx},{y+70} "
           f"Q{cx+55},{y+70} {cx+55},{y+110} L{cx+55},{y+120} Z' fill='#3fae3a'/>",
           f"<line x1='{cx-55}' y1='{y+120}' x2='{cx+55}' y2='{y+120}' stroke='#2a3a45' stroke-width='1.5'/>",
           f"<path d='{body}' fill='none' stroke='#2a3a45' stroke-width='3'/>",
           f"<rect x='{cx-32}' y='{y+50}' width='64' height='26' rx='6' fill='#8a8f96' stroke='#444' stroke-width='2'/>",
           f"<rect x='{cx-8}' y='{y+30}' width='16' height='24' fill='#b0a060' stroke='#444'/>",
           f"<line x1='{cx+8}' y1='{y+40}' x2='{cx+40}' y2='{y+40}' stroke='#444' stroke-width='4'/>",
           f"<rect x='{cx-40}' y='{y+136}' width='80' height='34' rx='3' fill='#ffffff' stroke='#2a5a85'/>",
           t(cx, y + 160, "R134a", 20, NAVY, True, "middle"),
           t(cx, y + 200, "20 °C", 14, NAVY, True, "middle")]
    small = gauge(cx + 78, y + 38, 34, -1, 10, value, "", "", BLUE, numbers=False)
    out.append(small)
    return "".join(out)


def fig_bouteille(x, y, w, args):
    value = float(args[0].replace(",", "."))
    return bottle(x + w / 2 - 30, y, value) + t(x + w / 2, y + 296, f"manomètre : {args[0]} bar", 13, NAVY, True, "middle"), 304


def fig_recipient(x, y, w, args):
    """The open vessel of boiling R134a on its workbench, in the page's left column: the window lays
    the exercise's statements right of it (196 pixels in) at both screen scales. Nothing shows where
    the heat comes from: that is the question."""
    cx = x + 80
    out = [f"<path d='M{cx-62},{y+20} L{cx-52},{y+130} L{cx+52},{y+130} L{cx+62},{y+20}' fill='#f2f4f6' stroke='#555' stroke-width='3'/>",
           f"<path d='M{cx-57},{y+62} L{cx-52},{y+126} L{cx+52},{y+126} L{cx+57},{y+62} Z' fill='#a9d1f2'/>"]
    for k in range(6):
        out.append(f"<circle cx='{cx-42+k*15}' cy='{y+86+(k%3)*12}' r='3.5' fill='#fff' stroke='#7fa6d9'/>")
    out.append(f"<rect x='{cx+18}' y='{y-6}' width='10' height='126' rx='5' fill='#fff' stroke='#333' stroke-width='2'/>"
               f"<circle cx='{cx+23}' cy='{y+114}' r='8' fill='{RED}'/>"
               f"<rect x='{cx+20}' y='{y+62}' width='6' height='50' fill='{RED}'/>")
    for k in range(3):  # vapour leaving the boiling liquid
        vx = cx - 40 + k * 25
        out.append(f"<path d='M{vx},{y+14} q7,-6 0,-12 q-7,-6 0,-12' fill='none' stroke='#9db8d6' stroke-width='2.5'/>")
    out.append(f"<rect x='{cx-78}' y='{y+131}' width='156' height='12' rx='2' fill='#b98a57' stroke='#7a5630' stroke-width='1.5'/>")
    out.append(t(cx, y + 166, "thermomètre : −26 °C", 14, RED, True, "middle"))
    return "".join(out), 174


def fig_couverture(x, y, w, args):
    out = [f"<rect x='0' y='0' width='{PAGE_W}' height='{PAGE_H}' fill='#1c2f6b'/>",
           f"<rect x='14' y='14' width='326' height='{PAGE_H-28}' rx='10' fill='#fdf6e3'/>",
           t(177, 78, "KORMILAN", 30, RED, True, "middle"),
           t(177, 112, "Taverno", 22, NAVY, True, "middle"),
           t(177, 170, "Les fluides", 32, NAVY, True, "middle"),
           t(177, 208, "frigorigènes", 32, NAVY, True, "middle")]
    svg, _ = fig_ph(34, 236, 290, ["cycle", "nu"])
    out.append(svg)
    out.append(t(177, 510, "Cours pour techniciens frigoristes", 15, INK, True, "middle"))
    # The panel that the window's text picture stands on: the window places it at 5400 twips, 356
    # pixels into the cover at 15 twips a pixel and 446 at 12, so a card 136 pixels wide stays on
    # the panel at both scales.
    out.append(f"<rect x='350' y='14' width='{PAGE_W-362}' height='{PAGE_H-28}' rx='10' fill='#23408a'/>")
    return "".join(out), PAGE_H


def fig_titre(x, y, w, args):
    W = 136
    out = [f"<rect x='0' y='0' width='{W}' height='320' fill='#fdf6e3'/>",
           t(W / 2, 46, "Les fluides", 18, NAVY, True, "middle"),
           t(W / 2, 70, "frigorigènes", 18, NAVY, True, "middle"),
           f"<line x1='16' y1='86' x2='{W-16}' y2='86' stroke='{RED}' stroke-width='3'/>"]
    for i, line in enumerate(["25 chapitres", "89 pages", "8 exercices", "", "Familles, classes,",
                              "mélanges,", "glissement,", "diagrammes,", "étanchéité,", "récupération."]):
        out.append(t(W / 2, 116 + i * 20, line, 13, INK, i < 3, "middle"))
    return "".join(out), 320


def fig_vignette(x, y, w, args):
    out = [f"<rect x='0' y='0' width='140' height='203' fill='#1c2f6b'/>",
           f"<rect x='8' y='8' width='124' height='187' rx='6' fill='#fdf6e3'/>",
           t(70, 40, "KORMILAN", 14, RED, True, "middle"),
           t(70, 78, "Les fluides", 15, NAVY, True, "middle"),
           t(70, 96, "frigorigènes", 15, NAVY, True, "middle")]
    # A small pressure-enthalpy dome with its cycle, as on the cover.
    out.append(f"<path d='M24,186 C30,140 50,118 66,118 C82,118 100,140 106,186' fill='#eaf2fb' stroke='{NAVY}' stroke-width='2.5'/>")
    # Subcooled liquid left of the dome, a vertical expansion, superheated vapour right of it.
    out.append(f"<path d='M32,166 L108,166 L124,136 L32,136 Z' fill='none' stroke='{RED}' stroke-width='2.5'/>")
    return "".join(out), 203


FIGURES = {name[4:]: f for name, f in globals().items() if name.startswith("fig_")}


# --- Pages ----------------------------------------------------------------------------------------

def parse(source):
    pages, cur = [], None
    for raw in source.read_text(encoding="utf-8").splitlines():
        if raw.startswith("//"):
            continue
        if raw.startswith("=== "):
            parts = raw[4:].rsplit(" ", 1)
            size = (PAGE_W, PAGE_H)
            if len(parts) == 2 and re.fullmatch(r"\d+x\d+", parts[1]):
                name, size = parts[0], tuple(int(v) for v in parts[1].split("x"))
            else:
                name = raw[4:]
            cur = {"name": name, "size": size, "lines": []}
            pages.append(cur)
        elif cur is not None:
            cur["lines"].append(raw)
        elif raw.strip() and not raw.startswith("#"):
            sys.exit(f"make-course: text before the first page: {raw!r}")
    return pages


def blocks(lines):
    """Groups the page's lines into blocks: heading, paragraph, bullet, note, table, figure, directive."""
    out, para, table, heads = [], [], [], set()

    def flush():
        nonlocal para, table, heads
        if para:
            out.append(("p", " ".join(para)))
        if table:
            out.append(("table", table, heads))
        para, table, heads = [], [], set()

    for line in lines:
        s = line.strip()
        if not s:
            flush()
        elif s.startswith("|"):
            if para:
                flush()
            # A table's first row is its header; a row written "||" heads the rows below it.
            heads.update({len(table)} if not table or s.startswith("||") else set())
            table.append([c.strip() for c in s.strip("|").split("|")])
        else:
            if table:
                flush()
            if s.startswith("# "):
                # The heading opens the page: a "#" line further down is a comment gone astray.
                if any(k[0] != "dir" for k in out) or para or table:
                    refuse(f"a heading below the page's top (comments start with //): {s!r}")
                flush(); out.append(("h", s[2:]))
            elif s.startswith("- "):
                flush(); out.append(("li", s[2:]))
            elif s.startswith("> "):
                flush(); out.append(("note", s[2:]))
            elif s.startswith("@"):
                flush(); parts = s[1:].split(); out.append(("fig", parts[0], parts[1:]))
            elif s.startswith("%"):
                flush(); parts = s[1:].split(); out.append(("dir", parts[0], int(parts[1])))
            else:
                flush(); out.append(("p", s))
    flush()
    return out


def table_svg(rows, x, y, avail, heads=frozenset({0})):
    n = len(rows[0])
    widths = [max(width(r[i], 14, k in heads) for k, r in enumerate(rows) if i < len(r)) + 16 for i in range(n)]
    total = sum(widths)
    if total > avail:
        refuse(f"table too wide ({total:.0f} > {avail} pixels): {rows[0]}")
    out, rh = [], 21
    tx = x
    for k, r in enumerate(rows):
        head = k in heads
        fill = NAVY if head else ("#eef3fa" if k % 2 else "#ffffff")
        out.append(f"<rect x='{x}' y='{y+k*rh}' width='{total:.1f}' height='{rh}' fill='{fill}' stroke='#9aa8c0' stroke-width='1'/>")
        cx = tx
        for i in range(n):
            cell = r[i] if i < len(r) else ""
            out.append(t(cx + 8, y + k * rh + 15, cell, 14, "#ffffff" if head else INK, head))
            cx += widths[i]
    return "".join(out), rh * len(rows)


# Units and the symbols that follow a figure: a line that starts with one has lost its figure to the
# line above (the source ties them with a no-break space).
UNITS = {"°C", "K", "bar", "mbar", "Pa", "kPa", "kJ", "kJ/kg", "kW", "W", "kg", "kg/s", "kg/h", "g", "t", "%",
         "m3", "mm", "cm"}


def fitted(text, size, avail, bold=False):
    """The lines of a text wrapped to the width; a word wider than the width, or a line that starts
    with a unit, stops the tool."""
    lines = wrap(text, size, avail, bold)
    for k, line in enumerate(lines):
        if width(line, size, bold) > avail:
            refuse(f"line too wide ({width(line, size, bold):.0f} > {avail} pixels): {line!r}")
        first = line.split(" ")[0].split("\u00a0")[0].rstrip(".,;:)")
        if k and first in UNITS:
            refuse(f"a line starts with a unit (tie it to its figure with a no-break space): {line!r}")
    return lines


def check_texts(W, H):
    """Every text of the page stays inside it and clear of every other text."""
    for left, right, top, bottom, s in TEXTS:
        if left < 1 or right > W - 1 or top < 0 or bottom > H:
            refuse(f"text outside the page ({left:.0f} to {right:.0f} of {W} pixels): {s!r}")
    boxes = sorted(TEXTS)
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if b[0] >= a[1] - 0.5:
                break
            if min(a[3], b[3]) - max(a[2], b[2]) > 0.5 and min(a[1], b[1]) - b[0] > 0.5:
                refuse(f"texts overlap: {a[4]!r} and {b[4]!r}")


def page_svg(page):
    global PAGE
    PAGE = page["name"]
    TEXTS.clear()
    W, H = page["size"]
    left, col = MARGIN, W - 2 * MARGIN
    y = MARGIN
    body = []
    figure_only = False
    top = y          # where the last block began
    beside = None    # (bottom, left, column) to come back to after a block set beside the last one
    for b in blocks(page["lines"]):
        kind = b[0]
        if kind == "dir":
            if b[1] == "largeur":
                col = b[2]
            elif b[1] == "saut":
                y += b[2]
            elif b[1] == "droite":
                # The next block stands right of the last one, level with its top.
                beside = (y, left, col)
                left, col, y = MARGIN + b[2], W - 2 * MARGIN - b[2], top
            continue
        top = y
        if kind == "h":
            fitted(b[1], HEAD, col, True)
            y += HEAD
            body.append(t(left, y, b[1], HEAD, NAVY, True))
            y += 8
            body.append(f"<line x1='{left}' y1='{y}' x2='{left+col}' y2='{y}' stroke='{RED}' stroke-width='2'/>")
            y += 10
        elif kind == "p":
            for line in fitted(b[1], BODY, col):
                y += LINE
                body.append(t(left, y - 5, line, BODY))
            y += 6
        elif kind == "li":
            for i, line in enumerate(fitted(b[1], BODY, col - 18)):
                y += LINE
                if i == 0:
                    body.append(f"<circle cx='{left+6}' cy='{y-10}' r='3.2' fill='{RED}'/>")
                body.append(t(left + 18, y - 5, line, BODY))
            y += 3
        elif kind == "note":
            lines = fitted(b[1], BODY, col - 24, True)
            h = len(lines) * LINE + 10
            y += 4
            body.append(f"<rect x='{left}' y='{y}' width='{col}' height='{h}' fill='{NOTE}'/>"
                        f"<rect x='{left}' y='{y}' width='5' height='{h}' fill='{RED}'/>")
            for i, line in enumerate(lines):
                body.append(t(left + 16, y + 5 + (i + 1) * LINE - 5, line, BODY, NAVY, True))
            y += h + 8
        elif kind == "table":
            svg, h = table_svg(b[1], left, y + 4, col, b[2])
            body.append(svg)
            y += h + 12
        elif kind == "fig":
            if b[1] in ("couverture", "titre", "vignette"):
                figure_only = True
            svg, h = FIGURES[b[1]](left, y + 4, col, b[2])
            body.append(svg)
            y += h + 10
        if beside and kind != "dir":
            y, left, col = max(y, beside[0]), beside[1], beside[2]
            beside = None
    if y > H - 8 and not figure_only:
        refuse(f"does not fit ({y:.0f} > {H - 8} pixels)")
    check_texts(W, H)
    back = "" if figure_only else (f"<rect x='0' y='0' width='{W}' height='{H}' fill='{PAPER}'/>"
                                   f"<rect x='1' y='1' width='{W-2}' height='{H-2}' fill='none' stroke='#9aa8c0' stroke-width='2'/>")
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{W}' height='{H}' viewBox='0 0 {W} {H}'>"
            + back + "".join(body) + "</svg>\n")


def render(svg_path, W, H):
    """rsvg-convert's rendering of a page, for the booklet's tool (its pages are not the viewer's)."""
    subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), "-b", "white", str(svg_path), "-o",
                    str(svg_path.with_suffix(".png"))], check=True)


def main():
    global RENDERER, SOURCE
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    SOURCE = Path(next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--source=")), SOURCE))
    helper = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--svgtext=")]
    svg_only = "--svg-only" in sys.argv
    if len(args) != 2 or not (helper or svg_only):
        sys.exit(__doc__)
    out, work = Path(args[0]), Path(args[1])
    if helper:
        RENDERER = Renderer(helper[0])
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)
    jobs = []
    for page in parse(SOURCE):
        svg = page_svg(page)
        name = page["name"]
        if name.lower().endswith(".emf"):
            (out / (name[:-4] + ".svg")).write_text(svg, encoding="utf-8")
        else:
            src = work / (Path(name).stem + ".svg")
            src.write_text(svg, encoding="utf-8")
            if not name.upper().endswith(".JPG"):
                sys.exit(f"make-course: {name}: pages are .JPG or .EMF")
            jobs.append((src, *page["size"]))
    if svg_only:
        return
    pairs = [str(a) for src, _, _ in jobs for a in (src, out / (src.stem + ".JPG"))]
    subprocess.run([helper[0], "render", *pairs], check=True)


if __name__ == "__main__":
    main()
