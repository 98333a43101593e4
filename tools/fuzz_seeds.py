"""Writes the seeds of tools/fuzz that are made rather than copied: PNG files with ancillary
chunks, model files in both forms, small fonts and late sprites. Run from the top of the checkout
with the folder of the runs."""
import base64
import glob
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

runs = sys.argv[1]


def write(target, name, data):
    os.makedirs(os.path.join(runs, target), exist_ok=True)
    with open(os.path.join(runs, target, "seed-" + name.replace("/", "-")), "wb") as file:
        file.write(data)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# Each picture as it is, and with a pHYs and a tEXt chunk after its header, as a paint program
# leaves them.
for path in sorted(glob.glob("sample/**/*.png", recursive=True) +
                   glob.glob("tests/**/*.png", recursive=True)):
    with open(path, "rb") as file:
        data = file.read()
    if len(data) > 64 * 1024:
        continue
    write("png", path, data)
    extra = chunk(b"pHYs", struct.pack(">IIB", 2835, 2835, 1)) + chunk(b"tEXt", b"Comment\0made")
    write("png", path + ".chunks", data[:33] + extra + data[33:])
for path in sorted(glob.glob("tests/platform/render/pictures/*.jpg")):
    with open(path, "rb") as file:
        write("jpeg", path, file.read())

# The models that the tests write, and those of their content; each .gltf also as a .glb.
models = {}
with tempfile.TemporaryDirectory() as folder:
    for script in ("make_model_data.py", "make_model_materials.py"):
        subprocess.run([sys.executable, os.path.abspath("tests/platform/render/" + script)],
                       cwd=folder, check=True)
    for bundle in glob.glob(folder + "/*.ab"):
        with zipfile.ZipFile(bundle) as archive:
            for name in archive.namelist():
                if name.endswith((".gltf", ".glb")):
                    models[name] = archive.read(name)
for path in glob.glob("tests/**/*.gltf", recursive=True):
    with open(path, "rb") as file:
        models[path] = file.read()
for name, data in sorted(models.items()):
    if name.endswith(".glb"):
        write("glb", name, data)
        continue
    write("gltf", name, data)
    model = json.loads(data)
    binary = b""
    for buffer in model.get("buffers", []):
        found = re.match(r"data:[^;]*;base64,(.*)", buffer.get("uri", ""))
        if found and not binary:
            binary = base64.b64decode(found.group(1))
            del buffer["uri"]
    text = json.dumps(model).encode()
    text += b" " * (-len(text) % 4)
    binary += bytes(-len(binary) % 4)
    chunks = struct.pack("<II", len(text), 0x4E4F534A) + text
    if binary:
        chunks += struct.pack("<II", len(binary), 0x004E4942) + binary
    write("glb", name + ".glb", struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


# A TrueType font of four glyphs: an empty one, a square, a curved triangle and a composite of
# both. "A" to "C" and one Chinese character have glyphs. `start` is where the font begins in its
# file, which is not 0 in a collection.
def glyph(contours, bounds):
    ends, flags, xs, ys, last, count = [], b"", b"", b"", (0, 0), 0
    for contour in contours:
        for x, y, on in contour:
            flags += bytes([1 if on else 0])
            xs += struct.pack(">h", x - last[0])
            ys += struct.pack(">h", y - last[1])
            last = (x, y)
            count += 1
        ends.append(count - 1)
    data = struct.pack(">h4h", len(contours), *bounds)
    data += b"".join(struct.pack(">H", end) for end in ends) + struct.pack(">H", 0)
    return data + flags + xs + ys


def font(start=0):
    glyphs = [
        b"",
        glyph([[(100, 0, 1), (100, 700, 1), (600, 700, 1), (600, 0, 1)]], (100, 0, 600, 700)),
        glyph([[(0, 0, 1), (300, 900, 0), (600, 0, 1)],
               [(200, 100, 1), (300, 300, 1), (400, 100, 1)]], (0, 0, 600, 900)),
        struct.pack(">h4h", -1, 0, 0, 900, 900) +
        struct.pack(">HHhh", 0x23, 1, 0, 0) + struct.pack(">HHhh", 0x03, 2, 300, 0),
    ]
    glyf, loca = b"", b""
    for data in glyphs:
        loca += struct.pack(">I", len(glyf))
        glyf += data + bytes(-len(data) % 4)
    loca += struct.pack(">I", len(glyf))
    count = len(glyphs)
    segments = [(0x41, 0x43, 1 - 0x41), (0x6F22, 0x6F22, 2 - 0x6F22), (0xFFFF, 0xFFFF, 1)]
    segment_count = len(segments)
    subtable = struct.pack(">HHHHHHH", 4, 16 + 8 * segment_count, 0, 2 * segment_count, 4, 1,
                           2 * segment_count - 4)
    subtable += b"".join(struct.pack(">H", end) for _, end, _ in segments) + b"\0\0"
    subtable += b"".join(struct.pack(">H", first) for first, _, _ in segments)
    subtable += b"".join(struct.pack(">H", delta & 0xFFFF) for _, _, delta in segments)
    subtable += bytes(2 * segment_count)
    name = "Fuzz".encode("utf-16-be")
    tables = {
        b"cmap": struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable,
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 3, 1000, 0,
                             0, 0, 0, 900, 900, 0, 8, 2, 1, 0),
        b"hhea": struct.pack(">Ihhh H hhh hhh 4h hH", 0x10000, 800, -200, 0, 1000, 0, 0, 900, 1,
                             0, 0, 0, 0, 0, 0, 0, count),
        b"hmtx": b"".join(struct.pack(">Hh", 700, 0) for _ in range(count)),
        b"loca": loca,
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, count, 6, 2, 7, 3, 2, 0, 0, 0, 0, 0,
                             0, 2, 1),
        b"name": struct.pack(">HHH", 0, 1, 18) + struct.pack(">6H", 3, 1, 0x409, 1, len(name), 0) +
        name,
        b"post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    header = struct.pack(">IHHHH", 0x10000, len(tables), 128, 3, len(tables) * 16 - 128)
    offset = start + len(header) + 16 * len(tables)
    directory, body = b"", b""
    for tag, data in sorted(tables.items()):
        padded = data + bytes(-len(data) % 4)
        total = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        directory += struct.pack(">4sIII", tag, total, offset + len(body), len(data))
        body += padded
    return header + directory + body


write("font", "small.ttf", font())
write("font", "small.ttc", struct.pack(">4sIII", b"ttcf", 0x10000, 1, 16) + font(16))

for name, data in {"named": {"atlas": "Tiles", "sprite": "topRight"}, "first": {"atlas": "Tiles"},
                   "missing": {"atlas": "Tiles", "sprite": "nowhere"}}.items():
    write("sprite", name + ".sprite.json", json.dumps(data).encode())
