#!/usr/bin/env python3
"""Writes the SVG sources of the air-conditioning exercise's pictures.

The whole air conditioner is one scene drawn in the window's twips (12000 x 8175). The window's
background is the scene; the pictures laid over it (blower frames, condenser fan, outlet ribbons,
outdoor unit, gauges) are cut from the same scene, drawn in another state, at the places where the
window lays them, so that they join the background exactly. The thermometer's probe is its top-left
corner, and the places to measure are drawn where the window's measurement zones expect that
corner: blown air, capillary inlet, evaporator outlet, condenser outlet, discharge, suction, air
leaving and entering the condenser.

Explanation and help pictures (served for the ".wmf" names) and the course book are drawn here
too. R22 saturation pressures come from the vapour-pressure ancillary of R22's coefficient file,
data/refprops/R22.json (the CoolProp data, MIT licence, beside it), gauge pressure = absolute - 1 bar.

Usage: python3 data/art/clim/draw.py   then   tools/render-art.sh clim
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
PROGRAM = os.path.join(TOP, "data", "program")

# Colours of the features the measurement zones must find (checked by a test on the rendered
# background): keep them flat where the zones lie.
LIQUID = "#b8642a"      # liquid line, bare copper
SUCTION = "#1d2f5a"     # suction line, in its black-blue insulation
DISCHARGE = "#d23a12"   # discharge line, hot
BLOWN = "#8fd3ff"       # air blown by the indoor unit
WARM = "#ff8a3d"        # air leaving the condenser
OUTDOOR = "#ffe27a"     # outdoor air entering the condenser
FADING = "#ffd9b8"      # the hot air's plume fading out above where it is measured
WINDOW = "rgb(90,90,180)"
LABEL = 155             # the scene's labels, in twips: 10 pixels high on a 15-twips screen
FONT = "font-family='DejaVu Sans, Arial, sans-serif'"


def r22_gauge(tc):
    """R22 saturation pressure, gauge bar, at tc °C (the coefficient file's ancillary)."""
    with open(os.path.join(TOP, "data", "refprops", "R22.json"), encoding="utf-8") as f:
        a = json.load(f)["ANCILLARIES"]["pS"]
    T = tc + 273.15
    th = 1 - T / a["T_r"]
    s = sum(n * th ** t for n, t in zip(a["n"], a["t"]))
    return a["reducing_value"] * math.exp(a["T_r"] / T * s) / 1e5 - 1.0


def tube(points, colour, width, extra=""):
    d = " ".join(("M" if i == 0 else "L") + f"{x},{y}" for i, (x, y) in enumerate(points))
    return (f"<path d='{d}' fill='none' stroke='{colour}' stroke-width='{width}' "
            f"stroke-linejoin='round' stroke-linecap='round' {extra}/>")


def arrow(x, y, dx, dy, colour, width=60):
    """An air arrow from (x, y) along (dx, dy)."""
    l = math.hypot(dx, dy)
    ux, uy = dx / l, dy / l
    hx, hy = x + dx, y + dy
    s = width * 2.2
    p1 = (hx - ux * s - uy * s * 0.6, hy - uy * s + ux * s * 0.6)
    p2 = (hx - ux * s + uy * s * 0.6, hy - uy * s - ux * s * 0.6)
    return (tube([(x, y), (hx - ux * s * 0.5, hy - uy * s * 0.5)], colour, width) +
            f"<polygon points='{hx},{hy} {p1[0]},{p1[1]} {p2[0]},{p2[1]}' fill='{colour}'/>")


def text(x, y, s, size=150, colour="#202020", anchor="start", weight="bold", extra=""):
    return (f"<text x='{x}' y='{y}' font-size='{size}' {FONT} font-weight='{weight}' fill='{colour}' "
            f"text-anchor='{anchor}' {extra}>{s}</text>")


def blower(cx, cy, r, angle):
    """Centrifugal wheel seen from its side: forward-curved blades."""
    out = [f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#5c6670' stroke='#2a2f35' stroke-width='25'/>"]
    for k in range(16):
        a = math.radians(angle + k * 22.5)
        x1, y1 = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        x2, y2 = cx + math.cos(a + 0.35) * r * 0.92, cy + math.sin(a + 0.35) * r * 0.92
        out.append(tube([(x1, y1), (x2, y2)], "#d9dde2", 28))
    out.append(f"<circle cx='{cx}' cy='{cy}' r='{r * 0.3}' fill='#2a2f35'/>")
    return "".join(out)


def fan(cx, cy, rx, ry, angle):
    """Axial fan seen from the front, slightly from below."""
    out = [f"<ellipse cx='{cx}' cy='{cy}' rx='{rx}' ry='{ry}' fill='#3b4148' stroke='#22262b' stroke-width='30'/>"]
    for k in range(4):
        a = math.radians(angle + k * 90)
        bx, by = cx + math.cos(a) * rx * 0.85, cy + math.sin(a) * ry * 0.85
        ax, ay = cx + math.cos(a + 0.5) * rx * 0.85, cy + math.sin(a + 0.5) * ry * 0.85
        out.append(f"<path d='M{cx},{cy} Q{bx},{by} {ax},{ay} Z' fill='#aeb8c2' stroke='#6d7680' stroke-width='12'/>")
    out.append(f"<ellipse cx='{cx}' cy='{cy}' rx='{rx * 0.14}' ry='{ry * 0.14}' fill='#22262b'/>")
    return "".join(out)


def scene(blower_angle=0, fan_angle=0, ribbons=False, running=True, lamp=False, gauges=False,
          panel=True):
    s = []
    # Indoor room, wall, outdoor sky and ground.
    s.append("<rect x='0' y='0' width='3700' height='4900' fill='#efe4cf'/>")
    s.append("<rect x='3700' y='0' width='250' height='4900' fill='#a9a39a'/>")
    for y in range(0, 4900, 250):
        s.append(f"<line x1='3700' y1='{y}' x2='3950' y2='{y}' stroke='#8a847b' stroke-width='12'/>")
    s.append("<rect x='3950' y='0' width='8050' height='5650' fill='#cfe6f5'/>")
    s.append("<rect x='3950' y='5450' width='8050' height='200' fill='#8fb36b'/>")
    if panel:
        s.append(f"<polygon points='0,4900 3950,4900 3950,5650 12000,5650 12000,8175 0,8175' fill='{WINDOW}'/>")
    s.append(text(1100, 600, "Unité intérieure", 170, "#5a3d1a"))
    s.append(text(9100, 1250, "Unité extérieure", 170, "#1f4a6a", "middle"))

    # Indoor console: outlet grille on top, evaporator coil, blower below.
    s.append("<rect x='1000' y='1575' width='2300' height='2750' rx='60' fill='#f7f7f2' stroke='#7a7a70' stroke-width='30'/>")
    for x in range(1200, 2750, 90):
        s.append(f"<line x1='{x}' y1='1590' x2='{x + 40}' y2='1680' stroke='#777' stroke-width='22'/>")
    s.append("<rect x='1180' y='1800' width='1950' height='1100' fill='#cfd8de' stroke='#8a969e' stroke-width='20'/>")
    for y in range(1850, 2900, 70):
        s.append(f"<line x1='1180' y1='{y}' x2='3130' y2='{y}' stroke='{LIQUID}' stroke-width='14'/>")
    for x in range(1200, 3130, 40):
        s.append(f"<line x1='{x}' y1='1800' x2='{x}' y2='2900' stroke='#aab6bd' stroke-width='6'/>")
    s.append(text(2155, 3060, "Évaporateur", 130, "#333", "middle"))
    s.append("<rect x='2300' y='3340' width='860' height='860' rx='420' fill='#d5d9dc' stroke='#888' stroke-width='20'/>")
    s.append(blower(2718, 3771, 320, blower_angle))
    for x in range(1150, 2200, 120):
        s.append(f"<line x1='{x}' y1='4250' x2='{x + 60}' y2='4250' stroke='#777' stroke-width='30'/>")
    s.append(arrow(1600, 4800, 0, -420, "#c9b48c", 45))
    s.append(text(1500, 4700, "air du local", LABEL, "#6b5a3a", "end"))
    # Blown air rising from the outlet (zone of the blown air).
    s.append(f"<rect x='1190' y='1140' width='1520' height='420' fill='{BLOWN}'/>")
    for x in range(1250, 2700, 250):
        s.append(arrow(x, 1560, 0, -420, "#4aa8e8", 50))
    # The label stands above the stream, outside every measuring zone: read there, the room's air.
    s.append(text(1950, 1070, "air soufflé", LABEL, "#2a6a9a", "middle"))
    if ribbons:
        for k in range(6):
            x = 1500 + k * 125
            s.append(f"<path d='M{x},1575 q30,-50 10,-90 q-25,-40 10,-70' fill='none' stroke='#e03030' stroke-width='26'/>")

    # Refrigerant lines: suction (insulated) from the evaporator to the compressor.
    s.append(tube([(3100, 1800), (3100, 1200), (5700, 1200), (5700, 3040), (6700, 3040)], SUCTION, 120))
    # Liquid line from the condenser outlet to the capillary, then the capillary coil.
    s.append(tube([(8500, 4810), (5300, 4810), (5300, 2400), (3420, 2400)], LIQUID, 80))
    cap = [(3420, 2400)]
    for k in range(14):
        cap.append((3380 - k * 12, 2400 + (60 if k % 2 else -60)))
    cap += [(3200, 2400), (3130, 2400)]
    s.append(tube(cap, "#8a4a1e", 20))
    # Above the coil, beside the inlet where the zone measures.
    s.append(text(3140, 2270, "capillaire", LABEL - 10, "#5a3010"))

    # Outdoor unit: cabinet, compressor on the left, vertical coil and top fan on the right.
    s.append("<rect x='6300' y='2280' width='3900' height='2720' fill='#e9edf0' stroke='#59636b' stroke-width='35'/>")
    s.append("<rect x='6400' y='5000' width='150' height='120' fill='#59636b'/><rect x='9950' y='5000' width='150' height='120' fill='#59636b'/>")
    # The liquid line leaves the coil at its bottom left, under the compressor.
    s.append(tube([(8400, 4810), (6250, 4810)], LIQUID, 80))
    # Condenser coil.
    s.append("<rect x='8350' y='3120' width='1800' height='1800' fill='#d7dde1' stroke='#87939b' stroke-width='20'/>")
    for y in range(3180, 4900, 90):
        s.append(f"<line x1='8350' y1='{y}' x2='10150' y2='{y}' stroke='{LIQUID}' stroke-width='16'/>")
    for x in range(8370, 10150, 45):
        s.append(f"<line x1='{x}' y1='3120' x2='{x}' y2='4920' stroke='#b6c0c6' stroke-width='6'/>")
    s.append(text(9250, 4000, "Condenseur", 140, "#333", "middle"))
    # Air: entering under the coil, leaving through the top grille above the fan.
    s.append(f"<rect x='8310' y='5110' width='1200' height='300' fill='{OUTDOOR}'/>")
    for x in range(8450, 9500, 260):
        s.append(arrow(x, 5420, 0, -360, "#d8a820", 50))
    s.append(text(9600, 5380, "air extérieur", LABEL, "#7a5a00"))
    # The hot air leaving the fan lies where the thermometer reads it (zone 10, below the one that
    # reads it 3 degrees cooler); above it the plume fades out, cooled by the outdoor air.
    s.append(f"<rect x='8300' y='1620' width='1200' height='480' fill='{FADING}'/>")
    s.append(f"<rect x='8300' y='2110' width='1200' height='340' fill='{WARM}'/>")
    for x in range(8450, 9500, 260):
        s.append(arrow(x, 2450, 0, -740, "#d85a10", 50))
    s.append(text(9600, 2280, "air chaud", LABEL, "#a04010"))
    s.append(fan(9187, 2685, 720, 330, fan_angle))
    # Compressor and discharge line.
    body = "#6b7a86" if running else "#8e979e"
    s.append(f"<rect x='6700' y='3050' width='950' height='1450' rx='300' fill='{body}' stroke='#39424a' stroke-width='30'/>")
    s.append("<rect x='6650' y='4450' width='1050' height='110' fill='#39424a'/>")
    s.append(text(7175, 3900, "Comp.", LABEL, "#fff", "middle"))
    s.append(tube([(7650, 3560), (7915, 3560), (7915, 3200), (8350, 3200)], DISCHARGE, 80))
    # The suction line goes on through the casing to the compressor's inlet.
    s.append(tube([(6240, 3040), (6760, 3040)], SUCTION, 120))
    if running:
        for k in range(3):
            s.append(f"<path d='M{6620 - k * 60},{3400 + k * 120} q-40,60 0,120' fill='none' stroke='#39424a' stroke-width='14'/>")
    if lamp:
        s.append("<circle cx='7175' cy='4250' r='90' fill='#ff2a2a' stroke='#600' stroke-width='20'/>")
    else:
        s.append("<circle cx='7175' cy='4250' r='90' fill='#5a1010' stroke='#300' stroke-width='20'/>")
    # Over the discharge pipe, between the compressor's top and the coil.
    s.append(text(8440, 3020, "refoulement", LABEL - 10, "#8a2a0a", "end"))
    s.append(text(4900, 1110, "aspiration", LABEL, "#1d2f5a"))
    s.append(text(4350, 4730, "ligne liquide", LABEL, "#6a3a10"))
    # Service valves (where the gauges take their pressures).
    s.append(f"<rect x='5640' y='2600' width='120' height='120' fill='#c0a030' stroke='#604' stroke-width='10'/>")
    s.append(f"<rect x='6140' y='4750' width='120' height='120' fill='#c0a030' stroke='#604' stroke-width='10'/>")

    if gauges:
        s.append(gauge_set())
    return "".join(s)


def gauge_face(cx, cy, r, colour, label, unit=1.0):
    """A gauge's dial; unit is the size of a twip in the drawing's units (1/15 on a pixel drawing)."""
    out = [f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='#fff' stroke='{colour}' stroke-width='{45 * unit}'/>"]
    for k in range(11):
        a = math.radians(135 + k * 27)
        out.append(tube([(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72),
                         (cx + math.cos(a) * r * 0.88, cy + math.sin(a) * r * 0.88)], "#222", 12 * unit))
    a = math.radians(135 + 160)
    out.append(tube([(cx, cy), (cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8)], "#c00", 20 * unit))
    if label:
        out.append(text(cx, cy + r * 0.55, label, 70 * unit, colour, "middle"))
    return "".join(out)


def gauge_set():
    """Manifold with the low (blue) and high (red) pressure gauges under the labels that show their
    readings; hoses to the suction valve and to the liquid valve, the charging hose hanging."""
    out = [f"<rect x='5560' y='3830' width='920' height='170' rx='40' fill='#c8ccd0' stroke='#555' stroke-width='20'/>"]
    out.append(gauge_face(5760, 3560, 230, "#1f3fbf", "BP"))
    out.append(gauge_face(6260, 3560, 230, "#bf1f1f", "HP"))
    out.append("<path d='M5580,3920 C5480,3700 5500,2950 5640,2700' fill='none' stroke='#2040d0' stroke-width='45'/>")
    out.append("<path d='M6460,3920 C6500,4300 6300,4500 6200,4750' fill='none' stroke='#d02020' stroke-width='45'/>")
    out.append("<path d='M6010,4000 C6010,4400 5900,4700 5950,5100' fill='none' stroke='#d0b020' stroke-width='45'/>")
    return "".join(out)


def svg(content, box, w, h, bg=None):
    x, y, bw, bh = box
    back = f"<rect x='{x}' y='{y}' width='{bw}' height='{bh}' fill='{bg}'/>" if bg else ""
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='{x} {y} {bw} {bh}'>{back}{content}</svg>\n")


def write(name, data):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(data)


# --- explanation pictures (px, served for ".wmf") ---

def explain(title, body, w=267, h=200):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' viewBox='0 0 {w} {h}'>"
            f"<rect x='0' y='0' width='{w}' height='{h}' fill='#ffffff' stroke='#6a7a8a' stroke-width='2'/>"
            f"<text x='{w / 2}' y='16' font-size='9.5' {FONT} font-weight='bold' fill='#203060' "
            f"text-anchor='middle'>{title}</text>{body}</svg>\n")


def t(x, y, s, size=10, colour="#202020", anchor="start", weight="normal"):
    return (f"<text x='{x}' y='{y}' font-size='{size}' {FONT} font-weight='{weight}' fill='{colour}' "
            f"text-anchor='{anchor}'>{s}</text>")


def box(x, y, w, h, fill, label="", stroke="#444"):
    return (f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='4' fill='{fill}' stroke='{stroke}'/>" +
            (t(x + w / 2, y + h / 2 + 4, label, 10, "#111", "middle", "bold") if label else ""))


def line(pts, colour, width=4):
    return tube(pts, colour, width)


def thermo(x, y, value, colour="#c00"):
    return (f"<rect x='{x}' y='{y}' width='38' height='16' rx='3' fill='#111'/>"
            + t(x + 19, y + 12, value, 10, "#ff0", "middle", "bold") +
            f"<line x1='{x}' y1='{y}' x2='{x - 6}' y2='{y - 6}' stroke='#999' stroke-width='2'/>")


def gauge(cx, cy, colour, bar, deg):
    return (f"<circle cx='{cx}' cy='{cy}' r='22' fill='#fff' stroke='{colour}' stroke-width='4'/>"
            + t(cx, cy - 3, bar, 8, "#111", "middle", "bold") + t(cx, cy + 9, deg, 8, colour, "middle", "bold"))


def pictures():
    ex = {}
    ex["SurAsp"] = explain("Surchauffe à l'aspiration", (
        box(20, 60, 70, 40, "#cfd8de", "Évap.") + box(180, 110, 60, 60, "#6b7a86", "") +
        t(210, 145, "Comp.", 9, "#fff", "middle", "bold") +
        line([(90, 80), (150, 80), (150, 130), (180, 130)], SUCTION, 6) +
        thermo(152, 95, "11 °C") + gauge(60, 150, "#1f3fbf", "4,8 b", "5 °C") +
        line([(60, 128), (60, 100)], "#2040d0", 3) +
        t(133, 190, "11 − 5 = 6 K de surchauffe", 11, "#c00", "middle", "bold")))
    ex["DeltaTéEvap"] = explain("Écart de température de l'évaporateur", (
        box(80, 50, 110, 70, "#cfd8de", "Évaporateur") +
        arrow(20, 85, 55, 0, "#c9a060", 5) + t(20, 75, "air 25 °C", 10) +
        arrow(195, 85, 50, 0, BLOWN, 5) +
        gauge(135, 155, "#1f3fbf", "4,8 b", "5 °C") + line([(135, 133), (135, 120)], "#2040d0", 3) +
        t(133, 192, "ΔT = 25 − 5 = 20 K", 11, "#c00", "middle", "bold")))
    ex["DeltaTéCond"] = explain("Écart de température du condenseur", (
        box(80, 50, 110, 70, "#d7dde1", "Condenseur") +
        arrow(20, 85, 55, 0, OUTDOOR, 5) + t(20, 75, "air 35 °C", 10) +
        arrow(195, 85, 50, 0, WARM, 5) +
        gauge(135, 155, "#bf1f1f", "18,4 b", "50 °C") + line([(135, 133), (135, 120)], "#d02020", 3) +
        t(133, 192, "ΔT = 50 − 35 = 15 K", 11, "#c00", "middle", "bold")))
    ex["SousRefrCon"] = explain("Sous-refroidissement au condenseur", (
        box(60, 40, 120, 70, "#d7dde1", "Condenseur") +
        line([(180, 100), (240, 100), (240, 150)], LIQUID, 6) + thermo(200, 112, "39 °C") +
        gauge(90, 150, "#bf1f1f", "20,3 b", "54 °C") + line([(90, 128), (90, 110)], "#d02020", 3) +
        t(133, 192, "54 − 39 = 15 K de sous-refroidissement", 9.5, "#c00", "middle", "bold")))
    ex["TauxCompr"] = explain("Taux de compression", (
        gauge(70, 75, "#1f3fbf", "4,9 b", "BP") + gauge(195, 75, "#bf1f1f", "18,5 b", "HP") +
        t(70, 118, "4,9 + 1 = 5,9 bar abs.", 9, "#1f3fbf", "middle") +
        t(195, 118, "18,5 + 1 = 19,5 bar abs.", 9, "#bf1f1f", "middle") +
        t(133, 150, "pressions absolues = relatives + 1 bar", 9, "#333", "middle") +
        t(133, 185, "τ = 19,5 / 5,9 = 3,3", 13, "#c00", "middle", "bold")))
    # R22 saturation curve, gauge pressure against temperature.
    x0, y0, xw, yh = 40, 170, 210, 140
    pts = []
    for tc in range(-20, 61, 2):
        p = r22_gauge(tc)
        pts.append((x0 + (tc + 20) / 80 * xw, y0 - p / 25 * yh))
    axes = (line([(x0, y0), (x0 + xw, y0)], "#333", 1.5) + line([(x0, y0), (x0, y0 - yh)], "#333", 1.5))
    ticks = ""
    for tc in (-20, 0, 20, 40, 60):
        x = x0 + (tc + 20) / 80 * xw
        ticks += line([(x, y0), (x, y0 + 4)], "#333", 1) + t(x, y0 + 14, str(tc), 8, "#333", "middle")
    for p in (0, 5, 10, 15, 20, 25):
        y = y0 - p / 25 * yh
        ticks += line([(x0 - 4, y), (x0, y)], "#333", 1) + t(x0 - 6, y + 3, str(p), 8, "#333", "end")
    marks = ""
    for tc, colour in ((5, "#1f3fbf"), (50, "#bf1f1f")):
        p = r22_gauge(tc)
        x, y = x0 + (tc + 20) / 80 * xw, y0 - p / 25 * yh
        label = f"{tc} °C ; {p:.1f} b".replace(".", ",")
        marks += (f"<circle cx='{x}' cy='{y}' r='4' fill='{colour}'/>" +
                  # Below the curve on the right of the 5 °C point, left of the 50 °C one: off the curve.
                  (t(x - 6, y - 2, label, 9, colour, "end") if tc == 50 else t(x + 7, y + 13, label, 9, colour)))
    ex["R22relaPT"] = explain("R22 : pression / température de saturation", (
        axes + ticks + tube(pts, "#8a2be2", 2.5) + marks + t(x0 + xw, y0 + 26, "°C", 9, "#333", "end") +
        t(x0 + 4, y0 - yh + 4, "bar (relatif)", 9, "#333")))
    ex["SurchEvap"] = explain("Surchauffe à la sortie de l'évaporateur", (
        box(40, 50, 110, 70, "#cfd8de", "Évaporateur") +
        line([(150, 70), (240, 70)], SUCTION, 6) + thermo(170, 80, "6 °C") +
        gauge(95, 155, "#1f3fbf", "4,5 b", "3 °C") + line([(95, 133), (95, 120)], "#2040d0", 3) +
        t(133, 192, "6 − 3 = 3 K de surchauffe", 11, "#c00", "middle", "bold")))
    ex["SousRefrCapil"] = explain("Sous-refroidissement à l'entrée du capillaire", (
        line([(20, 80), (150, 80)], LIQUID, 6) +
        "<path d='M150,80 q5,-10 10,0 q5,10 10,0 q5,-10 10,0 q5,10 10,0 l40,0' fill='none' stroke='#8a4a1e' stroke-width='2'/>" +
        thermo(120, 92, "40 °C") + t(200, 72, "capillaire", 9, "#5a3010", "middle") +
        gauge(60, 150, "#bf1f1f", "18,4 b", "50 °C") +
        t(133, 192, "50 − 40 = 10 K de sous-refroidissement", 9.5, "#c00", "middle", "bold")))
    for name, data in ex.items():
        write(name + ".svg", data)
        with open(os.path.join(PROGRAM, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(data)

    # Help and measurement pictures (668 x 167 px).
    W, H = 668, 167
    def wide(title, body):
        return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{W}' height='{H}' viewBox='0 0 {W} {H}'>"
                f"<rect width='{W}' height='{H}' fill='#000040'/>"
                f"<text x='10' y='20' font-size='14' {FONT} font-weight='bold' fill='#ffff80'>{title}</text>{body}</svg>\n")
    def wt(x, y, s, size=11, colour="#ffffff", anchor="start", weight="normal"):
        return t(x, y, s, size, colour, anchor, weight)
    help_body = (
        wt(10, 42, "Thermomètre : posez la pointe (coin en haut à gauche) sur l'endroit mesuré :", 11, "#fff") +
        wt(20, 62, "• air soufflé : devant la grille de soufflage de l'unité intérieure ;", 10) +
        wt(20, 78, "• évaporateur : sortie (tube isolé) ; capillaire : son entrée, sur la ligne liquide ;", 10) +
        wt(20, 94, "• condenseur : sortie liquide, air entrant (en bas) et air sortant (grille du haut) ;", 10) +
        wt(20, 110, "• compresseur : aspiration et refoulement ; air du local : dans la pièce.", 10) +
        wt(10, 134, "Manomètres : montez-les ; BP → température d'évaporation, HP → température de condensation", 11, "#ffff80") +
        wt(10, 152, "(échelle R22 du manomètre). Tapez la valeur entière en °C puis cliquez sur V.", 11, "#ffff80") +
        gauge(600, 80, "#1f3fbf", "4,8 b", "5 °C") + gauge(640, 120, "#bf1f1f", "18,4 b", "50 °C"))
    pics = {
        "PoEfMesure": wide("Comment mesurer", help_body),
        "LaTemCon": wide("La température de condensation", (
            wt(10, 46, "Elle ne se mesure pas sur un tube : c'est la température de saturation du fluide", 11) +
            wt(10, 64, "dans le condenseur. Lisez-la sur l'échelle R22 du manomètre HP, ou déduisez-la", 11) +
            wt(10, 82, "de la pression HP avec la relation pression/température du R22.", 11) +
            wt(10, 112, "Exemple : HP = 18,4 bar (relatif) → 50 °C.", 12, "#ffff80", "start", "bold") +
            wt(10, 140, "Le liquide sort du condenseur plus froid : c'est le sous-refroidissement.", 11) +
            gauge(610, 95, "#bf1f1f", "18,4 b", "50 °C"))),
        "LaTemEva": wide("La température d'évaporation", (
            wt(10, 46, "Elle ne se mesure pas sur un tube : c'est la température de saturation du fluide", 11) +
            wt(10, 64, "dans l'évaporateur. Lisez-la sur l'échelle R22 du manomètre BP, ou déduisez-la", 11) +
            wt(10, 82, "de la pression BP avec la relation pression/température du R22.", 11) +
            wt(10, 112, "Exemple : BP = 4,8 bar (relatif) → 5 °C.", 12, "#ffff80", "start", "bold") +
            wt(10, 140, "La vapeur sort de l'évaporateur plus chaude : c'est la surchauffe.", 11) +
            gauge(610, 95, "#1f3fbf", "4,8 b", "5 °C"))),
    }
    for name, data in pics.items():
        write(name + ".svg", data)
        with open(os.path.join(PROGRAM, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(data)


# --- mouse pointers, 32 x 32 on transparency, their active point at the centre ---

def outlined(strokes, fills):
    """Round-ended strokes and filled shapes drawn as one: their black edges first, then their white."""
    edge = "".join(f"<path d='{d}' stroke='#000' stroke-width='{w + 2.6}' stroke-linecap='round'/>"
                   for d, w in strokes)
    edge += "".join(f"<path d='{d}' fill='#000' stroke='#000' stroke-width='2.6' stroke-linejoin='round'/>"
                    for d in fills)
    face = "".join(f"<path d='{d}' fill='#fff'/>" for d in fills)
    face += "".join(f"<path d='{d}' stroke='#fff' stroke-width='{w}' stroke-linecap='round'/>"
                    for d, w in strokes)
    return edge + face


def sight():
    """The pointer of the window while a question waits: a measuring sight."""
    ring = ("<circle cx='16' cy='16' r='8.5' fill='none' stroke='#000' stroke-width='4'/>"
            "<circle cx='16' cy='16' r='8.5' fill='none' stroke='#fff' stroke-width='1.8'/>")
    ticks = "M16,1.5 V9 M16,23 V30.5 M1.5,16 H9 M23,16 H30.5"
    return (ring + f"<path d='{ticks}' stroke='#000' stroke-width='4' stroke-linecap='square'/>"
            f"<path d='{ticks}' stroke='#fff' stroke-width='1.8'/>"
            "<circle cx='16' cy='16' r='2.2' fill='#d01010' stroke='#000' stroke-width='0.8'/>")


def open_hand():
    """The thermometer's pointer: an open hand, ready to take it."""
    fingers = [("M10.4,17 V8", 3), ("M14.4,17 V5", 3), ("M18.4,17 V6", 3), ("M22.2,18 V9.5", 3),
               ("M10.5,22 L5.5,16.5", 3)]
    palm = "M8.9,15 H23.7 V22 Q23.7,28.5 18,28.5 H14 Q10,28.5 8.9,24 Z"
    # The fingers' gaps, drawn over the white where they start from the palm.
    gaps = "M12.4,7 V15.5 M16.4,6.5 V15.5 M20.3,8 V15.5"
    return outlined(fingers, [palm]) + f"<path d='{gaps}' stroke='#000' stroke-width='0.9'/>"


def main():
    full = (0, 0, 12000, 8175)
    write("circuit.svg", svg(scene(), full, 800, 545))
    crops = {
        "comuh2": ((6530, 2895, 1800, 1680), scene(running=False)),
        "comuh1": ((6530, 2895, 1800, 1680), scene(lamp=True)),
        "vencen1": ((2381, 3434, 675, 675), scene(blower_angle=11)),
        "vencen2": ((2381, 3434, 675, 675), scene(blower_angle=-11)),
        "vecocl": ((8400, 2280, 1575, 810), scene(fan_angle=45)),
        "ruban": ((1480, 1410, 780, 165), scene(ribbons=True)),
        "manometres": ((5470, 2050, 1035, 3120), scene(gauges=True)),
    }
    for name, (b, content) in crops.items():
        write(name + ".svg", svg(content, b, round(b[2] / 15), round(b[3] / 15)))
    # The thermometer: probe at its top-left corner, reading window where its labels lie.
    write("therelec.svg", svg(
        "<rect x='0' y='0' width='615' height='330' fill='#2a2a2a'/>"
        "<rect x='40' y='65' width='510' height='250' fill='#000' stroke='#777' stroke-width='12'/>"
        "<polygon points='0,0 90,25 25,90' fill='#d0d0d0'/>"
        "<rect x='560' y='40' width='45' height='260' rx='15' fill='#c02020'/>",
        (0, 0, 615, 330), 41, 22))
    write("valider.svg", svg(
        "<rect width='16' height='16' fill='#c0c0c0'/>"
        "<path d='M2,7 L6,13 L14,2' fill='none' stroke='#007000' stroke-width='3' stroke-linecap='round' stroke-linejoin='round'/>",
        (0, 0, 16, 16), 16, 16))
    write("manos.svg", svg(
        "<rect width='48' height='40' fill='#c0c0c0'/>" + gauge_face(14, 16, 10, "#1f3fbf", "", 1 / 15) +
        gauge_face(34, 16, 10, "#bf1f1f", "", 1 / 15) +
        "<rect x='6' y='30' width='36' height='7' rx='2' fill='#888' stroke='#555' stroke-width='0.8'/>",
        (0, 0, 48, 40), 48, 40))
    write("manuel.svg", svg(
        "<rect width='140' height='203' fill='#e0e0e0'/>"
        "<rect x='12' y='8' width='120' height='188' rx='4' fill='#8a1e1e' stroke='#400' stroke-width='3'/>"
        "<rect x='12' y='8' width='12' height='188' fill='#5a1010'/>"
        f"<text x='78' y='60' font-size='16' {FONT} font-weight='bold' fill='#ffd870' text-anchor='middle'>VORNESTE</text>"
        f"<text x='78' y='82' font-size='10' {FONT} fill='#fff' text-anchor='middle'>Manuel du</text>"
        f"<text x='78' y='96' font-size='10' {FONT} fill='#fff' text-anchor='middle'>frigoriste</text>"
        "<circle cx='78' cy='140' r='24' fill='none' stroke='#ffd870' stroke-width='3'/>"
        "<path d='M62,140 h32 M78,124 v32' stroke='#ffd870' stroke-width='3'/>",
        (0, 0, 140, 203), 140, 203))
    write("fond_circlim2.svg", svg(
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#f2f2f2'/>"
        "<stop offset='1' stop-color='#d0d0d8'/></linearGradient></defs>"
        "<rect width='233' height='120' fill='url(#g)'/>"
        "<rect x='2' y='2' width='229' height='116' fill='none' stroke='#8080a0' stroke-width='2'/>",
        (0, 0, 233, 120), 233, 120))
    write("viseur.svg", svg(sight(), (0, 0, 32, 32), 32, 32))
    write("main_ouverte.svg", svg(open_hand(), (0, 0, 32, 32), 32, 32))
    pictures()


if __name__ == "__main__":
    main()
