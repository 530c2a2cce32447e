"""Currencies, points, post badges and the pictures on the menu buttons."""
from props import (
    arrow, ball, basket, blazing_ball, bolt, coin, crown, cup, faceted_star, flame, full_basket, gem, gift, jersey,
    laurel, tick, token,
)  # fmt: skip
from svg import (
    BLUE, BRONZE, GOLD, GREEN, INK, NAVY, NIGHT, ORANGE, PURPLE, RED, SILVER, TURQUOISE, WHITE, WINE, at, both_sides,
    centred, circle, clipped, cord, ellipse, flat, line, linear, outline, path, polygon, rect, regular, solid, sparkle,
    star, text, title,
)  # fmt: skip


def league_point():
    return token(regular(49, 6), GOLD, GREEN, at(0, 0, bolt(WHITE), scale=0.6))


def star_point():
    return token(star(49, 39, 8), GOLD, PURPLE, at(0, 1, faceted_star(GOLD, 25, 2.5)))


def currencies():
    return {
        "Coin": coin(),
        "Gem": gem(),
        "Cup": cup(),
        "Ball": ball(),
        "Point": league_point(),
        "VelmoraPoint": star_point(),
        "Xp": solid(star(49, 40, 10), BLUE)
        + flat(circle(0, 0, 33), linear(BLUE.dark, BLUE.base))
        + title("XP", 44, WHITE, y=1),
        "CPoint": token(circle(0, 0, 47), SILVER, WINE, at(0, -1, flame(), scale=0.62)),
        "QPoint": at(0, 0, token(rect(-39, -39, 78, 78, 16), GOLD, TURQUOISE, ""), turn=45, scale=0.98)
        + at(0, 0, tick(), scale=0.7),
    }


def shop_front():
    stripes = (
        solid(path(f"M{x * 0.82}-42h15.6L{x + 19}-14a9.5 9.5 0 0 1-19 0Z"), WHITE if index % 2 else RED, 0, 1.5)
        for index, x in enumerate((-47.5, -28.5, -9.5, 9.5, 28.5))
    )
    awning = path("M-39-42H39L47.5-14" + "a9.5 9.5 0 0 1-19 0" * 5 + "Z")
    return (
        solid(rect(-39, -20, 78, 62, 4), TURQUOISE)
        + solid(rect(-31, -10, 62, 36, 3), NIGHT, 2, 0)
        + at(-13, 12, coin(), scale=0.3)
        + at(14, 13, gem(), scale=0.3)
        + solid(rect(-45, 26, 90, 9, 4), GOLD, 3, 1.5)
        + outline(awning, 3.5)
        + "".join(stripes)
    )


def tactics_board():
    spots = "".join(circle(x, y, 6) for x in (-17, 0, 17) for y in (-8, 20))
    return at(
        0,
        0,
        solid(rect(-39, -43, 78, 90, 9), BLUE),
        solid(rect(-29, -28, 58, 65, 2), ORANGE, 2, 0),
        line(rect(-26, -25, 52, 59) + path("M-26 6H26"), "#fff", 2),
        solid(spots, WHITE, 2, 1),
        solid(rect(-17, -49, 34, 15, 5), SILVER, 3, 2),
        turn=-6,
    )


def podium():
    steps = [(-49, 8, SILVER, "۲"), (17, 17, BRONZE, "۳"), (-17, -8, GOLD, "۱")]
    return "".join(
        solid(rect(x, top, 33, 45 - top, 4), tone) + flat(text(rank, 30, x + 16.5, top / 2 + 23), INK)
        for x, top, tone, rank in steps
    )


def gear():
    teeth = "".join(at(0, 0, rect(-10, -47, 20, 94, 5), turn=angle) for angle in range(0, 180, 45))
    return (
        outline(teeth + circle(0, 0, 35), 3.5)
        + flat(teeth, SILVER.base)
        + solid(circle(0, 0, 36), SILVER, 0)
        + solid(circle(0, 0, 21), TURQUOISE, 2.5, 2)
        + flat(circle(0, 0, 11), INK)
    )


def road():
    hill = path("M-49 44-20-6-10 4 12-26 49 44Z")
    trail = line(path("M-8 44Q34 30 8 20T13-14"), GOLD.base, 7)
    return (
        cord(path("M12-22V-48"), WHITE, 3, 3)
        + solid(path("M14-48H44L37-38 44-28H14Z"), RED, 3, 1.5)
        + solid(hill, TURQUOISE)
        + clipped(hill, flat(polygon((12, -26), (49, 44), (24, 44)), NAVY, 0.25), trail)
    )


