"""Renders the menu pictures: card portraits, kits and balls."""
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image

import rig

from . import body, cloth, hair, head, kits, scene
from .paint import RESOURCES, write

SAMPLES, THREADS = 48, 2
AMBIENT = 0.42
# direction towards the lamp, strength, colour, angular size
LAMPS = [((-0.75, -1, 0.7), 2.6, (1, 0.96, 0.9), 0.3), ((1, 0.75, 0.35), 4.0, (0.7, 0.88, 1), 0.1),
         ((-1, 1, 0.7), 2.2, (1, 0.9, 0.75), 0.1)]


def _aim(thing, towards):
    thing.rotation_euler = Vector(towards).to_track_quat("Z", "Y").to_euler()


def _light():
    stage = bpy.context.scene
    stage.world = bpy.data.worlds.new("Studio")
    stage.world.color = (AMBIENT,) * 3
    for towards, strength, colour, size in LAMPS:
        lamp = bpy.data.lights.new("Lamp", "SUN")
        lamp.energy, lamp.color, lamp.angle = strength, colour, size
        _aim(scene.add_empty("Lamp", lamp), towards)


def shoot(size, target, span, towards):
    """Renders `span` metres round `target` from the direction `towards`, and empties the scene."""
    stage = bpy.context.scene
    _light()
    stage.camera = scene.add_empty("Camera", bpy.data.cameras.new("Camera"))
    stage.camera.data.lens = 144  # four spans away, the 36 mm sensor sees one span
    stage.camera.location = Vector(target) + Vector(towards).normalized() * span * 4
    _aim(stage.camera, towards)
    stage.render.engine, stage.render.film_transparent = "CYCLES", True
    stage.render.threads_mode, stage.render.threads = "FIXED", THREADS
    stage.render.resolution_x, stage.render.resolution_y = size
    stage.cycles.samples, stage.cycles.use_denoising, stage.cycles.max_bounces = SAMPLES, False, 1
    stage.view_settings.view_transform = "Standard"
    with tempfile.TemporaryDirectory() as folder:
        stage.render.filepath = str(Path(folder) / "shot.png")
        bpy.ops.render.render(write_still=True)
        picture = Image.open(stage.render.filepath).copy()
    scene.clear()
    return picture


def _relaxed_skeleton(arm_drop):
    armature = rig.build_armature()
    for side, sign in (("Left", 1), ("Right", -1)):
        bone = armature.pose.bones[f"{side}Arm"]
        rest = bone.bone.matrix_local.to_3x3()
        bone.rotation_quaternion = (rest.inverted() @ Matrix.Rotation(sign * arm_drop, 3, "Y") @ rest).to_quaternion()
    return armature


def _smooth(thing):
    thing.modifiers.new("Smooth", "SUBSURF").render_levels = 2


def add_head(look, armature, detail):
    """Puts the look's whole head on the skeleton."""
    def add(name, mesh, key, overlays=()):
        scene.add(name, body.on_shoulders(mesh).bound("Head"), key, armature, overlays)

    features = head.HEADS[look["Head"]]
    layers = [look.get(key) for key in ("Eyebrow", "HairShort", "BeardShort", "HeadMakeup")] if detail > 1 else ()
    add("Face", head.face(features, detail), look["HeadColor"], layers)
    add("Eyes", head.eyes(features, detail), look["Eye"])
    add("Eyebrow", hair.eyebrows(look["Eyebrow"], detail), look["EyebrowColor"])
    if look["Hair"] != "none":
        add("Hair", hair.HAIR[look["Hair"]](detail), f"{look['Hair']}_{look['HairColor']}")
    if look["Beard"] != "none":
        add("Beard", hair.beard(look["Beard"], detail), f"{look['Beard']}_{look['BeardColor']}")


def portrait(look):
    armature = _relaxed_skeleton(0.55)
    _smooth(scene.add("Skin", body.skin(), look["BodyColor"], armature))
    _smooth(scene.add("Cloth", cloth.outfit(), "Kit_Portrait", armature))
    add_head(look, armature, detail=2)
    return shoot((300, 300), (0, -0.02, 1.575), 0.41, (-0.26, -1, 0.03))


def render_kits():
    for item in kits.catalogue("Kit"):
        _smooth(scene.add("Cloth", cloth.jersey(), item["AssetId"], _relaxed_skeleton(0.35)))
        save(shoot((240, 240), (0, 0, 1.22), 0.64, (-0.1, -1, 0.15)), f"kits/{item['ItemId']}")


def _premultiplied(pixels):
    return np.concatenate([pixels[..., :3] * (pixels[..., 3:] / 255), pixels[..., 3:]], axis=-1)


def _paletted(picture):
    """Takes only the palette from Pillow: its dithering leaves stray specks, so pixels get their nearest colour."""
    made = picture.quantize(method=Image.Quantize.LIBIMAGEQUANT)
    palette = _premultiplied(np.reshape(made.getpalette("RGBA"), (-1, 4)))
    rows = _premultiplied(np.asarray(picture))
    made.putdata([int(i) for row in rows for i in np.square(row[:, None] - palette).sum(axis=2).argmin(axis=1)])
    return made


def save(picture, key):
    write(_paletted(picture), RESOURCES / "art" / f"{key}.png")
