#!/usr/bin/env python3
"""Writes the SVG sources of the basics module's pictures.

The elementary circuit is drawn from the molecule's lap: the tubes are laid through the centre of
the molecule at every tick, so that wherever it is, it runs along a drawn tube. The compressor
frames, the fans and the wavy lines are cut to the places where the window lays them over the
circuit (twips at design, 15 twips a pixel).

Usage: python3 data/art/basics/draw.py   then   tools/render-art.sh basics
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 800, 321

# The lap: (first tick, last tick, dx, dy) in twips; the molecule starts at 3980, 2910.
LAP = [
    (1, 5, -50, 0), (6, 29, -50, 1), (30, 43, -50, 0), (44, 59, -12, -7), (60, 70, -7, -16),
    (71, 80, 3, -13), (81, 90, 10, -14), (91, 124, 50, 0), (125, 137, 15, -13), (138, 149, 0, -17),
    (150, 159, -21, -15), (160, 193, -50, 0), (194, 205, -13, -18), (206, 217, 18, -26),
    (218, 337, 51, 0), (338, 350, 0, 21), (351, 362, 29, 0), (363, 363, 0, 0), (364, 370, 0, -41),
    (371, 381, 65, 0), (382, 393, 0, 54), (394, 427, 56, 0), (428, 434, 0, 54), (435, 464, -49, 0),
    (465, 471, 0, 53), (472, 496, 59, 0), (497, 503, 0, 54), (504, 537, -57, 0), (538, 540, 0, 40),
    (541, 594, -56, 0), (595, 600, 0, -47), (601, 608, -50, 0), (609, 631, -50, 0),
    (632, 643, -20, 0),
]


def size_at(n):
    if n <= 362 or n == 644 or n == 0:
        return 105
    if n <= 503:
        return 70
    if n <= 537:
        return 60
    return 50


def lap_centres():
    """Centre of the molecule, in pixels, at the start and after every tick 1 to 643."""
    x, y = 3980, 2910
    pts = [(x + 52.5, y + 52.5, 0)]
    for first, last, dx, dy in LAP:
        for n in range(first, last + 1):
            x += dx
            y += dy
            s = size_at(n)
            pts.append((x + s / 2, y + s / 2, n))
    return [(cx / 15, cy / 15, n) for cx, cy, n in pts]


def px(twips):
    return twips / 15


COPPER = "#b0602c"
COPPER_DARK = "#6e3510"


def svg(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{back}\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(text)


# ------------------------------------------------------------------ fans (side view, 103 x 31)
def fan(turned, w=103.0, h=31.0, x0=0.0, y0=0.0):
    """An axial fan seen from the side: guard ring, motor, blades in one of two positions."""
    cx, cy = x0 + w / 2, y0 + h / 2
    out = [f'<rect x="{x0 + 1}" y="{y0 + 9}" width="{w - 2}" height="{h - 18}" rx="3" '
           f'fill="#d9dde2" stroke="#5a6470" stroke-width="1"/>']
    # blades: ellipses leaning one way or the other
    for i, bx in enumerate((-30, -10, 10, 30)):
        lean = 18 if (i % 2 == 0) != turned else -18
        shade = "#2f5f9a" if (i % 2 == 0) != turned else "#4f86c6"
        out.append(f'<ellipse cx="{cx + bx}" cy="{cy}" rx="9" ry="14" fill="{shade}" '
                   f'stroke="#1d3556" stroke-width="0.8" transform="rotate({lean} {cx + bx} {cy})"/>')
    out.append(f'<rect x="{cx - 7}" y="{cy - 6}" width="14" height="12" rx="2" fill="#444b55" '
               f'stroke="#1b1f24" stroke-width="0.8"/>')
    out.append(f'<line x1="{x0 + 2}" y1="{cy}" x2="{x0 + w - 2}" y2="{cy}" stroke="#1b1f24" '
               f'stroke-width="0.8" opacity="0.5"/>')
    return "\n".join(out)


def waves(colour, x0=0.0, y0=0.0, w=14.0, h=25.0):
    out = []
    for i, dx in enumerate((3.5, 10.5)):
        x = x0 + dx
        d = f"M{x} {y0 + 1} "
        for k in range(4):
            yy = y0 + 1 + k * (h - 2) / 4
            d += f"Q{x + (3 if k % 2 == 0 else -3)} {yy + (h - 2) / 8} {x} {yy + (h - 2) / 4} "
        out.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="1.8" '
                   f'stroke-linecap="round"/>')
    return "\n".join(out)


# ------------------------------------------------------------------ compressor (68 x 109 frame)
COMP = (px(7560), px(1230), 68, 109)  # where ImComp1 lies on the circuit


def compressor(phase):
    """Reciprocating compressor cut open: head with valves, cylinder, piston, rod, crank.
    phase None: the background's own drawing (crank at the top); 0..3: the four frames."""
    ox, oy, w, h = COMP
    angle = {None: 0, 0: 90, 1: 180, 2: 270, 3: 0}[phase]
    a = math.radians(angle)
    crank = (ox + 34, oy + 82)
    r = 8
    pin = (crank[0] + r * math.sin(a), crank[1] - r * math.cos(a))
    rod = 30
    piston_y = pin[1] - math.sqrt(rod * rod - (pin[0] - crank[0]) ** 2)
    out = []
    # crankcase and cylinder block
    out.append(f'<path d="M{ox + 4} {oy + 62} Q{ox + 4} {oy + 106} {ox + 34} {oy + 107} '
               f'Q{ox + 64} {oy + 106} {ox + 64} {oy + 62} Z" fill="#6d7885" stroke="#2b3138" '
               f'stroke-width="1.2"/>')
    out.append(f'<rect x="{ox + 12}" y="{oy + 26}" width="44" height="40" fill="#8a96a3" '
               f'stroke="#2b3138" stroke-width="1.2"/>')
    out.append(f'<rect x="{ox + 20}" y="{oy + 28}" width="28" height="38" fill="#e9ecef" '
               f'stroke="#2b3138" stroke-width="0.8"/>')
    # oil in the sump
    out.append(f'<path d="M{ox + 10} {oy + 96} Q{ox + 34} {oy + 104} {ox + 58} {oy + 96} '
               f'L{ox + 60} {oy + 92} L{ox + 8} {oy + 92} Z" fill="#c9a227" opacity="0.8"/>')
    # head: valve plate and the two chambers (suction left, discharge right)
    out.append(f'<rect x="{ox + 2}" y="{oy + 2}" width="64" height="24" rx="3" fill="#7b8794" '
               f'stroke="#2b3138" stroke-width="1.2"/>')
    out.append(f'<rect x="{ox + 6}" y="{oy + 5}" width="26" height="18" fill="#cfe3f5" '
               f'stroke="#2b3138" stroke-width="0.8"/>')
    out.append(f'<rect x="{ox + 36}" y="{oy + 5}" width="26" height="18" fill="#f5d0c8" '
               f'stroke="#2b3138" stroke-width="0.8"/>')
    out.append(f'<line x1="{ox + 12}" y1="{oy + 25}" x2="{ox + 56}" y2="{oy + 25}" '
               f'stroke="#2b3138" stroke-width="1.6"/>')
    # The gas's way through the head: in the frames under the valves, so that both stay in sight;
    # on the background (no frame) over them, where the molecule's lap runs along it.
    if phase is not None:
        out.append(passage())
    # valves (reeds): suction opens downwards while the piston goes down (the crank from the top to
    # the bottom: frames 1 and 2), discharge upwards while it goes up (frames 3 and 4)
    intake = phase in (0, 1)
    out.append(f'<line x1="{ox + 22}" y1="{oy + (28 if intake else 26)}" x2="{ox + 30}" '
               f'y2="{oy + (29 if intake else 26)}" stroke="#1b1f24" stroke-width="1.6"/>')
    out.append(f'<line x1="{ox + 38}" y1="{oy + (21 if not intake else 23)}" x2="{ox + 46}" '
               f'y2="{oy + (20 if not intake else 23)}" stroke="#1b1f24" stroke-width="1.6"/>')
    # piston, rod, crank
    out.append(f'<rect x="{ox + 21}" y="{piston_y - 6}" width="26" height="14" fill="#aab4bf" '
               f'stroke="#2b3138" stroke-width="1"/>')
    for k in (-2, 1):
        out.append(f'<line x1="{ox + 21}" y1="{piston_y + k}" x2="{ox + 47}" y2="{piston_y + k}" '
                   f'stroke="#2b3138" stroke-width="0.6"/>')
    out.append(f'<line x1="{ox + 34}" y1="{piston_y + 1}" x2="{pin[0]}" y2="{pin[1]}" '
               f'stroke="#3c444d" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<circle cx="{crank[0]}" cy="{crank[1]}" r="{r + 4}" fill="#4b545e" '
               f'stroke="#1b1f24" stroke-width="1"/>')
    out.append(f'<circle cx="{pin[0]}" cy="{pin[1]}" r="3" fill="#c9ced4" stroke="#1b1f24" '
               f'stroke-width="0.8"/>')
    out.append(f'<circle cx="{crank[0]}" cy="{crank[1]}" r="2" fill="#1b1f24"/>')
    if phase is None:
        out.append(passage())
    return "\n".join(out)


