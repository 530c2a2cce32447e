"""The shop's pictures: growing heaps of gems and coins, card packs, club bundles and boosters."""
import random

from badges import crest

from props import (
    ball, bolt, coin, crown, cup, faceted_star, full_basket, gem, gift, jersey, laurel, ribbon, tile_pattern, token,
    wings,
)  # fmt: skip
from svg import (
    AMBER, BLACK, BLUE, BRONZE, FOREST, GOLD, GREEN, INK, NAVY, NIGHT, ORANGE, PINK, PURPLE, RED, SILVER, TURQUOISE,
    Tone, WHITE, WOOD, at, both_sides, centred, circle, clipped, cord, ellipse, emoji, flat, glow, line, linear,
    outline, path, polygon, rays, rect, regular, shadow, shared, sheen, solid, sparkle, star, title,
)  # fmt: skip

SIZE = 220


def heap(piece, rows, scale, seed=1):
    """A mound that stands on y = 0; `rows` counts the pieces from the top row down."""
    chance = random.Random(seed)
    placed = ""
    for index, count in enumerate(rows):
        y = -(len(rows) - 1 - index) * 50 * scale - 40 * scale
        for column in sorted(range(count), key=lambda column: -abs(column - (count - 1) / 2)):
            x = (column - (count - 1) / 2) * 76 * scale
            placed += at(x, y + chance.uniform(-8, 8) * scale, piece, scale=scale, turn=x / 4 + chance.uniform(-18, 18))
    return placed


def coin_stack(x, y, count):
    side = path("M-28 0V9A28 12 0 0 0 28 9V0Z")
    top = ellipse(0, 0, 28, 12)
    disc = shared(
        outline(side + top, 2),
        flat(side, linear(AMBER.base, GOLD.base, AMBER.base, AMBER.dark, across=True)),
        flat(top, linear(GOLD.light, GOLD.base)),
        line(ellipse(0, 0, 19, 7.5), AMBER.base, 2),
    )
    return "".join(at(x + (level * 7) % 5 - 2, y - level * 11, disc) for level in range(count))


def sack(piece, tone):
    body = path("M-36-22C-76 8-74 74-28 74H28C74 74 76 8 36-22Z")
    lip = path("M-52-40Q0-22 52-40Q50-22 36-14Q0-4-36-14Q-50-22-52-40Z")
    return (
        solid(ellipse(0, -40, 52, 13), Tone(tone.dark, tone.dark, tone.dark), bevel=0)
        + at(0, -22, heap(piece, (2, 3), 0.44))
        + solid(body, tone, bevel=5)
        + clipped(body, flat(body, tile_pattern(36, "#fff", 0.16)))
        + solid(lip, tone)
        + cord(path("M-36-13Q0 0 36-13M24-8Q38 4 34 18"), GOLD, 5, 2.5)
    )


def chest(piece, tone, trim):
    lid, box = path("M-70 0-76-56Q-76-78-52-78H52Q76-78 76-56L70 0Z"), path("M-76 4H76L70 72H-70Z")
    return (
        solid(lid, trim)
        + at(0, -2, solid(lid, Tone(tone.dark, tone.dark, INK), 2, 0), scale=0.85)
        + glow(0, -16, 80, 60, GOLD.light)
        + at(0, 16, heap(piece, (2, 3, 4), 0.43, 3))
        + solid(box, tone)
        + clipped(box, line(path("M-80 32H80M-80 52H80"), INK, 2, 0.3))
        + both_sides(
            solid(path("M56 6H76L70 72H52Z"), trim, 2.5), flat(circle(64, 32, 3) + circle(62, 56, 3), trim.dark)
        )
        + solid(rect(-80, 0, 160, 15, 5), trim, 3)
        + solid(path("M-16 6H16V30L0 42-16 30Z"), trim, 3)
        + flat(circle(0, 19, 5) + rect(-2, 20, 4, 11), INK)
    )


def spill(piece, reach, scale=0.4):
    return at(-reach, 62, piece, scale=scale, turn=-22) + at(reach, 64, piece, scale=scale * 0.9, turn=18)


