"""Makes the hall, the net, the crowd's textures and the floor markers. Needs `npm install` to have run."""
import json
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "sprites"))

import signs
from court import net_model
from fans import crowd_sheet
from hall import hall_model
from markers import marker_sprites
from pictures import ROOT, encoded, hazy, pack, paint

MODELS = ROOT / "resources/models/arena"
TEXTURES = ROOT / "resources/textures/arena"
MARKERS = ROOT / "resources/art/markers"


def main():
    for folder in (MODELS, TEXTURES, MARKERS):
        folder.mkdir(parents=True, exist_ok=True)
    hall_model(*pack(paint(signs.hall_signs()), 2048)).write(MODELS / "Hall.glb")

    pictures = paint({"Crowd": crowd_sheet(), "Seat": signs.seat(), "HandFlags": signs.hand_flags(), "Net": signs.net_cell()})
    net, states = net_model(encoded(pictures.pop("Net")))
    net.write(MODELS / "Net.glb")
    (MODELS / "Net.states.json").write_text(json.dumps(states, indent=2) + "\n")
    for name, picture in pictures.items():
        (TEXTURES / f"{name}.png").write_bytes(encoded(hazy(picture), palette=name == "Crowd"))
    for name, sprite in marker_sprites().items():
        (MARKERS / f"{name}.svg").write_text(sprite)


if __name__ == "__main__":
    main()
