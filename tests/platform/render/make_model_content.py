"""Writes content.ab, the models of model_content_test.lua, into the current folder: skins, kinds of
primitives, extensions and damage of the sorts that exported files bring."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../support"))
from model_files import Model, bundle  # noqa: E402

UNLIT_WHITE = {"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]},
               "extensions": {"KHR_materials_unlit": {}}}
files = {}


def grid(name, count, columns, leans=None):
    """A unit square for each of `count` joints, in rows of `columns` from the bottom left, that
    leans on its own joint alone unless `leans` gives it (joints, weights). The joints are nodes
    J0, J1... at the root, and so is the mesh's node "Skin"."""
    model = Model()
    positions, joints, weights, indices = [], [], [], []
    for square in range(len(leans) if leans else count):
        column, row = square % columns, square // columns
        first = len(positions) // 3
        for u, v in [(0, 0), (1, 0), (1, 1), (0, 1)]:
            # glTF's X runs the other way.
            positions += [-(column + 0.1 + 0.8 * u), row + 0.1 + 0.8 * v, 0]
        lean = leans[square] if leans else ([square, 0, 0, 0], [1, 0, 0, 0])
        joints += lean[0] * 4
        weights += lean[1] * 4
        indices += [first, first + 1, first + 2, first, first + 2, first + 3]
    model.json["meshes"] = [{"primitives": [{"attributes": {
        "POSITION": model.accessor(positions, "VEC3"),
        "JOINTS_0": model.accessor(joints, "VEC4", "H"),
        "WEIGHTS_0": model.accessor(weights, "VEC4")},
        "indices": model.accessor(indices, component="I"), "material": 0}]}]
    model.json["materials"] = [dict(UNLIT_WHITE, doubleSided=True)]
    model.json["extensionsUsed"] = ["KHR_materials_unlit"]
    nodes = [model.node(name=f"J{joint}") for joint in range(count)]
    model.json["skins"] = [{"joints": nodes}]
    model.node(name="Skin", mesh=0, skin=0)
    files.update(model.gltf(name))


# More joints than one draw holds, each moving its square, and a last square that leans half on a
# joint of the first palette and half on one of the last.
grid("Joints120", 120, 20, [([i, 0, 0, 0], [1, 0, 0, 0]) for i in range(120)] + [([5, 115, 0, 0], [0.5, 0.5, 0, 0])])
# Many joints, of which vertices lean on three; the rest lean with no weight.
grid("Unused", 200, 3, [([3, 7, 0, 0], [1, 0, 0, 0]), ([150, 9, 0, 0], [1, 0, 0, 0]),
                        ([199, 0, 0, 0], [1, 0, 0, 0])])
# More joints than a mesh's bones can be.
grid("Joints1030", 1030, 40)



def bent(name, copies):
    """56 squares, tilted and bent by joints that each vertex leans on four of, lit. With copies,
    the odd squares lean on copies of the joints, which stand where the joints do."""
    model = Model()
    positions, normals, joints, weights, indices = [], [], [], [], []
    for square in range(56):
        column, row = square % 8, square // 8
        first = len(positions) // 3
        for u, v in [(0, 0), (1, 0), (1, 1), (0, 1)]:
            positions += [-(column + 0.1 + 0.8 * u), row + 0.1 + 0.8 * v, 0.3 * u * v]
            normals += [0, 0.3 * u, 1]
            leaned = [(square * 3 + step) % 56 for step in (0, 7, 13, 29)]
            joints += [joint + 56 * (copies and square % 2) for joint in leaned]
            weights += [0.4, 0.3, 0.2, 0.1]
        indices += [first, first + 1, first + 2, first, first + 2, first + 3]
    model.json["meshes"] = [{"primitives": [{"attributes": {
        "POSITION": model.accessor(positions, "VEC3"), "NORMAL": model.accessor(normals, "VEC3"),
        "JOINTS_0": model.accessor(joints, "VEC4", "H"), "WEIGHTS_0": model.accessor(weights, "VEC4")},
        "indices": model.accessor(indices, component="I"), "material": 0}]}]
    model.json["materials"] = [{"pbrMetallicRoughness": {"baseColorFactor": [0.8, 0.5, 0.3, 1],
                                                         "metallicFactor": 0}, "doubleSided": True}]
    nodes = [model.node(name=f"J{joint}", translation=[0.05 * math.sin(joint % 56), 0.05 * math.cos(joint % 56 * 1.3), 0],
                        rotation=[0, 0, math.sin(joint % 56 * 0.01), math.cos(joint % 56 * 0.01)])
             for joint in range(112 if copies else 56)]
    model.json["skins"] = [{"joints": nodes}]
    model.node(name="Skin", mesh=0, skin=0)
    files.update(model.gltf(name))


bent("Bent56", False)
bent("Bent112", True)


