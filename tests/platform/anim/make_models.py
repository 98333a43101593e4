"""Writes models.ab, the models of model_keys_test.lua, into the current folder."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../support"))
from model_files import Model, bundle  # noqa: E402

HALF = math.sqrt(0.5)
UNUSED = [9, 9, 9]

keys = Model()
slide, turn, step, line = (keys.node(name=name) for name in ("Slide", "Turn", "Step", "Line"))
# Each key of a spline is its in-tangent, its value and its out-tangent.
keys.animate(slide, "translation", [0, 2],
             UNUSED + [0, 0, 0] + [3, 0, 0] + [-1, 0, 0] + [4, 2, 0] + UNUSED, "CUBICSPLINE")
keys.animate(turn, "rotation", [0, 1],
             [0] * 4 + [0, 0, 0, 1] + [0] * 4 + [0, 0, 1, 0] + [0, 0, HALF, HALF] + [0] * 4,
             "CUBICSPLINE", "VEC4")
keys.animate(step, "translation", [0, 1], [1, 0, 0, 2, 0, 0], "STEP")
keys.animate(line, "translation", [0, 1], [0, 0, 0, 0, 4, 0])
# What is not read: morph weights, twice, a channel of an extension without a node, and a path that
# an extension adds.
keys.animate(line, "weights", [0, 1], [0, 1], type="SCALAR")
keys.animate(step, "weights", [0, 1], [0, 1], type="SCALAR")
channels = keys.json["animations"][0]["channels"]
channels.append({"sampler": 0, "target": {"path": "translation"}})
channels.append({"sampler": 0, "target": {"node": line, "path": "pointer"}})

short = Model()
short.animate(short.node(name="Slide"), "translation", [0, 1], [0, 0, 0] * 4, "CUBICSPLINE")

bundle("models.ab", {**keys.gltf("Keys"), **short.gltf("Short")})
