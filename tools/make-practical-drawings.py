#!/usr/bin/env python3
"""Draws the practical exercise's two pictures: the installation whose 17 marks the trainee names,
and the positive cold room to be put into service.

Both are drawn in the windows' twips (15 to a pixel at 96 dpi), so that one drawing serves both
screens: the plain picture at 15 twips a pixel, the "_125" one at 12. The labelling window lays its
numbered marks over the installation at the places of its marks table: each component is drawn
beside or under its mark's number. The
commissioning window prints its situation text, its data sheet and the room temperature over the
cold room: those places are kept plain.

Usage: tools/make-practical-drawings.py OUTPUT_FOLDER WORK_FOLDER
"""
import subprocess
import sys
from pathlib import Path

FONT = "font-family='Liberation Sans, Arial, sans-serif'"
COPPER, SUCTION, HOT = "#b8642a", "#1d4f9a", "#c62d1f"
BACK = "#ffffff"
SUCTION_RUN = 1800  # the height of the suction line's run from the trap's riser to its own riser

def pipe(points, colour, w=70, name=None):
    """A pipe through `points`; a named one is found by that id in the written SVG, which the tests
    read as the drawing's pipe list. A None among the points is where the pipe passes behind another
    one: its stroke stops short either side, as a drafter breaks the line behind, so that the crossing
    cannot be read as a joint."""
    d, move = [], True
    for p in points:
        if p is None:
            move = True
            continue
        d.append(("M" if move else "L") + f"{p[0]},{p[1]}")
        move = False
    d = " ".join(d)
    ident = f" id='{name}'" if name else ""
    return f"<path{ident} d='{d}' fill='none' stroke='{colour}' stroke-width='{w}' stroke-linejoin='round'/>"


def text(x, y, s, size=150, colour="#222", anchor="start", weight="bold"):
    return (f"<text x='{x}' y='{y}' font-size='{size}' {FONT} font-weight='{weight}' fill='{colour}' "
            f"text-anchor='{anchor}'>{s}</text>")


def part(name, x, y, w, h):
    """The box of a fitting drawn in several pieces, as an invisible rectangle of that id: the tests
    read it as the part's place."""
    return f"<rect id='{name}' x='{x}' y='{y}' width='{w}' height='{h}' fill='none'/>"


def valve(x, y, vertical=False, name=None):
    """A service valve: bow-tie body and hand wheel, centred on (x, y); a named one carries its body's
    box as an invisible rectangle of that id."""
    hw, hh = (90, 110) if vertical else (110, 90)
    box = f"<rect id='{name}' x='{x-hw}' y='{y-hh}' width='{2*hw}' height='{2*hh}' fill='none'/>" if name else ""
    if vertical:
        body = f"<polygon points='{x-90},{y-110} {x+90},{y-110} {x-90},{y+110} {x+90},{y+110}' fill='#e3c04a' stroke='#333' stroke-width='18'/>"
        stem = f"<line x1='{x}' y1='{y}' x2='{x+190}' y2='{y}' stroke='#333' stroke-width='24'/><rect x='{x+180}' y='{y-70}' width='40' height='140' fill='#333'/>"
    else:
        body = f"<polygon points='{x-110},{y-90} {x-110},{y+90} {x+110},{y-90} {x+110},{y+90}' fill='#e3c04a' stroke='#333' stroke-width='18'/>"
        stem = f"<line x1='{x}' y1='{y}' x2='{x}' y2='{y-190}' stroke='#333' stroke-width='24'/><rect x='{x-70}' y='{y-220}' width='140' height='40' fill='#333'/>"
    return body + stem + box


