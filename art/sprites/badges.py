"""Club crests, league badges, rank medals and the frames of the player cards."""
from props import ball, crown, faceted_star, laurel, ribbon, tile_pattern, token, wings

from svg import (
    BLACK, BLUE, BRONZE, FOREST, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SILVER, TURQUOISE, Tone, WHITE,
    WINE, at, both_sides, centred, circle, clipped, ellipse, emoji, flat, glow, line, linear, outline, path, polar,
    polygon, rays, rect, regular, sheen, solid, star, text, title,
)  # fmt: skip

SHIELD = path("M0-68Q26-54 56-56C60 8 44 48 0 70C-44 48-60 8-56-56Q-26-54 0-68Z")
ROUND = circle(0, 0, 64)
PENNANT = path("M-44-64H44L56-52V34L0 70-56 34V-52Z")
ARCH = path("M0-72C18-54 56-52 56-16V42Q24 50 0 70Q-24 50-56 42V-16C-56-52-18-54 0-72Z")
HEXAGON = regular(70, 6)
ROSETTE = star(71, 56, 8)

STRIPES = "".join(rect(x, -80, 16, 160) for x in range(-72, 72, 32))
HALF = rect(0, -80, 80, 160)
SASH = polygon((-80, 44), (44, -80), (80, -44), (-44, 80))
CHEVRON = path("M-80-40 0 10 80-40V-6L0 44-80-6Z")
QUARTERS = rect(0, -80, 80, 80) + rect(-80, 0, 80, 80)
SUN = "".join(polygon((0, 0), polar(110, angle), polar(110, angle + 15)) for angle in range(0, 360, 30))

# Logo number: outline, rim, field, the field's division, emblem, club name.
CLUBS = {
    1: (SHIELD, GOLD, BLUE, SUN, None, "ولمورا"),
    2: (ROUND, GOLD, WINE, SUN, "lion", "شیران"),
    3: (PENNANT, SILVER, TURQUOISE, CHEVRON, "eagle", "عقاب"),
    4: (HEXAGON, SILVER, NIGHT, HALF, "wolf", "گرگ‌ها"),
    5: (ARCH, GOLD, PURPLE, SUN, "high-voltage", "آذرخش"),
    6: (HEXAGON, GOLD, BLACK, CHEVRON, "fire", "شعله"),
    7: (PENNANT, WHITE, NIGHT, SASH, "star", "ستاره"),
    8: (SHIELD, SILVER, BLUE, SUN, "snow-capped-mountain", "کوهستان"),
    9: (ROSETTE, GOLD, WINE, SUN, "sun", "خورشید"),
    10: (ARCH, BRONZE, ORANGE, SUN, "evergreen-tree", "سرو"),
    11: (ROUND, WHITE, BLUE, QUARTERS, "shark", "کوسه‌ها"),
    12: (ARCH, GOLD, FOREST, STRIPES, "leopard", "یوزها"),
    13: (SHIELD, GOLD, RED, SUN, "phoenix-bird", "سرخ‌بالان"),
    14: (ROSETTE, WHITE, BLUE, HALF, "water-wave", "موج آبی"),
    15: (SHIELD, ORANGE, BLACK, STRIPES, "tiger-face", "ببرها"),
    16: (PENNANT, GOLD, ORANGE, STRIPES, "bison", "ورزا"),
    17: (ROSETTE, GOLD, FOREST, SUN, "horse-face", "رخش"),
    18: (PENNANT, GOLD, RED, SASH, "dragon-face", "اژدها"),
    19: (SHIELD, GOLD, BLACK, SUN, "crown", "شاهان"),
    20: (ROUND, GOLD, NIGHT, HALF, "anchor", "ناخدا"),
    21: (ROUND, BRONZE, FOREST, STRIPES, "bear", "خرس‌ها"),
    22: (PENNANT, WHITE, PURPLE, QUARTERS, "owl", "شباهنگ"),
    23: (SHIELD, SILVER, GREEN, CHEVRON, "bow-and-arrow", "کمانگیر"),
    24: (ARCH, SILVER, RED, QUARTERS, "castle", "دژ"),
    25: (HEXAGON, WHITE, PINK, SUN, "gem-stone", "الماس"),
    26: (PENNANT, BLACK, GOLD, STRIPES, "honeybee", "زنبورها"),
    27: (ROSETTE, GOLD, PURPLE, QUARTERS, "peacock", "سیمرغ"),
    28: (HEXAGON, ORANGE, NIGHT, SASH, "comet", "شهاب"),
}
METALS = {"Bronze": BRONZE, "Silver": SILVER, "Gold": GOLD}


def crest(number):
    """About 150 units across."""
    shape, rim, field, division, emblem, name = CLUBS[number]
    inside = at(
        0,
        0,
        solid(shape, field, 2.5, 0),
        clipped(shape, flat(division, "#fff", 0.2), glow(0, -12, 52, 52, opacity=0.45)),
        scale=0.85,
    )
    picture = emoji(emblem, 78, 2.6) if emblem else at(0, 0, ball(), scale=0.72)
    band = {GOLD: BLACK, NIGHT: WINE, BLACK: WINE}.get(field, NIGHT)
    return (
        solid(shape, rim, 4, 3)
        + inside
        + at(0, -12, picture)
        + at(0, 42, ribbon(96, band), solid(text(name, 23, 0, -4), WHITE, 1.5, 0))
    )


