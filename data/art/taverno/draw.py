#!/usr/bin/env python3
"""Writes the SVG sources of the refrigerants module's pictures.

Sizes are the pixels of the places the windows give them at 15 twips a pixel: the fluid grid's
série pictures stand left of the printed instructions (column x 120 twips) and above the grid's
headings (y 3300 twips); série 1's second frame lies at (8, 59) px inside the first, série 5's over
the whole first. The face pictures are the image list's 16 x 16 pictures.

Usage: python3 data/art/taverno/draw.py   then   tools/render-art.sh taverno
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "font-family='Liberation Sans, Arial, sans-serif'"
COPPER = "#b0602c"
STEEL = "#7c8a96"
BLUE = "#1f4fa8"
RED = "#c8281e"


def save(name, w, h, body, bg="#ffffff", view=None):
    vb = view or f"0 0 {w} {h}"
    rect = f"<rect x='-1000' y='-1000' width='3000' height='3000' fill='{bg}'/>" if bg else ""
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='{vb}'>"
                f"{rect}{body}</svg>\n")


def text(x, y, s, size=11, fill="#000", anchor="start", weight="bold", extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f"<text x='{x}' y='{y}' {FONT} font-size='{size}' font-weight='{weight}' fill='{fill}' "
            f"text-anchor='{anchor}' {extra}>{s}</text>")


# EN 1089-3, as the booklet teaches it: the shoulder's colour tells the gas's hazard. A fluid is always
# drawn with the same shoulder; the body is the plain steel grey of a refrigerant cylinder.
OGIVE_VERT, OGIVE_JAUNE, OGIVE_ROUGE = "#3fae3a", "#f5d000", "#c62828"
TOXIQUES = {"R717"}
INFLAMMABLES = {"R290", "R600a", "R1270", "R32"}
CORPS = "#b7bfc6"


def ogive(fluid):
    return OGIVE_JAUNE if fluid in TOXIQUES else OGIVE_ROUGE if fluid in INFLAMMABLES else OGIVE_VERT


def cylinder(x, y, w, h, fluid, label=True, valve=True):
    """An upright refrigerant cylinder of `fluid` with its collar and valve; its shoulder wears the
    fluid's hazard colour, its name is written on the body when `label`."""
    r = w / 2
    top = y + r * 0.6
    band = top + r * 0.8
    k = r * 0.5
    outline = (f"M{x},{top} L{x},{y + h - k} Q{x},{y + h} {x + k},{y + h} L{x + w - k},{y + h} "
               f"Q{x + w},{y + h} {x + w},{y + h - k} L{x + w},{top} A{r},{r * 0.6} 0 0 0 {x},{top} Z")
    out = [f"<path d='{outline}' fill='{CORPS}'/>",
           f"<path class='ogive' data-fluide='{fluid}' d='M{x},{band} L{x},{top} A{r},{r * 0.6} 0 0 1 {x + w},{top} "
           f"L{x + w},{band} Z' fill='{ogive(fluid)}'/>",
           f"<path d='M{x},{band} L{x + w},{band}' stroke='#222' stroke-width='0.8'/>",
           f"<path d='{outline}' fill='none' stroke='#222' stroke-width='1.2'/>",
           f"<rect x='{x + r * 0.55}' y='{y - r * 0.35}' width='{r * 0.9}' height='{r * 0.7}' fill='#9aa5ad' "
           f"stroke='#222'/>"]
    if valve:
        out.append(f"<rect x='{x + r * 0.8}' y='{y - r * 0.75}' width='{r * 0.4}' height='{r * 0.45}' fill='#c9a227' "
                   f"stroke='#222'/>")
    if label:
        out.append(text(x + r, y + h * 0.6, fluid, size=max(8, w * 0.28), fill="#1a1a1a", anchor="middle"))
    return "".join(out)