def treasures():
    stone, gold = gem(), coin()
    return {
        "Gem1": at(-30, 26, stone, scale=0.62, turn=-20) + at(16, 14, stone, scale=0.92, turn=10),
        "Gem2": at(0, 64, heap(stone, (1, 2, 3), 0.62)),
        "Gem3": sack(stone, BLUE) + spill(stone, 56),
        "Gem4": at(
            0,
            0,
            heap(stone, (1, 2, 3), 0.44, 2),
            at(
                0,
                30,
                solid(path("M-72-38H72Q68 14 14 20L30 42H-30L-14 20Q-68 14-72-38Z"), SILVER),
                flat(path("M-66-22H66Q62-8 52 0H-52Q-62-8-66-22Z"), tile_pattern(22, BLUE.base, 0.9)),
                solid(rect(-77, -44, 154, 13, 6), TURQUOISE),
            ),
        )
        + spill(stone, 62),
        "Gem5": chest(stone, WOOD, SILVER) + spill(stone, 72),
        "Gem6": rays(110, PINK.light, 0.9)
        + at(0, -8, chest(stone, PURPLE, GOLD))
        + at(0, -62, stone, scale=0.7)
        + both_sides(at(62, 86, heap(stone, (1, 2), 0.4)))
        + at(0, 68, stone, scale=0.46),
        "Coin1": coin_stack(-18, 40, 5) + at(24, 30, gold, scale=0.66, turn=10),
        "Coin2": coin_stack(0, 22, 8) + coin_stack(-48, 42, 6) + coin_stack(48, 42, 4) + at(2, 42, gold, scale=0.62),
        "Coin3": sack(gold, RED) + coin_stack(-58, 60, 3) + at(54, 56, gold, scale=0.48, turn=12),
        "Coin4": rays(110, GOLD.light, 0.9)
        + at(0, -6, chest(gold, WOOD, GOLD))
        + both_sides(coin_stack(68, 64, 4))
        + at(26, 68, gold, scale=0.4),
    }


def pack(tone, trim, emblem, stars):
    """A foil packet of cards with crimped ends."""
    teeth = [(-56 + step * 7, -90 + 5 * (step % 2)) for step in range(17)]
    foil = polygon(*teeth, (52, -68), (56, 0), (52, 68), *((-x, -y) for x, y in teeth), (-52, 68), (-56, 0), (-52, -68))
    crimp = (
        flat(rect(-60, 68, 120, 26), linear(*trim))
        + line("".join(path(f"M{x} 72v18") for x in range(-49, 50, 7)), trim.dark, 1.5)
        + line(path("M-60 68H60"), INK, 2.5)
    )
    face = (
        flat(foil, tile_pattern(38, "#fff", 0.2))
        + at(0, -12, rays(90, opacity=0.6), glow(0, 0, 52, 52, tone.light))
        + flat(path("M-60 30 0 44 60 30V70H-60Z"), INK, 0.45)
        + line(path("M-60 30 0 44 60 30"), trim.base, 3)
        + crimp
        + at(0, 0, crimp, turn=180)
        + flat(
            rect(-56, -90, 112, 180),
            linear(("#fff", 0.35), *[("#fff", 0)] * 3, *[(INK, 0)] * 3, (INK, 0.4), across=True),
        )
    )
    rating = "".join(at((index - (stars - 1) / 2) * 18, 56, solid(star(8, 4), GOLD, 1.5, 0)) for index in range(stars))
    return (
        solid(foil, tone, 4, 0) + clipped(foil, face) + sheen(foil, 130, 0.14) + at(0, -13, emblem, scale=0.8) + rating
    )


def card_back(tone=BLUE):
    card = rect(-72, -97, 144, 194, 14)
    inner = rect(-63, -88, 126, 176, 8)
    return (
        solid(card, GOLD, 3)
        + solid(inner, Tone(tone.base, tone.dark, NAVY), 2, 0)
        + flat(inner, tile_pattern(42, TURQUOISE.light, 0.3))
        + glow(0, 0, 62, 62, TURQUOISE.base)
        + token(star(54, 41, 8), GOLD, NIGHT, at(0, 0, ball(), scale=0.58))
        + sheen(inner, 150, 0.1)
    )


