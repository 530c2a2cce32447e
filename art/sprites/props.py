"""Things that appear in many pictures. Each lies around the origin and is about 100 units across."""
import math

from svg import (
    AMBER, BLACK, BLUE, GOLD, INK, NAVY, ORANGE, PINK, RED, SILVER, TURQUOISE, Tone, WHITE, at, both_sides, circle,
    clipped, cord, flat, glow, group, line, linear, outline, path, polar, polygon, radial, rect, regular, shared, sheen,
    solid, sparkle, star, text, tiled,
)  # fmt: skip


def _panel_outline(axis, sign, strip):
    """A volleyball is a cube blown up to a sphere, with three strips on each face; this walks round one strip."""
    low, high = -1 + strip * 2 / 3, -1 + (strip + 1) * 2 / 3
    corners = [(low, -1), (high, -1), (high, 1), (low, 1), (low, -1)]
    for (u0, v0), (u1, v1) in zip(corners, corners[1:]):
        for step in range(24):
            u, v = (math.tan((a + (b - a) * step / 24) * math.pi / 4) for a, b in ((u0, u1), (v0, v1)))
            point = [sign, u, v]
            yield [value / math.hypot(*point) for value in point[axis:] + point[:axis]]


def _seen(x, y, z, yaw=0.62, pitch=0.5):
    x, z = x * math.cos(yaw) + z * math.sin(yaw), z * math.cos(yaw) - x * math.sin(yaw)
    return x, y * math.cos(pitch) + z * math.sin(pitch), z * math.cos(pitch) - y * math.sin(pitch)


def _panel(axis, sign, strip):
    points = [_seen(*point) for point in _panel_outline(axis, sign, strip)]
    if all(z < 0.05 for _, _, z in points):
        return ""
    # What lies behind the horizon is pushed out past the rim, where the ball's clip hides it.
    reach = [48 if z > 0 else (48 - 60 * z) / math.hypot(x, y) for x, y, z in points]
    return polygon(*((x * r, y * r) for (x, y, _), r in zip(points, reach)))


def ball():
    colours = [("#2378EC", "#FFFFFF", "#2378EC"), ("#FFC531", "#FFFFFF", "#FFC531"), ("#FFFFFF", "#14C8C8", "#FFFFFF")]
    panels = [
        flat(shape, colours[axis][strip])
        for axis in range(3)
        for sign in (-1, 1)
        for strip in range(3)
        if (shape := _panel(axis, sign, strip))
    ]
    disc = circle(0, 0, 47)
    return shared(
        outline(disc, 3.5),
        clipped(disc, at(0, 0, group(*panels, stroke=NAVY, stroke_width=1.7), turn=18)),
        flat(disc, radial((NAVY, 0), (NAVY, 0), (NAVY, 0.06), (NAVY, 0.5), cx=0.38, cy=0.32, r=0.72)),
        at(-18, -27, glow(0, 0, 24, 14, opacity=0.9), turn=-32),
    )


def blazing_ball(tone=ORANGE, core=GOLD):
    """A ball that flies to the right, with a tail about 130 units long."""
    tail = path(
        "M10-55C-30-64-70-52-112-58C-98-44-88-40-76-36C-105-32-135-22-168-4C-135-6-112-2-92 6C-108 14-122 26-138 42"
        "C-112 34-92 34-72 38C-78 44-84 52-88 60C-55 52-25 64 10 55A56 56 0 0 0 10-55Z"
    )
    return (
        solid(tail, tone, bevel=0)
        + at(-6, 0, flat(tail, linear(core.base, core.light, across=True)), scale=0.74)
        + ball()
    )


def coin():
    face = circle(0, -2, 45)
    return shared(
        outline(circle(0, 3, 45) + face, 3.5),
        flat(circle(0, 3, 45), AMBER.dark),
        solid(face, GOLD, 0),
        flat(circle(0, -2, 34), linear(AMBER.base, GOLD.base)),
        line(circle(0, -2, 34), AMBER.dark, 2, 0.6),
        at(0, 3, outline(star(24, 12), 2, AMBER.dark)),
        at(0, 0, outline(star(24, 12), 2, GOLD.light), solid(star(24, 12), GOLD, 0, 0)),
        sheen(face, 90, 0.25),
    )


