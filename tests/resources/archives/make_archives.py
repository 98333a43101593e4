"""Writes the archives of archives_test.lua into the current folder."""
import gzip
import io
import random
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
