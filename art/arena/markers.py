"""What the match lays on the floor to guide the player. A dark rim keeps each readable on orange and on blue."""
from svg import GOLD, INK, RED, at, centred, circle, flat, line, path, polygon, radial


def _ring(radius, width, colour):
    return line(circle(0, 0, radius), INK, width + 7, 0.55) + line(circle(0, 0, radius), colour, width)


def _around(count, *parts, first=0):
    return "".join(at(0, 0, *parts, turn=first + 360 * step / count) for step in range(count))


def _landing():
    wedge = polygon((-13, -76), (13, -76), (0, -56))
    pool = flat(circle(0, 0, 46), radial(("#fff", 0.9), (GOLD.light, 0.55), (GOLD.light, 0.25)))
    return pool + _ring(44, 10, "#FFF64F") + _around(4, line(wedge, INK, 6, 0.55), flat(wedge, "#fff"), first=45)


def _selection():
    return flat(circle(0, 0, 66), radial(("#4DFFB8", 0), ("#4DFFB8", 0.15), ("#4DFFB8", 0.65))) + _ring(66, 12, "#5CFFC4")


def _aim():
    tick = path("M0-74V-42")
    ticks = _around(4, line(tick, INK, 16, 0.55), line(tick, "#fff", 9), first=45)
    return flat(circle(0, 0, 56), RED.dark, 0.6) + _ring(56, 10, "#fff") + ticks + flat(circle(0, 0, 17), "#fff")


def marker_sprites():
    drawings = {
        "Landing": _landing(),
        "Ripple": line(circle(0, 0, 73), "#fff", 7),
        "Selection": _selection(),
        "Aim": _aim(),
        "BallMark": flat(circle(0, 0, 72), INK, 0.8) + line(circle(0, 0, 72), "#5CF2FF", 12),
    }
    return {name: centred(160, 160, drawing) for name, drawing in drawings.items()}
