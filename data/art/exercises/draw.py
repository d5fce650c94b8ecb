#!/usr/bin/env python3
"""Writes the SVG sources of the component exercises' pictures and their manifest.

Pictures whose boxes, wires or parts must meet the controls of a window are drawn here from the
same design places, in twips, that the windows use: a place is divided by 15 (twips a pixel) and
rounded as the window rounds it, so that a box lies under its label and a symbol's terminals on
their wires. The control schematics are drawn by wiring.py: the solenoid valve's schematic and the
oil pressure switch's wiring from their circuit lists beside this script (cf_vem2.circuit,
prhuilevb.circuit), which the data tests walk to check that the circuits drawn work; the drawing
primitives are in svgparts.py.

Usage: python3 data/art/exercises/draw.py   then   tools/render-art.sh exercises
"""
import math
import os

from svgparts import HERE, PICTURES, add, arrow, line, px, rect, svg, text
from wiring import INK, comp_pictures, oil_pictures, vem_pictures, vline

# ---------------------------------------------------------------- the air condenser (Condenseur2)
def box_of(left, top, width, height):
    """The pixel box under a label placed at design twips."""
    return px(left), px(top), px(width), px(height)


def condenser():
    W, H = 499, 281
    s = []
    s.append(text(W / 2, 14, "FONCTIONNEMENT D'UN CONDENSEUR À AIR", 11, "#800000", anchor="middle"))
    # The coil's casing and its fins.
    cx, cy, cw, ch = 112, 56, 196, 124
    s.append(rect(cx - 6, cy - 6, cw + 12, ch + 12, "#d8dde3", "#3a4452", 2))
    for x in range(cx, cx + cw + 1, 6):
        s.append(line(x, cy - 4, x, cy + ch + 4, "#b4bcc6", 1))
    # Three passes, top to bottom: hot gas, condensing mixture, liquid; an even number of runs, so
    # that the last pass ends on the left, where the liquid leaves.
    passes = [(cy + 8, 3, "#d23c1e"), (cy + 50, 5, "#a02878"), (cy + 106, 2, "#1e50c8")]
    tube = []
    prev = None
    for y0, n, col in passes:
        for k in range(n):
            y = y0 + k * 11
            x_from, x_to = (cx, cx + cw) if (len(tube) % 2 == 0) else (cx + cw, cx)
            if prev:
                # U-bend joining the previous run.
                px_, py_ = prev
                r = (y - py_) / 2
                sweep = 1 if px_ > cx + cw / 2 else 0
                s.append(f'<path d="M{px_},{py_} A{r},{r} 0 0 {sweep} {px_},{y}" fill="none" '
                         f'stroke="{col}" stroke-width="4"/>')
            s.append(line(x_from, y, x_to, y, col, 4, 'stroke-linecap="round"'))
            tube.append((x_from, y))
            prev = (x_to, y)
    # Hot gas in at the top left, marked 70 °C.
    gy = passes[0][0]
    s.append(line(8, gy, cx, gy, "#d23c1e", 5))
    s.append(arrow(10, gy - 9, 40, gy - 9, "#d23c1e", 2))
    s.append(text(8, gy + 15, "70 °C", 10, "#d23c1e"))
    s.append(text(8, gy - 13, "Gaz chauds", 8, "#555", weight="normal"))
    # Liquid out of the last pass's end, down and along the foot of the drawing.
    end = prev
    assert end[0] == cx, "the last pass must end on the left"
    s.append(f'<path id="sortie" d="M{end[0]},{end[1]} L{cx - 16},{end[1]} L{cx - 16},236 L402,236" fill="none" '
             f'stroke="#1e50c8" stroke-width="5"/>')
    s.append(arrow(360, 246, 398, 246, "#1e50c8", 2))
    s.append(text(404, 240, "Liquide", 9, "#1e50c8"))
    # Air rising across the coil: cool below, warm above.
    for x in (140, 172, 236, 268):
        s.append(arrow(x, 274, x, 192, "#3c8cdc", 3, 7))
        s.append(arrow(x, 46, x, 26, "#e07820", 3, 7))
    s.append(text(150, 268, "Air", 9, "#3c8cdc"))
    # Boxes that the value labels fill, each with its sign on the drawing.
    def value_box(left, top, width, height, sign, sx, sy, to=None):
        x, y, w, h = box_of(left, top, width, height)
        s.append(rect(x, y, w, h, "#ffffff", "#202020", 1))
        s.append(text(sx, sy, sign, 10, "#000080"))
        if to:
            s.append(line(to[0], to[1], to[2], to[3], "#404040", 1, 'stroke-dasharray="2,2"'))
    value_box(825, 285, 555, 225, "P", 44, 31, (73, 34, 73, gy - 3))
    value_box(2865, 435, 555, 240, "Air θ", 160, 41)
    value_box(990, 1350, 555, 240, "θ", 56, 102, (103, 98, cx, 98))
    value_box(990, 2175, 555, 240, "θ", 56, 157, (103, 153, cx, 153))
    value_box(975, 2790, 555, 240, "P", 55, 198, (83, 202, 83, 233))
    value_box(3060, 2775, 555, 240, "Air θ", 172, 197)
    value_box(4365, 2770, 555, 240, "θ", 281, 197, (310, 201, 310, 233))
    # Leaders from each pass to the box naming it (the zone labels stand over their place).
    for (left, top), y in zip(((4920, 1080), (5310 - 390, 1785), (5310, 2595)),
                              (passes[0][0] + 11, passes[1][0] + 16, passes[2][0] + 5)):
        x, yb, _, h = box_of(left, top, 1845, 255)
        s.append(line(cx + cw + 6, y, x, yb + h / 2, "#404040", 1))
        s.append(f'<circle cx="{cx + cw + 6}" cy="{y}" r="2" fill="#404040"/>')
        s.append(rect(x, yb, 123, h, "#ffffff", "#808080", 1))
    return svg(W, H, "".join(s), "#c0c0c0")


