"""The drawing kit of the 2D art: shapes, paints, and the outlined, bevelled look that all sprites share.

A drawing is a string of SVG elements. Shapes carry no paint of their own: `solid`, `flat` and `line` give it.
"""
import hashlib
import math
import re
from collections import namedtuple

INK = "#0A1233"
NAVY = "#0B1B45"

Tone = namedtuple("Tone", "light base dark")
GOLD = Tone("#FFF3A3", "#FFC531", "#EE8A12")
AMBER = Tone("#F7B426", "#DD8A0F", "#A85A08")
BRONZE = Tone("#FFD0A0", "#DB8A4A", "#94491F")
SILVER = Tone("#FFFFFF", "#C5DAF2", "#7795C4")
WHITE = Tone("#FFFFFF", "#FFFFFF", "#CADAF0")
TURQUOISE = Tone("#8CF7EE", "#14C8C8", "#0A869E")
BLUE = Tone("#6CC4FF", "#2680F0", "#1748B8")
NIGHT = Tone("#2F54A8", "#1A3277", "#0E1E50")
GREEN = Tone("#B0F56B", "#45C73F", "#178A3C")
FOREST = Tone("#3FC27C", "#148A55", "#0A5238")
RED = Tone("#FF8C7A", "#EE3B3B", "#AB1530")
WINE = Tone("#C8405F", "#8E1B3F", "#560F2C")
ORANGE = Tone("#FFC56B", "#FF8526", "#D9480F")
PINK = Tone("#FFB3E6", "#F750B8", "#B01C93")
PURPLE = Tone("#CF9CFF", "#8E4BF0", "#5222B0")
BLACK = Tone("#5A6280", "#2E344D", "#171B2E")
WOOD = Tone("#D99556", "#AD642F", "#733A1A")

_definitions = {}


def tag(name, body="", **attributes):
    """An element. Underscores in attribute names become hyphens; attributes that are None are left out."""

    def text(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    listed = "".join(
        f' {key.replace("_", "-")}="{text(value)}"' for key, value in attributes.items() if value is not None
    )
    return f"<{name}{listed}>{body}</{name}>" if body else f"<{name}{listed}/>"


def _define(name, body, **attributes):
    key = "d" + hashlib.sha1(tag(name, body, **attributes).encode()).hexdigest()[:7]
    _definitions[key] = tag(name, body, id=key, **attributes)
    return key


def document(width, height, body):
    """A whole SVG file, with just the definitions that the drawing uses."""
    used, pending = {}, [body]
    while pending:
        for key in re.findall(r"#(d[0-9a-f]{7})\b", pending.pop()):
            if key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    content = "\n" + tag("defs", "\n".join(used.values())) + "\n" + body + "\n"
    return (
        tag(
            "svg",
            content,
            xmlns="http://www.w3.org/2000/svg",
            width=width,
            height=height,
            viewBox=f"0 0 {width} {height}",
            stroke_linejoin="round",
            stroke_linecap="round",
        )
        + "\n"
    )


def centred(width, height, *parts, scale=1):
    """A file whose drawing has its origin in the middle."""
    return document(width, height, at(width / 2, height / 2, *parts, scale=scale))


def _stops(colours):
    """Evenly spread stops; a colour is "#rrggbb" or ("#rrggbb", opacity)."""
    pairs = [colour if isinstance(colour, tuple) else (colour, None) for colour in colours]
    return "".join(
        tag("stop", offset=index / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
        for index, (colour, opacity) in enumerate(pairs)
    )


def linear(*colours, across=False):
    return f"url(#{_define('linearGradient', _stops(colours), x2=int(across), y2=int(not across))})"


def radial(*colours, cx=0.5, cy=0.5, r=0.5):
    return f"url(#{_define('radialGradient', _stops(colours), cx=cx, cy=cy, r=r)})"


def tiled(width, height, body):
    return f"url(#{_define('pattern', body, width=width, height=height, patternUnits='userSpaceOnUse')})"


def circle(x, y, r):
    return tag("circle", cx=x, cy=y, r=r)


def ellipse(x, y, rx, ry):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, width, height, r=None):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r)


def path(outline):
    return tag("path", d=outline)