def packs():
    fan = both_sides(at(42, -6, card_back(), scale=0.66, turn=20))
    designs = {
        "CommonPack": ("", pack(BRONZE, SILVER, at(0, 0, ball(), scale=0.9), 1)),
        "RarePack": ("", pack(BLUE, SILVER, token(regular(54, 6), SILVER, NIGHT, at(0, 0, ball(), scale=0.62)), 2)),
        "EpicPack": ("", pack(PURPLE, GOLD, token(star(56, 43, 8), GOLD, NIGHT, at(0, 0, bolt(), scale=0.7)), 3)),
        "LegendaryPack": (fan, pack(GOLD, BLACK, at(0, 8, wings(WHITE), scale=0.78) + faceted_star(ORANGE, 44), 4)),
        "ChampionsPack": (fan, pack(RED, GOLD, at(0, 0, laurel(WHITE, 44), at(0, 0, cup(), scale=0.82)), 5)),
        "KingsPack": (rays(110, GOLD.light) + fan, pack(BLACK, GOLD, at(0, 0, crown(), scale=1.1), 5)),
    }
    pictures = {name: behind + at(0, -4, front, turn=-6, scale=0.96) for name, (behind, front) in designs.items()}
    offers = {
        "StarterPack": (GREEN, at(0, 0, emoji("rocket", 100))),
        "BestPack": (ORANGE, emoji("sports-medal", 104)),
        "ForYouPack": (TURQUOISE, gift(PINK)),
    }
    for name, (tone, emblem) in offers.items():
        pictures[name] = (
            at(0, -10, pack(tone, GOLD, emblem, 3), turn=5, scale=0.9)
            + coin_stack(-66, 60, 5)
            + at(-46, 66, coin(), scale=0.4)
            + at(62, 88, heap(gem(), (1, 2), 0.42))
        )
    return pictures


def bundle(home, trim, logo):
    return (
        at(34, -30, jersey(trim, home, "۹"), turn=12, scale=1.1)
        + at(-22, -10, jersey(home, trim), turn=-8, scale=1.36)
        + at(52, 42, crest(logo), scale=0.68)
        + at(-58, 58, ball(), scale=0.48)
    )


def booster(tone, picture, label):
    return (
        token(regular(88, 6), SILVER, tone, clipped(regular(66, 6), rays(90, opacity=0.6)))
        + at(0, -8, picture)
        + at(-58, -52, bolt(), scale=0.56, turn=-8)
        + at(0, 62, ribbon(84), scale=1.25)
        + title(label, 48, WHITE, y=56)
    )


def boosters():
    return {
        "Booster2x": booster(BLUE, at(-16, -8, coin(), scale=0.66) + at(14, 8, coin(), scale=0.74), "×۲"),
        "Booster2xPoint": booster(
            PURPLE, at(0, 0, token(regular(49, 6), GOLD, GREEN, at(0, 0, bolt(WHITE), scale=0.6)), scale=0.92), "×۲"
        ),
        "BoosterBasket": booster(GREEN, at(0, 0, full_basket(), scale=0.88), "ویژه"),
        "BoosterBoom": booster(RED, at(0, 0, solid(star(56, 36, 10), GOLD), emoji("rocket", 78)), "دوگانه"),
    }


def displayed(picture):
    return centred(
        SIZE, SIZE, shadow(82, 100), picture, sparkle(-84, -62, 11), sparkle(88, -36, 8), sparkle(66, -88, 6)
    )


# The torn strip of a pack: the canvas-unit height that the opening's mask is laid out for, at 220 of 330.
TOP = 44


def opened(picture):
    """The pack without the strip that is torn off; it keeps the same frame so that the two lie together."""
    return centred(SIZE, SIZE, shadow(82, 100), clipped(rect(-SIZE / 2, TOP - SIZE / 2, SIZE, SIZE - TOP), picture))


def torn_top(picture):
    return centred(SIZE, SIZE, clipped(rect(-SIZE / 2, -SIZE / 2, SIZE, TOP), picture))


def sprites():
    clubs = {"IRI": (WHITE, FOREST, 12), "PER": (RED, WHITE, 13), "EST": (BLUE, WHITE, 14), "BVB": (GOLD, BLACK, 26)}
    bundles = {f"{club}Bundle": bundle(*colours) for club, colours in clubs.items()}
    present = at(0, 4, gift(PURPLE), scale=1.55)
    for sku, picture in {**treasures(), **packs(), **bundles, **boosters(), "None": present}.items():
        yield f"shop/ShopItem{sku}", displayed(picture)
    for sku, picture in packs().items():
        yield f"shop/ShopItemOpened{sku}", opened(picture)
        yield f"shop/ShopItemTop{sku}", torn_top(picture)
    yield "shop/Default", displayed(present)
    for key, sku in (("Point2x", "Booster2xPoint"), ("WinPrize2x", "Booster2x"), ("UnlimitBasket", "BoosterBasket")):
        yield f"boosters/{key}", centred(96, 96, boosters()[sku], scale=0.5)
    yield "cards/Back", centred(150, 200, card_back())
