"""The flat art of the hall: advertising boards, banners, tilework, screens and lamps. Every sponsor is invented."""
from props import ball, tile_pattern
from svg import (
    BLUE, FOREST, GOLD, INK, NAVY, NIGHT, PURPLE, RED, TURQUOISE, WHITE, WINE, Tone,
    at, circle, clipped, emoji, flat, glow, line, linear, path, polygon, rays, rect, solid, sparkle, star, text, title,
)

NAME = "ولـمورا"
_PAPER = Tone("#FFFFFF", "#F2F7FF", "#CFE0F7")
SPONSORS = [
    ("دوغ قله‌نوش", "snow-capped-mountain", _PAPER, BLUE.dark),
    ("کفش بادپَر", "running-shoe", RED, "#fff"),
    ("چای مه‌باغ", "hot-beverage", FOREST, "#fff"),
    ("عسل کندوزر", "honey-pot", GOLD, WINE.dark),
    ("پرواز ابرسوار", "airplane", TURQUOISE, NAVY),
    ("فرش هزارگره", "yarn", WINE, GOLD.light),
    ("بستنی برفولک", "soft-ice-cream", PURPLE, "#fff"),
]
BANNERS = [("lion", RED), ("eagle", BLUE), ("sun", FOREST), ("crown", PURPLE), ("fire", TURQUOISE), ("trophy", WINE)]
HAND_FLAGS = [
    (FOREST.light, "#fff", RED.base),
    (PURPLE.base, "#fff", PURPLE.base),
    (TURQUOISE.base, "#fff", TURQUOISE.base),
    (RED.base, "#fff", RED.base),
]


def _field(width, height, paint, opacity=None):
    return flat(rect(-width / 2, -height / 2, width, height), paint, opacity)


def _board(tone, *parts):
    slashes = "".join(polygon((x, 60), (x + 44, -60), (x + 44 + wide, -60), (x + wide, 60)) for x, wide in ((-270, 34), (-226, 9)))
    frame = line(rect(-240, -56, 480, 112), INK, 6)
    return 480, 112, _field(480, 112, linear(*tone)) + flat(slashes, "#fff", 0.22) + "".join(parts) + frame


def _sponsor(name, mark, tone, ink):
    return _board(tone, at(176, 0, emoji(mark, 80, 2)), flat(text(name, 66, -42, 0), ink))


def _house_board():
    tiles = _field(480, 112, tile_pattern(56, TURQUOISE.light, 0.2))
    return _board(NIGHT, tiles, title(NAME, 88, y=-2), *(at(x, 0, ball(), scale=0.72) for x in (-178, 178)))


def _pointed_arch(half, spring, tip, foot):
    shoulder = spring + (tip - spring) * 0.55
    return path(
        f"M{-half} {foot}V{spring}C{-half} {shoulder} {-half * 0.35} {shoulder} 0 {tip}"
        f"C{half * 0.35} {shoulder} {half} {shoulder} {half} {spring}V{foot}Z"
    )


def _arch():
    niche = _pointed_arch(72, -30, -128, 160)
    return 208, 304, "".join((
        _field(208, 304, linear("#0A1438", "#12286A")),
        _field(208, 304, tile_pattern(52, "#3E7BE0", 0.3)),
        flat(niche, linear("#0A1C52", "#11579E", "#25C9D6")),
        clipped(niche, _field(208, 304, tile_pattern(48, "#BFFBFF", 0.4)), glow(0, 160, 90, 120, "#D8FFFA", 0.7)),
        line(niche, INK, 12),
        line(niche, "#D9A437", 5),
        line(_pointed_arch(85, -32, -145, 160), TURQUOISE.base, 3, 0.7),
    ))


def _ribbon():
    words = flat(text("جام قهرمانان والیبال", 44, 0, -2), TURQUOISE.light)
    stars = "".join(at(x, 0, flat(star(17, 11, 8), GOLD.base), flat(circle(0, 0, 6), NAVY)) for x in (-216, 216))
    edges = flat(rect(-256, -32, 512, 4) + rect(-256, 28, 512, 4), TURQUOISE.base)
    return 512, 64, _field(512, 64, linear("#0D2A80", "#1748B8", "#0D2A80")) + words + stars + edges


def _screen():
    return 512, 272, "".join((
        _field(512, 272, linear(BLUE.dark, BLUE.base, TURQUOISE.base)),
        rays(380, opacity=0.45),
        at(0, -62, ball(), scale=1.05),
        title(NAME, 140, y=40),
        sparkle(190, -70, 20),
        sparkle(-200, -40, 14),
        line(rect(-256, -136, 512, 272), INK, 22),
        line(rect(-245, -125, 490, 250), TURQUOISE.light, 3),
    ))


def _banner(mark, tone):
    cloth = _field(96, 192, linear(*tone)) + _field(96, 192, tile_pattern(32, "#fff", 0.16))
    trim = line(path("M-41-96V58L0 87L41 58V-96"), GOLD.base, 5)
    stars = "".join(at(x, 36 + 8 * (x == 0), flat(star(9, 4), GOLD.light)) for x in (-21, 0, 21))
    return 96, 192, cloth + trim + at(0, -22, emoji(mark, 64, 2)) + stars


def _lamps():
    bulbs = [(column * 28, row * 28) for column in (-1.5, -0.5, 0.5, 1.5) for row in (-0.5, 0.5)]
    lights = "".join(glow(x, y, 22, 22, "#9FE9FF") + flat(circle(x, y, 10), "#fff") for x, y in bulbs)
    return 128, 64, _field(128, 64, INK) + lights


def _pad():
    lettering = at(0, 0, flat(text(NAME, 50, 0, -2), "#fff"), turn=-90)
    return 64, 256, _field(64, 256, BLUE.dark) + lettering + flat(rect(-32, -128, 64, 22) + rect(-32, 106, 64, 22), GOLD.base)


def hall_signs():
    return {
        **{f"board{index}": _sponsor(*sponsor) for index, sponsor in enumerate(SPONSORS)},
        **{f"banner{index}": _banner(*banner) for index, banner in enumerate(BANNERS)},
        "house": _house_board(),
        "arch": _arch(),
        "ribbon": _ribbon(),
        "screen": _screen(),
        "lamps": _lamps(),
        "pad": _pad(),
        "halo": (128, 128, glow(0, 0, 60, 60, "#8FDFFF", 0.75) + glow(0, 0, 62, 4)),
        "wordmark": (640, 200, flat(text(NAME, 200, 0, 0), "#fff")),
    }


def seat():
    """One seat, to be repeated along a row."""
    back, pan = rect(-24, -30, 48, 46, 13), rect(-27, 10, 54, 13, 6)
    frame = flat(rect(-32, 22, 64, 4) + rect(-4, 20, 8, 12), NAVY)
    shine = flat(rect(-15, -24, 30, 5, 2.5), "#fff", 0.35)
    return 64, 64, frame + flat(back, linear("#3F9BFF", "#1B52C4")) + shine + flat(pan, linear("#62B5FF", "#1F5FD0"))


def net_cell():
    return 32, 32, line(path("M-16 0H16M0-16V16"), "#101828", 3.2, 0.75)


def hand_flags():
    """Side by side, in cells of 64 pixels."""

    def flag(colours):
        bands = (line(path(f"M-14 {y}q10-6 20-1t19-2"), colour, 8.6) for y, colour in zip((-21, -13, -5), colours))
        return "".join(bands) + solid(rect(-20, -29, 3, 60, 1), WHITE, 0.8, 0)

    return 256, 64, "".join(at(64 * index - 96, 0, flag(colours)) for index, colours in enumerate(HAND_FLAGS))