def polygon(*points):
    return tag("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points))


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(outer, inner, tips=5):
    return polygon(*(polar(inner if step % 2 else outer, step * 180 / tips) for step in range(2 * tips)))


def regular(radius, sides):
    return polygon(*(polar(radius, step * 360 / sides) for step in range(sides)))


def text(words, size, x=0, y=0, font="Lalezar"):
    """Lettering, centred on the point."""
    if words.endswith("!"):
        words += "\u200f"  # The right-to-left mark keeps the exclamation mark at the end of Persian words.
    return tag(
        "text",
        words,
        x=x,
        y=y + size * 0.27,
        font_size=size,
        font_family=font,
        text_anchor="middle",
        font_weight=None if font == "Lalezar" else "bold",
    )


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def at(x, y, *parts, scale=1, turn=0):
    steps = (
        [f"translate({x:.1f} {y:.1f})"] + [f"rotate({turn:.1f})"] * (turn != 0) + [f"scale({scale:.3g})"] * (scale != 1)
    )
    return group(*parts, transform=" ".join(steps))


def flipped(*parts):
    return group(*parts, transform="scale(-1 1)")


def both_sides(*parts):
    return "".join(parts) + flipped(*parts)


def shared(*parts):
    """The same drawing, stored once however often it is placed."""
    return tag("use", href="#" + _define("g", "".join(parts)))


def clipped(shape, *parts):
    return group(*parts, clip_path=f"url(#{_define('clipPath', shape)})")


def masked(mask, *parts):
    return group(*parts, mask=f"url(#{_define('mask', mask)})")


def flat(shape, paint, opacity=None):
    return group(shape, fill=paint, fill_opacity=opacity)


def line(shape, colour, width, opacity=None):
    return group(shape, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity)


def outline(shape, edge, colour=INK):
    return group(shape, fill=colour, stroke=colour, stroke_width=2 * edge)


def _bevel(depth):
    def rim(name, shift, colour, opacity):
        return (
            tag("feOffset", **{"in": "SourceAlpha"}, dy=shift, result="moved")
            + tag("feFlood", flood_color=colour, flood_opacity=opacity)
            + tag("feComposite", in2="moved", operator="out")
            + tag("feComposite", in2=name, operator="atop", result="lit")
        )

    steps = rim("SourceGraphic", depth * 0.8, "#fff", 0.6) + rim("lit", -depth * 1.3, "#2A0A30", 0.26)
    return f"url(#{_define('filter', steps, color_interpolation_filters='sRGB')})"


def solid(shape, tone, edge=3.5, bevel=2.5):
    """The house look: a dark outline, a top-lit fill, a bright upper rim and a shaded lower one."""
    face = group(shape, fill=linear(*tone), filter=_bevel(bevel) if bevel else None)
    return (outline(shape, edge) if edge else "") + face


def cord(shape, tone, width, edge=3.5):
    """An outlined stroke: handles, ropes, rings."""
    return (
        line(shape, INK, width + 2 * edge)
        + line(shape, tone.base, width)
        + at(0, -width / 5, line(shape, tone.light, width / 3))
    )


def title(words, size, tone=GOLD, x=0, y=0):
    """Chunky lettering that stands on a dark plinth."""
    letters, edge = text(words, size, x, y), 1.5 + size / 16
    return at(0, size / 16, outline(letters, edge)) + solid(letters, tone, edge, size / 40)


def _library(key, size, **attributes):
    return tag(
        "svg", data_picture=key, x=-size / 2, y=-size / 2, width=size, height=size, overflow="visible", **attributes
    )


def emoji(name, size, edge=3):
    """A coloured library picture with our outline. The bake fills it in."""
    key = "emoji/" + name
    rim = _library(key, size, stroke=INK, stroke_width=2 * edge * 32 / size)
    return rim + group(_library(key, size), filter=_bevel(size / 45))


def glow(x, y, rx, ry, colour="#fff", opacity=1.0):
    fading = [(colour, opacity * share) for share in (1, 0.66, 0.3, 0.08, 0)]
    return flat(ellipse(x, y, rx, ry), radial(*fading))


def shadow(y, width):
    return glow(0, y, width, width / 5, "#020720", 0.8)


def sparkle(x, y, size, colour="#fff"):
    return at(x, y, flat(path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z"), colour), scale=size / 10)


def rays(radius, colour="#fff", opacity=1.0, count=14):
    step = 360 / count
    wedges = "".join(
        polygon((0, 0), polar(radius, index * step), polar(radius, (index + 0.5) * step)) for index in range(count)
    )
    fading = _stops([(colour, opacity), (colour, opacity * 0.55), (colour, 0)])
    return flat(
        wedges,
        f"url(#{_define('radialGradient', fading, cx=0, cy=0, r=radius * 0.97, gradientUnits='userSpaceOnUse')})",
    )


def sheen(shape, size, opacity=0.2):
    """Two slanted streaks of reflected light inside a shape that lies around the origin."""
    streaks = rect(-size * 0.34, -size, size * 0.2, 2 * size) + rect(-size * 0.09, -size, size * 0.06, 2 * size)
    return clipped(shape, at(0, 0, flat(streaks, "#fff", opacity), turn=32))
