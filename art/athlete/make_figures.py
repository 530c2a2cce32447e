"""Makes everything in `figure/`:  blender -b -P art/athlete/make_figures.py [-- STEP ...]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from figure import athlete, balls, kits, looks, mascot, referee, scene, skin, studio

# In order: later steps use the textures of earlier ones.
STEPS = {
    "skin": (skin.paint_heads, skin.paint_bodies),
    "kits": (kits.paint_kits,),
    "models": (athlete.export_models, referee.export, mascot.export),
    "balls": (balls.make_balls,),
    "shirts": (studio.render_kits,),
    "looks": (looks.write_table, looks.render_portraits),
}

scene.clear()
for step in sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else STEPS:
    for make in STEPS[step]:
        make()
