"""Writes materials.ab, the models of model_materials_test.lua, into the current folder. Each is a
unit square in X and Y that faces +Z, and whose material shows one rule. Its first texture
coordinates run from 0 at the top left to `reach` at the bottom right."""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../support"))
from model_files import Model, bundle  # noqa: E402

RED, BLUE, GREEN, WHITE, BLACK = (255, 0, 0, 255), (0, 0, 255, 255), (0, 255, 0, 255), (255,) * 4, (0, 0, 0, 255)
GREY = [0.2176, 0.2176, 0.2176, 1]  # linear, whose display value is half of full
UNLIT = {"extensions": {"KHR_materials_unlit": {}}}
MATTE = {"pbrMetallicRoughness": {"metallicFactor": 0}}
NEAREST = {"magFilter": 9728, "minFilter": 9728}
WRAPS = {"Repeat": 10497, "Clamp": 33071, "Mirror": 33648}


def png(width, height, pixels):
    """Pixels are rows from the top, of (r, g, b, a)."""
    rows = b"".join(b"\0" + bytes(sum(pixels[y * width:(y + 1) * width], ())) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


files = {
    "half.png": png(1, 1, [(127, 127, 127, 255)]),
    "quarters.png": png(2, 2, [RED, BLUE, GREEN, WHITE]),
    "pair.png": png(2, 1, [RED, BLUE]),
    "checks.png": png(64, 64, [WHITE if (x + y) % 2 else BLACK for y in range(64) for x in range(64)]),
}


def square(name, material, picture=None, sampler=None, reach=1, colors=None, second=None, doubleSided=False):
    """`picture` is the one image of the model, which its texture 0 shows through `sampler`."""
    model = Model()
    attributes = {
        "POSITION": model.accessor([0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0], "VEC3", min=[0, 0, 0], max=[1, 1, 0]),
        "NORMAL": model.accessor([0, 0, 1] * 4, "VEC3"),
        "TEXCOORD_0": model.accessor([0, reach, reach, reach, reach, 0, 0, 0], "VEC2"),
    }
    if second:
        attributes["TEXCOORD_1"] = model.accessor([0, 1, 1, 1, 1, 0, 0, 0], "VEC2")
    if colors:
        attributes["COLOR_0"] = model.accessor(colors * 4, "VEC4")
    model.mesh("Square", attributes, indices=model.accessor([0, 1, 2, 0, 2, 3], component="H"), material=0)
    model.json["materials"] = [dict(material, doubleSided=doubleSided)]
    if picture:
        model.json["images"] = [{"uri": picture}]
        model.json["textures"] = [{"source": 0, **({"sampler": 0} if sampler else {})}]
        model.json["samplers"] = [sampler] if sampler else []
    files.update(model.gltf(name))


def base(**info):
    return {"pbrMetallicRoughness": {"baseColorTexture": {"index": 0, **info}}}


def moved(**transform):
    return base(extensions={"KHR_texture_transform": transform})


# Colours
square("UnlitFactor", dict(UNLIT, pbrMetallicRoughness={"baseColorFactor": GREY}))
square("LitFactor", {"pbrMetallicRoughness": {"baseColorFactor": GREY, "metallicFactor": 0}})
square("VertexColour", UNLIT, colors=GREY)
square("CharacterFactor", {"pbrMetallicRoughness": {"baseColorFactor": GREY}, "extras": {"shader": "Character"}})
square("HalfTexture", dict(UNLIT, **base()), "half.png", NEAREST)
square("Emissive", {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0},
                    "emissiveFactor": GREY[:3]})
square("EmissiveTexture", {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0},
                           "emissiveFactor": [1, 1, 1], "emissiveTexture": {"index": 0}}, "half.png", NEAREST)
# KHR_materials_emissive_strength multiplies the factor, here to the grey.
square("EmissiveStrength", {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0},
                            "emissiveFactor": [GREY[0] / 4] * 3,
                            "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": 4}}})
square("Occlusion", dict(MATTE, occlusionTexture={"index": 0, "strength": 0.5}), "half.png", NEAREST)
# Samplers: the wraps along U and V, and the filters
for s, t in [("Repeat", "Clamp"), ("Clamp", "Mirror"), ("Mirror", "Repeat")]:
    square(f"Wrap{s}{t}", dict(UNLIT, **base()), "quarters.png", dict(NEAREST, wrapS=WRAPS[s], wrapT=WRAPS[t]),
           reach=2)
square("Linear", dict(UNLIT, **base()), "pair.png", {"magFilter": 9729, "wrapS": WRAPS["Clamp"]})
# Samplers that a script's mode replaces with the mode that they come nearest to: clamp and
# repeat read as Clamp, and a nearest minification as Point.
square("WrapClampRepeat", dict(UNLIT, **base()), "quarters.png", dict(NEAREST, wrapS=WRAPS["Clamp"], wrapT=WRAPS["Repeat"]),
       reach=2)
square("LinearMagnified", dict(UNLIT, **base()), "pair.png", {"magFilter": 9729, "minFilter": 9728, "wrapS": WRAPS["Clamp"]})
square("Nearest", dict(UNLIT, **base()), "pair.png", {"magFilter": 9728, "wrapS": WRAPS["Clamp"]})
square("Mipmapped", dict(UNLIT, **base()), "checks.png", {"minFilter": 9987})
square("Unmipmapped", dict(UNLIT, **base()), "checks.png", {"minFilter": 9728})
# Where textures are read; the first coordinates of the second set are all at the top left.
square("Shifted", dict(UNLIT, **moved(offset=[0.5, 0])), "quarters.png", NEAREST)
square("Turned", dict(UNLIT, **moved(rotation=1.5707963)), "quarters.png", NEAREST)
square("SecondSet", dict(UNLIT, **base(texCoord=1)), "quarters.png", NEAREST, reach=0, second=True)
square("SecondSetByTransform", dict(UNLIT, **moved(texCoord=1)), "quarters.png", NEAREST, reach=0, second=True)
# Sides
square("OneSided", MATTE)
square("TwoSided", MATTE, doubleSided=True)
# What is not read
square("Unread", {"normalTexture": {"index": 0},
                  "pbrMetallicRoughness": {"metallicRoughnessTexture": {"index": 0},
                                           "baseColorTexture": {"index": 0, "texCoord": 2}}}, "half.png", NEAREST)

bundle("materials.ab", files)