def daily_league(metal, tier):
    stars = "".join(at((index - (tier - 1) / 2) * 27, 50, faceted_star(metal, 16, 3)) for index in range(tier))
    behind = at(0, 8, laurel(metal, 58)) if tier > 1 else ""
    top = at(0, -62, crown(metal), scale=0.5) if tier > 2 else ""
    return behind + top + at(0, 6, token(SHIELD, metal, FOREST, at(0, -6, ball(), scale=0.68)), scale=0.84) + stars


def weekly_league(metal, tier):
    behind = at(0, 6, wings(metal), scale=0.86 + tier * 0.05) if tier > 1 else ""
    top = at(0, -60, crown(metal), scale=0.5) if tier > 2 else ""
    return (
        behind
        + top
        + at(0, 4, token(ROSETTE, metal, PURPLE, faceted_star(metal, 40)), scale=0.8)
        + at(0, 56, ribbon(70, PURPLE))
        + "".join(at((index - (tier - 1) / 2) * 20, 52, solid(star(9, 4.5), metal, 2, 0)) for index in range(tier))
    )


def medal(metal, rank):
    straps = both_sides(solid(polygon((6, -46), (30, -46), (12, -8), (-12, -8)), RED, 3, 1.5))
    return (
        straps
        + solid(circle(0, 12, 33), metal)
        + line(circle(0, 12, 25), metal.dark, 2.5)
        + title(rank, 42, WHITE, y=12)
    )


def rank_plate():
    """The disc behind the number of any rank below the medals."""
    return solid(circle(0, 0, 30), NIGHT) + line(circle(0, 0, 23), TURQUOISE.base, 2.5)


def own_row():
    """The user's own row in a table: a bright band, drawn sliced to the row's length."""
    band = rect(-58, -30, 116, 60, 16)
    return solid(band, Tone("#36D6CF", "#0F97AE", "#075C78"), 2.5, 2)


def card(metal, field, column=True):
    """The front of a player card: a portrait window, a name strip and a foot for the card count. The column
    down the window's side carries the rating, post and flag; a card drawn without them has none."""
    frame, window = rect(-72, -97, 144, 194, 14), rect(-65, -90, 130, 130, 9)
    backdrop = flat(window, tile_pattern(43, "#fff", 0.22)) + at(
        10, -30, rays(110, opacity=0.4), glow(0, 0, 64, 64, field.light)
    )
    pennant = flat(path("M-65-90H-25V8L-45 20-65 8Z"), linear(NIGHT.dark, NIGHT.base), 0.88)
    return (
        solid(frame, metal, 3)
        + sheen(frame, 170, 0.3)
        + solid(window, field, 1.5, 0)
        + (clipped(window, backdrop, pennant) if column else clipped(window, backdrop))
        + solid(rect(-69, 39, 138, 27, 4), NIGHT, 1.5, 1)
        + flat(rect(-62, 71, 124, 19, 8), INK, 0.3)
    )


def sprites():
    for number in CLUBS:
        yield f"logos/{number}", centred(160, 160, crest(number))
    yield "logos/Default", centred(160, 160, token(SHIELD, SILVER, NIGHT, at(0, -4, ball(), scale=0.68)))
    for tier, (name, metal) in enumerate(METALS.items(), 1):
        yield f"leagues/Daily{name}", centred(180, 180, daily_league(metal, tier))
        yield f"leagues/Weekly{name}", centred(180, 180, weekly_league(metal, tier))
        yield f"ranks/{4 - tier}", centred(72, 72, medal(metal, "۳۲۱"[tier - 1]), scale=0.7)
    yield "ranks/4", centred(72, 72, rank_plate(), scale=0.7)
    yield "ranks/User", centred(120, 64, own_row())
    rarities = {
        "Rki": (BRONZE, Tone("#F0A868", "#B8632D", "#6E3316")),
        "Pro": (SILVER, BLUE),
        "Str": (GOLD, Tone("#FFE680", "#FFAE1F", "#D9660F")),
    }
    for rarity, (metal, field) in rarities.items():
        yield f"cards/PlayerCard{rarity}", centred(150, 200, card(metal, field))
        yield f"cards/PlayerInfo{rarity}", centred(150, 200, card(metal, field, column=False))
        yield f"cards/Circle{rarity}", centred(
            44, 44, solid(circle(0, 0, 19), metal, 2.5, 1.5), solid(circle(0, 0, 14), NIGHT, 1, 0)
        )
        yield f"cards/LevelBar{rarity}", centred(
            128, 24, solid(rect(-62, -10, 124, 20, 10), metal, 1.5, 1), flat(rect(-59, -7, 118, 14, 7), INK)
        )
    bust = path("M-60 64Q-58 30-18 22V8H18V22Q58 30 60 64Z") + ellipse(0, -18, 29, 35)
    yield "cards/Unknown", centred(128, 128, outline(bust, 3), flat(bust, NIGHT.base), title("؟", 54, WHITE, y=-18))