def megaphone():
    return at(
        -4,
        2,
        solid(rect(-26, 8, 15, 32, 5), NIGHT),
        solid(rect(-44, -15, 26, 30, 8), RED),
        solid(path("M-22-15Q4-18 22-36V36Q4 18-22 15Z"), WHITE),
        solid(rect(19, -39, 12, 78, 6), RED),
        cord(path("M42-18 49-23M43 0H52M42 18 49 23"), GOLD, 4, 2.5),
        turn=-14,
        scale=0.94,
    )


def target():
    rings = "".join(
        solid(circle(-3, 3, radius), tone, edge, 2)
        for radius, tone, edge in ((44, RED, 3.5), (33, WHITE, 0), (22, RED, 0), (11, GOLD, 0))
    )
    return rings + at(
        -3,
        3,
        solid(path("M0-34 11-44V-64L0-55-11-64V-44Z"), TURQUOISE, 3, 1.5),
        cord(path("M0 0V-54"), GOLD, 4, 2.5),
        turn=45,
    )


def padlock():
    return (
        cord(path("M-21-4V-20A21 21 0 0 1 21-20V-4"), SILVER, 11)
        + solid(rect(-37, -10, 74, 56, 12), GOLD)
        + flat(circle(0, 12, 8) + polygon((-3, 14), (3, 14), (6, 33), (-6, 33)), INK)
    )


def video():
    holes = "".join(rect(x, y, 9, 7, 2) for x in range(-37, 36, 16) for y in (-31, 23))
    return (
        solid(rect(-47, -37, 94, 74, 12), PURPLE)
        + flat(holes, INK, 0.7)
        + solid(polygon((-11, -16), (18, 0), (-11, 16)), WHITE, 3, 1.5)
    )


def calendar():
    days = "".join(rect(x, y, 13, 11, 3) for x in (-32, -15, 2, 19) for y in (-4, 11, 26))
    return (
        solid(rect(-42, -38, 84, 84, 11), WHITE)
        + solid(path("M-42-12V-27Q-42-38-31-38H31Q42-38 42-27V-12Z"), RED, 2, 2)
        + flat(days, SILVER.dark, 0.6)
        + both_sides(solid(rect(17, -47, 9, 20, 4.5), SILVER, 2.5, 1))
        + at(12, 18, faceted_star(GOLD, 17, 2.5))
    )


def profile():
    bust = solid(ellipse(0, 40, 30, 26), GOLD, 3) + solid(circle(0, -8, 17), WHITE, 3)
    return token(circle(0, 0, 47), SILVER, BLUE, clipped(circle(0, 0, 37), bust))


def menu_pictures():
    shield = path("M0-48Q20-36 41-38C44 6 32 34 0 49C-32 34-44 6-41-38Q-20-36 0-48Z")
    return {
        "Play": at(17, -16, blazing_ball(), scale=0.53, turn=-42),
        "Shop": shop_front(),
        "Lineup": tactics_board(),
        "Club": jersey(RED, WHITE),
        "League": at(0, 0, laurel(GOLD, 50), token(shield, GOLD, BLUE, faceted_star(GOLD, 24, 2.5)), scale=0.78),
        "Career": road(),
        "Leaderboard": podium() + at(0, -29, faceted_star(GOLD, 21, 3)),
        "Settings": gear(),
        "Story": megaphone(),
        "Challenge": target(),
        "Gift": gift(),
        "Basket": basket([(-16, -23), (17, -19)]),
        "BasketFull": at(0, 2, full_basket(), sparkle(-36, -42, 10), sparkle(38, -40, 8)),
        "Lock": padlock(),
        "Video": video(),
        "Calendar": calendar(),
        "Profile": profile(),
        "Upgrade": arrow(GREEN),
        "Tick": at(0, 0, tick(GREEN), scale=1.35),
        "Crown": crown(),
    }


def post_badge(label, tone):
    return solid(rect(-29, -19, 58, 38, 12), tone, 2.5, 2) + solid(text(label, 29, 0, 1), WHITE, 2, 0)


def sprites():
    for name, picture in currencies().items():
        yield f"currency/{name}", centred(96, 96, picture, scale=0.9)
    for name, picture in (("DailyPoint", league_point()), ("StarsPoint", star_point()), ("TotalRating", cup())):
        yield f"points/{name}", centred(96, 96, picture, scale=0.9)
    for name, picture in menu_pictures().items():
        yield f"menu/{name}", centred(128, 128, picture, scale=1.12)
    for post, tone in (("S", PURPLE), ("OH", RED), ("MB", BLUE), ("OP", ORANGE), ("L", GREEN)):
        yield f"posts/Post{post}", centred(64, 44, post_badge(post, tone))
