"""Writes the archives of archives_test.lua into the current folder."""
import gzip
import io
import random
import struct
import tarfile
import zipfile

NOISE = random.Random(1).randbytes(400_000)
open("noise", "wb").write(NOISE)
open("noise.gz", "wb").write(gzip.compress(NOISE))
open("cut.gz", "wb").write(gzip.compress(NOISE)[:200_000])

with tarfile.open("hostile.tar.gz", "w:gz") as tar:
    link = tarfile.TarInfo("link")
    link.type, link.linkname = tarfile.SYMTYPE, ".."
    tar.addfile(link)
    for name, data in [("../escaped", b"x"), ("link/escaped", b"x"), ("/a/noise", NOISE), ("last", b"end")]:
        entry = tarfile.TarInfo(name)
        entry.size = len(data)
        tar.addfile(entry, io.BytesIO(data))
open("cut.tar.gz", "wb").write(open("hostile.tar.gz", "rb").read()[:200_000])

with zipfile.ZipFile("hostile.zip", "w", zipfile.ZIP_DEFLATED) as archive:
    for name, data in [("in/../escaped", b"x"), ("in/a/noise", NOISE), ("other", b"x"), ("in/last", b"end")]:
        archive.writestr(name, data)


def zip_bytes(entries, method=zipfile.ZIP_DEFLATED):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", method) as archive:
        for info, data in entries:
            archive.writestr(info, data)
    return bytearray(packed.getvalue())


# Both headers of the stored entry claim nearly 4 GiB.
lying = zip_bytes([("big", NOISE[:1000]), ("after", b"x")], zipfile.ZIP_STORED)
for signature, offset in [(b"PK\x03\x04", 22), (b"PK\x01\x02", 24)]:
    at = lying.find(signature) + offset
    lying[at:at + 4] = struct.pack("<I", 0xFFFFFFF0)
open("lying.zip", "wb").write(lying)

counted = zip_bytes([("a", b"a")])
at = counted.rfind(b"PK\x05\x06") + 8
counted[at:at + 4] = struct.pack("<HH", 0xFFFF, 0xFFFF)
open("counted.zip", "wb").write(counted)

whole = zip_bytes([("a", NOISE), ("b", b"b")])
open("cut.zip", "wb").write(whole[:len(whole) // 2])

link = zipfile.ZipInfo("link")
link.external_attr = 0o120777 << 16
open("links.zip", "wb").write(zip_bytes([(link, ".."), ("/absolute", b"x"), ("link/escaped", b"x")]))

huge = tarfile.TarInfo("huge")
huge.size = 8 << 30
open("huge.tar.gz", "wb").write(gzip.compress(huge.tobuf(tarfile.GNU_FORMAT) + NOISE))