def gem(tone=PINK):
    crown = [(-48, -12), (-27, -38), (27, -38), (48, -12)]
    facets = [
        (tone.light, [(-27, -38), (0, -38), (-19, -12)]),
        (tone.base, [(27, -38), (0, -38), (19, -12)]),
        ("#FFE9F9", [(0, -38), (-19, -12), (19, -12)]),
        (tone.light, [(27, -38), (48, -12), (19, -12)]),
        (linear(tone.light, tone.base), [(-19, -12), (19, -12), (0, 45)]),
        (tone.dark, [(19, -12), (48, -12), (0, 45)]),
    ]
    body = polygon(*crown, (0, 45))
    return shared(
        outline(body, 4),
        flat(body, tone.base),
        *(flat(polygon(*points), paint) for paint, points in facets),
        line(path("M-46-12H46"), "#fff", 1.4, 0.6),
        sparkle(-24, -25, 12),
    )


def cup(tone=GOLD):
    bowl = path("M-29-42H29C30-8 20 6 6 11V22Q8 28 18 31H-18Q-8 28-6 22V11C-20 6-30-8-29-42Z")
    return shared(
        both_sides(cord(path("M26-32H43Q45-8 19-2"), tone, 6)),
        solid(bowl, tone),
        sheen(bowl, 60, 0.35),
        solid(rect(-33, -47, 66, 10, 5), tone, 3, 2),
        solid(rect(-25, 31, 50, 16, 4), BLUE),
        flat(rect(-12, 36, 24, 6, 2), tone.light),
        at(0, -16, outline(star(13, 6), 1.5, tone.dark), flat(star(13, 6), "#fff")),
    )


def faceted_star(tone=GOLD, radius=48, edge=4):
    inner = radius * 0.53
    shades = "".join(polygon((0, 0), polar(radius, tip * 72), polar(inner, tip * 72 + 36)) for tip in range(5))
    return solid(star(radius, inner), tone, edge, radius / 20) + flat(shades, tone.dark, 0.42)


def bolt(tone=GOLD):
    return solid(polygon((6, -46), (-28, 8), (-5, 8), (-12, 46), (28, -12), (5, -12), (22, -46)), tone)


def flame(tone=ORANGE, core=GOLD):
    tongue = path("M2-50C6-30 20-26 24-12Q30-18 30-26C48 0 42 46 0 46C-40 46-46 6-26-20Q-25-10-19-6C-22-26-12-40 2-50Z")
    return solid(tongue, Tone(tone.base, tone.base, tone.dark)) + at(
        0, 17, flat(tongue, linear(core.base, core.light)), scale=0.56
    )


def tick(tone=WHITE):
    return solid(polygon((-32, 2), (-20, -10), (-8, 2), (21, -28), (33, -16), (-8, 27)), tone)


def crown(tone=GOLD):
    tips = [(-44, -20), (0, -34), (44, -20)]
    return (
        solid(polygon((-36, 26), tips[0], (-19, 0), tips[1], (19, 0), tips[2], (36, 26)), tone)
        + solid("".join(circle(x, y, 6.5) for x, y in tips), tone, 3, 1.5)
        + solid(rect(-39, 22, 78, 13, 5), tone)
        + solid(polygon((0, -4), (8, 6), (0, 16), (-8, 6)), RED, 2, 1)
        + both_sides(solid(circle(24, 12, 4), TURQUOISE, 1.5, 0))
    )


def token(shape, rim, face, emblem):
    """A badge: a metal rim, a coloured face and an emblem."""
    return solid(shape, rim) + at(0, 0, solid(shape, face, 2.5, 0), sheen(shape, 100, 0.16), scale=0.78) + emblem


