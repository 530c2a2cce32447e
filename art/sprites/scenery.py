"""The logo, the window icon, the full-screen backgrounds and the light effects."""
import random

from props import ball, blazing_ball, faceted_star, ribbon, tile_pattern, wings

from svg import (
    AMBER, BLUE, GOLD, GREEN, INK, NAVY, NIGHT, ORANGE, PINK, SILVER, TURQUOISE, Tone, WHITE, at, both_sides,
    centred, circle, clipped, document, ellipse, flat, glow, group, line, linear, masked, outline, path,
    polygon, radial, rays, rect, solid, sparkle, star, text, tiled,
)  # fmt: skip

WIDTH, HEIGHT = 1600, 720
SCREEN = rect(-WIDTH / 2, 0, WIDTH, HEIGHT)
LAMP = "#CFFBFF"
BEAM = "#7FE6FF"
FAN_COLOURS = ["#FFC531", "#14C8C8", "#F2F6FF", "#EE5B5B", "#3C8CF5", "#3C8CF5", "#2A56B8"]


def logo():
    plate = path("M-236-48Q0-84 236-48L218 76Q90 84 0 116Q-90 84-218 76Z")
    name = text("ولـمورا", 160, 0, 6)  # The stretch keeps the font from stacking two of the letters.
    return centred(
        520,
        260,
        at(0, -70, wings(TURQUOISE), scale=1.25),
        solid(plate, TURQUOISE, 6, 4),
        at(0, 2, solid(plate, NIGHT, 3, 0), flat(plate, tile_pattern(44, "#fff", 0.12)), scale=0.93),
        at(0, -82, ball(), scale=0.9),
        at(0, 8, outline(name, 10)),
        outline(name, 10),
        at(0, 7, outline(name, 1.5, AMBER.dark)),
        solid(name, GOLD, 0, 4),
        at(0, 103, at(0, 0, ribbon(130), scale=1.08), solid(text("والیبال", 27, 0, -4), WHITE, 2, 0)),
        sparkle(190, -24, 17),
        sparkle(-194, 50, 11),
        scale=0.96,
    )


def app_icon():
    tile = rect(-80, -80, 160, 160, 36)
    return centred(
        170,
        170,
        solid(tile, Tone(TURQUOISE.base, BLUE.dark, NAVY), 4, 4),
        clipped(tile, rays(130, opacity=0.4), at(16, -14, blazing_ball(), turn=-42, scale=1.02)),
    )


def beam(x, y, turn, length, spread, opacity):
    cones = (
        flat(
            polygon((-8, 0), (8, 0), (spread * share, length), (-spread * share, length)),
            linear((BEAM, opacity / 3.5), (BEAM, opacity / 9), (BEAM, 0)),
        )
        for share in (1, 0.85, 0.7, 0.5)
    )
    return at(x, y, *cones, turn=turn)


def floodlight(x, y, turn):
    lamps = "".join(circle(column * 19, row * 19, 7) for column in (-1.5, -0.5, 0.5, 1.5) for row in (-0.5, 0.5))
    return at(
        x,
        y,
        flat(rect(-43, -23, 86, 46, 8), INK),
        glow(0, 0, 150, 110, BEAM, 0.6),
        flat(lamps, "#fff"),
        glow(0, 0, 210, 7),
        turn=turn,
    )


def vignette(strength):
    return flat(SCREEN, radial((INK, 0), (INK, 0), (INK, strength / 3), (INK, strength), r=0.72))


def motes(seed, count):
    chance = random.Random(seed)
    return "".join(
        at(
            chance.uniform(-800, 800),
            chance.uniform(30, 620),
            glow(0, 0, 10, 10, LAMP, 0.5),
            scale=chance.uniform(0.3, 1.3),
        )
        for _ in range(count)
    )


def _stand_y(x, level):
    """The stands curve round the viewer, so a level rises towards the sides, the more the higher it is."""
    return level - (x / 800) ** 2 * (470 - level) * 0.42


def _band(top, bottom):
    across = range(-800, 801, 40)
    return polygon(*((x, _stand_y(x, top)) for x in across), *((x, _stand_y(x, bottom)) for x in reversed(across)))


