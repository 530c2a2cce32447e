"""What lies over the match: touch buttons, the hint hand and the commentary badges."""
import athlete
from props import arrow, ball, blazing_ball, bolt, faceted_star

from svg import (
    BLUE, FOREST, GOLD, GREEN, INK, NIGHT, ORANGE, PURPLE, RED, SILVER, WHITE, WINE, at, centred, circle, flat, glow,
    group, line, linear, outline, path, polygon, rect, shared, sheen, solid, sparkle, star, title,
)  # fmt: skip

BASES = {"Orange": ORANGE, "Blue": BLUE, "Red": RED, "Purple": PURPLE, "Green": GREEN, "Dark": NIGHT}
COMMENTARY = {
    "CriticalShoot": ("ضربهٔ ویژه!", RED, GOLD),
    "GreatRecieve": ("دریافت عالی!", PURPLE, GOLD),
    "GoodRecieve": ("دریافت خوب", FOREST, WHITE),
    "BadRecieve": ("دریافت ضعیف", ORANGE, WHITE),
    "NoRecieve": ("از دست رفت!", WINE, WHITE),
    "GreatBlock": ("دفاع عالی!", PURPLE, GOLD),
    "GoodBlock": ("دفاع خوب", BLUE, WHITE),
    "BadBlock": ("دفاع ضعیف", ORANGE, WHITE),
}


def base(tone):
    face = circle(0, -2, 62)
    return (
        glow(0, 6, 80, 74, INK, 0.9)
        + solid(circle(0, 0, 73), GOLD if tone is ORANGE else SILVER, 4, 3)
        + solid(face, tone, 3, 5)
        + flat(path("M-52-14A53 53 0 0 1 52-14Q0-30-52-14Z"), linear(("#fff", 0.45), ("#fff", 0.05)))
    )


def pictogram(pose):
    shape = shared(athlete.figure(pose))
    return at(
        0,
        5,
        outline(shape, 5),
        outline(shape, 1.5, "#fff"),
        at(*pose.ball, outline(circle(0, 0, 11), 3), at(0, 0, ball(), scale=0.25)),
        scale=0.8,
    )


def action_icons():
    mesh = "".join(path(f"M{x} 22v22") for x in range(-36, 37, 12)) + path("M-42 33h84M-42 44h84")
    net = line(mesh, INK, 5) + line(mesh, "#fff", 2) + solid(rect(-44, 16, 88, 8, 3), WHITE, 2.5, 0)
    return {
        "Serve": pictogram(athlete.SERVE),
        "Pass": pictogram(athlete.SET),
        "Spike": pictogram(athlete.SPIKE),
        "Block": at(0, -2, pictogram(athlete.BLOCK), net, scale=0.97),
        "Critical": at(15, -14, blazing_ball(RED), scale=0.5, turn=-42),
        "Risky": solid(star(50, 33, 9), GOLD)
        + at(0, 0, ball(), scale=0.58)
        + at(22, 14, bolt(RED), scale=0.58, turn=8),
        "Skill": at(0, 3, faceted_star(GOLD, 44)) + sparkle(34, -34, 13) + sparkle(-38, 30, 9),
    }


def hand(pressed):
    """A white glove that points up; the fingertip is at (-14, -62), lower when pressed."""
    tip = -52 if pressed else -62
    glove = path(
        f"M-26 14V{tip + 12}a12 12 0 0 1 24 0V-14C0-25 17-24 18-10C22-19 36-17 36-4C41-11 52-8 52 4V24Q52 42 40 52H-12"
        "Q-30 38-46 12C-53 0-39-8-32 4Z"
    )
    return (
        solid(glove, WHITE, 4, 3.5)
        + line(path("M-2-14V4M18-10V6M36-4V8"), INK, 3)
        + line(path("M4 24 6 38M17 24V38M30 24 28 38"), SILVER.dark, 3)
        + solid(rect(-18, 48, 64, 18, 7), GOLD)
    )


def commentary(words, tone, lettering):
    plate = polygon((-98, -22), (110, -22), (98, 24), (-110, 24))
    burst = group(solid(star(44, 33, 14), GOLD, 1.5, 0), transform="scale(2.75 .9)") if lettering is GOLD else ""
    return at(0, 0, burst, solid(plate, tone, 3), sheen(plate, 200, 0.15), title(words, 33, lettering, y=-1), turn=-3)


def sprites():
    for name, tone in BASES.items():
        yield f"controls/Base{name}", centred(160, 160, base(tone))
    yield "controls/Ring", centred(160, 160, line(circle(0, 0, 72), "#fff", 12))
    yield "controls/Disc", centred(160, 160, flat(circle(0, 0, 77), "#fff"))
    for name, picture in action_icons().items():
        yield f"controls/{name}", centred(112, 112, picture)
    for name, turn in (("Up", 0), ("Right", 90), ("Down", 180), ("Left", 270)):
        yield f"controls/Arrow{name}", centred(72, 72, at(0, 0, arrow(), turn=turn), scale=0.7)
    yield "tutorial/Hand", centred(120, 144, hand(False))
    yield "tutorial/HandPressed", centred(120, 144, hand(True))
    yield "tutorial/HandRipple", centred(
        128,
        128,
        flat(circle(0, 0, 58), "#fff", 0.25),
        line(circle(0, 0, 58), "#fff", 7),
        line(circle(0, 0, 36), "#fff", 4, 0.7),
    )
    for key, look in COMMENTARY.items():
        yield f"commentary/{key}", centred(260, 92, commentary(*look))
