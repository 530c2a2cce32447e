"""Turns drawings into textures, with the game's own sprite bake."""
import io
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image
from svg import at, document

ROOT = Path(__file__).resolve().parents[2]
_GUTTER = 8


def paint(drawings):
    """From {name: (width, height, drawing about its middle)} to {name: picture of that many pixels}."""
    with tempfile.TemporaryDirectory() as folder:
        sources = Path(folder) / "resources/art/arena"
        sources.mkdir(parents=True)
        for name in ("node_modules", "package.json"):
            (Path(folder) / name).symlink_to(ROOT / name)
        for name, (width, height, drawing) in drawings.items():
            (sources / f"{name}.svg").write_text(document(width, height, at(width / 2, height / 2, drawing)))
        subprocess.run(["node", ROOT / "tools/bake_art.mjs", folder, f"{folder}/baked"], check=True)
        return {
            name: Image.open(f"{folder}/baked/art/arena/{name}.png").convert("RGBA").resize(size, Image.LANCZOS)
            for name, (*size, _) in drawings.items()
        }


def hazy(picture):
    """Seen through the hall's blue air, which keeps the stands behind the ball and the players."""
    veiled = Image.blend(picture, Image.new("RGBA", picture.size, "#2A4CB0"), 0.14)
    veiled.putalpha(picture.getchannel("A"))
    return veiled


def encoded(picture, palette=False):
    file = io.BytesIO()
    (picture.quantize(256, Image.FASTOCTREE) if palette else picture).save(file, "PNG", optimize=True)
    return file.getvalue()


def pack(pictures, width):
    """One PNG of all pictures on shelves, and each one's (left, top, right, bottom) in it."""
    places, x, y, shelf = {}, 0, 0, 0
    for name, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
        if x + picture.width + 2 * _GUTTER > width:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x, y)
        x, shelf = x + picture.width + 2 * _GUTTER, max(shelf, picture.height + 2 * _GUTTER)
    sheet, regions = Image.new("RGBA", (width, y + shelf)), {}
    for name, (x, y) in places.items():
        picture = pictures[name]
        # Edges are drawn out into the gutter, so that the smaller mip levels do not mix neighbours.
        sheet.paste(Image.fromarray(np.pad(picture, ((_GUTTER,) * 2, (_GUTTER,) * 2, (0, 0)), "edge")), (x, y))
        box = np.array((x, y, x + picture.width, y + picture.height)) + _GUTTER
        regions[name] = tuple(box / (sheet.size * 2))
    return encoded(sheet), regions
