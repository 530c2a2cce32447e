"""Writes clips as binary glTF: nodes and animations only, without the keys that add nothing."""

import json
import struct
import tempfile
from math import tau
from pathlib import Path

import bpy
import numpy as np
import rig
from mathutils import Quaternion

from .solver import RIGHT, Skeleton
from .state import FRAME, State

_FLOAT = 5126
_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
_TOLERANCE = {"rotation": 0.002, "translation": 0.0007}
_KEY_SPACINGS = (12, 6, 3, 2, 1)
_Y_UP = Quaternion((1, 0, 0), -tau / 4)


def _xyzw(rotation: Quaternion) -> tuple:
    return (rotation.x, rotation.y, rotation.z, rotation.w)


def _y_up(rotation: Quaternion) -> Quaternion:
    return _Y_UP @ rotation @ _Y_UP.inverted()


def _without_flips(rotations: list[tuple]) -> np.ndarray:
    values = np.array(rotations)
    for index in range(1, len(values)):
        if values[index] @ values[index - 1] < 0:
            values[index] *= -1
    return values


def _thinned(times: np.ndarray, values: np.ndarray, tolerance: float) -> tuple[np.ndarray, np.ndarray]:
    """The widest even spacing of keys whose straight lines stay within the tolerance."""
    last = len(times) - 1
    for spacing in (last, *_KEY_SPACINGS):
        kept = [*range(0, last, spacing), last]
        lines = np.stack([np.interp(times, times[kept], column) for column in values[kept].T], axis=1)
        if np.abs(lines - values).max() <= tolerance:
            break
    return times[kept], values[kept]


def _frames(state: State) -> np.ndarray:
    return np.linspace(0, state.motion.length, round(state.motion.length / FRAME) + 1)


class _Document:
    def __init__(self, nodes: list[dict], roots: list[int]):
        self._nodes, self._roots = nodes, roots
        self._animations, self._accessors = [], []
        self._data, self._stored = bytearray(), {}

    def animate(self, name: str, times: np.ndarray, tracks: dict[tuple[int, str], np.ndarray]):
        channels, samplers = [], []
        for (node, path), values in tracks.items():
            kept_times, kept_values = _thinned(times, values, _TOLERANCE[path])
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": self._store(kept_times[:, None]), "output": self._store(kept_values)})
        self._animations.append({"name": name, "channels": channels, "samplers": samplers})

    def _store(self, values: np.ndarray) -> int:
        values = values.astype("<f4")
        key = (values.shape, values.tobytes())
        if key not in self._stored:
            count, width = values.shape
            accessor = {
                "bufferView": 0,
                "byteOffset": len(self._data),
                "componentType": _FLOAT,
                "count": count,
                "type": _TYPES[width],
            }
            if width == 1:
                accessor.update(min=[float(values.min())], max=[float(values.max())])
            self._stored[key] = len(self._accessors)
            self._accessors.append(accessor)
            self._data += values.tobytes()
        return self._stored[key]

    def write(self, path: Path):
        document = {
            "asset": {"version": "2.0"},
            "scene": 0,
            "scenes": [{"nodes": self._roots}],
            "nodes": self._nodes,
            "animations": self._animations,
            "accessors": self._accessors,
            "bufferViews": [{"buffer": 0, "byteLength": len(self._data)}],
            "buffers": [{"byteLength": len(self._data)}],
        }
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN\0") + self._data
        )
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


class ExportedRig:
    """The skeleton's nodes as Blender's exporter lays them out, which is how the bodies have them."""

    def __init__(self):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        rig.build_armature()
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "rig.gltf"
            bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLTF_EMBEDDED")
            document = json.loads(path.read_text())
        self._nodes, self._roots = document["nodes"], document["scenes"][0]["nodes"]
        self._index = {node["name"]: index for index, node in enumerate(self._nodes)}
        self._rest = {None: Quaternion()}
        for bone in rig.BONES.values():
            x, y, z, w = self._nodes[self._index[bone.name]].get("rotation", (0, 0, 0, 1))
            self._rest[bone.name] = self._rest[bone.parent] @ Quaternion((w, x, y, z))

    def _local_rotation(self, skeleton: Skeleton, bone: rig.Bone) -> tuple:
        joint = skeleton.joint(bone.name) if bone.parent else skeleton.turn[bone.name]
        return _xyzw((self._rest[bone.parent].inverted() @ _y_up(joint) @ self._rest[bone.name]).normalized())

    def write_clips(self, states: list[State], path: Path):
        document = _Document(self._nodes, self._roots)
        for state in states:
            times = _frames(state)
            frames = [state.motion.at(time) for time in times]
            tracks = {(self._index["Hips"], "translation"): np.array([_Y_UP @ frame.place["Hips"] for frame in frames])}
            for bone in rig.BONES.values():
                tracks[self._index[bone.name], "rotation"] = _without_flips(
                    [self._local_rotation(frame, bone) for frame in frames]
                )
            document.animate(state.name, times, tracks)
        document.write(path)


def write_ball_clips(states: list[State], path: Path):
    document = _Document([{"name": "ServeBallRoot", "children": [1]}, {"name": "FakeBallPoint"}], [0])
    for state in states:
        times = _frames(state)
        places, turns = zip(*(state.ball(time) for time in times))
        spins = [_xyzw(_y_up(Quaternion(RIGHT, -tau * turn))) for turn in turns]
        tracks = {
            (1, "translation"): np.array([_Y_UP @ place for place in places]),
            (1, "rotation"): _without_flips(spins),
        }
        document.animate(state.name, times, tracks)
    document.write(path)
