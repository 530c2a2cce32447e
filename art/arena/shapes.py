"""Unlit, vertex-coloured geometry in the game's own frame (left-handed, y up, metres), and its glTF form.

The corners of a face are given anticlockwise as seen from its front.
"""
import json
import math
import struct

import numpy as np

UP = np.array((0.0, 1.0, 0.0))
_KEY_LIGHT = np.array((-0.45, 0.8, -0.4))
_MIRROR = np.array((-1, 1, 1))
_GAMMA = 2.2


def vec(*values):
    return np.array(values, float)


def unit(vector):
    return vector / np.linalg.norm(vector)


def rgba(colour, brightness=1.0, alpha=1.0):
    return vec(*(int(colour[at : at + 2], 16) / 255 * brightness for at in (1, 3, 5)), alpha)


def mix(first, second, share):
    return first + (second - first) * share


def lit(colour, normal):
    return rgba(colour, 0.74 + 0.3 * float(normal @ _KEY_LIGHT))


class Surface:
    """One draw call. `blend` is a glTF alpha mode or "ADD"; `texture` is an encoded PNG."""

    def __init__(self, name, texture=None, blend="OPAQUE", two_sided=False):
        self.name, self.texture, self.blend, self.two_sided = name, texture, blend, two_sided
        self.vertices, self.indices = {}, []

    def face(self, corners, colours, uvs=None):
        colours = np.broadcast_to(colours, (len(corners), 4))
        uvs = uvs or [(0, 0)] * len(corners)
        keys = [tuple(np.round((*corner, *colour, *uv), 4)) for corner, colour, uv in zip(corners, colours, uvs)]
        found = [self.vertices.setdefault(key, len(self.vertices)) for key in keys]
        for second, third in zip(found[1:], found[2:]):
            self.indices += [found[0], second, third]

    def picture(self, corners, region, colours=rgba("#FFFFFF")):
        """`region` is (left, top, right, bottom) of the texture; the corners start at the bottom left."""
        left, top, right, bottom = region
        self.face(corners, colours, [(left, bottom), (right, bottom), (right, top), (left, top)])

    def shaded(self, corners, colour):
        self.face(corners, lit(colour, unit(np.cross(corners[2] - corners[0], corners[1] - corners[0]))))

    def box(self, centre, size, colour):
        axes = np.diag(vec(*size) / 2)
        for axis in range(3):
            for side in (1, -1):
                middle, across, along = vec(*centre) + side * axes[axis], axes[axis - 1], side * axes[axis - 2]
                self.shaded([middle + a * across + b * along for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))], colour)

    def tube(self, start, end, radius, colour, sides=6, capped=False):
        start, end = vec(*start), vec(*end)
        axis = unit(end - start)
        first = unit(np.cross(axis, UP if abs(axis[1]) < 0.9 else vec(1, 0, 0)))
        second = np.cross(first, axis)
        normals = [first * math.cos(turn) + second * math.sin(turn) for turn in np.linspace(0, math.tau, sides + 1)]
        for a, b in zip(normals, normals[1:]):
            corners = [start + a * radius, start + b * radius, end + b * radius, end + a * radius]
            self.face(corners, [lit(colour, normal) for normal in (a, b, b, a)])
        if capped:
            self.face([end + normal * radius for normal in normals[:-1]], lit(colour, axis))


def upright(left, right, bottom, top):
    """The corners of a wall between two points of the floor."""
    return [left + UP * bottom, right + UP * bottom, right + UP * top, left + UP * top]


def lying(x0, z0, x1, z1, y=0.0):
    return [vec(x0, y, z0), vec(x1, y, z0), vec(x1, y, z1), vec(x0, y, z1)]


class Model:
    def __init__(self):
        self._data, self._images = bytearray(), {}
        self._json = {"asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"], "scene": 0}
        self._add("scenes", {"nodes": []})

    def _add(self, kind, entry):
        self._json.setdefault(kind, []).append(entry)
        return len(self._json[kind]) - 1

    def _view(self, data):
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)})
        self._data += data + b"\0" * (-len(data) % 4)
        return view

    def _store(self, values, whole_numbers=False):
        values = np.array(values, "<u2" if whole_numbers else "<f4").reshape(len(values), -1)
        accessor = {
            "bufferView": self._view(values.tobytes()),
            "componentType": 5123 if whole_numbers else 5126,
            "count": len(values),
            "type": {1: "SCALAR", 16: "MAT4"}.get(values.shape[1], f"VEC{values.shape[1]}"),
            "min": values.min(0).tolist(),
            "max": values.max(0).tolist(),
        }
        return self._add("accessors", accessor)

    def _material(self, surface):
        additive = surface.blend == "ADD"
        material = {
            "name": surface.name + "_Additive" * additive,
            "alphaMode": "BLEND" if additive else surface.blend,
            "doubleSided": surface.two_sided,
            "extensions": {"KHR_materials_unlit": {}},
        }
        if surface.texture:
            if surface.texture not in self._images:
                image = self._add("images", {"bufferView": self._view(surface.texture), "mimeType": "image/png"})
                self._images[surface.texture] = self._add("textures", {"source": image})
            material["pbrMetallicRoughness"] = {"baseColorTexture": {"index": self._images[surface.texture]}}
        return self._add("materials", material)

    def node(self, name, parent=None, position=(0, 0, 0), heading=0.0, scale=(1, 1, 1), **parts):
        half = -math.radians(heading) / 2
        placement = {
            "translation": np.round(_MIRROR * position, 4).tolist(),
            "rotation": [0, round(math.sin(half), 6), 0, round(math.cos(half), 6)],
            "scale": list(scale),
        }
        index = self._add("nodes", {"name": name, **placement, **parts})
        if parent is None:
            self._json["scenes"][0]["nodes"].append(index)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def add(self, surface, skin=None, weights=None, parent=None):
        """`weights` gives a position's weights for the first four joints of the skin."""
        table = np.array(list(surface.vertices))
        colours = np.clip(table[:, 3:7], 0, 1) ** (_GAMMA, _GAMMA, _GAMMA, 1)
        attributes = {"POSITION": self._store(table[:, :3] * _MIRROR), "COLOR_0": self._store(colours)}
        if surface.texture:
            attributes["TEXCOORD_0"] = self._store(table[:, 7:])
        if skin is not None:
            attributes["JOINTS_0"] = self._store([range(4)] * len(table), whole_numbers=True)
            attributes["WEIGHTS_0"] = self._store([weights(position) for position in table[:, :3]])
        indices = self._store(surface.indices, whole_numbers=True)
        primitive = {"attributes": attributes, "indices": indices, "material": self._material(surface)}
        mesh = self._add("meshes", {"primitives": [primitive]})
        self.node(surface.name, parent, mesh=mesh, **({} if skin is None else {"skin": skin}))

    def skin(self, joints):
        """Of joints that rest at the origin."""
        return self._add("skins", {"joints": joints, "inverseBindMatrices": self._store([np.eye(4)] * len(joints))})

    def animate(self, name, times, paths):
        """`paths` maps a node to its positions at those times."""
        samplers = [{"input": self._store(times), "output": self._store(path * _MIRROR)} for path in paths.values()]
        channels = [{"sampler": at, "target": {"node": node, "path": "translation"}} for at, node in enumerate(paths)]
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def write(self, path):
        text = json.dumps({**self._json, "buffers": [{"byteLength": len(self._data)}]}, separators=(",", ":")).encode()
        parts = ((b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self._data))
        body = b"".join(struct.pack("<I4s", len(data), kind) + data for kind, data in parts)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)