def speech(text_lines, w, h, tail):
    s = [f'<path d="M6,4 H{w - 6} Q{w - 2},4 {w - 2},8 V{h - 22} Q{w - 2},{h - 18} {w - 6},{h - 18} '
         f'H{tail + 14} L{tail},{h - 2} L{tail + 4},{h - 18} H6 Q2,{h - 18} 2,{h - 22} V8 Q2,4 6,4 Z" '
         f'fill="#ffffe0" stroke="#806000" stroke-width="1.5"/>']
    for i, t in enumerate(text_lines):
        s.append(text(w / 2, 18 + i * 12, t, 9.5, "#800000", anchor="middle"))
    return svg(w, h, "".join(s))


def condenser_pictures():
    add("condenseur.svg", "Condenseur2.gif", 499, 281, condenser())
    # Beside the pool: move the definitions and values with the mouse.
    s = [rect(1, 1, 99, 87, "#ffffe0", "#806000", 1.5)]
    for i, t in enumerate(("Déplacez", "avec la souris", "les définitions", "et les valeurs")):
        s.append(text(50, 16 + i * 13, t, 10, "#800000", anchor="middle"))
    s.append(arrow(30, 72, 90, 72, "#000080", 2, 6))
    s.append('<path d="M14,64 l0,14 l4,-4 l3,6 l2,-1 l-3,-6 l5,0 z" fill="#fff" stroke="#000"/>')
    add("consigne.svg", "Condenseur2Consigne.gif", 101, 89, svg(101, 89, "".join(s)))
    add("bulle.svg", "Condenseur2Bulle.gif", 101, 67,
        speech(("Placez-les", "dans la", "bonne case !"), 101, 67, 20), "transparent")


# ---------------------------------------------------------------- the expansion valve (DétendeurS)
SUCTION_Y = 70
PASSES = [190, 170, 150, 130, 111, 92, 74]  # the coil's passes, fed at the bottom
COIL_X = (20, 145)
FROST = [(1280, 1560, 870, 225), (1560, 1255, 615, 525), (480, 1280, 1680, 375), (250, 965, 1230, 495),
         (250, 970, 1995, 345), (530, 950, 2280, 195), (1410, 980, 2280, 150), (2190, 950, 2505, 225)]


