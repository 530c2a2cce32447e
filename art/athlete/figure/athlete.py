"""Exports the athlete's body and the interchangeable parts of his head."""
import rig

from . import body, cloth, hair, head, scene
from .skin import DEFAULT_TONE


def _export_body():
    armature = rig.build_armature()
    scene.add("Skin", body.skin(), DEFAULT_TONE, armature)
    scene.add("Cloth", cloth.outfit(), "Kit_01", armature)
    scene.add("Shoes", body.shoes(), "Shoes_Cyan", armature)
    for name, left, texture in (("Socks", body.sock(), "Socks_Cyan"), ("Foot", body.knee_pad(), "FootProtect_Cyan"),
                                ("Hand", body.arm_sleeve(), "HandProtect_Cyan")):
        scene.add(f"Left{name}", left, texture, armature)
        scene.add(f"Right{name}", left.mirrored(), texture, armature)
    scene.export("Body_Base")


def _export_head(key, features):
    scene.add("Face", body.on_shoulders(head.face(features)), f"HeadColor_{DEFAULT_TONE}")
    scene.add("Eyes", body.on_shoulders(head.eyes(features)), "Eye_Brown")
    for socket in ("Hair", "Beard", "Eyebrow"):
        scene.add_empty(socket)
    scene.export(key, "heads")


def _export_hair(key, mesh, texture):
    scene.add(key, body.on_shoulders(mesh), texture)
    scene.export(key, "hair")


def export_models():
    _export_body()
    for key, features in head.HEADS.items():
        _export_head(key, features)
    for key, style in hair.HAIR.items():
        _export_hair(key, style(1), f"{key}_Black")
    for key in hair.BEARDS:
        _export_hair(key, hair.beard(key), f"{key}_Black")
    for key in hair.EYEBROWS:
        _export_hair(key, hair.eyebrows(key), "Eyebrow_Black")
