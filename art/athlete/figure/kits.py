"""Kit textures, shirt numbers, and the socks, shoes and protectors of each kit colour."""
import json
from typing import Callable, NamedTuple

import numpy as np

from . import cloth
from .mesh import bump, mix, ramp
from .paint import RESOURCES, Canvas, between, lettering, rgb, spot, wave
from .skin import BodyCanvas

WHITE, BLACK, NAVY, GOLD = "#f4f5f7", "#1e2027", "#14254f", "#f0b93a"
RED, GREEN, BLUE, CYAN, YELLOW = "#d8202f", "#16994e", "#1c58d6", "#14bfd0", "#ffd21f"
ORANGE, PURPLE, DARK_BLUE, PINK = "#ff7a1a", "#6a2fb5", "#172c7c", "#ee4f8f"
# colour word -> main, accent
GEAR = {"Cyan": (CYAN, NAVY), "White": (WHITE, NAVY), "Red": (RED, WHITE), "Green": (GREEN, WHITE), "Yellow": (YELLOW, BLACK),
        "Blue": (BLUE, WHITE), "Black": (BLACK, WHITE), "Orange": (ORANGE, WHITE), "Purple": (PURPLE, GOLD),
        "DarkBlue": (DARK_BLUE, CYAN), "Pink": (PINK, WHITE), "Gold": (GOLD, BLACK)}
# The character preview names its kits and colours by number.
PREVIEW_IDS = ("01", "02", "03", "04", "05", "06")
KIT_SIZE = 512
FOLD = (0.72, 0.72, 0.78)


def catalogue(kind):
    return json.loads((RESOURCES / "data" / "GameItemData.json").read_text())[kind]


def star(x, y, radius, soft=0.002):
    """The eight-pointed star of Persian tiles."""
    square = np.minimum(np.maximum(np.abs(x), np.abs(y)), (np.abs(x) + np.abs(y)) / np.sqrt(2))
    return ramp(square, radius + soft, radius - soft)


def cell(value, period):
    return (value + period / 2) % period - period / 2


# A pattern maps the jersey's `x` (metres to the left), `arc` (metres round from the breastbone) and `z` (height)
# to a mask of the kit's second colour.
def side_panels(x, arc, z):
    return between(np.abs(arc), 0.165 + 0.12 * (z - 1), 0.315 - 0.12 * (z - 1)) * ramp(z, 1.33, 1.32)


def sweep(x, arc, z):
    edge = np.abs(arc - 0.48 * np.round(arc / 0.48)) - 0.075 - 0.9 * (z - 0.985) ** 2
    return ramp(edge, 0.016, 0.02) * ramp(z, 1.33, 1.32) + between(edge, 0, 0.008)


def yoke(x, arc, z):
    edge = z - 0.25 * np.abs(x)
    return ramp(edge, 1.338, 1.342) + between(edge, 1.318, 1.327)


def sash(x, arc, z):
    return between(z - 1.3 * x, 1.19, 1.3, 0.003) + between(z - 1.3 * x, 1.16, 1.172, 0.003)


def hoops(x, arc, z):
    return ramp(wave(z - 1.0, 0.11), 0.62, 0.68) * (z < 1.34)


def chevrons(x, arc, z):
    edge = z - 0.55 * np.abs(x)
    return between(edge, 1.265, 1.305) + between(edge, 1.24, 1.252)


def pinstripes(x, arc, z):
    return ramp(wave(arc, 0.048), 0.76, 0.9)


def stripes(x, arc, z):
    return ramp(wave(arc, 0.12), 0.57, 0.63)


def halftone(x, arc, z):
    return ramp(wave(arc, 0.03) + wave(z, 0.03) - 2.2 * ramp(z, 1.26, 0.97), 0.05, -0.2)


def sunset(x, arc, z):
    return ramp(wave(z, 0.036) - 1.15 * ramp(z, 1.3, 0.98), 0.03, -0.12)


def tiles(x, arc, z):
    a, b = cell(arc, 0.096), cell(z, 0.096)
    return star(a, b, 0.031) - star(a, b, 0.023) + star(a, b, 0.009) + star(cell(arc + 0.048, 0.096), cell(z + 0.048, 0.096), 0.006)


def star_bands(x, arc, z):
    away = np.minimum(np.abs(z - 1.05), np.abs(z - 1.33))
    return star(cell(arc, 0.048), away, 0.013) + between(away, 0.026, 0.033)


