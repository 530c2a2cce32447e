"""The skeleton shared by athletes, the referee and the mascot.

A figure 1.70 m tall in an A-pose, in Blender's frame: z up, facing -y, his left at +x. The arms hang
45 degrees from the body with the palms facing down and in and the thumbs to the front.
Clips are matched to bodies by bone name, so every model must keep these rest positions.
"""

from typing import NamedTuple, Optional

HEIGHT = 1.70

Point = tuple[float, float, float]


class Bone(NamedTuple):
    name: str
    parent: Optional[str]
    head: Point
    tail: Point


_TRUNK = [
    Bone("Hips", None, (0, 0, 0.94), (0, 0, 1.04)),
    Bone("Spine", "Hips", (0, 0, 1.04), (0, 0, 1.20)),
    Bone("Chest", "Spine", (0, 0, 1.20), (0, 0.01, 1.43)),
    Bone("Neck", "Chest", (0, 0.01, 1.43), (0, 0, 1.51)),
    Bone("Head", "Neck", (0, 0, 1.51), (0, 0, HEIGHT)),
]

_LEFT_LIMBS = [
    Bone("LeftShoulder", "Chest", (0.03, 0, 1.39), (0.185, 0.01, 1.38)),
    Bone("LeftArm", "LeftShoulder", (0.185, 0.01, 1.38), (0.39, 0.025, 1.175)),
    Bone("LeftForeArm", "LeftArm", (0.39, 0.025, 1.175), (0.57, 0, 0.995)),
    Bone("LeftHand", "LeftForeArm", (0.57, 0, 0.995), (0.635, 0, 0.93)),
    Bone("LeftFingers", "LeftHand", (0.635, 0, 0.93), (0.695, 0, 0.87)),
    Bone("LeftThumb", "LeftHand", (0.585, -0.025, 0.972), (0.625, -0.085, 0.922)),
    Bone("LeftUpLeg", "Hips", (0.09, 0, 0.90), (0.105, -0.015, 0.49)),
    Bone("LeftLeg", "LeftUpLeg", (0.105, -0.015, 0.49), (0.12, 0.01, 0.08)),
    Bone("LeftFoot", "LeftLeg", (0.12, 0.01, 0.08), (0.12, -0.12, 0.025)),
    Bone("LeftToes", "LeftFoot", (0.12, -0.12, 0.025), (0.12, -0.195, 0.025)),
]


def _mirrored(bone: Bone) -> Bone:
    def flip(point: Point) -> Point:
        return (-point[0], point[1], point[2])

    name, parent = (text.replace("Left", "Right") for text in (bone.name, bone.parent))
    return Bone(name, parent, flip(bone.head), flip(bone.tail))


# Parents come before their children.
BONES = {bone.name: bone for bone in _TRUNK + _LEFT_LIMBS + [_mirrored(b) for b in _LEFT_LIMBS]}


def build_armature(name: str = "Armature"):
    """Adds the skeleton to the current Blender scene and returns its object."""
    import bpy

    armature = bpy.data.objects.new(name, bpy.data.armatures.new(name))
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for bone in BONES.values():
        made = armature.data.edit_bones.new(bone.name)
        made.head, made.tail = bone.head, bone.tail
        if bone.parent:
            made.parent = armature.data.edit_bones[bone.parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature
