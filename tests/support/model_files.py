"""Small glTF models for the tests, and a bundle of them that AssetBundle.LoadFromFile opens."""
import base64
import json
import struct
import zipfile

FORMATS = {"b": 5120, "B": 5121, "h": 5122, "H": 5123, "I": 5125, "f": 5126}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Model:
    def __init__(self, nodes=None):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}],
                     "nodes": [], "accessors": [], "bufferViews": []}
        self.data = bytearray()
        for node in nodes or []:
            self.node(**node)

    def node(self, root=True, **fields):
        self.json["nodes"].append(fields)
        index = len(self.json["nodes"]) - 1
        if root:
            self.json["scenes"][0]["nodes"].append(index)
        return index

    def view(self, data, **fields):
        self.data += bytes(-len(self.data) % 4)
        self.json["bufferViews"].append(
            {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data), **fields})
        self.data += data
        return len(self.json["bufferViews"]) - 1

    def pack(self, numbers, component="f"):
        return struct.pack(f"<{len(numbers)}{component}", *numbers)

    # An accessor of the numbers, packed tightly in a view of their own.
    def accessor(self, numbers, type="SCALAR", component="f", **fields):
        entry = {"bufferView": self.view(self.pack(numbers, component)),
                 "componentType": FORMATS[component], "count": len(numbers) // WIDTHS[type],
                 "type": type, **fields}
        self.json["accessors"].append(entry)
        return len(self.json["accessors"]) - 1

    # One node with a mesh of one primitive whose attributes are given as accessors.
    def mesh(self, name, attributes, **primitive):
        self.json.setdefault("meshes", []).append(
            {"primitives": [{"attributes": attributes, **primitive}]})
        return self.node(name=name, mesh=len(self.json["meshes"]) - 1)

    # Adds a channel to the model's one animation; `output` goes to the accessor of the values.
    def animate(self, node, path, times, values, interpolation="LINEAR", type="VEC3", **output):
        animations = self.json.setdefault("animations", [{"name": "play", "samplers": [],
                                                          "channels": []}])
        samplers = animations[0]["samplers"]
        samplers.append({"input": self.accessor(times, min=[times[0]], max=[times[-1]]),
                         "output": self.accessor(values, type, **output),
                         "interpolation": interpolation})
        animations[0]["channels"].append(
            {"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})

    def buffer(self, uri=None):
        buffer = {"byteLength": len(self.data)}
        if uri is not None:
            buffer["uri"] = uri
        return dict(self.json, buffers=[buffer])

    # The files of the model as a .gltf with an embedded buffer, or with its buffer at `bin`.
    def gltf(self, name, bin=None):
        if bin is None:
            uri = "data:application/octet-stream;base64," + base64.b64encode(self.data).decode()
            return {name + ".gltf": json.dumps(self.buffer(uri)).encode()}
        return {name + ".gltf": json.dumps(self.buffer(bin)).encode(), bin: bytes(self.data)}

    # As a .glb whose buffer is the binary chunk.
    def glb(self, name):
        text = json.dumps(self.buffer()).encode()
        text += b" " * (-len(text) % 4)
        data = bytes(self.data) + bytes(-len(self.data) % 4)
        chunks = struct.pack("<II", len(text), 0x4E4F534A) + text
        chunks += struct.pack("<II", len(data), 0x004E4942) + data
        return {name + ".glb": struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks}


# Every .gltf or .glb among the files is listed as a template under its own name.
def bundle(path, files):
    index = ""
    for name in files:
        if name.endswith((".gltf", ".glb")):
            stem = name.rsplit("/", 1)[-1].rsplit(".", 1)[0]
            for key in (stem, name):
                index += f"{key}\t{name}\t{stem}\tEngine.GameObject\n"
    with zipfile.ZipFile(path, "w") as archive:
        archive.writestr(".index", index)
        for name, data in files.items():
            archive.writestr(name, data)