def _crowd(seed, levels, size):
    chance = random.Random(seed)
    rows = []
    for level in levels:
        shirts, heads = {colour: "" for colour in FAN_COLOURS}, ""
        for seat in range(-int(800 / size / 2.3), int(800 / size / 2.3) + 1):
            if seat % 17 == 8:
                continue  # An aisle.
            x = round(seat * size * 2.3 + chance.uniform(-2, 2))
            y = round(_stand_y(x, level) + chance.uniform(-2, 2))
            shirts[chance.choice(FAN_COLOURS)] += f"M{x} {y}v{size // 2}"
            heads += f"M{x} {y - size - 2}v1"
        rows += [line(path(dabs), colour, size * 1.8) for colour, dabs in shirts.items() if dabs] + [
            line(path(heads), "#E2A987", size * 1.15)
        ]
    return "".join(rows)


def _stands():
    haze = flat(_band(150, 420), linear((NAVY, 0.88), ("#10307A", 0.72), ("#12469A", 0.55)))
    fascia = flat(_band(262, 284), "#0C2A6B") + flat(_band(262, 284), tile_pattern(22, TURQUOISE.base, 0.8))
    lights = flat(_band(260, 263) + _band(284, 286), TURQUOISE.light, 0.8) + flat(_band(148, 151), TURQUOISE.base, 0.6)
    return (
        flat(_band(150, 420), "#0A1C4E")
        + _crowd(1, range(168, 262, 13), 5)
        + _crowd(2, range(304, 412, 17), 7)
        + haze
        + fascia
        + lights
    )


def _roof():
    arches = "".join(
        at(x, _stand_y(x, 146), path("M-34 0V-44Q-34-66 0-84Q34-66 34-44V0Z")) for x in range(-765, 800, 90)
    )
    return (
        flat(arches, linear((TURQUOISE.base, 0.04), (TURQUOISE.base, 0.3)))
        + flat(arches, tile_pattern(30, LAMP, 0.14))
        + line(arches, TURQUOISE.base, 2, 0.3)
    )


def _boards():
    board = rect(-98, 392, 196, 36, 3)
    return "".join(
        at(
            x * 200,
            0,
            flat(board, linear(*(BLUE if x % 2 else TURQUOISE)[1:])),
            flat(text("والیبال" if x % 2 else "ولمورا", 27, 0, 410), "#fff", 0.6),
        )
        for x in range(-4, 5)
    )


def net(width, height, mesh):
    cloth = rect(-width / 2, 0, width, height)
    tapes = rect(-width / 2, -mesh / 2, width, mesh * 0.8) + rect(-width / 2, height, width, mesh * 0.35)
    return flat(cloth, tiled(mesh, mesh, line(rect(0, 0, mesh, mesh), "#fff", mesh / 8, 0.5))) + flat(tapes, "#EAF4FF")


def _court():
    court = polygon((-330, 452), (330, 452), (800, 760), (-800, 760))
    return (
        flat(rect(-800, 428, 1600, 292), linear("#123F9C", "#1668CC"))
        + flat(court, linear("#F0701F", "#FFA23D"))
        + line(court + path("M-400 498H400M-492 558H492"), "#fff", 4, 0.8)
        + flat(rect(-800, 428, 1600, 120), linear((NAVY, 0.6), (NAVY, 0)))
        + "".join(glow(x, 520, 60, 110, LAMP, 0.16) for x in (-560, -250, 250, 560))
    )


def hall():
    return flat(SCREEN, linear("#060F2E", "#0E2A6E", "#0E2A6E")) + _roof() + _stands() + _boards() + _court()


def hall_lights():
    return both_sides(
        *(beam(x, y, x / 17, 640, 170, 0.4) + floodlight(x, y, -x / 56) for x, y in ((250, 66), (560, 44)))
    )