def installation():
    W, H = 551 * 15, 536 * 15
    o = [f"<rect x='0' y='0' width='{W}' height='{H}' fill='{BACK}'/>"]
    # Cold room wall and the unit's base.
    o.append(f"<rect id='cold-room' x='4850' y='250' width='3350' height='4500' fill='#eef5fb' stroke='#8aa' stroke-width='40' stroke-dasharray='160,80'/>")
    o.append(text(6600, 4600, "Chambre froide", 150, "#5a7a8a", "middle", "normal"))
    o.append(f"<rect x='60' y='7700' width='4900' height='160' fill='#8a8f96'/>")
    # Condenser (11): finned block with its fan.
    o.append(f"<rect id='condenser' x='200' y='6000' width='1100' height='1650' rx='40' fill='#d9dde2' stroke='#555' stroke-width='30'/>")
    for k in range(14):
        o.append(f"<line x1='{260+k*75}' y1='6060' x2='{260+k*75}' y2='7590' stroke='#9aa3ad' stroke-width='18'/>")
    o.append(f"<circle cx='750' cy='6830' r='420' fill='none' stroke='#444' stroke-width='40'/>")
    for a in (0, 120, 240):
        o.append(f"<ellipse cx='750' cy='6830' rx='380' ry='110' fill='#6b7480' transform='rotate({a} 750 6830)'/>")
    # Liquid from the condenser's outlet to the receiver (1): it runs low along the frame, behind the
    # compressor's mounts and clear of its body.
    o.append(pipe([(1300, 7610), (3400, 7610)], COPPER))
    o.append(f"<rect id='receiver' x='3400' y='7300' width='1500' height='380' rx='190' fill='#3f7f55' stroke='#234' stroke-width='30'/>")
    # Compressor on two mounts, discharge valve (12) on its left, suction valve (10) on its right.
    # The body stands a little right of the valve, so that the discharge line shows between them:
    # the high-pressure switch is tapped there, where no service valve can shut it off.
    for x in (2000, 2580):
        o.append(f"<rect x='{x}' y='7380' width='120' height='320' fill='#2f363d' stroke='#222' stroke-width='14'/>")
    o.append(f"<rect id='compressor' x='2060' y='6650' width='740' height='750' rx='240' fill='#5f6d7a' stroke='#333' stroke-width='30'/>")
    o.append(text(2430, 7120, "M", 260, "#fff", "middle"))
    # The suction line leaves the vibration eliminator (5) and enters the compressor through its valve.
    # The valve stands low on the compressor's side, right above its mark.
    o.append(pipe([(2300, 6450), (2300, 6560), (3250, 6560), (3250, 7220), (2790, 7220)], SUCTION, 80))
    o.append(valve(3050, 7220, name="suction-valve"))
    # Discharge line through its valve, along to the riser and up to the condenser's inlet on top.
    o.append(pipe([(2060, 6960), (1450, 6960), (1450, 5900), (750, 5900), (750, 6000)], HOT, name="discharge"))
    o.append(valve(1760, 6960, name="discharge-valve"))
    o.append(f"<rect id='hp-switch' x='1150' y='5150' width='420' height='330' rx='40' fill='#d0342c' stroke='#333' stroke-width='24'/>")
    o.append(text(1360, 5380, "HP", 150, "#fff", "middle"))
    o.append(pipe([(1570, 5320), (1965, 5320), (1965, 6960)], "#333", 22, name="hp-tap"))
    o.append(f"<circle cx='1965' cy='6960' r='45' fill='#333'/>")
    # King valve (4), charging valve (6), drier (7), sight glass (8), each right beside its mark. The
    # liquid line rises out of the receiver through the king valve, runs left and up past the
    # charging valve's tee, and comes down through the drier, which is best mounted upright with the
    # liquid flowing from top to bottom; from the drier's outlet it rises through the sight glass and
    # on to the expansion valve's side inlet. The charging valve's branch tees in upstream of the
    # drier, so that whatever is charged through it is dried.
    # The suction line runs across the riser to its own riser on the left: the riser passes behind it.
    o.append(pipe([(4200, 7300), (4200, 6400), (3450, 6400), (3450, 5450), (3660, 5450), (3660, 6220),
                   (4070, 6220), (4070, SUCTION_RUN + 80), None, (4070, SUCTION_RUN - 80), (4070, 1250),
                   (7100, 1250), (7100, 780), (7450, 780)], COPPER, name="liquid"))
    o.append(valve(4200, 6600, True, name="king-valve"))
    o.append(pipe([(3010, 5550), (3450, 5550)], COPPER, 50, name="charging"))
    o.append(valve(2900, 5550, name="charging-valve"))
    o.append(f"<rect id='drier' x='3540' y='5560' width='240' height='540' rx='90' fill='#2e5e9e' stroke='#123' stroke-width='24'/>")
    # The drier's arrow: the way the liquid goes through it.
    o.append(f"<path class='flow' d='M3660,5700 V5930 M3600,5860 L3660,5950 L3720,5860' fill='none' stroke='#fff' stroke-width='30'/>")
    o.append(f"<circle cx='4070' cy='5140' r='210' fill='#9fd8ff' stroke='#333' stroke-width='30'/>")
    o.append(part("sight-glass", 3860, 4930, 420, 420))
    o.append(f"<circle cx='4070' cy='5140' r='70' fill='#3aa65a'/>")
    # Expansion valve (3): liquid in on its side, the expanded liquid out of its bottom to the
    # distributor (9), the external equaliser (13) lower on the same side; then the evaporator (16).
    o.append(f"<rect id='expansion-valve' x='7450' y='700' width='300' height='300' fill='#c9a03a' stroke='#333' stroke-width='24'/>")
    o.append(f"<circle cx='7600' cy='560' r='150' fill='#c9a03a' stroke='#333' stroke-width='24'/>")
    o.append(part("valve-head", 7450, 410, 300, 300))
    o.append(pipe([(7600, 1000), (7600, 1500)], COPPER, 60, name="valve-outlet"))
    o.append(f"<polygon points='7600,1500 7480,1700 7720,1700' fill='#b0702a' stroke='#333' stroke-width='20'/>")
    o.append(part("distributor", 7480, 1500, 240, 200))
    # Its five feeder tubes leave its bottom side by side and turn level, each clear of the next, to
    # the evaporator's circuits: the one that goes furthest turns first (the last one, right under
    # its exit, goes straight down).
    for k in range(5):
        leave, enter, turn = 7500 + k * 50, 6300 + k * 350, 1760 + k * 60
        o.append(pipe([(leave, 1700), (leave, turn), (enter, turn), (enter, 2100)], COPPER, 20))
    o.append(f"<rect id='evaporator' x='6100' y='2100' width='1900' height='1500' rx='40' fill='#dfe8f2' stroke='#456' stroke-width='30'/>")
    for k in range(22):
        o.append(f"<line x1='{6160+k*82}' y1='2140' x2='{6160+k*82}' y2='3560' stroke='#a8b8c8' stroke-width='16'/>")
    for k in range(5):
        o.append(pipe([(6200, 2300 + k * 250), (7900, 2300 + k * 250)], SUCTION, 30))
    # Suction from the evaporator's outlet, high on its side: past the bulb and the equaliser's tap, a
    # short drop into the oil trap (2), whose U is the line's low point, inside the room and right
    # beside its mark; then the one riser, which carries the oil up on the gas's speed, and from its
    # top the suction line (17) falls all the way into the vibration eliminator (5).
    o.append(pipe([(6100, 2450), (5450, 2450), (5450, 2900), (5110, 2900), (5110, SUCTION_RUN), (3300, SUCTION_RUN),
                   (3300, 4800), (2300, 4800), (2300, 5780)], SUCTION, 80, name="suction"))
    o.append(part("oil-trap", 5070, 2600, 420, 340))  # the U's bend, where the oil gathers
    for k in range(8):
        o.append(f"<ellipse cx='2300' cy='{5780+k*90}' rx='110' ry='40' fill='#8a94a0' stroke='#333' stroke-width='14'/>")
    o.append(part("vibration-eliminator", 2190, 5740, 220, 710))
    # External equaliser from the evaporator outlet to the valve: it stays under the liquid line and
    # climbs to the valve between the liquid line's last rise and the valve's outlet, crossing nothing.
    o.append(pipe([(5680, 2450), (5680, 1420), (7320, 1420), (7320, 930), (7450, 930)], "#444", 24, name="equaliser"))
    # The valve's bulb, strapped under the suction line at the evaporator outlet, upstream of the
    # equaliser, and its capillary round the evaporator to the valve's head.
    o.append(pipe([(6000, 2610), (6000, 3720), (8100, 3720), (8100, 560), (7750, 560)], "#444", 18))
    o.append(f"<rect id='bulb' x='5800' y='2500' width='300' height='120' rx='50' fill='#c9a03a' stroke='#333' stroke-width='18'/>")
    for x in (5860, 6040):
        o.append(f"<line x1='{x}' y1='2390' x2='{x}' y2='2630' stroke='#333' stroke-width='22'/>")
    return W, H, o