def arrow(tone=WHITE):
    """Points up."""
    return solid(polygon((0, -40), (38, 2), (16, 2), (16, 36), (-16, 36), (-16, 2), (-38, 2)), tone, 5, 3)


def ribbon(width, tone=RED):
    half = width / 2
    tail = solid(
        polygon((half - 14, -8), (half + 20, -8), (half + 11, 7), (half + 20, 22), (half - 14, 22)),
        Tone(tone.base, tone.dark, tone.dark),
        3,
        0,
    )
    return both_sides(tail) + solid(path(f"M{-half}-15Q0-23 {half}-15V15Q0 7 {-half} 15Z"), tone, 3, 2)


def wings(tone=GOLD):
    feathers = [
        at(
            26,
            12 - 7 * index,
            solid(path(f"M0-10Q{length / 2}-14 {length}-12Q{length - 6} 10 0 10Z"), tone, 3, 2),
            turn=14 - 19 * index,
        )
        for index, length in enumerate((36, 46, 56))
    ]
    return both_sides(*feathers)


def laurel(tone=GOLD, radius=52):
    leaf = shared(solid(path("M0 0Q-10-10 0-24Q10-10 0 0Z"), tone, 2, 0))
    return both_sides(
        *(
            at(*polar(radius, angle), at(0, 0, leaf, turn=38), at(0, 0, leaf, turn=-12), turn=angle - 90)
            for angle in range(70, 175, 19)
        )
    )


def jersey(tone, trim, number="۷"):
    shirt = path("M-15-42Q0-32 15-42L33-36 51-12 36 0 28-9V42Q0 48-28 42V-9L-36 0-51-12-33-36Z")
    stripes = both_sides(line(path("M48-16 33-4M27-4V44"), trim.base, 6)) + line(
        path("M-15-42 0-27 15-42"), trim.base, 6
    )
    return solid(shirt, tone) + clipped(shirt, stripes) + solid(text(number, 50, 0, 10), trim, 2, 0)


def gift(tone=RED, band=GOLD):
    bow = both_sides(
        solid(path("M0-22C8-54 42-50 33-30Q28-21 0-22Z"), band), flat(path("M8-26Q20-43 25-35Q24-28 8-26Z"), band.dark)
    )
    return (
        bow
        + solid(rect(-36, -6, 72, 51, 6), tone)
        + flat(rect(-36, 0, 72, 9), INK, 0.25)
        + solid(rect(-43, -22, 86, 22, 5), tone)
        + solid(rect(-8, -24, 16, 69, 2), band, 2, 1.5)
    )


def basket(balls):
    """The ball cart; `balls` are (x, y) places."""
    tub = polygon((-44, -8), (44, -8), (36, 32), (-36, 32))
    mesh = "".join(path(f"M{x} -8l40 40M{x} -8l-40 40") for x in range(-70, 80, 14))
    return (
        "".join(at(x, y, ball(), scale=0.36, turn=x * 7) for x, y in balls)
        + both_sides(cord(path("M27 30V42"), SILVER, 4, 3), solid(circle(27, 44, 6), BLACK, 2.5, 1))
        + solid(tub, BLUE)
        + clipped(tub, line(mesh, "#fff", 1.6, 0.5))
        + solid(rect(-48, -13, 96, 11, 5), GOLD, 3, 2)
    )


def full_basket():
    return basket([(-14, -38), (14, -38), (-29, -20), (29, -20), (0, -18)])


def tile_pattern(size, colour, opacity):
    """The star-and-cross of Persian tilework, as a paint."""
    half = size / 2
    rosette = star(half, half * 0.765, 8) + star(half * 0.58, half * 0.33, 8) + circle(0, 0, half * 0.14)
    corners = "".join(at(x, y, regular(half * 0.2, 4)) for x in (0, size) for y in (0, size))
    return tiled(size, size, line(at(half, half, rosette), colour, size / 60, opacity) + flat(corners, colour, opacity))