def gauge(cx, cy, r, angle, face=True):
    """A pressure gauge's dial with its needle at `angle` degrees (0 right, 90 up)."""
    s = []
    if face:
        s.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f4f4f4" stroke="#303030" stroke-width="2"/>')
        for a in range(-30, 211, 30):
            x1 = cx + (r - 2) * math.cos(math.radians(a)); y1 = cy - (r - 2) * math.sin(math.radians(a))
            x2 = cx + (r - 5) * math.cos(math.radians(a)); y2 = cy - (r - 5) * math.sin(math.radians(a))
            s.append(line(round(x1, 1), round(y1, 1), round(x2, 1), round(y2, 1), "#303030", 1))
        s.append(text(cx, cy + r - 4, "BP", 5, "#1e50c8", anchor="middle"))
    nx = cx + (r - 4) * math.cos(math.radians(angle)); ny = cy - (r - 4) * math.sin(math.radians(angle))
    s.append(line(cx, cy, round(nx, 1), round(ny, 1), "#c00000", 1.6))
    s.append(f'<circle cx="{cx}" cy="{cy}" r="1.6" fill="#303030"/>')
    return "".join(s)


def valve_background():
    W, H = 396, 284
    s = []
    # The cold room's wall behind the evaporator.
    s.append(rect(4, 40, 160, 196, "#e8eef4", "#9aa8b8", 1))
    # The evaporator: fins and its passes, fed at the bottom left, leaving at the top.
    s.append(rect(COIL_X[0] - 4, PASSES[-1] - 8, COIL_X[1] - COIL_X[0] + 8, PASSES[0] - PASSES[-1] + 16,
                  "#d0d8e0", "#3a4452", 1.5))
    for x in range(COIL_X[0], COIL_X[1] + 1, 5):
        s.append(line(x, PASSES[-1] - 6, x, PASSES[0] + 6, "#aab4c0", 1))
    for i, y in enumerate(PASSES):
        s.append(line(COIL_X[0], y, COIL_X[1], y, "#6b7686", 4, 'stroke-linecap="round"'))
        if i + 1 < len(PASSES):
            y2 = PASSES[i + 1]
            x = COIL_X[1] if i % 2 == 0 else COIL_X[0]
            sweep = 0 if i % 2 == 0 else 1
            r = (y - y2) / 2
            s.append(f'<path d="M{x},{y} A{r},{r} 0 0 {sweep} {x},{y2}" fill="none" stroke="#6b7686" '
                     f'stroke-width="4"/>')
    s.append(text(22, 214, "Évaporateur", 9, "#303a48"))
    # Liquid in from the right (R22), through the valve at the foot, into the coil's bottom pass.
    ly = 232
    s.append(line(196, ly, 392, ly, "#1e50c8", 4))
    s.append(arrow(300, ly + 10, 262, ly + 10, "#1e50c8", 1.5))
    s.append(text(330, ly + 16, "R22", 10, "#1e50c8"))
    s.append(f'<path d="M150,{ly} L10,{ly} L10,{PASSES[0]} L{COIL_X[0]},{PASSES[0]}" fill="none" '
             f'stroke="#5a8ad8" stroke-width="4"/>')
    # The valve: body, head (the membrane) and the adjusting screw's housing below.
    s.append(rect(150, 222, 46, 20, "#c8a040", "#5a4010", 1.5, 'rx="3"'))
    s.append(f'<ellipse cx="173" cy="216" rx="17" ry="7" fill="#d8b860" stroke="#5a4010" stroke-width="1.5"/>')
    s.append(rect(166, 242, 14, 8, "#a08030", "#5a4010", 1))
    # Suction line from the coil's top pass to the compressor.
    s.append(line(COIL_X[1], SUCTION_Y + 4, 150, SUCTION_Y, "#6b7686", 4))
    s.append(line(150, SUCTION_Y, 322, SUCTION_Y, "#6b7686", 5))
    s.append(arrow(240, SUCTION_Y - 10, 280, SUCTION_Y - 10, "#6b7686", 1.5))
    # The bulb strapped on the suction line, its capillary down to the valve's head.
    s.append(rect(152, SUCTION_Y - 4, 22, 8, "#c8a040", "#5a4010", 1, 'rx="3"'))
    s.append(f'<path d="M174,{SUCTION_Y} C186,{SUCTION_Y + 40} 186,180 176,209" fill="none" stroke="#8a6a20" '
             f'stroke-width="1.2"/>')
    # External equaliser from the suction line to the valve.
    s.append(f'<path d="M240,{SUCTION_Y} L240,214 L196,228" fill="none" stroke="#6b7686" stroke-width="1.5"/>')
    # The thermometer box over the bulb (the bulb's temperature is written in it).
    s.append(rect(118, 12, 56, 26, "#ffffff", "#404040", 1))
    s.append(line(160, 38, 160, SUCTION_Y - 4, "#c00000", 1.2))
    s.append(text(120, 47, "θ bulbe", 7, "#303030", weight="normal"))
    # The gauge on the suction line, its needle down-left as when nothing is shown over it.
    gx, gy = 203, 37
    s.append(line(gx, gy + 13, gx, SUCTION_Y, "#404040", 2))
    s.append(gauge(gx, gy, 13, 225))
    # The compressor at the right.
    s.append(rect(322, 44, 64, 100, "#5d6f88", "#2f3b4c", 2, 'rx="8"'))
    s.append(rect(328, 144, 52, 8, "#3a4452", "#2f3b4c", 1))
    s.append(text(354, 100, "Comp.", 9, "#ffffff", anchor="middle"))
    return svg(W, H, "".join(s), "#f4f0e6")