def passage():
    """The gas's way through the head: in by the suction valve, out by the discharge valve."""
    pts = [p for p in lap_centres() if 330 <= p[2] <= 378]
    return (f'<path d="{tube_path(pts)}" fill="none" stroke="{COPPER}" stroke-width="5" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


# ------------------------------------------------------------------ the circuit (800 x 321)
def tube_path(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y, _ in points)


def circuit():
    pts = lap_centres()
    before_cap = [p for p in pts if p[2] <= 337]
    discharge = [p for p in pts if 371 <= p[2] <= 608]
    capillary = [p for p in pts if 608 <= p[2] <= 632]
    after_cap = [p for p in pts if p[2] >= 632] + [pts[0]]
    out = []
    # outdoor and indoor units' casings
    out.append('<rect x="490" y="22" width="246" height="206" rx="6" fill="#dfe6d8" '
               'stroke="#6f7d66" stroke-width="2"/>')
    out.append('<rect x="88" y="78" width="196" height="240" rx="6" fill="#e6e6f0" '
               'stroke="#6d6d8a" stroke-width="2"/>')
    # evaporator fins behind the coil
    for x in range(100, 246, 5):
        out.append(f'<line x1="{x}" y1="84" x2="{x}" y2="206" stroke="#9fb4c8" stroke-width="1.4"/>')
    out.append('<rect x="98" y="82" width="150" height="126" fill="none" stroke="#5b7189" '
               'stroke-width="1.5"/>')
    # condenser fins
    for x in range(618, 732, 5):
        out.append(f'<line x1="{x}" y1="124" x2="{x}" y2="216" stroke="#c8b0a0" stroke-width="1.4"/>')
    out.append('<rect x="616" y="122" width="116" height="96" fill="none" stroke="#8a6a55" '
               'stroke-width="1.5"/>')
    # fans drawn in the background, under the fan pictures (blades in their other position)
    out.append(fan(True, x0=px(9330), y0=px(900)))
    out.append(fan(True, x0=px(1850), y0=px(3770)))
    # the compressor's shell behind its frames, and its feet
    ox, oy, w, h = COMP
    out.append(f'<rect x="{ox - 6}" y="{oy - 3}" width="{w + 12}" height="{h + 8}" rx="10" '
               f'fill="#55606b" stroke="#22282e" stroke-width="1.5"/>')
    out.append(f'<rect x="{ox - 12}" y="{oy + h + 3}" width="{w + 24}" height="5" fill="#3a4148"/>')
    out.append(compressor(None))
    # tubes: drawn along the lap
    tube = (f'fill="none" stroke="{COPPER_DARK}" stroke-width="11" stroke-linejoin="round" '
            f'stroke-linecap="round"')
    core = (f'fill="none" stroke="{COPPER}" stroke-width="8" stroke-linejoin="round" '
            f'stroke-linecap="round"')
    for seg in (before_cap, discharge, after_cap):
        out.append(f'<path d="{tube_path(seg)}" {tube}/>')
    for seg in (before_cap, discharge, after_cap):
        out.append(f'<path d="{tube_path(seg)}" {core}/>')
    # the capillary: a thin tube wound into a coil along the molecule's way
    x0, x1 = capillary[0][0], capillary[-1][0]
    y = capillary[0][1]
    turns = 10
    step = (x0 - x1 - 6) / turns
    back, front = [], []
    for k in range(turns):
        cx = x0 - 3 - (k + 0.5) * step
        back.append(f'<path d="M{cx - 2.5} {y + 10} Q{cx} {y} {cx + 2.5} {y - 10}" fill="none" '
                    f'stroke="{COPPER_DARK}" stroke-width="1.6"/>')
        front.append(f'<path d="M{cx + 2.5} {y - 10} Q{cx + 5} {y} {cx + 2.5 - step} {y + 10}" '
                     f'fill="none" stroke="{COPPER}" stroke-width="2"/>')
    out.extend(back)
    out.append(f'<line x1="{x0}" y1="{y}" x2="{x1}" y2="{y}" stroke="{COPPER_DARK}" stroke-width="6"/>')
    out.append(f'<line x1="{x0}" y1="{y}" x2="{x1}" y2="{y}" stroke="{COPPER}" stroke-width="4"/>')
    out.extend(front)
    # filter drier on the liquid line
    fy = 3206 / 15 + 25 / 15
    out.append(f'<rect x="{px(7700)}" y="{fy - 8}" width="{px(8390) - px(7700)}" height="16" rx="7" '
               f'fill="#3d6f3a" stroke="#1c3a1a" stroke-width="1.5"/>')
    for xx in (px(7700) + 6, px(8390) - 6):
        out.append(f'<line x1="{xx}" y1="{fy - 8}" x2="{xx}" y2="{fy + 8}" stroke="#1c3a1a" '
                   f'stroke-width="1"/>')
    # the molecule's start point on the evaporator inlet gets no marker: only the tube shows
    return svg(W, H, "\n".join(out), bg="#4a50bb")


# ------------------------------------------------------------------ small pictures
def faces():
    skin = ('<defs><radialGradient id="s" cx="0.38" cy="0.32" r="0.75">'
            '<stop offset="0" stop-color="#fffbb0"/><stop offset="0.55" stop-color="#ffdf2e"/>'
            '<stop offset="1" stop-color="#e0a000"/></radialGradient></defs>')
    head = '<circle cx="8" cy="8" r="7.2" fill="url(#s)" stroke="#8a5c00" stroke-width="0.8"/>'
    eyes = ('<circle cx="5.4" cy="6.2" r="1" fill="#3a2200"/>'
            '<circle cx="10.6" cy="6.2" r="1" fill="#3a2200"/>')
    happy_eyes = ('<path d="M4.2 6.6 Q5.4 4.6 6.6 6.6" fill="none" stroke="#3a2200" stroke-width="1"/>'
                  '<path d="M9.4 6.6 Q10.6 4.6 11.8 6.6" fill="none" stroke="#3a2200" stroke-width="1"/>')
    mouths = {
        "sonrisa": eyes + '<path d="M4.6 9.6 Q8 12.6 11.4 9.6" fill="none" stroke="#3a2200" '
                          'stroke-width="1.1" stroke-linecap="round"/>',
        "risa": happy_eyes + '<path d="M4.2 9 Q8 9.8 11.8 9 Q11 13.2 8 13.2 Q5 13.2 4.2 9 Z" '
                             'fill="#7a1010" stroke="#3a2200" stroke-width="0.7"/>',
        "carcajada": happy_eyes + '<path d="M3.6 8.6 Q8 9.4 12.4 8.6 Q11.8 14.2 8 14.2 Q4.2 14.2 '
                                  '3.6 8.6 Z" fill="#7a1010" stroke="#3a2200" stroke-width="0.7"/>'
                                  '<path d="M4.4 9.1 Q8 9.8 11.6 9.1 L11.4 10.2 Q8 10.8 4.6 10.2 Z" '
                                  'fill="#fff"/>',
        "normal": eyes + '<line x1="5" y1="10.6" x2="11" y2="10.6" stroke="#3a2200" '
                         'stroke-width="1.1" stroke-linecap="round"/>',
        "triste": eyes + '<path d="M4.8 12 Q8 8.8 11.2 12" fill="none" stroke="#3a2200" '
                         'stroke-width="1.1" stroke-linecap="round"/>'
                         '<path d="M11.6 7.6 q0.8 1.6 0 2.4 q-0.8 -0.8 0 -2.4z" fill="#4aa3ff"/>',
    }
    return {k: svg(16, 16, skin + head + v) for k, v in mouths.items()}


def toolbar_icons():
    g = 'stroke-linecap="round" stroke-linejoin="round"'
    return {
        # a door with an arrow leaving it
        "supprimer": svg(16, 16, f'<rect x="2" y="1.5" width="8" height="13" fill="#b07a40" '
                                 f'stroke="#5a3a18" stroke-width="1"/><circle cx="8" cy="8.5" r="0.9" '
                                 f'fill="#ffd84a"/><path d="M9 8 H15 M12.5 5.5 L15 8 L12.5 10.5" '
                                 f'fill="none" stroke="#c00000" stroke-width="1.8" {g}/>'),
        "continuer": svg(16, 16, f'<path d="M2 5 H9 V1.8 L14.8 8 L9 14.2 V11 H2 Z" fill="#2e9d3a" '
                                 f'stroke="#145a1c" stroke-width="1" {g}/>'),
        "aide": svg(16, 16, '<circle cx="8" cy="8" r="7" fill="#2f6fd0" stroke="#163a75" '
                            'stroke-width="1"/><path d="M5.6 6 Q5.8 3.4 8.2 3.4 Q10.6 3.6 10.5 5.8 '
                            'Q10.4 7.2 8.6 8.2 Q8 8.6 8 10" fill="none" stroke="#fff" '
                            f'stroke-width="1.7" {g}/><circle cx="8" cy="12.4" r="1.1" fill="#fff"/>'),
        "valider": svg(16, 16, f'<path d="M2 8.6 L6.2 12.8 L14.2 3.2" fill="none" stroke="#0d7a1c" '
                               f'stroke-width="2.8" {g}/>'),
        # a clipboard with ticked lines
        "exercices": svg(16, 16, '<rect x="2.5" y="2" width="11" height="13" rx="1" fill="#fff8dc" '
                                 'stroke="#6b5a2a" stroke-width="1"/><rect x="5.5" y="0.8" width="5" '
                                 'height="2.6" rx="0.8" fill="#8a8a8a"/><path d="M4.4 6.2 l1 1 l1.8 -2 '
                                 'M4.4 10.2 l1 1 l1.8 -2" fill="none" stroke="#0d7a1c" stroke-width="1.1"/>'
                                 '<path d="M8.4 6.4 H12 M8.4 10.4 H12" stroke="#333" stroke-width="1"/>'),
        # information
        "lt": svg(16, 16, '<circle cx="8" cy="8" r="7" fill="#e8f0ff" stroke="#2f4f9f" '
                          'stroke-width="1.2"/><circle cx="8" cy="4.6" r="1.2" fill="#2f4f9f"/>'
                          '<rect x="6.9" y="6.6" width="2.2" height="6" fill="#2f4f9f"/>'),
    }


def cursor():
    """A pointing hand, 32 x 32, with a transparent background."""
    return svg(32, 32, '<path d="M9 2.5 Q11.5 1.5 12.5 3.5 V13 L13 11 Q15.5 10 16.5 12 L17 12 '
                       'Q19.5 11 20.5 13 L21 13.5 Q23.5 12.5 24.5 15 V22 Q24 27 20 29.5 H12 '
                       'Q9 26.5 6.5 21.5 L4 16.5 Q4 14 6.5 14.8 L9 18 Z" fill="#fff" stroke="#000" '
                       'stroke-width="1.3" stroke-linejoin="round"/>'
                       '<path d="M12.5 13 V17 M16.5 12.5 V17 M20.5 13.5 V17" stroke="#000" '
                       'stroke-width="1"/>')


def title():
    """The title picture: a small refrigerating circuit drawn as a diagram, with the module's name."""
    body = [
        '<rect x="0" y="0" width="434" height="350" fill="#e7ede7"/>',
        '<text x="217" y="46" text-anchor="middle" font-family="Liberation Sans, Arial" '
        'font-size="34" font-weight="bold" fill="#40004a">PALUNDRE</text>',
        '<text x="217" y="74" text-anchor="middle" font-family="Liberation Sans, Arial" '
        'font-size="17" fill="#3a3a6a">Les bases du froid</text>',
    ]
    # cycle diagram: evaporator left, compressor top right, condenser right, expansion bottom
    hot, cold, liq = "#d03020", "#2f6fd0", "#d0a000"
    body.append(f'<path d="M110 130 H300" stroke="{cold}" stroke-width="6" fill="none"/>')
    body.append(f'<path d="M336 150 V200" stroke="{hot}" stroke-width="6" fill="none"/>')
    body.append(f'<path d="M318 290 H250 M184 290 H110" stroke="{liq}" stroke-width="6" fill="none"/>')
    body.append('<path d="M110 290 V130" stroke="#6a9ad8" stroke-width="6" fill="none"/>')
    # compressor: circle with a triangle
    body.append('<circle cx="318" cy="132" r="24" fill="#e8e8e8" stroke="#333" stroke-width="3"/>'
                '<path d="M302 146 L334 146 L326 118 L310 118 Z" fill="none" stroke="#333" '
                'stroke-width="2"/>')
    # condenser coil
    body.append('<path d="M336 200 h-30 a7 7 0 0 0 0 14 h30 a7 7 0 0 1 0 14 h-30 a7 7 0 0 0 0 14 '
                f'h30 a7 7 0 0 1 0 14 h-30 a7 7 0 0 0 0 14 h30 V290 H318" fill="none" stroke="{hot}" '
                'stroke-width="5"/>')
    # expansion device: bow tie
    body.append('<path d="M184 278 L217 290 L184 302 Z M250 278 L217 290 L250 302 Z" fill="#f4f4f4" '
                'stroke="#333" stroke-width="2.5"/>')
    # evaporator coil
    body.append('<path d="M110 160 h30 a7 7 0 0 1 0 14 h-30 a7 7 0 0 0 0 14 h30 a7 7 0 0 1 0 14 '
                f'h-30 a7 7 0 0 0 0 14 h30 a7 7 0 0 1 0 14 h-30" fill="none" stroke="{cold}" '
                'stroke-width="5"/>')
    # arrows of the flow and a snowflake
    body.append(f'<path d="M206 122 l12 8 l-12 8" fill="none" stroke="{cold}" stroke-width="4"/>')
    body.append(f'<path d="M326 166 l10 12 l10 -12" fill="none" stroke="{hot}" stroke-width="4"/>')
    flake = "".join(f'<line x1="0" y1="-22" x2="0" y2="22" transform="rotate({a})"/>' for a in (0, 60, 120))
    body.append(f'<g transform="translate(222 210)" stroke="#5fa8e8" stroke-width="4" '
                f'stroke-linecap="round">{flake}</g>')
    body.append('<text x="217" y="336" text-anchor="middle" font-family="Liberation Sans, Arial" '
                'font-size="14" fill="#3a3a6a">KORMILAN</text>')
    return svg(434, 350, "\n".join(body))


def logo():
    """The suite's logo for the about box: a snowflake in a compressor-blue disc and the name."""
    flake = "".join(f'<line x1="0" y1="-40" x2="0" y2="40" transform="rotate({a})"/>'
                    f'<path d="M-9 -30 L0 -21 L9 -30 M-9 30 L0 21 L9 30" fill="none" '
                    f'transform="rotate({a})"/>' for a in (0, 60, 120))
    return svg(246, 129, '<rect width="246" height="129" fill="#c0c0ff"/>'
                         '<circle cx="64" cy="64" r="54" fill="#2f4f9f" stroke="#172a5a" stroke-width="3"/>'
                         f'<g transform="translate(64 64)" stroke="#fff" stroke-width="5" '
                         f'stroke-linecap="round">{flake}</g>'
                         '<text x="184" y="58" text-anchor="middle" font-family="Liberation Sans, Arial" '
                         'font-size="20" font-weight="bold" fill="#400040">KORMILAN</text>'
                         '<text x="184" y="86" text-anchor="middle" font-family="Liberation Sans, Arial" '
                         'font-size="15" fill="#172a5a">froid et</text>'
                         '<text x="184" y="104" text-anchor="middle" font-family="Liberation Sans, Arial" '
                         'font-size="15" fill="#172a5a">climatisation</text>')


def main():
    write("circuit.svg", circuit())
    for k in range(4):
        ox, oy, w, h = COMP
        write(f"comcap{k + 1}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
              f'viewBox="{ox} {oy} {w} {h}">\n<rect x="{ox}" y="{oy}" width="{w}" height="{h}" '
              f'fill="#55606b"/>\n{compressor(k)}\n</svg>\n')
    write("ventilateur.svg", svg(103, 31, fan(False), bg="#e6e6f0"))
    write("ventilateur_condenseur.svg",
          svg(103, 31, fan(False), bg="#dfe6d8"))
    write("ondes_chaudes.svg", svg(14, 25, waves("#e03a1e"), bg="#dfe6d8"))
    write("ondes_froides.svg", svg(14, 25, waves("#2f7fe0"), bg="#e6e6f0"))
    for k, v in faces().items():
        write(f"visage_{k}.svg", v)
    for k, v in toolbar_icons().items():
        write(f"outil_{k}.svg", v)
    write("curseur.svg", cursor())
    write("titre.svg", title())
    write("logo.svg", logo())


if __name__ == "__main__":
    main()