def petals(x, arc, z):
    row = np.round(z / 0.07)
    a, b = cell(arc + row * 0.03, 0.06), cell(z, 0.07)
    return spot(a - 14 * b * np.maximum(b, 0), b, (0, 0), (np.clip(0.012 - 0.35 * b, 0.002, 1), 0.024), 0.15) * ramp(z, 1.34, 1.1)


def waves(x, arc, z):
    crest = z + 0.012 * np.sin(arc * 2 * np.pi / 0.12)
    return ramp(wave(crest, 0.045), 0.45, 0.3) * between(crest, 1.01, 1.148)


def wings(x, arc, z):
    rise = z - 0.7 * np.abs(x)
    return ramp(wave(rise, 0.04), 0.6, 0.45) * between(rise, 1.14, 1.3) * ramp(np.abs(x) - (1.33 - rise) * 0.6, 0, 0.005)


def honeycomb(x, arc, z):
    def hexagon(a, b):
        a, b = np.abs(cell(a, 0.06)), np.abs(cell(b, 0.104))
        return np.maximum(a, a / 2 + b * 0.866)

    return ramp(np.minimum(hexagon(arc, z), hexagon(arc + 0.03, z + 0.052)) - 0.031 * ramp(z, 1.3, 0.93), 0.001, -0.002)


class Kit(NamedTuple):
    shirt: str
    second: str
    pattern: Callable
    sleeves: str
    trim: str
    shorts: str


KITS = {
    "Kit_01": Kit(CYAN, NAVY, sweep, CYAN, WHITE, NAVY), "Kit_02": Kit(WHITE, CYAN, sash, WHITE, NAVY, WHITE),
    "Kit_03": Kit(RED, WHITE, chevrons, RED, WHITE, RED), "Kit_04": Kit(GREEN, "#0d6f38", hoops, GREEN, WHITE, GREEN),
    "Kit_05": Kit(YELLOW, GREEN, yoke, YELLOW, GREEN, YELLOW), "Kit_06": Kit(BLUE, "#123c9c", stripes, BLUE, WHITE, BLUE),
    "Kit_07": Kit(BLACK, "#59606f", halftone, BLACK, RED, BLACK), "Kit_08": Kit(ORANGE, "#a81f5c", sunset, ORANGE, YELLOW, "#a81f5c"),
    "Kit_09": Kit(PURPLE, "#ffab2e", petals, PURPLE, GOLD, PURPLE), "Kit_10": Kit(DARK_BLUE, "#27b4cf", tiles, DARK_BLUE, GOLD, DARK_BLUE),
    "Kit_11": Kit(PINK, "#8e1238", halftone, "#8e1238", WHITE, "#8e1238"), "Kit_12": Kit(GOLD, BLACK, star_bands, GOLD, BLACK, BLACK),
    "Kit_PER_H": Kit(RED, "#8c0f1c", wings, RED, GOLD, RED), "Kit_PER_A": Kit(WHITE, RED, wings, WHITE, RED, WHITE),
    "Kit_EST_H": Kit(BLUE, WHITE, waves, BLUE, WHITE, BLUE), "Kit_EST_A": Kit(WHITE, BLUE, pinstripes, WHITE, BLUE, WHITE),
    "Kit_IRI_H": Kit(WHITE, GREEN, star_bands, WHITE, RED, WHITE), "Kit_IRI_A": Kit(GREEN, WHITE, star_bands, GREEN, RED, GREEN),
    "Kit_BVB_H": Kit(YELLOW, BLACK, honeycomb, YELLOW, BLACK, BLACK), "Kit_BVB_A": Kit(BLACK, YELLOW, honeycomb, BLACK, YELLOW, BLACK),
    "Kit_Portrait": Kit("#1b3574", WHITE, side_panels, "#1b3574", CYAN, NAVY), "Kit_Referee": Kit(WHITE, NAVY, side_panels, WHITE, NAVY, NAVY),
}