def frost_piece(i):
    l, t, w, h = FROST[i]
    W, H = px(w), px(h)
    x0, y0 = px(l), px(t)
    s = []
    # Frost on each run of tube the piece covers, drawn where that run lies on the background.
    runs = []
    for y in PASSES:
        runs.append((COIL_X[0], y, COIL_X[1], y))
    runs.append((150, SUCTION_Y, 322, SUCTION_Y))
    runs.append((COIL_X[1], SUCTION_Y + 4, 150, SUCTION_Y))
    for (x1, y1, x2, y2) in runs:
        if y0 - 3 <= y1 <= y0 + H + 3:
            a, b = max(x1, x0), min(x2, x0 + W)
            if a < b:
                s.append(line(a - x0, y1 - y0, b - x0, y2 - y0, "#ffffff", 7, 'stroke-linecap="round" opacity="0.95"'))
                s.append(line(a - x0, y1 - y0, b - x0, y2 - y0, "#cfe8ff", 3, 'stroke-dasharray="2,2"'))
    return svg(W, H, "".join(s))


def valve_pictures():
    add("detendeur_s.svg", "DétendeurS.gif", 396, 284, valve_background())
    for i in range(8):
        l, t, w, h = FROST[i]
        add(f"givre{i + 1}.svg", f"Givre{i + 1}.gif", px(w), px(h), frost_piece(i), "transparent")
    add("mano1.svg", "Mano1.gif", 30, 27, svg(30, 27, gauge(15, 14, 12, 180)), "transparent")
    add("mano2.svg", "Mano2.gif", 30, 27, svg(30, 27, gauge(15, 14, 12, 135)), "transparent")
    s = [rect(1, 1, 174, 46, "#fff200", "#c00000", 2, 'rx="6"'),
         text(88, 20, "ATTENTION !", 14, "#c00000", anchor="middle"),
         text(88, 39, "COUP DE LIQUIDE", 13, "#c00000", anchor="middle")]
    add("coup_liquide.svg", "CoupLiquide.gif", 176, 48, svg(176, 48, "".join(s)))
    s = ['<rect x="4" y="0" width="8" height="24" rx="3" fill="#d02020" stroke="#600" stroke-width="1"/>',
         line(8, 24, 8, 50, "#9098a0", 3), '<polygon points="5,50 11,50 9,55 7,55" fill="#707880"/>']
    add("tournevis.svg", "Tournevis.gif", 16, 55, svg(16, 55, "".join(s)), "transparent")
    # The valve alone, for its question windows.
    s = [f'<ellipse cx="25" cy="14" rx="16" ry="7" fill="#d8b860" stroke="#5a4010" stroke-width="1.5"/>',
         rect(10, 20, 30, 20, "#c8a040", "#5a4010", 1.5, 'rx="3"'), line(0, 30, 10, 30, "#1e50c8", 4),
         line(40, 30, 50, 30, "#5a8ad8", 4), rect(19, 40, 12, 8, "#a08030", "#5a4010", 1),
         f'<path d="M25,7 C25,0 40,0 46,4" fill="none" stroke="#8a6a20" stroke-width="1.2"/>',
         rect(42, 2, 6, 10, "#c8a040", "#5a4010", 1, 'rx="2"')]
    add("detendeur.svg", "Détendeur.gif", 50, 58, svg(50, 58, "".join(s), "#ffffff"))


