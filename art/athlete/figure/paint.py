"""Paints textures with numpy masks and writes them as small PNG files."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .mesh import mix, ramp

ROOT = Path(__file__).resolve().parents[3]
RESOURCES = ROOT / "resources"
TEXTURES = RESOURCES / "textures" / "athlete"
TITLE_FONT = ROOT / "node_modules/@expo-google-fonts/lalezar/Lalezar_400Regular.ttf"


def rgb(colour):
    if isinstance(colour, str):
        return np.array(list(bytes.fromhex(colour.lstrip("#")))) / 255
    return np.asarray(colour, float)


def between(value, low, high, soft=0.002):
    return ramp(value, low - soft, low + soft) * ramp(value, high + soft, high - soft)


def spot(x, y, centre, radii, soft=0.1):
    """An ellipse whose edge fades over the share `soft` of its radius."""
    return ramp(np.hypot((x - centre[0]) / radii[0], (y - centre[1]) / radii[1]), 1 + soft, 1 - soft)


def wave(value, period):
    """A triangle wave: 0 at multiples of the period, 1 half-way between."""
    return np.abs((value / period + 0.5) % 1 - 0.5) * 2


def lettering(text, width, height, size, stroke=0, centre=(0.5, 0.5)):
    """The mask of a line of text, centred on its ink."""
    image = Image.new("L", (width, height))
    draw, font = ImageDraw.Draw(image), ImageFont.truetype(str(TITLE_FONT), size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font)
    origin = (width * centre[0] - (left + right) / 2, height * (1 - centre[1]) - (top + bottom) / 2)
    draw.text(origin, text, 255, font, stroke_width=stroke)
    return np.asarray(image) / 255


class Canvas:
    """A picture with the texture coordinates `u` and `v` of every pixel; `clear` starts it transparent."""

    def __init__(self, size, colour, clear=False):
        width, height = np.broadcast_to(size, 2)
        self.u, self.v = np.meshgrid((np.arange(width) + 0.5) / width, 1 - (np.arange(height) + 0.5) / height)
        self.colour = np.tile(rgb(colour), (height, width, 1))
        self.alpha = np.full((height, width), 0.0 if clear else 1.0)

    def fill(self, colour, mask):
        mask = np.clip(mask, 0, 1)
        self.alpha = mask + self.alpha * (1 - mask)
        self.colour = mix(self.colour, rgb(colour), (mask / np.maximum(self.alpha, 1e-6))[..., None])

    def shade(self, tint, mask):
        self.colour = self.colour * mix(1, rgb(tint), np.clip(mask, 0, 1)[..., None])

    def image(self):
        pixels = np.dstack([self.colour, self.alpha]) if self.alpha.min() < 1 else self.colour
        return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))

    def save(self, key, folder, shrink=1):
        write(self.image().reduce(shrink), TEXTURES / folder / f"{key}.png")


def write(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)


def texture_path(key):
    return next(TEXTURES.rglob(f"{key}.png"))
