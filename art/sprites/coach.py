"""The coach, from the chest up, in his five moods."""
from athlete import SKIN

from svg import (
    BLUE, GOLD, INK, RED, SILVER, Tone, WHITE, WOOD, at, both_sides, centred, circle, clipped, ellipse, emoji, flat,
    flipped, glow, line, outline, path, rect, solid, sparkle, title,
)  # fmt: skip

HAIR = Tone("#7C8299", "#4A4F66", "#2E3247")
MOUTH = "#6B1526"


def body():
    jacket = path("M-112 150C-112 92-84 76-34 62H34C84 76 112 92 112 150Z")
    collar = both_sides(solid(path("M30 48 50 66 30 98 0 88Z"), WHITE, 3))
    whistle = line(path("M-26 88 0 124 26 88"), RED.base, 4) + solid(
        circle(0, 131, 10) + rect(0, 121, 24, 9, 2), GOLD, 2.5, 1.5
    )
    return (
        solid(jacket, BLUE, 4, 4)
        + clipped(
            jacket, both_sides(line(path("M44 70Q98 86 104 150"), GOLD.base, 7), line(path("M72 118V150"), INK, 3, 0.5))
        )
        + solid(path("M-27 30V66L0 90 27 66V30Z"), Tone(SKIN.dark, SKIN.dark, SKIN.base), 3, 0)
        + line(path("M0 90V150"), INK, 3)
        + collar
        + whistle
    )


def head():
    face = path("M-58-50C-58-112 58-112 58-50V-8C58 34 30 58 0 58C-30 58-58 34-58-8Z")
    hair = path(
        "M-58-22C-72-50-72-88-50-100C-40-124 10-130 36-114Q52-120 60-112Q56-106 56-100C72-86 70-50 58-22L51-26Q52-56 42-74Q0-62-40-78Q-52-58-51-26Z"
    )
    return (
        both_sides(solid(ellipse(61, -14, 11, 16), SKIN, 3.5, 0), line(path("M61-21Q67-16 62-7"), SKIN.dark, 3))
        + solid(face, Tone(SKIN.light, SKIN.base, SKIN.base), 4, 5)
        + both_sides(glow(38, 4, 20, 15, RED.base, 0.35))
        + solid(hair, HAIR, 3.5, 3)
        + both_sides(flat(path("M58-26Q66-44 65-60L51-56Q53-40 52-28Z"), SILVER.base))
        + line(path("M-34-96Q-8-114 22-106M-14-86Q12-98 38-92"), SILVER.base, 3, 0.6)
    )


def open_eyes(height=9.5, gaze=(0, 0)):
    def eye(x):
        white = ellipse(x, -26, 11.5, height)
        iris = at(
            x + gaze[0],
            -26 + gaze[1],
            flat(circle(0, 0, 8.6), WOOD.dark),
            flat(circle(0, 0, 5.2), INK),
            flat(circle(-2.4, -2.6, 2.2), "#fff"),
        )
        return outline(white, 2) + flat(white, "#fff") + clipped(white, iris)

    return eye(-24) + eye(24)


def brow(inner, outer):
    return line(path(f"M11 {inner}Q25 {(inner + outer) / 2 - 6} 39 {outer}"), HAIR.dark, 8.5)


def open_mouth(width, depth):
    shape = path(f"M{-width} 19H{width}C{width} {19 + depth} {-width} {19 + depth} {-width} 19Z")
    return (
        outline(shape, 2.2)
        + flat(shape, MOUTH)
        + clipped(shape, flat(rect(-30, 18, 60, 11), "#fff"), flat(ellipse(0, 19 + depth * 0.78, 13, 8), RED.light))
    )


def nose_and_moustache():
    return (
        solid(path("M0 9C12 2 30 8 36 22Q16 27 0 19Q-16 27-36 22C-30 8-12 2 0 9Z"), HAIR, 2.5, 1.5)
        + flat(ellipse(0, -1, 12, 9), SKIN.dark)
        + flat(ellipse(0, -4, 10, 8), SKIN.base)
        + line(path("M-12-3Q-14 7 0 8Q14 7 12-3"), INK, 2.5)
    )


def raised(gesture, x, y, turn=0):
    sleeve = solid(path(f"M{x - 19} {y + 30}h38L{x + 24} 160h-48Z"), BLUE)
    return (
        sleeve
        + at(x, y, emoji(f"{gesture}-medium-light", 78), turn=turn)
        + solid(rect(x - 22, y + 29, 44, 12, 5), GOLD, 3, 1.5)
    )


def moods():
    """Mood: tilt of the head, eyes and brows, mouth, whatever is in front."""
    stars = sparkle(-100, -84, 18, GOLD.base) + sparkle(98, -100, 13, GOLD.base) + sparkle(108, -52, 9)
    return {
        "Amazing": (
            -3,
            open_eyes(12) + both_sides(brow(-54, -50)),
            open_mouth(21, 42),
            stars + both_sides(raised("raised-fist", 98, 56, 8)),
        ),
        "Earnest": (
            0,
            open_eyes(8) + both_sides(brow(-40, -46)),
            line(path("M-13 35Q0 31 13 35"), INK, 3.5),
            raised("index-pointing-up", -96, 52),
        ),
        "Happy": (
            4,
            both_sides(line(path("M13-23Q24-37 35-23"), INK, 4.5), brow(-50, -46)),
            open_mouth(26, 36),
            raised("thumbs-up", -94, 62),
        ),
        "Think": (
            6,
            open_eyes(10, (4, -4)) + brow(-56, -52) + flipped(brow(-40, -44)),
            line(path("M-8 35 14 31"), INK, 3.5),
            title("؟", 70, GOLD, 102, -98) + raised("raised-fist", -30, 82),
        ),
        "Welcome": (
            -4,
            open_eyes() + both_sides(brow(-49, -46)),
            open_mouth(23, 27),
            raised("raised-hand", -98, 44, -8),
        ),
    }


def sprites():
    for mood, (tilt, eyes, mouth, front) in moods().items():
        yield f"coach/{mood}", centred(
            280, 290, body(), at(0, 0, head(), eyes, mouth, nose_and_moustache(), turn=tilt), front
        )
