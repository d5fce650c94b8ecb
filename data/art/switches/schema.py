#!/usr/bin/env python3
"""Writes schema_bp.svg, the electrical schematic of the low-pressure switch's wiring exercise
(578 x 545 pixels). Every terminal is drawn under its click zone: a zone's design place in twips,
times the exercise's scale, over 15 twips a pixel. That scale is the main window's installation
picture box over its design width: 711 px (the drawing and its borders) = 10665 twips over 10665,
that is 1. The screw head at the centre of every zone is brass; a wire ends where the exercise
anchors it on its zone's edge, and a terminal whose screw stands clear of that edge has a lead down
to it."""
import pathlib

E = 1.0
BRASS = "#c8a03c"

ZONES = {}
def put(nums, lefts, tops, sizes):
    for i, n in enumerate(nums):
        l = lefts[i] if isinstance(lefts, list) else lefts
        t = tops[i] if isinstance(tops, list) else tops
        w, h = sizes[i] if isinstance(sizes, list) else sizes
        ZONES[n] = (l * E / 15, t * E / 15, w / 15, h / 15)

put(list(range(1, 15)), [720, 840, 970, 1110, 1260, 1400, 1530, 1670, 1800, 1930, 2070, 2200, 2340, 2460], 2880, (135, 300))
put([15, 16, 17], [720, 950, 1170], 400, (150, 150))
put([27, 28, 29], [720, 940, 1170], 1110, (150, 150))
put([18, 19], [1830, 2050], 400, (150, 150))
put([55, 42], [1830, 2050], 1100, (150, 150))
put([30, 31, 32], [720, 930, 1140], 1800, (150, 150))
put([33, 34, 35], [720, 930, 1140], 2190, (150, 150))
put([53, 54], 1470, [1800, 2190], (150, 150))
put([36, 37, 38], [1890, 2080, 2280], 1800, (150, 150))
put([39, 40, 41], [1890, 2090, 2280], 2200, (150, 150))
put([51, 52], 2530, [1800, 2205], (150, 150))
put([56, 57], 2800, [1800, 2195], (150, 150))
put([20], 240, 3370, (160, 220))
put([60, 61], 4410, [300, 420], (150, 135))
put([58, 59], 4410, [880, 1010], [(150, 140), (150, 135)])
put([43, 44], 4410, [1460, 1590], (150, 150))
put([21], 4520, 2060, (160, 210))
put([48, 49, 47], [6000, 6480, 6930], 4620, (360, 300))
put([50], 5330, 5050, (360, 300))
put([46, 45], [7020, 7360], 7380, [(165, 165), (160, 160)])
put([24, 25, 26], [350, 920, 1470], 6180, [(200, 210), (195, 210), (195, 210)])
put([23], 300, 6590, (1410, 280))
put([22], 120, 6350, (165, 210))
put([62], 1890, 6000, (1790, 1000))


def centre(n):
    x, y, w, h = ZONES[n]
    return x + w / 2, y + h / 2


def span(nums, pad):
    xs = [ZONES[n][0] for n in nums] + [ZONES[n][0] + ZONES[n][2] for n in nums]
    ys = [ZONES[n][1] for n in nums] + [ZONES[n][1] + ZONES[n][3] for n in nums]
    return min(xs) - pad, min(ys) - pad, max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad


svg = []
a = svg.append
a('<svg xmlns="http://www.w3.org/2000/svg" width="578" height="545" viewBox="0 0 578 545">')
a('<rect width="578" height="545" fill="#f4f4ee"/>')
T = lambda x, y, s, size=8, colour="#1f2a36", anchor="start", weight="normal": a(
    f'<text x="{x:.1f}" y="{y:.1f}" font-family="DejaVu Sans" font-size="{size}" font-weight="{weight}" '
    f'fill="{colour}" text-anchor="{anchor}">{s}</text>')
