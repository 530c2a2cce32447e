"""The referee: a grey-haired man in a white shirt and long trousers, with a whistle on a cord."""
import numpy as np

import rig

from . import body, cloth, scene, studio, weights
from .mesh import Mesh, ellipsoid, resample, tube
from .paint import Canvas

LOOK = {"Head": "Head_03", "HeadColor": "HeadColor_Iran", "Eye": "Eye_Dark", "Eyebrow": "E_05", "EyebrowColor": "Eyebrow_Grey",
        "Hair": "H_03", "HairColor": "Grey", "Beard": "M_01", "BeardColor": "Grey"}


def _whistle():
    path = resample([(0.074, 0.02, 1.456), (0.075, -0.06, 1.43), (0.055, -0.11, 1.378), (0.028, -0.129, 1.33), (0, -0.131, 1.275)], 7)
    cord = Mesh()
    cord.loft(tube(path, [0.004] * len(path), 4, (1, 0, 0)), weigh=weights.trunk)
    return cord.paired().add(ellipsoid(np.array([0, -0.136, 1.255]), (0.011, 0.013, 0.024), 6, 4).bound("Chest"))


def build():
    Canvas(8, "#d8202f").save("Referee_Whistle", "cast")
    armature = rig.build_armature()
    scene.add("Skin", body.skin(with_legs=False), "Iran", armature)
    scene.add("Cloth", cloth.outfit(cloth.TROUSERS), "Kit_Referee", armature)
    scene.add("Shoes", body.shoes(), "Shoes_White", armature)
    scene.add("Whistle", _whistle(), "Referee_Whistle", armature)
    studio.add_head(LOOK, armature, detail=1)
    return armature


def export():
    build()
    scene.export("Referee")