def gauge(cx, cy, r, needle_deg, label, colour=BLUE):
    """A pressure gauge; needle_deg measured from the left end of a 270 degree scale."""
    out = [f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#fff' stroke='{colour}' stroke-width='2.5'/>"]
    for i in range(9):
        a = math.radians(225 - i * 270 / 8)
        out.append(f"<line x1='{cx + math.cos(a) * r * 0.75:.1f}' y1='{cy - math.sin(a) * r * 0.75:.1f}' "
                   f"x2='{cx + math.cos(a) * r * 0.92:.1f}' y2='{cy - math.sin(a) * r * 0.92:.1f}' stroke='#333'/>")
    a = math.radians(225 - needle_deg)
    out.append(f"<line x1='{cx}' y1='{cy}' x2='{cx + math.cos(a) * r * 0.8:.1f}' y2='{cy - math.sin(a) * r * 0.8:.1f}' "
               f"stroke='{RED}' stroke-width='2'/>")
    out.append(f"<circle cx='{cx}' cy='{cy}' r='2' fill='#333'/>")
    out.append(text(cx, cy + r * 0.55, label, size=max(6, r * 0.32), anchor="middle"))
    return "".join(out)


def thermometer(x, y, h, level, label=""):
    out = [f"<rect x='{x}' y='{y}' width='8' height='{h}' rx='4' fill='#fff' stroke='#333'/>",
           f"<circle cx='{x + 4}' cy='{y + h + 4}' r='7' fill='{RED}' stroke='#333'/>",
           f"<rect x='{x + 2.5}' y='{y + h * (1 - level)}' width='3' height='{h * level + 2}' fill='{RED}'/>"]
    for i in range(1, 6):
        out.append(f"<line x1='{x + 8}' y1='{y + h * i / 6:.1f}' x2='{x + 12}' y2='{y + h * i / 6:.1f}' stroke='#333'/>")
    if label:
        out.append(text(x + 14, y + h * (1 - level) + 4, label, size=10, fill=RED))
    return "".join(out)


def flames(cx, y, n=5, spread=9):
    out = []
    for i in range(n):
        x = cx + (i - (n - 1) / 2) * spread
        out.append(f"<path d='M{x - 4},{y} Q{x - 4},{y - 10} {x},{y - 16} Q{x + 4},{y - 10} {x + 4},{y} Z' "
                   f"fill='#2f6fe0' stroke='#1a3f8a' stroke-width='0.6'/>"
                   f"<path d='M{x - 2},{y} Q{x - 2},{y - 6} {x},{y - 9} Q{x + 2},{y - 6} {x + 2},{y} Z' fill='#9cc3ff'/>")
    return "".join(out)


def bubbles(seed, x0, y0, w, h, n=9, avoid=None):
    """n bubbles scattered over the box; none within 4 pixels of the box `avoid` (x0, y0, x1, y1)."""
    out = []
    s = seed
    for i in range(n):
        r = 1.5 + (i % 3)
        while True:
            s = (s * 1103515245 + 12345) % 2147483648
            bx = x0 + (s % 1000) / 1000 * w
            s = (s * 1103515245 + 12345) % 2147483648
            by = y0 + (s % 1000) / 1000 * h
            if not avoid or not (avoid[0] - r - 4 < bx < avoid[2] + r + 4 and avoid[1] - r - 4 < by < avoid[3] + r + 4):
                break
        out.append(f"<circle cx='{bx:.1f}' cy='{by:.1f}' r='{r}' fill='#e8f6ff' stroke='#3a7bd5' stroke-width='0.8'/>")
    return "".join(out)


def pan_scene(seed):
    """Série 1: water boiling in a pan on a gas ring, thermometer at 100 degrees, under the
    atmosphere's pressure."""
    # The atmosphere presses on the water's surface (y 92): its arrows come down between the
    # steam's wisps and end on it.
    arrows = "".join(f"<path d='M{x},20 L{x},84' stroke='#5b7db1' stroke-width='2'/>"
                     f"<path d='M{x - 4},83 L{x},91 L{x + 4},83 Z' fill='#5b7db1'/>" for x in (35, 65, 95))
    b = [text(88, 14, "Pression atmosphérique", 11, BLUE, "middle"),
         # pan: rim at y 80, bottom at 138
         "<path d='M22,80 L30,138 L134,138 L142,80 Z' fill='#b9c3cc' stroke='#333' stroke-width='1.5'/>",
         "<path d='M26,92 L32,136 L132,136 L138,92 Z' fill='#6fb3ea'/>",
         "<path d='M142,84 L170,80' stroke='#333' stroke-width='4' stroke-linecap='round'/>",
         # The water's name stands in the water, clear of the wall and of the bubbles.
         bubbles(seed, 34, 96, 96, 36, 12, avoid=(38, 119, 66, 131)),
         "<path d='M50,76 q-6,-10 0,-20 q6,-10 0,-20 M80,74 q-6,-10 0,-20 q6,-10 0,-20 M110,76 q-6,-10 0,-20' "
         "fill='none' stroke='#aab' stroke-width='1.5'/>",
         arrows,
         # ring and flames
         "<rect x='38' y='158' width='90' height='10' fill='#444'/>",
         "<rect x='30' y='168' width='106' height='24' rx='3' fill='#666' stroke='#222'/>",
         flames(83, 156, 7, 11),
         text(38, 130, "EAU", 13, BLUE),
         # The thermometer dips into the water, its bulb under the surface, its stem clear of the
         # steam; it reads the boiling water's 100 °C.
         thermometer(118, 40, 80, 0.85),
         text(131, 50, "100 °C", 10, RED)]
    return "".join(b)


def serie1():
    save("fluide_eau.svg", 176, 200, pan_scene(7))
    # The second frame: the same pan with other bubbles, cut to the place where it lies.
    save("fluide_eau2.svg", 120, 80, pan_scene(91), view="8 59 120 80")


def rela_pres_temp():
    b = [cylinder(20, 60, 56, 130, "R134a"),
         "<path d='M48,46 L48,30 L90,30' fill='none' stroke='#555' stroke-width='3'/>",
         gauge(110, 30, 22, 118, "bar"),
         text(110, 66, "4,7 bar", 11, BLUE, "middle"),
         thermometer(90, 110, 50, 0.45, "20 °C"),
         text(150, 104, "Pression relative", 10, "#000"),
         text(150, 118, "du R134a :", 10, "#000"),
         "<rect x='148' y='126' width='96' height='64' fill='#fff8d0' stroke='#999'/>",
         text(154, 142, "0 °C : 1,9 bar", 10, "#333", weight="normal"),
         text(154, 160, "20 °C : 4,7 bar", 10, BLUE),
         text(154, 178, "30 °C : 6,7 bar", 10, "#333", weight="normal")]
    save("rela_pres_temp2.svg", 250, 200, "".join(b))


# The Earth seen from space, in both atmosphere pictures: a cap of a circle centred well below the
# picture; each layer of the atmosphere a circle about the same centre, so that it stands at its
# height all round and leaves the picture through its sides, high above the ground.
TERRE = (125, 560, 420)


def couche(r, **attrs):
    """The arc of radius r about the Earth's centre across the picture's 250 pixels."""
    cx, cy, _ = TERRE
    dx = cx
    y = cy - math.sqrt(r * r - dx * dx)
    extra = " ".join(f"{k.replace('_', '-')}='{v}'" for k, v in attrs.items())
    return f"<path d='M0,{y:.1f} A{r},{r} 0 0 1 250,{y:.1f}' {extra}/>"


def sol(x, au_dessus=0):
    """The height at x of the ground, or of the circle `au_dessus` pixels above it."""
    cx, cy, r = TERRE
    return cy - math.sqrt((r + au_dessus) ** 2 - (x - cx) ** 2)


def ozone():
    cx, cy, r = TERRE
    # The UV rays come down from the sun and stop on the ozone layer.
    rays = "".join(f"<path d='M{30 + i * 22},{26 + i * 4} L{62 + i * 22},{sol(62 + i * 22, 55):.1f}' stroke='#8e24aa' "
                   f"stroke-width='2' stroke-dasharray='5 3'/>" for i in range(3))
    b = [f"<circle cx='{cx}' cy='{cy}' r='{r + 110}' fill='#bfe3ff'/>",
         "<circle cx='22' cy='22' r='16' fill='#ffd34d' stroke='#e0a800'/>",
         text(22, 50, "UV", 11, "#8e24aa", "middle"),
         couche(r + 50, fill="none", stroke="#5aa0e0", stroke_width=10, opacity=0.7),
         f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#4a9c4a'/>",
         rays,
         # The layer's name above the band it names, each molecule's name beside it, in the band.
         f"<path d='M214,75 L212,{sol(212, 50):.1f}' stroke='#1f4fa8' stroke-width='1.2'/>",
         text(214, 57, "Couche", 11, BLUE, "middle"), text(214, 70, "d'ozone", 11, BLUE, "middle"),
         "<circle cx='120' cy='90' r='9' fill='#7cb342' stroke='#33691e'/>", text(120, 94, "Cl", 9, "#fff", "middle"),
         "<circle cx='136' cy='80' r='7' fill='#e53935'/><circle cx='148' cy='74' r='7' fill='#e53935'/>"
         "<circle cx='142' cy='88' r='7' fill='#e53935'/>", text(158, 72, "O3", 10, RED),
         text(125, 176, "Le chlore détruit l'ozone", 10, "#fff", "middle")]
    save("ozone.svg", 250, 200, "".join(b))


def effet_serre():
    cx, cy, r = TERRE
    # Sunlight reaches the ground; the ground sends infrared up, which the greenhouse gases' layer
    # sends back down: the ray turns on the layer, not below it.
    haut = sol(150, 56)
    b = [f"<circle cx='{cx}' cy='{cy}' r='{r + 110}' fill='#e3f0fb'/>",
         "<circle cx='24' cy='24' r='17' fill='#ffd34d' stroke='#e0a800'/>",
         couche(r + 60, fill="none", stroke="#9e9e9e", stroke_width=12, opacity=0.6),
         f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#4a9c4a'/>",
         f"<path d='M36,36 L{104},{sol(104) - 6:.1f}' stroke='#f9a825' stroke-width='3' marker-end='url(#a)'/>",
         f"<path d='M120,{sol(120):.1f} Q128,{haut + 20:.1f} 150,{haut:.1f}' fill='none' stroke='#e53935' stroke-width='3'/>",
         f"<path d='M150,{haut:.1f} Q170,{haut + 16:.1f} 180,{sol(180):.1f}' fill='none' stroke='#e53935' stroke-width='3' "
         "stroke-dasharray='5 3'/>",
         "<defs><marker id='a' markerWidth='8' markerHeight='8' refX='4' refY='4' orient='auto'>"
         "<path d='M0,0 L8,4 L0,8 Z' fill='#f9a825'/></marker></defs>",
         text(170, 66, "CO2", 13, "#555", "middle"), text(214, 72, "HFC", 12, "#555", "middle"),
         text(125, 180, "Effet de serre", 12, "#fff", "middle"),
         text(186, 124, "Infrarouge", 9, RED)]
    save("effet_serre.svg", 250, 200, "".join(b))


def compressor(up):
    """Série 5: a cut piston compressor, oil in its crankcase; `up` places the piston at the top."""
    crank = (88, 150)
    ang = -90 if up else 90
    px = crank[0] + 14 * math.cos(math.radians(ang))
    py = crank[1] + 14 * math.sin(math.radians(ang))
    piston_y = 52 if up else 80
    b = [text(88, 14, "Compresseur à piston", 11, BLUE, "middle"),
         "<rect x='56' y='30' width='64' height='10' fill='#888' stroke='#222'/>",
         "<rect x='40' y='22' width='22' height='10' fill='#aab' stroke='#222'/>",
         "<rect x='114' y='22' width='22' height='10' fill='#aab' stroke='#222'/>",
         text(37, 31, "Asp.", 9, BLUE, "end"), text(139, 31, "Ref.", 9, RED),
         "<path d='M60,40 L60,118 L30,124 L30,190 L146,190 L146,124 L116,118 L116,40' fill='#d9dee3' "
         "stroke='#222' stroke-width='2'/>",
         "<rect x='64' y='40' width='48' height='80' fill='#f4f6f8'/>",
         f"<rect x='65' y='{piston_y}' width='46' height='26' fill='#9aa5ad' stroke='#222'/>",
         f"<line x1='88' y1='{piston_y + 18}' x2='{px:.1f}' y2='{py:.1f}' stroke='#555' stroke-width='7' "
         "stroke-linecap='round'/>",
         f"<circle cx='{crank[0]}' cy='{crank[1]}' r='18' fill='#b0b8bf' stroke='#222'/>",
         f"<circle cx='{px:.1f}' cy='{py:.1f}' r='5' fill='#444'/>",
         "<path d='M32,168 L144,168 L144,188 L32,188 Z' fill='#d4a017' opacity='0.85'/>",
         text(38, 184, "Huile", 10, "#5a3d00")]
    return "".join(b)


def serie5():
    save("comp_coupe.svg", 176, 200, compressor(False))
    save("comp_coupe2.svg", 176, 200, compressor(True))


def ebullition():
    b = ["<path d='M40,70 L48,140 L152,140 L160,70 Z' fill='#b9c3cc' stroke='#333' stroke-width='1.5'/>",
         "<path d='M44,84 L50,138 L150,138 L156,84 Z' fill='#6fb3ea'/>",
         bubbles(3, 54, 88, 92, 44, 14),
         "<path d='M70,64 q-8,-12 0,-24 q8,-12 0,-24 M100,62 q-8,-12 0,-24 q8,-12 0,-24 M130,64 q-8,-12 0,-24' "
         "fill='none' stroke='#99a' stroke-width='2'/>",
         text(175, 30, "Vapeur", 11, "#555"), text(175, 44, "100 °C", 11, RED),
         "<rect x='50' y='158' width='100' height='22' rx='3' fill='#666'/>",
         flames(100, 156, 7, 12),
         text(20, 196, "1 kg d'eau + 2250 kJ = 1 kg de vapeur", 10, BLUE)]
    save("ebullition2.svg", 250, 200, "".join(b))


# Saturation pressures, bar absolute, at -10 degC (evaporation) and +35 degC (condensation), from the
# equations of state of thermo/ (R502 from its cubic equation), to 0.01 bar; for a blend the mean of
# its bubble and dew pressures. The grid's compression ratios are HP / BP of these printed values, and
# tests/diagrams/grid_pictures_test.cpp checks both against the library.
PRESSIONS_SERIE7 = [("R410A", "5,74", "21,42"), ("R22", "3,55", "13,55"), ("R502", "4,09", "14,84"),
                    ("R717", "2,91", "13,50"), ("R134a", "2,01", "8,87"), ("R404A", "4,35", "16,12"),
                    ("R407C", "3,62", "14,47"), ("R507", "4,49", "16,54")]


def circuit():
    w, h = 460, 210
    b = [text(230, 15, "Évaporation -10 °C, condensation +35 °C", 11, BLUE, "middle"),
         # high pressure: discharge up to the condenser, liquid down to the expansion valve
         f"<path d='M40,133 L40,55 L95,55 M175,55 L228,55 L228,150 L214,150' fill='none' stroke='{RED}' "
         f"stroke-width='4'/>",
         # low pressure: evaporator to the compressor's suction, valve outlet to the evaporator
         f"<path d='M196,150 L170,150 M85,150 L57,150' fill='none' stroke='{BLUE}' stroke-width='4'/>",
         "<rect x='95' y='40' width='80' height='30' fill='#f6d5cf' stroke='#222'/>",
         "".join(f"<line x1='{100 + i * 8}' y1='42' x2='{100 + i * 8}' y2='68' stroke='#a33'/>" for i in range(10)),
         text(135, 84, "Condenseur", 10, RED, "middle"),
         "<rect x='85' y='136' width='85' height='28' fill='#d6e6fb' stroke='#222'/>",
         "".join(f"<line x1='{90 + i * 8}' y1='138' x2='{90 + i * 8}' y2='162' stroke='#33a'/>" for i in range(10)),
         text(127, 178, "Évaporateur", 10, BLUE, "middle"),
         "<circle cx='40' cy='150' r='17' fill='#9aa5ad' stroke='#222' stroke-width='2'/>",
         text(40, 155, "C", 13, "#fff", "middle"), text(40, 184, "Compresseur", 10, "#000", "middle"),
         "<path d='M197,142 L213,158 M197,158 L213,142' stroke='#222' stroke-width='3'/>",
         "<rect x='201' y='128' width='8' height='12' fill='#c9a227' stroke='#222'/>",
         text(205, 178, "Détendeur", 10, "#000", "middle"),
         # the gauges on their lines: HP on the discharge, BP on the suction
         f"<line x1='28' y1='95' x2='40' y2='95' stroke='#444' stroke-width='2'/>",
         gauge(16, 95, 12, 200, "HP", RED),
         f"<line x1='71' y1='121' x2='71' y2='150' stroke='#444' stroke-width='2'/>",
         gauge(71, 110, 11, 60, "BP", BLUE)]
    # The pressures read for each fluid, from which the trainee works out the ratio.
    x0, y0, row = 252, 24, 14
    b += [f"<rect x='{x0}' y='{y0}' width='204' height='{30 + row * len(PRESSIONS_SERIE7)}' fill='#fffdf0' "
          f"stroke='#999'/>",
          text(x0 + 6, y0 + 13, "Fluide", 10), text(x0 + 128, y0 + 13, "BP abs.", 10, BLUE, "end"),
          text(x0 + 196, y0 + 13, "HP abs.", 10, RED, "end"),
          text(x0 + 128, y0 + 25, "à -10 °C", 8.5, BLUE, "end", "normal"),
          text(x0 + 196, y0 + 25, "à +35 °C", 8.5, RED, "end", "normal"),
          f"<line x1='{x0}' y1='{y0 + 29}' x2='{x0 + 204}' y2='{y0 + 29}' stroke='#999'/>"]
    for i, (fluide, bp, hp) in enumerate(PRESSIONS_SERIE7):
        y = y0 + 41 + row * i
        b += [text(x0 + 6, y, fluide, 10),
              text(x0 + 128, y, bp + " bar", 10, BLUE, "end", "normal", f"id='bp-{fluide}'"),
              text(x0 + 196, y, hp + " bar", 10, RED, "end", "normal", f"id='hp-{fluide}'")]
    b += [text(x0 + 102, 183, "Taux = HP abs. / BP abs.", 10, "#000", "middle"),
          text(x0 + 102, 199, "Mélanges : moyenne bulle / rosée", 8.5, "#444", "middle", "normal")]
    save("cir_frig2.svg", w, h, "".join(b))


# R22 from the equation of state of thermo/: saturation every 5 K (degC, bar absolute, h of the
# liquid and of the vapour, kJ/kg on the IIR reference), its critical point, and the série's cycle:
# evaporation -15 degC, condensation +39 degC, 0 degC at the suction (15 K of superheat), isentropic
# compression (81 degC at the discharge). tests/diagrams/grid_pictures_test.cpp checks the drawing
# against the library.
R22_SATURATION = [(-40, 1.052, 154.89, 388.13), (-35, 1.320, 160.37, 390.43), (-30, 1.639, 165.88, 392.69),
                  (-25, 2.014, 171.44, 394.90), (-20, 2.453, 177.04, 397.06), (-15, 2.962, 182.70, 399.16),
                  (-10, 3.548, 188.40, 401.20), (-5, 4.218, 194.17, 403.16), (0, 4.980, 200.00, 405.05),
                  (5, 5.841, 205.90, 406.85), (10, 6.809, 211.87, 408.56), (15, 7.893, 217.92, 410.16),
                  (20, 9.100, 224.06, 411.66), (25, 10.439, 230.29, 413.03), (30, 11.919, 236.62, 414.26),
                  (35, 13.548, 243.07, 415.34), (40, 15.336, 249.65, 416.25), (45, 17.292, 256.36, 416.95),
                  (50, 19.427, 263.25, 417.44), (55, 21.751, 270.32, 417.65), (60, 24.275, 277.61, 417.55),
                  (65, 27.012, 285.18, 417.06), (70, 29.974, 293.10, 416.09), (75, 33.177, 301.46, 414.49),
                  (80, 36.638, 310.44, 412.01), (85, 40.378, 320.38, 408.19), (90, 44.423, 332.09, 401.87),
                  (95, 48.824, 349.56, 387.28)]
R22_CRITIQUE = (49.900, 366.90)
R22_CYCLE = {"p1": (2.962, 409.36), "p2": (14.965, 453.49), "p3": (14.965, 248.32), "p4": (2.962, 248.32)}
# The scale of the sketch: h 150 to 470 kJ/kg across x 40 to 268, p 1 to 60 bar (logarithmic) up y 182
# to 22.
CYCLE_ECHELLE = (150, 470, 40, 268, 1, 60, 182, 22)


def cycle_diag():
    h0, h1, x0, x1, p0, p1, y0, y1 = CYCLE_ECHELLE

    def xy(h, p):
        x = x0 + (h - h0) * (x1 - x0) / (h1 - h0)
        y = y0 + (math.log(p) - math.log(p0)) * (y1 - y0) / (math.log(p1) - math.log(p0))
        return round(x, 1), round(y, 1)

    dome = [xy(hl, p) for _, p, hl, _ in R22_SATURATION] + [xy(R22_CRITIQUE[1], R22_CRITIQUE[0])] + \
           [xy(hv, p) for _, p, _, hv in reversed(R22_SATURATION)]
    pts = {k: xy(h, p) for k, (p, h) in R22_CYCLE.items()}
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = pts["p1"], pts["p2"], pts["p3"], pts["p4"]
    dew = xy(399.16, 2.962)
    b = [f"<g id='echelle' data-h0='{h0}' data-h1='{h1}' data-x0='{x0}' data-x1='{x1}' data-p0='{p0}' "
         f"data-p1='{p1}' data-y0='{y0}' data-y1='{y1}'/>",
         f"<path d='M{x0 - 6},{y0 + 6} L{x0 - 6},14 M{x0 - 10},{y0 + 6} L272,{y0 + 6}' fill='none' stroke='#000' "
         f"stroke-width='1.5'/>",
         text(18, 24, "p", 12, "#000"), text(264, 198, "h", 12, "#000"),
         "<path id='dome' d='M" + " L".join(f"{x},{y}" for x, y in dome) + "' fill='none' stroke='#333' "
         "stroke-width='2'/>",
         # condensation (desuperheating, condensing) then expansion: high side red
         f"<path d='M{bx},{by} L{cx},{cy} L{dx},{dy}' fill='none' stroke='{RED}' stroke-width='2.5'/>",
         # evaporation up to the dew point, then superheat to the suction, then compression
         f"<path d='M{dx},{dy} L{dew[0]},{dew[1]}' fill='none' stroke='{BLUE}' stroke-width='2.5'/>",
         f"<path d='M{dew[0]},{dew[1]} L{ax},{ay}' fill='none' stroke='{BLUE}' stroke-width='2.5' "
         f"stroke-dasharray='4 2'/>",
         f"<path d='M{ax},{ay} L{bx},{by}' fill='none' stroke='#7b1fa2' stroke-width='2.5'/>"]
    b += [f"<circle id='{k}' cx='{x}' cy='{y}' r='3' fill='#222'/>" for k, (x, y) in pts.items()]
    b += [f"<circle cx='{bx}' cy='{by}' r='4' fill='#e53935'/>",
          text(bx - 4, by - 8, "82 °C", 11, RED, "middle"),
          text(cx + 40, cy - 6, "+39 °C", 10, RED),
          text(dx + 4, dy + 15, "-15 °C", 10, BLUE),
          text(ax + 4, ay + 15, "0 °C", 10, BLUE),
          text(150, 198, "R22", 11, "#000", "middle")]
    save("cycle_diag.svg", 280, 200, "".join(b))


def charge():
    b = [text(130, 14, "Charge d'une installation", 11, BLUE, "middle"),
         # left: cylinder upside down, liquid
         "<g transform='translate(70,182) rotate(180)'>" + cylinder(0, 0, 46, 120, "HFC", False) + "</g>",
         "<rect x='26' y='120' width='44' height='58' fill='#0d47a1' opacity='0.35'/>",
         f"<path d='M47,184 L47,194 L110,194' fill='none' stroke='{BLUE}' stroke-width='3'/>",
         text(47, 60, "Liquide", 11, BLUE, "middle"),
         # right: cylinder upright, gas
         cylinder(170, 50, 46, 120, "HFC", False),
         f"<path d='M193,34 L193,26 L240,26' fill='none' stroke='#2e7d32' stroke-width='3'/>",
         text(206, 196, "Gaz", 11, "#2e7d32", "middle"),
         text(130, 110, "ou", 12, "#000", "middle")]
    save("charge.svg", 260, 200, "".join(b))


def notes():
    save("fluide_deplacez.svg", 88, 51,
         "<path d='M2,2 L86,2 L86,40 L76,49 L2,49 Z' fill='#fff59d' stroke='#c9a227' stroke-width='1.5'/>"
         "<path d='M86,40 L76,40 L76,49' fill='#f0e070' stroke='#c9a227'/>"
         + text(44, 16, "Déplacez ces", 10, "#333", "middle") + text(44, 28, "valeurs avec", 10, "#333", "middle")
         + text(44, 40, "la souris", 10, "#333", "middle"), bg=None)
    save("fluide_placez.svg", 102, 72,
         "<path d='M4,4 L98,4 L98,48 L58,48 L40,70 L42,48 L4,48 Z' fill='#fff59d' stroke='#c9a227' "
         "stroke-width='1.5'/>" + text(51, 20, "Placez-les dans", 10, "#333", "middle")
         + text(51, 34, "la bonne case", 10, "#333", "middle"), bg=None)


def bezier(p0, p1, p2, p3, n=24):
    return [tuple(round((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d, 1)
                  for a, b, c, d in zip(p0, p1, p2, p3)) for t in (i / n for i in range(n + 1))]


def crossing(line, y):
    """The x where the polyline `line` (monotonic in y) passes height y."""
    for (xa, ya), (xb, yb) in zip(line, line[1:]):
        if min(ya, yb) <= y <= max(ya, yb) and ya != yb:
            return xa + (xb - xa) * (y - ya) / (yb - ya)
    raise ValueError(y)


def splash():
    # The saturation dome, clear of the title, and a cycle that works: evaporation through the dome
    # and on past the dew line (superheated suction), compression rising to the right, the whole
    # high-pressure side one horizontal line to just left of the bubble line (subcooled liquid), a
    # vertical expansion.
    liquide = bezier((205, 192), (212, 118), (238, 84), (268, 82))
    vapeur = bezier((268, 82), (298, 84), (324, 118), (330, 192))
    hp, bp = 112, 162
    detente = round(crossing(liquide, hp) - 6, 1)
    aspiration = round(crossing(vapeur, bp) + 14, 1)
    refoulement = round(aspiration + 34, 1)
    dome = "M" + " L".join(f"{x},{y}" for x, y in liquide + vapeur[1:])
    cycle = (f"M{aspiration},{bp} L{refoulement},{hp} L{detente},{hp} L{detente},{bp} Z")
    b = ["<rect x='0' y='0' width='385' height='205' fill='#1f3f9f'/>",
         f"<path id='dome' d='{dome}' fill='none' stroke='#9cc3ff' stroke-width='3'/>",
         f"<path id='cycle' d='{cycle}' fill='none' stroke='#ffcc66' stroke-width='2.5' stroke-linejoin='round'/>",
         cylinder(30, 80, 44, 100, "R134a"),
         cylinder(90, 90, 40, 90, "R717"),
         cylinder(145, 96, 38, 84, "R410A"),
         text(192, 44, "TAVERNO", 34, "#fff", "middle"),
         text(192, 66, "Les fluides frigorigènes", 14, "#ffcc66", "middle"),
         text(300, 200, "KORMILAN", 10, "#9cc3ff", "middle")]
    save("imageintro.svg", 385, 205, "".join(b), bg="#1f3f9f")


def logo():
    arms = "".join(
        f"<g transform='rotate({a} 80 80)'><line x1='80' y1='80' x2='80' y2='18' stroke='#1f4fa8' stroke-width='6' "
        f"stroke-linecap='round'/><path d='M68,34 L80,44 L92,34' fill='none' stroke='#1f4fa8' stroke-width='4' "
        f"stroke-linecap='round'/></g>" for a in range(0, 360, 60))
    save("logo.svg", 160, 160, "<circle cx='80' cy='80' r='76' fill='#e3efff' stroke='#1f4fa8' stroke-width='3'/>"
         + arms + "<circle cx='80' cy='80' r='14' fill='#c8281e'/>", bg=None)


def face(mouth, eyes="dots", colour="#ffd54f"):
    e = ("<circle cx='5.5' cy='6' r='1.2' fill='#000'/><circle cx='10.5' cy='6' r='1.2' fill='#000'/>"
         if eyes == "dots" else
         "<path d='M4,6.5 q1.5,-2 3,0 M9,6.5 q1.5,-2 3,0' fill='none' stroke='#000' stroke-width='1'/>")
    return f"<circle cx='8' cy='8' r='7.3' fill='{colour}' stroke='#8a6d00' stroke-width='0.8'/>" + e + mouth


def icons():
    m = {
        "il_sonrisa": face("<path d='M5,10 q3,2.5 6,0' fill='none' stroke='#000' stroke-width='1.1'/>"),
        "il_risa": face("<path d='M4.5,9.5 q3.5,4.5 7,0 Z' fill='#a01010' stroke='#000' stroke-width='0.8'/>", "arcs"),
        "il_normal": face("<line x1='5.5' y1='11' x2='10.5' y2='11' stroke='#000' stroke-width='1.1'/>"),
        "il_triste": face("<path d='M5,12 q3,-2.5 6,0' fill='none' stroke='#000' stroke-width='1.1'/>", "dots", "#9fc3ff"),
        "il_fermer": "<path d='M3,3 L13,13 M13,3 L3,13' stroke='#c8281e' stroke-width='2.5' stroke-linecap='round'/>",
        "il_cours": "<path d='M2,3 L8,4.5 L14,3 L14,13 L8,14.5 L2,13 Z' fill='#fff' stroke='#1f4fa8'/>"
                    "<line x1='8' y1='4.5' x2='8' y2='14.5' stroke='#1f4fa8'/>",
        "il_fluides": f"<rect x='5' y='4' width='6' height='11' rx='2' fill='{CORPS}'/>"
                      f"<path class='ogive' data-fluide='HFC' d='M5,8 L5,6 Q5,4 7,4 L9,4 Q11,4 11,6 L11,8 Z' "
                      f"fill='{OGIVE_VERT}'/>"
                      "<rect x='5' y='4' width='6' height='11' rx='2' fill='none' stroke='#123'/>"
                      "<rect x='6.5' y='1' width='3' height='3' fill='#c9a227' stroke='#123' stroke-width='0.6'/>",
        "il_diagramme": "<path d='M2,14 L2,2 M2,14 L14,14' stroke='#000'/><path d='M4,13 C5,6 7,3 8.5,3 C10,3 12,6 13,13' "
                        "fill='none' stroke='#c8281e' stroke-width='1.2'/>",
        "il_cycle": "<path d='M8,2.5 A5.5,5.5 0 1 1 2.5,8' fill='none' stroke='#2e7d32' stroke-width='1.8'/>"
                    "<path d='M0.5,6.5 L2.5,9.5 L4.8,6.8 Z' fill='#2e7d32'/>",
        "il_qcm": "<rect x='2' y='2' width='12' height='12' fill='#fff' stroke='#333'/>"
                  "<path d='M4,8 L7,11 L12,4' fill='none' stroke='#2e7d32' stroke-width='2'/>",
        "il_pratique": "<path d='M3,13 L10,6 M9,3 a3,3 0 1 0 4,4 L11,6 L10,5 Z' fill='#7c8a96' stroke='#333' "
                       "stroke-width='1.4' stroke-linecap='round'/>",
        "il_info": "<circle cx='8' cy='8' r='7' fill='#1f4fa8'/><rect x='7' y='7' width='2' height='5.5' fill='#fff'/>"
                   "<circle cx='8' cy='4.5' r='1.2' fill='#fff'/>",
    }
    for name, body in m.items():
        save(name + ".svg", 16, 16, body, bg=None)


def qcm_cloche():
    """The quiz's pressure-enthalpy diagram: the bell curve shaded inside, the critical point."""
    b = ["<path d='M40,180 L40,16 M40,180 L290,180' stroke='#000' stroke-width='1.5'/>",
         text(26, 24, "p", 14, "#000"), text(282, 196, "h", 14, "#000"),
         "<path d='M70,178 C82,90 125,36 160,32 C195,36 238,90 250,178 Z' fill='#d6e6fb' stroke='none'/>",
         "<path d='M70,178 C82,90 125,36 160,32 C195,36 238,90 250,178' fill='none' stroke='#c8281e' "
         "stroke-width='2.5'/>",
         "<circle cx='160' cy='32' r='4' fill='#c8281e'/>", text(168, 26, "point critique", 10, "#c8281e"),
         text(44, 120, "?", 14, BLUE), text(160, 130, "?", 16, BLUE, "middle"), text(268, 120, "?", 14, BLUE)]
    save("qcm_cloche.svg", 300, 200, "".join(b))


def qcm_header():
    b = ["<rect x='0' y='0' width='200' height='90' rx='8' fill='#1f3f9f'/>",
         cylinder(12, 24, 26, 56, "HFC", False), cylinder(44, 30, 24, 50, "R290", False),
         text(130, 42, "QCM", 30, "#fff", "middle"),
         text(130, 68, "Fluides frigorigènes", 12, "#ffcc66", "middle")]
    save("qcmfluides.svg", 200, 90, "".join(b), bg="#e0e0e0")


if __name__ == "__main__":
    serie1()
    rela_pres_temp()
    ozone()
    effet_serre()
    serie5()
    ebullition()
    circuit()
    cycle_diag()
    charge()
    notes()
    splash()
    logo()
    icons()
    qcm_header()
    qcm_cloche()
