"""The posters that announce events, and the pictures of a league season's outcome."""
import athlete
import scenery
import shop
from badges import SHIELD
from icons import podium, road
from props import arrow, ball, cup, faceted_star, gift, laurel, tick, tile_pattern, token, wings

from svg import (
    BLUE, FOREST, GOLD, INK, PINK, PURPLE, RED, SILVER, TURQUOISE, at, centred, clipped, emoji, flat, glow, line,
    linear, outline, path, polygon, rays, rect, text, title,
)  # fmt: skip

WIDTH, HEIGHT = 960, 540


def poster(tone, picture, heading, lines):
    """The picture on the left, and on the right the words, where a Persian reader starts."""
    sheet = rect(-472, -262, 944, 524, 32)
    backdrop = (
        flat(sheet, tile_pattern(96, "#fff", 0.1))
        + at(-230, 0, rays(620, opacity=0.3, count=16), glow(0, 0, 300, 300, tone.light, 0.8))
        + at(-200, 0, scenery.confetti(len(heading), 36, 520, 500))
        + flat(polygon((60, -270), (480, -270), (480, 270), (-20, 270)), INK, 0.5)
        + line(path("M60-270-20 270"), GOLD.base, 5)
        + at(-230, 10, picture)
    )
    words = title(heading, 74, GOLD, 250, -84) + "".join(
        flat(text(words, 29, 244, 24 + 52 * index, "Vazirmatn"), "#fff") for index, words in enumerate(lines)
    )
    stars = "".join(at(236 + index * 54, 168, faceted_star(GOLD, 24 - 6 * abs(index), 3)) for index in (-1, 0, 1))
    return centred(
        WIDTH,
        HEIGHT,
        outline(sheet, 7),
        flat(sheet, linear(tone.base, tone.dark)),
        clipped(sheet, backdrop),
        line(sheet, GOLD.base, 6),
        words,
        stars,
    )


def posters():
    spiker = at(-10, 30, athlete.dressed(athlete.SPIKE, GOLD, BLUE, "۵"), scale=3.7, turn=8) + at(
        110, -176, ball(), scale=0.8
    )
    prizes = at(-96, -60, shop.packs()["EpicPack"], scale=1.3, turn=-10) + at(
        100, -60, shop.packs()["LegendaryPack"], scale=1.2, turn=16
    )
    fair = (
        at(-140, -130, emoji("balloon", 150), turn=-14)
        + at(150, -140, emoji("party-popper", 130))
        + at(0, 10, emoji("circus-tent", 320, 5))
    )
    return {
        "Challenge1": poster(RED, spiker, "چالش بزرگ", ["بازی کن، امتیاز بگیر", "و به صدر جدول برس!"]),
        "Challenge2": poster(
            BLUE,
            at(0, 60, podium(), scale=3.3) + at(0, -74, cup(), scale=2.1),
            "جام قهرمانی",
            ["نفرات برتر چالش", "جایزه‌های ویژه می‌گیرند"],
        ),
        "Carnival1": poster(
            PURPLE,
            fair + at(-130, 150, gift(), scale=1.2, turn=-8) + at(140, 160, ball()),
            "جشنواره",
            ["هر روز مأموریت‌های تازه", "هر روز جایزه‌های تازه!"],
        ),
        "Carnival2": poster(
            PINK,
            prizes + at(0, 90, shop.treasures()["Gem6"], scale=1.5),
            "جشن جایزه",
            ["امتیاز جشنواره جمع کن", "و بسته‌ها را باز کن"],
        ),
        "GloryRoad1": poster(
            TURQUOISE,
            at(0, 20, road(), scale=3.8) + at(-140, 140, cup(), scale=1.4, turn=-8),
            "مسیر افتخار",
            ["برد به برد جلو برو", "تا به قلهٔ افتخار برسی"],
        ),
    }


def season_outcomes():
    return {
        "Join": at(0, 6, wings(GOLD), scale=1.15) + token(SHIELD, GOLD, BLUE, at(0, -4, ball(), scale=0.68)),
        "Promotion": at(0, 6, wings(GOLD), scale=1.15) + token(SHIELD, GOLD, FOREST, at(0, -4, arrow(), scale=0.86)),
        "Relegation": token(SHIELD, SILVER, RED, at(0, 0, arrow(), scale=0.86, turn=180)),
        "Stay": at(0, 0, laurel(SILVER, 62)) + at(0, 0, token(SHIELD, SILVER, BLUE, at(0, -2, tick())), scale=0.9),
    }


def sprites():
    for name, drawing in posters().items():
        yield f"challenges/{name}", drawing
    for name, picture in season_outcomes().items():
        yield f"season/{name}", centred(220, 180, picture)