def home():
    posts = both_sides(flat(rect(420, 322, 7, 178, 3), SILVER.base), flat(rect(415, 420, 17, 82, 6), BLUE.dark))
    podium = (
        glow(0, 640, 300, 70, INK, 0.7)
        + flat(ellipse(0, 634, 178, 38) + rect(-178, 616, 356, 18), NIGHT.dark)
        + line(path("M-178 630A178 38 0 0 0 178 630"), TURQUOISE.base, 3)
        + flat(ellipse(0, 616, 178, 38), radial("#D6FDFF", TURQUOISE.base, BLUE.dark))
        + line(ellipse(0, 616, 178, 38), GOLD.base, 4)
        + group(line(star(150, 115, 8) + star(88, 50, 8), "#fff", 4, 0.45), transform="translate(0 616) scale(1 .21)")
    )
    return (
        hall()
        + group(at(0, 334, net(844, 62, 10)), opacity=0.55)
        + posts
        + vignette(0.7)
        + hall_lights()
        + glow(0, 380, 360, 380, TURQUOISE.base, 0.45)
        + beam(0, -120, 0, 900, 270, 0.8)
        + podium
        + motes(3, 30)
    )


def splash():
    """The players themselves are the game's own figures, which the splash stands on this court."""
    return (
        hall()
        + flat(SCREEN, linear((NAVY, 0.15), (BLUE.dark, 0.35), (NAVY, 0), (NAVY, 0.1)))
        + vignette(0.6)
        + hall_lights()
        + at(
            0,
            260,
            glow(0, 0, 520, 340, TURQUOISE.base, 0.6),
            rays(460, LAMP, 0.25, 18),
            glow(0, 0, 200, 160, LAMP, 0.5),
        )
        + motes(5, 60)
    )


def menu():
    tiles = masked(flat(SCREEN, radial("#222", "#777", "#fff", r=0.6)), flat(SCREEN, tile_pattern(120, LAMP, 0.13)))
    return (
        flat(SCREEN, linear(NAVY, "#0F2C72", "#11509A", "#1194B2"))
        + glow(0, 760, 900, 340, TURQUOISE.base, 0.7)
        + tiles
        + both_sides(
            beam(620, -40, 32, 860, 210, 0.42), beam(300, -60, 12, 760, 150, 0.26), glow(610, -10, 260, 130, LAMP, 0.4)
        )
        + motes(7, 36)
        + vignette(0.55)
    )


def confetti(seed, count, width, height):
    chance = random.Random(seed)
    pieces = [rect(-8, -4, 16, 8, 2), circle(0, 0, 5), star(9, 4), path("M-12 0Q-6-10 0-3T12-5L12 1Q6 10 0 3T-12 6Z")]
    return "".join(
        at(
            chance.uniform(-width, width) / 2,
            chance.uniform(-height, height) / 2,
            flat(chance.choice(pieces), chance.choice([GOLD, PINK, TURQUOISE, GREEN, ORANGE, WHITE]).base),
            turn=chance.uniform(0, 360),
            scale=chance.uniform(0.7, 1.4),
        )
        for _ in range(count)
    )


def sprites():
    yield "brand/Logo", logo()
    yield "brand/Icon", app_icon()
    for name, scene in (("Menu", menu), ("Home", home), ("Splash", splash)):
        yield f"backgrounds/{name}", document(WIDTH, HEIGHT, at(WIDTH / 2, 0, scene()))
    yield "effects/Rays", centred(512, 512, rays(256), glow(0, 0, 130, 130, opacity=0.7))
    yield "effects/Glow", centred(256, 256, glow(0, 0, 128, 128))
    yield "effects/Sparkle", centred(64, 64, glow(0, 0, 24, 24, opacity=0.7), sparkle(0, 0, 31))
    yield "effects/Star", centred(128, 128, at(0, 4, faceted_star(), sparkle(-12, -14, 10)), scale=1.2)
    yield "effects/StarEmpty", centred(128, 128, at(0, 4, faceted_star(NIGHT)), scale=1.2)
    yield "effects/Confetti", centred(640, 400, confetti(1, 80, 600, 360))
    yield "effects/ConfettiPiece", centred(24, 16, flat(rect(-11, -6, 22, 12, 3), "#fff"))
