"""Writes the bundle "models" of models_test.lua into the current folder: small glTF files that
each show one rule of their materials. Each is a unit square in X and Y, facing +Z, with its
first texture coordinates running from 0 at the top left to 1 (or REACH) at the bottom right."""
import base64
import json
import struct
import zipfile
import zlib

RED, BLUE, GREEN, WHITE = (255, 0, 0, 255), (0, 0, 255, 255), (0, 255, 0, 255), (255,) * 4
QUARTERS = [RED, BLUE, GREEN, WHITE]  # top left, top right, bottom left, bottom right
LINEAR_HALF = 0.2176  # whose display value is 127 of 255


def png(width, height, pixels):
    """Pixels are rows from the top, of (r, g, b, a)."""
    rows = b"".join(b"\0" + bytes(sum(pixels[y * width:(y + 1) * width], ())) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def square(material, reach=1.0, colors=None, second=None, double_sided=False):
    """A glTF document with one square and one material, whose "images" hold picture names."""
    corners = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    uvs = [(0, reach), (reach, reach), (reach, 0), (0, 0)]
    data, accessors, views, attributes = b"", [], [], {}

    def add(values, kind, fmt, component=5126):
        nonlocal data
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": len(values) * struct.calcsize("<" + fmt)})
        accessor = {"bufferView": len(views) - 1, "componentType": component, "type": kind, "count": len(values)}
        if values is corners:
            accessor["min"], accessor["max"] = [0, 0, 0], [1, 1, 0]
        accessors.append(accessor)
        data += b"".join(struct.pack("<" + fmt, *value) for value in values)
        data += b"\0" * (-len(data) % 4)
        return len(accessors) - 1

    attributes["POSITION"] = add(corners, "VEC3", "3f")
    attributes["NORMAL"] = add([(0, 0, 1)] * 4, "VEC3", "3f")
    attributes["TEXCOORD_0"] = add(uvs, "VEC2", "2f")
    if second is not None:
        attributes["TEXCOORD_1"] = add(second, "VEC2", "2f")
    if colors is not None:
        attributes["COLOR_0"] = add(colors, "VEC4", "4f")
    indices = add([(0,), (1,), (2,), (0,), (2,), (3,)], "SCALAR", "H", 5123)
    material = dict(material, doubleSided=double_sided)
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Square", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": attributes, "indices": indices, "material": 0}]}],
        "materials": [material],
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
    }
    return document


def textured(document, pictures, samplers, textures):
    """Gives the document images (by file name), samplers and textures of (image, sampler)."""
    document["images"] = [{"uri": name} for name in pictures]
    document["samplers"] = samplers
    document["textures"] = [{"source": image, **({"sampler": sampler} if sampler is not None else {})}
                            for image, sampler in textures]
    return document


def base(index, **info):
    return {"pbrMetallicRoughness": {"baseColorTexture": dict(index=index, **info)}}


UNLIT = {"extensions": {"KHR_materials_unlit": {}}}
NEAREST = {"magFilter": 9728, "minFilter": 9728}
REPEAT, CLAMP, MIRROR = 10497, 33071, 33648
WRAPS = {"Repeat": REPEAT, "Clamp": CLAMP, "Mirror": MIRROR}
GREY = [LINEAR_HALF, LINEAR_HALF, LINEAR_HALF, 1]