def _paint_kit(kit):
    page = Canvas(KIT_SIZE, kit.shirt)
    u, v = page.u, page.v
    x = np.interp(u, np.linspace(0, 1, cloth.SIDES + 1), cloth.ACROSS) * 0.17
    z = mix(*cloth.JERSEY_HEIGHTS, (v - cloth.JERSEY_V[0]) / np.diff(cloth.JERSEY_V))
    arc = (u - 0.5) * 0.96
    page.fill(kit.second, kit.pattern(x, arc, z))
    for colour, radius in ((kit.shirt, 0.021), (kit.trim, 0.016), (kit.shirt, 0.007)):
        page.fill(colour, star(arc - 0.088, z - 1.33, radius))
    page.shade(FOLD, 0.5 * ramp(z, 1.04, 0.97) + 0.5 * spot(np.abs(arc), z, (0.24, 1.27), (0.07, 0.08), 1))
    page.shade(FOLD, 0.28 * ramp(wave(z - 0.45 * np.abs(x), 0.06), 0.5, 1) * bump(z, 1.06, 0.07) * ramp(np.abs(x), 0.04, 0.15))
    page.fill(kit.trim, ramp(v, cloth.COLLAR_V[0], cloth.COLLAR_V[0] + 0.004))

    sleeve, shorts = v < cloth.JERSEY_V[0] - 0.015, v < cloth.SLEEVE_V[0] - 0.015
    from_seam = np.abs(u - 0.5) / cloth.LIMB_U_SPAN
    page.fill(kit.sleeves, sleeve)
    page.fill(kit.trim, sleeve * np.maximum(ramp(v, 0.271, 0.267), ramp(from_seam, 0.028, 0.025)))
    page.fill(kit.shorts, shorts)
    piping = kit.shirt if kit.trim == kit.shorts else kit.trim
    page.fill(piping, shorts * np.maximum(ramp(from_seam, 0.03, 0.027), ramp(v, 0.02, 0.017)))
    page.shade(FOLD, shorts * (0.8 * ramp(v, 0.195, 0.225) + 0.5 * ramp(from_seam, 0.35, 0.5)))
    return page


def _paint_gear(word, main, accent):
    sock = Canvas(64, main)
    sock.fill(accent, between(sock.v, 0.72, 0.78, 0.01) + between(sock.v, 0.84, 0.9, 0.01))
    sock.save(f"Socks_{word}", "gear")

    shoe, flash = Canvas(128, WHITE), accent if main == WHITE else main
    shoe.fill(flash, ramp(shoe.u + shoe.v * 0.15, 0.27, 0.25) + ramp(shoe.u, 0.86, 0.88))
    shoe.fill(flash, between(shoe.v + shoe.u * 0.55, 0.68, 0.86, 0.01) * between(shoe.u, 0.3, 0.75, 0.01) * ramp(wave(shoe.u + shoe.v * 0.2, 0.2), 0.1, 0.2))
    shoe.fill(BLACK, ramp(shoe.v, 0.87, 0.89) * between(shoe.u, 0.42, 0.72) * ramp(wave(shoe.u, 0.06), 0.4, 0.6))
    shoe.fill("#dfe2e8", ramp(shoe.v, 0.31, 0.29))
    shoe.fill("#b07a3e", ramp(shoe.v, 0.16, 0.14) * between(shoe.u, 0.04, 0.96))
    shoe.save(f"Shoes_{word}", "gear")

    sleeve = Canvas(64, main)
    sleeve.fill(accent, between(sleeve.v, 0.86, 0.93, 0.01))
    sleeve.save(f"HandProtect_{word}", "gear")

    pad = Canvas(128, BLACK if main != WHITE else "#c9cdd6")
    pad.fill(main if main != BLACK else rgb(BLACK) * 2, spot(pad.u, pad.v, (0.5, 0.52), (0.17, 0.36), 0.04))
    pad.save(f"FootProtect_{word}", "gear")

    shadow = BodyCanvas(64, "#2a140c", clear=True)
    shadow.fill("#2a140c", 0.4 * between(shadow.height, 0.38, 0.57, 0.02))
    shadow.save(f"FootProtect_{word}_Base", "gear")


def _paint_number(number):
    """The wide clear border keeps the clamped edge transparent in the smaller mipmaps too."""
    digits = Canvas(256, "#10162b", clear=True)
    digits.fill("#10162b", lettering(str(number), 256, 256, 176, stroke=8))
    digits.fill("#ffffff", lettering(str(number), 256, 256, 176))
    digits.save(f"Number{number}", "numbers", shrink=2)


def paint_kits():
    for key, kit in KITS.items():
        _paint_kit(kit).save(key, "kits")
    for word, colours in GEAR.items():
        _paint_gear(word, *colours)
    for item in catalogue("Kit"):
        if item["ItemId"] in PREVIEW_IDS:
            _paint_kit(KITS[item["AssetId"]]).save(f"Cloth_{item['ItemId']}", "kits")
            _paint_gear(item["ItemId"], *GEAR[item["ColorId"]])
    for number in range(1, 100):
        _paint_number(number)