def cold_room():
    W, H = 550 * 15, 544 * 15
    # The data sheet's corner (2500 x 2300) is left plain: nothing below is drawn in it.
    o = [f"<rect x='0' y='0' width='{W}' height='{H}' fill='#f4f7fa'/>"]
    # The room, seen from the front: insulated panels, door, evaporator inside.
    o.append(f"<polygon points='2700,1500 8100,1500 8100,7500 2700,7500' fill='#e6eef5' stroke='#6a7f90' stroke-width='60'/>")
    for k in range(1, 6):
        o.append(f"<line x1='{2700+k*900}' y1='1500' x2='{2700+k*900}' y2='7500' stroke='#c3d0dc' stroke-width='20'/>")
    o.append(f"<rect x='3000' y='3200' width='1600' height='4300' fill='#d6e2ec' stroke='#56697a' stroke-width='40'/>")
    o.append(f"<rect x='4350' y='5100' width='120' height='500' rx='40' fill='#444'/>")
    o.append(f"<rect id='evaporator' x='4300' y='1750' width='3300' height='1100' rx='60' fill='#dfe8f2' stroke='#456' stroke-width='30'/>")
    for k in range(3):
        o.append(f"<circle cx='{4900+k*1050}' cy='2300' r='380' fill='#c8d4df' stroke='#345' stroke-width='30'/>")
        o.append(f"<circle cx='{4900+k*1050}' cy='2300' r='80' fill='#345'/>")
    # Thermometer display where the window prints the room temperature.
    o.append(f"<rect x='5900' y='3150' width='1300' height='520' rx='50' fill='#ffffff' stroke='#7a2020' stroke-width='30'/>")
    # The notice board where the window prints the situation.
    o.append(f"<rect x='4850' y='3930' width='3110' height='2410' rx='40' fill='#fffef4' stroke='#9a8a5a' stroke-width='30'/>")
    # Condensing unit outside, on the left, and its lines through the wall.
    o.append(f"<rect id='condensing-unit' x='200' y='5200' width='2200' height='2300' rx='60' fill='#d4d9de' stroke='#555' stroke-width='40'/>")
    o.append(f"<circle cx='1300' cy='6000' r='600' fill='none' stroke='#444' stroke-width='50'/>")
    for a in (0, 120, 240):
        o.append(f"<ellipse cx='1300' cy='6000' rx='540' ry='150' fill='#6b7480' transform='rotate({a} 1300 6000)'/>")
    o.append(f"<rect x='600' y='6750' width='1300' height='650' rx='200' fill='#5f6d7a' stroke='#333' stroke-width='30'/>")
    # The liquid line rises right of the data sheet's corner, whole, to the evaporator.
    o.append(pipe([(2400, 5500), (2545, 5500), (2545, 2100), (4300, 2100)], COPPER, 70))
    o.append(pipe([(2400, 5800), (2630, 5800), (2630, 2500), (4300, 2500)], SUCTION, 80))
    o.append(f"<rect x='0' y='7500' width='{W}' height='200' fill='#9aa0a6'/>")
    return W, H, o


def write(out, work, name, W, H, body, scale_px):
    svg = (f"<svg xmlns='http://www.w3.org/2000/svg' width='{W // 15}' height='{H // 15}' viewBox='0 0 {W} {H}'>"
           + "".join(body) + "</svg>\n")
    src = work / (Path(name).stem + ".svg")
    src.write_text(svg, encoding="utf-8")
    w, h = round(W / scale_px), round(H / scale_px)
    png = work / (Path(name).stem + ".png")
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-b", "white", str(src), "-o", str(png)], check=True)
    fmt = ["-type", "TrueColor", "BMP3:" + str(out / name)] if name.upper().endswith(".BMP") else ["-quality", "90", str(out / name)]
    subprocess.run(["convert", str(png), "-alpha", "off", *fmt], check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    out, work = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)
    W, H, body = installation()
    write(out, work, "VestramoCF.jpg", W, H, body, 15)
    write(out, work, "VestramoCF_125.jpg", W, H, body, 12)
    W, H, body = cold_room()
    write(out, work, "Instal_Positive.jpg", W, H, body, 15)
    write(out, work, "Instal_Positive_5.BMP", W, H, body, 12)


if __name__ == "__main__":
    main()