models = {
    # Colours
    "UnlitFactor": square(dict(UNLIT, pbrMetallicRoughness={"baseColorFactor": GREY})),
    "LitFactor": square({"pbrMetallicRoughness": {"baseColorFactor": GREY, "metallicFactor": 0}}),
    "VertexColour": square(UNLIT, colors=[GREY] * 4),
    "CharacterFactor": square({"pbrMetallicRoughness": {"baseColorFactor": GREY}, "extras": {"shader": "Character"}}),
    "HalfTexture": textured(square(dict(UNLIT, **base(0))), ["half.png"], [NEAREST], [(0, 0)]),
    "Emissive": square({"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0},
                        "emissiveFactor": GREY[:3]}),
    "EmissiveTexture": textured(square({"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0},
                                        "emissiveFactor": [1, 1, 1], "emissiveTexture": {"index": 0}}),
                                ["half.png"], [NEAREST], [(0, 0)]),
    "Occlusion": textured(square({"pbrMetallicRoughness": {"metallicFactor": 0},
                                  "occlusionTexture": {"index": 0, "strength": 0.5}}),
                          ["half.png"], [NEAREST], [(0, 0)]),
    # Samplers: the wraps along U and V, and the filters.
    **{f"Wrap{s}{t}": textured(square(dict(UNLIT, **base(0)), reach=2), ["quarters.png"],
                               [dict(NEAREST, wrapS=WRAPS[s], wrapT=WRAPS[t])], [(0, 0)])
       for s, t in [("Repeat", "Clamp"), ("Clamp", "Mirror"), ("Mirror", "Repeat")]},
    "Linear": textured(square(dict(UNLIT, **base(0))), ["pair.png"], [{"magFilter": 9729, "wrapS": CLAMP}], [(0, 0)]),
    "Nearest": textured(square(dict(UNLIT, **base(0))), ["pair.png"], [{"magFilter": 9728, "wrapS": CLAMP}], [(0, 0)]),
    "Mipmapped": textured(square(dict(UNLIT, **base(0))), ["checks.png"], [{"minFilter": 9987}], [(0, 0)]),
    "Unmipmapped": textured(square(dict(UNLIT, **base(0))), ["checks.png"], [{"minFilter": 9728}], [(0, 0)]),
    # Where textures are read
    "Shifted": textured(square(dict(UNLIT, **base(0, extensions={"KHR_texture_transform": {"offset": [0.5, 0]}}))),
                        ["quarters.png"], [NEAREST], [(0, 0)]),
    "Turned": textured(square(dict(UNLIT, **base(0, extensions={"KHR_texture_transform": {"rotation": 1.5707963}}))),
                       ["quarters.png"], [NEAREST], [(0, 0)]),
    "SecondSet": textured(square(dict(UNLIT, **base(0, texCoord=1)), reach=0, second=[(0, 1), (1, 1), (1, 0), (0, 0)]),
                          ["quarters.png"], [NEAREST], [(0, 0)]),
    "SecondSetByTransform": textured(
        square(dict(UNLIT, **base(0, extensions={"KHR_texture_transform": {"texCoord": 1}})), reach=0,
               second=[(0, 1), (1, 1), (1, 0), (0, 0)]),
        ["quarters.png"], [NEAREST], [(0, 0)]),
    # Sides
    "OneSided": square({"pbrMetallicRoughness": {"metallicFactor": 0}}),
    "TwoSided": square({"pbrMetallicRoughness": {"metallicFactor": 0}}, double_sided=True),
    # What is not read
    "Unread": textured(square({"normalTexture": {"index": 0},
                               "pbrMetallicRoughness": {"metallicRoughnessTexture": {"index": 0},
                                                        "baseColorTexture": {"index": 0, "texCoord": 2}}}),
                       ["half.png"], [NEAREST], [(0, 0)]),
}

pictures = {
    "half.png": png(1, 1, [(127, 127, 127, 255)]),
    "quarters.png": png(2, 2, QUARTERS),
    "pair.png": png(2, 1, [RED, BLUE]),
    "checks.png": png(64, 64, [WHITE if (x + y) % 2 else (0, 0, 0, 255) for y in range(64) for x in range(64)]),
}

with zipfile.ZipFile("models", "w") as bundle:
    index = "".join(f"{name}\t{name}.gltf\t{name}\tEngine.GameObject\n" for name in models)
    bundle.writestr(".index", index)
    for name, document in models.items():
        bundle.writestr(name + ".gltf", json.dumps(document))
    for name, picture in pictures.items():
        bundle.writestr(name, picture)
