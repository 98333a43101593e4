"""Writes data.ab, the models of model_data_test.lua, into the current folder."""
import base64
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../support"))
from model_files import FORMATS, Model, bundle  # noqa: E402

TRIANGLE = [0, 0, 0, 1, 0, 0, 0, 2, 0]
files = {}


def triangle():
    model = Model()
    model.mesh("Shape", {"POSITION": model.accessor(TRIANGLE, "VEC3")})
    return model


# One triangle in each way of holding a buffer.
files.update(triangle().gltf("Embedded"))
files.update(triangle().gltf("Beside", "parts/Beside%20data.bin"))
files["parts/Beside data.bin"] = files.pop("parts/Beside%20data.bin")
files.update(triangle().glb("Binary"))
files["Other.gltf"] = triangle().gltf("Other")["Other.gltf"].replace(
    b"application/octet-stream", b"application/gltf-buffer")
files["Lost.gltf"] = triangle().gltf("Lost", "lost.bin")["Lost.gltf"]


def sparse(model, count, indices, values, component="B", type="VEC3", base=None):
    """An accessor of `count` elements, zeros or `base`, of which the elements at `indices` are
    replaced by `values`."""
    entry = {"componentType": FORMATS["f"], "count": count, "type": type, "sparse": {
        "count": len(indices),
        "indices": {"bufferView": model.view(model.pack(indices, component)),
                    "componentType": FORMATS[component]},
        "values": {"bufferView": model.view(model.pack(values))}}}
    if base is not None:
        entry["bufferView"] = model.view(model.pack(base))
    model.json["accessors"].append(entry)
    return len(model.json["accessors"]) - 1


# Sparse accessors on a base, on zeros, with each type of index, and in an animation.
model = Model()
model.mesh("OnBase", {"POSITION": sparse(model, 3, [2], [0, 3, 0], "B", base=TRIANGLE)})
model.mesh("OnZeros", {"POSITION": sparse(model, 3, [1, 2], [1, 0, 0, 0, 1, 0], "H")})
moved = model.node(name="Moved")
model.json["animations"] = [{"name": "play", "channels": [
    {"sampler": 0, "target": {"node": moved, "path": "translation"}}], "samplers": [
    {"input": model.accessor([0, 1]), "output": sparse(model, 2, [1], [5, 0, 0], "I")}]}]
files.update(model.gltf("Sparse"))
# Damaged sparse parts: the element replaced, the count, the views and their offsets, and the type
# of the indices.
for name, index, change in [
    ("Beyond", 3, {}), ("TooMany", 0, {"count": 4}), ("Negative", 0, {"count": -1}),
    ("NoView", 0, {"indices": {"bufferView": 99}}), ("Far", 0, {"values": {"byteOffset": 4}}),
    ("Before", 0, {"indices": {"byteOffset": -4}}),
    ("Floats", 0, {"indices": {"componentType": 5126}}),
]:
    damaged = Model()
    damaged.mesh("Shape", {"POSITION": sparse(damaged, 3, [index], [0, 3, 0])})
    part = damaged.json["accessors"][0]["sparse"]
    for key, value in change.items():
        part[key] = dict(part[key], **value) if isinstance(value, dict) else value
    files.update(damaged.gltf(name))

# Normalised integers, in each attribute that may hold them, and in keys of rotations. Only the
# alpha of a colour has a fraction, since the others may change as colour spaces do.
model = Model()


def normalised(numbers, type, component):
    return model.accessor(numbers, type, component, normalized=True)


model.mesh("Bytes", {"POSITION": model.accessor(TRIANGLE, "VEC3"),
                     "TEXCOORD_0": normalised([0, 0, 255, 51, 0, 255], "VEC2", "B"),
                     "COLOR_0": normalised([255, 0, 0, 51] + [0, 255, 0, 255] * 2, "VEC4", "B")})
model.mesh("Shorts", {"POSITION": model.accessor(TRIANGLE, "VEC3"),
                      "TEXCOORD_0": normalised([0, 0, 65535, 13107, 0, 65535], "VEC2", "H"),
                      "COLOR_0": normalised([65535, 0, 0, 0, 65535, 0, 0, 0, 65535], "VEC3", "H")})
half = round(math.sqrt(0.5) * 32767)
for name, rotation, component in [("Turned", [0, 0, half, half], "h"), ("Tilted", [127, 0, 0, 0], "b")]:
    model.animate(model.node(name=name), "rotation", [0], rotation, type="VEC4", component=component,
                  normalized=True)
files.update(model.gltf("Normalised"))

# A skin whose joints are unsigned shorts and whose weights are normalised bytes: the top of the
# quad follows the second joint.
model = Model()
root = model.node(name="Root", children=[1])
model.node(root=False, name="Top", translation=[0, 1, 0])
IDENTITY = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
model.json["skins"] = [{"joints": [0, 1], "inverseBindMatrices": model.accessor(
    IDENTITY + IDENTITY[:13] + [-1, 0, 1], "MAT4")}]
model.json["meshes"] = [{"primitives": [{"attributes": {
    "POSITION": model.accessor([0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0], "VEC3"),
    "JOINTS_0": model.accessor([0, 0, 0, 0] * 2 + [1, 0, 0, 0] * 2, "VEC4", "H"),
    "WEIGHTS_0": model.accessor([255, 0, 0, 0] * 4, "VEC4", "B", normalized=True)},
    "indices": model.accessor([0, 1, 2, 0, 2, 3], component="H")}]}]
model.node(name="Cloth", mesh=0, skin=0)
files.update(model.gltf("Skinned"))

# Morph targets at the mesh's default weights or a node's own, one of them sparse, and one of
# texture coordinates, which are not read.
model = Model()
model.json["meshes"] = [{"weights": [0.5, 1], "primitives": [{
    "attributes": {"POSITION": model.accessor(TRIANGLE, "VEC3"),
                   "NORMAL": model.accessor([0, 0, 1] * 3, "VEC3"),
                   "TEXCOORD_0": model.accessor([0] * 6, "VEC2")},
    "targets": [{"POSITION": model.accessor([0, 0, 0, 0, 0, 0, 0, 2, 0], "VEC3"),
                 "NORMAL": model.accessor([0, 0, 0, 0, 0, 0, 1, 0, -1], "VEC3")},
                {"POSITION": sparse(model, 3, [1], [1, 0, 0]),
                 "TEXCOORD_0": model.accessor([1] * 6, "VEC2")}]}]}]
model.node(name="Default", mesh=0)
model.node(name="Own", mesh=0, weights=[1, 0])
files.update(model.gltf("Morphed"))

# A camera and lights, which are not read.
model = triangle()
model.json["cameras"] = [{"type": "perspective", "perspective": {"yfov": 1, "znear": 0.1}}]
model.json["extensionsUsed"] = ["KHR_lights_punctual"]
model.json["extensions"] = {
    "KHR_lights_punctual": {"lights": [{"type": "point"}, {"type": "directional"}]}}
model.node(name="Camera", camera=0)
for light in (0, 1):
    model.node(name=f"Light{light}", extensions={"KHR_lights_punctual": {"light": light}})
files.update(model.gltf("Lit"))

bundle("data.ab", files)