R = lambda x, y, w, h, fill, stroke="#3d444c", sw=1, rx=2: a(
    f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

# the cabinet
R(4, 6, 212, 232, "#e2e6ea", "#4a525b", 2, 4)
# The cabinet's name stands in its top right corner, clear of the wires run round its top.
T(211, 16, "ARMOIRE", 7, "#4a525b", "end", "bold")
T(211, 24, "ÉLECTRIQUE", 7, "#4a525b", "end", "bold")
# three-pole breaker, two-pole breaker, contactor with its coil, thermal relay with its contacts
for nums, label, fill in [([15, 16, 17, 27, 28, 29], "Disjoncteur tripolaire", "#d8dde2"),
                          ([18, 19, 55, 42], "Disjoncteur bipolaire", "#d8dde2"),
                          ([30, 31, 32, 33, 34, 35, 53, 54], "Contacteur", "#cfd8c8"),
                          ([36, 37, 38, 39, 40, 41, 51, 52, 56, 57], "Relais thermique", "#d8cfc8")]:
    x, y, w, h = span(nums, 4)
    R(x, y, w, h, fill)
    # The breakers are named under their boxes, clear of their poles' drawing.
    if "Disj" in label:
        for k, word in enumerate(label.split(" ")):
            T(x + w / 2, y + h + 9 + 8 * k, word, 6.5, "#333", "middle", "bold")
    else:
        T(x + w / 2, y + h / 2 + 3, label, 6, "#555", "middle")
for n in (15, 16, 17):
    x1, y1 = centre(n); x2, y2 = centre(n + 12)
    a(f'<path d="M {x1:.1f} {y1 + 6:.1f} L {x1:.1f} {y1 + 16:.1f} L {x1 + 6:.1f} {y2 - 18:.1f} M {x2:.1f} {y2 - 14:.1f} L {x2:.1f} {y2 - 6:.1f}" stroke="#333" fill="none"/>')
x, y = centre(53); T(x + 12, y + 17, "220", 7, "#7a1020", "start", "bold")
a(f'<rect x="{x - 5:.1f}" y="{y + 8:.1f}" width="10" height="12" fill="none" stroke="#333"/>')
# the terminal strip and the mains cable on terminals 1 to 5
x, y, w, h = span(list(range(1, 15)), 2)
R(x, y, w, h, "#9aa3ab")
for n in range(1, 15):
    bx, by, bw, bh = ZONES[n]
    fill = "url(#vj)" if n in (1, 6, 10) else ("#3b6fd0" if n == 2 else "#6b7580")
    a(f'<rect x="{bx + 0.5:.1f}" y="{by:.1f}" width="{bw - 1:.1f}" height="{bh:.1f}" fill="{fill}" stroke="#222" stroke-width="0.6"/>')
    T(bx + bw / 2, by - 2, str(n), 5.5, "#222", "middle")
a('<defs><pattern id="vj" width="4" height="4" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
  '<rect width="2" height="4" fill="#1f9a3a"/><rect x="2" width="2" height="4" fill="#f0d020"/></pattern></defs>')
for n, colour in [(1, "#1f9a3a"), (2, "#3b6fd0"), (3, "#111"), (4, "#7a5a1a"), (5, "#666")]:
    x, y, w, h = ZONES[n]
    d = f"M {x + w / 2:.1f} {y + h:.1f} L {x + w / 2:.1f} 248 L {60 + n * 3:.1f} 262"
    a(f'<path d="{d}" stroke="{colour}" stroke-width="1.6" fill="none"/>')
    if n == 1:
        # The protective conductor is green and yellow along its whole length.
        a(f'<path d="{d}" stroke="#f0d020" stroke-width="1.6" stroke-dasharray="3,3" fill="none"/>')
# Named left of the cable, clear of the wires that leave the strip downwards for the motor.
T(8, 273, "Alimentation", 7, "#333", "start", "bold")
T(8, 282, "230/400 V", 7, "#333", "start", "bold")
# the cabinet's earth
x, y, w, h = ZONES[20]; R(x, y, w, h, "url(#vj)", "#222", 0.6, 1)
T(x + w + 3, y + 10, "Terre", 6, "#333")
# the door, its lamps, its switch and its earth
x, y, w, h = span([60, 61, 58, 59, 43, 44, 21], 18)
# Wide enough on the right for the longest lamp's caption.
R(x - 30, y, w + 90, h, "#e2e6ea", "#4a525b", 2, 4)
T(x - 30 + (w + 90) / 2, y + 10, "PORTE DE L'ARMOIRE", 6, "#4a525b", "middle", "bold")
for nums, label, colour in [((60, 61), "Défaut BP", "#f0a020"), ((58, 59), "Défaut thermique", "#d02020"), ((43, 44), "Marche / Arrêt", "#333")]:
    cx = centre(nums[0])[0] + 18; cy = (centre(nums[0])[1] + centre(nums[1])[1]) / 2
    a(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="6" fill="{colour}" stroke="#222"/>')
    T(cx + 9, cy + 3, label, 6, "#333")
x, y, w, h = ZONES[21]; R(x, y, w, h, "url(#vj)", "#222", 0.6, 1)
T(x + w + 3, y + 10, "Terre", 6, "#333")
# the low-pressure switch, cut open, contacts 3, 1, 2 and its earth screw
x, y, w, h = span([48, 49, 47, 50], 22)
R(x, y - 10, w, h + 40, "#dfe5ee", "#1f5fbf", 2, 6)
# Named at the top: its wires leave it downwards.
T(x + w / 2, y + 2, "PRESSOSTAT DE SÉCURITÉ BP", 7, "#1f5fbf", "middle", "bold")
for n, label in [(48, "3"), (49, "1"), (47, "2")]:
    cx, cy = centre(n); T(cx, cy - 12, label, 8, "#1f2a36", "middle", "bold")
# the blade hinged on the common 2, at rest against 1
c1 = centre(49); c2 = centre(47)
a(f'<path d="M {c2[0]:.1f} {c2[1] + 3:.1f} V {c2[1] + 16:.1f} L {c1[0] + 3:.1f} {c1[1] + 11:.1f}" stroke="#333" stroke-width="2" fill="none"/>')
a(f'<path d="M {c1[0]:.1f} {c1[1] + 5:.1f} V {c1[1] + 11:.1f}" stroke="#333" stroke-width="1.5"/>')
# Wires reach the switch's terminals from below, ending on their zones' lower edges: a lead joins
# each screw to that end, and a lug there takes the wire at either scale (at 12 twips a pixel the
# zones keep their width in twips, so that a wire's end stands w / 120 pixels further right). The
# earth's caption stands left of its screw, clear of the wire that comes in from the right.
for n in (47, 48, 49, 50):
    cx, cy = centre(n)
    bottom = cy + ZONES[n][3] / 2
    a(f'<path d="M {cx:.1f} {cy:.1f} V {bottom:.1f} M {cx - 1.5:.1f} {bottom:.1f} H {cx + ZONES[n][2] * 15 / 120 + 1.5:.1f}" '
      f'stroke="#333" stroke-width="1.5" fill="none"/>')
x, y, w, h = ZONES[50]; T(x + w / 2 - 7, y + h / 2 + 2, "Terre", 6, "#333", "end")
# the other control and safety devices
# Their wires come down on the left and run in along the box's top: the caption stands left of the
# terminals and the box below those runs.
x, y, w, h = span([46, 45], 10)
R(x - 78, y - 4, w + 88, h + 12, "#ece6d8", "#6a5a3a", 1.2, 3)
T(x - 74, y + 10, "Autres sécurités", 6.5, "#333")
T(x - 74, y + 18, "et régulations", 6.5, "#333")
# the motor's two terminal boards, its earth and the caption
x, y, w, h = span([24, 25, 26, 23], 6)
R(x, y, w, h, "#ded8cc", "#555", 1.2, 3)
x, y, w, h = ZONES[23]; R(x, y + 4, w, h - 8, BRASS, "#6f5a1c", 1, 2)
for n in (24, 25, 26):
    cx, cy = centre(n); a(f'<circle cx="{cx:.1f}" cy="{cy + 26:.1f}" r="5" fill="{BRASS}" stroke="#6f5a1c"/>')
x, y, w, h = ZONES[22]; R(x, y, w, h, "url(#vj)", "#222", 0.6, 1)
# The supply's wires come down onto the upper board and end on its zones' top edges: a lead joins each
# screw to that end, and a lug there takes the wire at either scale, as at the switch.
for n in (24, 25, 26):
    cx, cy = centre(n)
    top = ZONES[n][1]
    a(f'<path d="M {cx:.1f} {cy:.1f} V {top:.1f} M {cx - 1.5:.1f} {top:.1f} H {cx + ZONES[n][2] * 15 / 120 + 1.5:.1f}" '
      f'stroke="#333" stroke-width="1.5" fill="none"/>')
x, y, w, h = ZONES[62]
R(x + 6, y + 4, w - 12, h - 8, "#ded8cc", "#555", 1.2, 3)
for i in range(3):
    cx = x + 22 + i * 38
    for cy in (y + 16, y + h - 16):
        a(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="6" fill="{BRASS}" stroke="#6f5a1c"/>')
    a(f'<rect x="{cx - 3:.1f}" y="{y + 16:.1f}" width="6" height="{h - 32:.1f}" fill="#b08d2a" stroke="#6f5a1c" stroke-width="0.6"/>')
T(8, 490, "MOTEUR DU COMPRESSEUR : choisissez la bonne plaque à bornes", 7.5, "#1f2a36", "start", "bold")
# The motor's rating plate: its two voltages are what decides the coupling on the 400 V supply.
R(8, 498, 104, 20, "#d9dcdf", "#5a6068", 1, 2)
for rx in (13, 107):
    a(f'<circle cx="{rx}" cy="508" r="1.6" fill="#8a9098"/>')
T(60, 511.5, "Moteur 230/400 V", 7.5, "#1f2a36", "middle", "bold")

# a brass screw at the centre of every terminal's zone
for n in range(1, 62):
    cx, cy = centre(n)
    r = 3.2 if ZONES[n][2] < 11 else 4.2
    a(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="{BRASS}" stroke="#6f5a1c" stroke-width="0.7"/>')
    a(f'<path d="M {cx - r + 1:.2f} {cy - 1.8:.2f} h {2 * r - 2:.2f}" stroke="#6f5a1c" stroke-width="0.7"/>')
a('</svg>')
(pathlib.Path(__file__).resolve().parent / "schema_bp.svg").write_text("\n".join(svg), encoding="utf-8")