def square(model, mode, corners, material=0):
    """A primitive of the unit square's corners, in the order given, for one mode."""
    positions = {0: [0, 0, 0], 1: [1, 0, 0], 2: [1, 1, 0], 3: [0, 1, 0]}
    return {"attributes": {"POSITION": model.accessor(sum((positions[c] for c in corners), []), "VEC3")},
            "mode": mode, "material": material}


# A square as a strip, as a fan, and between primitives of points and lines, each one-sided and
# facing +Z.
model = Model()
model.json["meshes"] = [
    {"primitives": [square(model, 5, [0, 1, 3, 2])]},
    {"primitives": [square(model, 6, [0, 1, 2, 3])]},
    {"primitives": [square(model, 0, [0, 1, 2, 3], 1), square(model, 4, [0, 1, 2, 0, 2, 3]),
                    square(model, 1, [0, 1, 2, 3], 1), square(model, 3, [0, 1, 2], 1)]},
    {"primitives": [square(model, 0, [0, 1, 2, 3], 1)]}]
model.json["materials"] = [UNLIT_WHITE, {"name": "Lines"}]
model.json["extensionsUsed"] = ["KHR_materials_unlit"]
for mesh, name in enumerate(["Strip", "Fan", "Mixed", "Points"]):
    model.node(name=name, mesh=mesh)
files.update(model.gltf("Primitives"))
model.json["meshes"][0]["primitives"][0]["mode"] = 7
files.update(model.gltf("UnknownMode"))


def triangle(name, **json):
    model = Model()
    model.mesh("Shape", {"POSITION": model.accessor([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3")})
    model.json.update(json)
    files.update(model.gltf(name))
    return model


# Extensions: used and not read, required and read, required and not read.
triangle("Extended", extensionsUsed=[
    "EXT_mesh_gpu_instancing", "KHR_materials_clearcoat", "KHR_materials_specular",
    "KHR_texture_transform", "VENDOR_made_up"])
triangle("RequiresRead", extensionsUsed=["KHR_texture_transform"], extensionsRequired=["KHR_texture_transform"])
triangle("RequiresUnread", extensionsUsed=["VENDOR_made_up"], extensionsRequired=["VENDOR_made_up"])
# A compressed mesh has no data where accessors would have it.
model = Model()
model.json["accessors"] = [{"componentType": 5126, "count": 3, "type": "VEC3"},
                           {"componentType": 5123, "count": 3, "type": "SCALAR"}]
draco = {"KHR_draco_mesh_compression": {"bufferView": 0, "attributes": {"POSITION": 0}}}
model.view(bytes(12))
model.json["meshes"] = [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "extensions": draco}]}]
model.node(name="Shape", mesh=0)
model.json.update(extensionsUsed=["KHR_draco_mesh_compression"], extensionsRequired=["KHR_draco_mesh_compression"])
files.update(model.gltf("Compressed"))
del model.json["extensionsRequired"]
files.update(model.gltf("CompressedUnlisted"))

# Damage that names its file: an empty image, and a view beyond its buffer in a file beside.
model = Model()
model.mesh("Shape", {"POSITION": model.accessor([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3"),
                     "TEXCOORD_0": model.accessor([0] * 6, "VEC2")}, material=0)
model.json["materials"] = [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}]
model.json["images"] = [{"uri": "textures/empty.png"}]
model.json["textures"] = [{"source": 0}]
files.update(model.gltf("EmptyImage"))
files["textures/empty.png"] = b""
model = Model()
model.mesh("Shape", {"POSITION": model.accessor([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3")})
model.json["bufferViews"][0]["byteLength"] = 400
files.update(model.gltf("ShortBuffer", "short.bin"))

# Emissive strengths that are no sensible number.
for name, strength in [("HugeGlow", 1e300), ("NegativeGlow", -1)]:
    model = Model()
    model.mesh("Shape", {"POSITION": model.accessor([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3")}, material=0)
    model.json["materials"] = [{"emissiveFactor": [1, 1, 1], "extensions": {
        "KHR_materials_emissive_strength": {"emissiveStrength": strength}}}]
    files.update(model.gltf(name))

# Morph weights that are no sensible number, the node's or the mesh's, and finite ones that move a
# vertex beyond what a float holds.
for name, node, mesh, change in [("HugeNodeWeight", [1e300], [0], 1), ("HugeMeshWeight", None, [-1e300], 1),
                                 ("FarMorph", [1e30], [0], 1e30)]:
    model = Model()
    model.json["meshes"] = [{"weights": mesh, "primitives": [{
        "attributes": {"POSITION": model.accessor([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3")},
        "targets": [{"POSITION": model.accessor([0, change, 0] * 3, "VEC3")}]}]}]
    model.node(name="Shape", mesh=0, **({"weights": node} if node else {}))
    files.update(model.gltf(name))

bundle("content.ab", files)