# ---------------------------------------------------------------- the suction accumulator
def accumulator():
    W, H = 58, 104
    s = ['<defs><linearGradient id="acc" x1="0" y1="0" x2="1" y2="0">'
         '<stop offset="0" stop-color="#2f3b4c"/><stop offset="0.35" stop-color="#8596ad"/>'
         '<stop offset="1" stop-color="#28323f"/></linearGradient></defs>']
    s.append(f'<path d="M12,22 Q12,12 29,12 Q46,12 46,22 V86 Q46,96 29,96 Q12,96 12,86 Z" fill="url(#acc)" '
             f'stroke="#1c2430" stroke-width="1.5"/>')
    # Inlet from the evaporator and outlet to the compressor, both at the top.
    s.append(rect(18, 2, 6, 12, "#b87333", "#5a3010", 1))
    s.append(rect(34, 2, 6, 12, "#b87333", "#5a3010", 1))
    s.append(arrow(21, 0, 21, 9, "#1e50c8", 1.2, 3))
    s.append(arrow(37, 10, 37, 1, "#6b7686", 1.2, 3))
    # Liquid held at the bottom, and the U-tube with its oil hole.
    s.append(f'<path d="M14,72 H44 V86 Q44,94 29,94 Q14,94 14,86 Z" fill="#5a8ad8" opacity="0.8"/>')
    s.append(f'<path d="M37,14 V80 Q37,86 31,86 Q25,86 25,80 V30" fill="none" stroke="#d8dde3" '
             f'stroke-width="2.5"/>')
    s.append(f'<circle cx="31" cy="86" r="1.5" fill="#1c2430"/>')
    s.append(rect(16, 98, 26, 4, "#3a4452", "none", 0))
    return svg(W, H, "".join(s), "#e7e8e3")


# ---------------------------------------------------------------- window icons (32 x 32)
def icons():
    # The compressor's schematic: a contact and a coil.
    s = [rect(1, 1, 30, 30, "#ffffff", "#800000", 2, 'rx="4"'), vline(9, 4, 11), line(10, 20, 5, 12, INK, 2),
         vline(9, 20, 28), rect(17, 10, 10, 12, "#ffffff", INK, 2), vline(21, 4, 10), vline(21, 22, 28)]
    add("icone_comp.svg", "IcoCompSchéma.gif", 32, 32, svg(32, 32, "".join(s)))
    # The oil differential pressure switch: a gauge marked ΔP.
    s = [f'<circle cx="16" cy="16" r="14" fill="#ffffc0" stroke="#404040" stroke-width="2"/>',
         line(16, 16, 7, 10, "#c00000", 2), text(16, 27, "ΔP", 9, "#000080", anchor="middle")]
    add("icone_huile.svg", "IcoPrHuil2.gif", 32, 32, svg(32, 32, "".join(s)))
    # The solenoid valve: its coil over the valve body.
    s = [rect(9, 2, 14, 12, "#303030", "#000", 1), text(16, 11, "Y1", 7, "#ffffff", anchor="middle"),
         rect(12, 14, 8, 4, "#808080", "none", 0), rect(6, 18, 20, 10, "#c8a040", "#5a4010", 1.5, 'rx="2"'),
         line(0, 23, 6, 23, "#1e50c8", 3), line(26, 23, 32, 23, "#1e50c8", 3)]
    add("icone_vem.svg", "IcoVem.gif", 32, 32, svg(32, 32, "".join(s), "#ffffff"))


def main():
    condenser_pictures()
    valve_pictures()
    comp_pictures()
    vem_pictures()
    oil_pictures()
    icons()
    add("bouteille.svg", "BouteilleAntiCoups.gif", 58, 104, accumulator())
    with open(os.path.join(HERE, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write("# The component exercises' pictures; written by draw.py.\n")
        for src, dest, w, h, flag in PICTURES:
            f.write(f"{src}  {dest}  {w}x{h}{'  ' + flag if flag else ''}\n")


if __name__ == "__main__":
    main()
