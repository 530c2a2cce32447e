"""Turns meshes into Blender objects and writes them as glTF."""
import bmesh
import bpy

from .paint import RESOURCES, texture_path

MODELS = RESOURCES / "models" / "athlete"


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def _image_node(tree, key):
    node = tree.nodes.new("ShaderNodeTexImage")
    node.image = bpy.data.images.load(str(texture_path(key)), check_existing=True)
    node.extension = "EXTEND"
    return node


def material(name, key, overlays=()):
    """Overlays are for our own renders only: in the game they are the material's named textures."""
    made = bpy.data.materials.new(name)
    made.use_nodes = made.use_backface_culling = True
    tree = made.node_tree
    colour = _image_node(tree, key).outputs["Color"]
    for overlay in filter(None, overlays):
        layer, blend = _image_node(tree, overlay), tree.nodes.new("ShaderNodeMixRGB")
        for source, target in zip((layer.outputs["Alpha"], colour, layer.outputs["Color"]), blend.inputs):
            tree.links.new(source, target)
        colour = blend.outputs[0]
    surface = tree.nodes["Principled BSDF"]
    tree.links.new(colour, surface.inputs["Base Color"])
    surface.inputs["Roughness"].default_value = 0.55
    surface.inputs["Specular"].default_value = 0.18
    return made


def add_empty(name, data=None):
    made = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(made)
    return made


def _weld(data):
    editable = bmesh.new()
    editable.from_mesh(data)
    bmesh.ops.delete(editable, geom=[point for point in editable.verts if not point.link_faces])
    bmesh.ops.remove_doubles(editable, verts=editable.verts, dist=1e-5)
    editable.to_mesh(data)
    editable.free()


def _bind(made, mesh, armature):
    for index, weights in enumerate(mesh.weights):
        for bone, share in weights.items():
            (made.vertex_groups.get(bone) or made.vertex_groups.new(name=bone)).add([index], share, "REPLACE")
    made.parent = armature
    made.modifiers.new("Skeleton", "ARMATURE").object = armature


def add(name, mesh, key, armature=None, overlays=()):
    """Adds the mesh, smooth-shaded, with the texture `key`."""
    data = bpy.data.meshes.new(name)
    data.from_pydata([tuple(point) for point in mesh.points], [], [[int(i) for i in face] for face in mesh.faces])
    for layer, uvs in (("Main", mesh.uvs), ("Number", mesh.number_uvs)):
        if uvs:
            data.uv_layers.new(name=layer).data.foreach_set("uv", [value for face in uvs for uv in face for value in uv])
    data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
    data.materials.append(material(name, key, overlays))
    made = add_empty(name, data)
    if armature:
        _bind(made, mesh, armature)
    _weld(data)
    return made


def export(key, folder=""):
    """Writes the scene as the model `key` and empties it."""
    path = MODELS / folder / f"{key}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_animations=False)
    clear()
