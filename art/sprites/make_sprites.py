"""Writes the generated SVG sprites to resources/art/."""
from pathlib import Path

import badges
import banners
import coach
import controls
import help_pictures
import icons
import scenery
import shop

FAMILIES = [badges, banners, coach, controls, icons, scenery, shop]
OUTPUT = Path(__file__).resolve().parents[2] / "resources/art"


def main():
    drawings = {key: drawing for family in FAMILIES for key, drawing in family.sprites()}
    drawings |= dict(help_pictures.sprites(drawings))
    for key, drawing in drawings.items():
        file = OUTPUT / f"{key}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(drawing, encoding="utf-8")


if __name__ == "__main__":
    main()
