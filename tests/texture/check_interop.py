#!/usr/bin/env python3
"""Opens the DDS, BMP and PNG files that write_samples made with readers written by
others (Pillow, ImageMagick, Qt) and checks that each shows the right size and
the very pixels that the manifest lists.

    check_interop.py SAMPLE_FOLDER [--qt-reader PATH] [--verbose]

MUST_READ says which reader has to read which kind of file; a failure there
fails the check. Every other pair is tried as well and only reported. When a
reader is missing, the others still run; the check then ends with exit status
77 (skipped) unless something failed.
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

SKIPPED = 77

# What each reader really supports, as found with Pillow 9.4, ImageMagick
# 6.9.11 (Debian 12) and Qt 6.4:
# - Pillow reads DXT1, DXT3 and DXT5, and 32-bit RGB files only when they carry
#   the alpha-pixels flag: without it, it takes 32-bit pixels for 24-bit ones
#   and shows a wrong picture (X8R8G8B8, and A8R8G8B8 with FmtAlphaChannel 0).
#   No DXT2, DXT4 or palette DDS files.
# - ImageMagick reads DXT1, DXT3, DXT5 and all three 32-bit kinds (alpha only
#   with the alpha-pixels flag); no DXT2, DXT4 or palette DDS files. It refuses
#   32-bit BMP files whose biClrUsed is 16777216 ("insufficient image data in
#   file"), as the BMP export writes them; 8-bit BMP files it reads.
# - Qt reads BMP files of both kinds and no DDS files.
# - All three read the PNG exports, alpha included.
# Alpha is compared only where the file defines it (manifest "alpha_checked":
# DXT files and A8R8G8B8 files with the alpha-pixels flag).
MUST_READ = {
    "pillow": {"dds-dxt1", "dds-dxt1-alpha", "dds-dxt3", "dds-dxt5", "dds-a8r8g8b8-alpha-flag",
               "bmp-p8", "bmp-a8r8g8b8", "png"},
    "imagemagick": {"dds-dxt1", "dds-dxt1-alpha", "dds-dxt3", "dds-dxt5", "dds-a8r8g8b8-alpha-flag",
                    "dds-a8r8g8b8", "dds-x8r8g8b8", "bmp-p8", "png"},
    "qt": {"bmp-p8", "bmp-a8r8g8b8", "png"},
}

# DXT2 and DXT4 blocks are laid out as DXT3 and DXT5 blocks. No reader here
# knows their codes, so a copy named by the other code shows that blocks, size
# and level chain are right (the samples are opaque, so premultiplied and
# straight colours agree).
ALIASES = {"dds-dxt2": (b"DXT3", "dds-dxt3"), "dds-dxt4": (b"DXT5", "dds-dxt5")}


class Unreadable(Exception):
    pass


class Pillow:
    name = "pillow"

    def __init__(self):
        try:
            from PIL import Image  # noqa: F401
            self.missing = None
        except ImportError:
            self.missing = "Pillow cannot be imported by " + sys.executable

    def read(self, path):
        from PIL import Image
        try:
            with Image.open(path) as image:
                image.load()
                rgba = image.convert("RGBA")
                return rgba.width, rgba.height, rgba.tobytes()
        except Exception as error:  # any refusal of the reader
            raise Unreadable(f"{type(error).__name__}: {error}")


class ImageMagick:
    name = "imagemagick"

    def __init__(self):
        # ImageMagick 7 names its program "magick"; on Windows a bare "convert"
        # is the system's disk converter, not ImageMagick's.
        self.convert = shutil.which("magick") or (shutil.which("convert") if os.name != "nt" else None)
        self.missing = None if self.convert else "ImageMagick (magick or convert) not found"

    def read(self, path):
        # The top level only, with an alpha channel (opaque where the file has
        # none), as a PAM image: a text header, then 4 bytes a pixel.
        result = subprocess.run([self.convert, path + "[0]", "-alpha", "set", "-depth", "8", "pam:-"],
                                capture_output=True)
        if result.returncode != 0:
            raise Unreadable(result.stderr.decode(errors="replace").strip())
        header, _, pixels = result.stdout.partition(b"ENDHDR\n")
        fields = dict(line.split(b" ", 1) for line in header.split(b"\n")[1:] if b" " in line)
        if fields.get(b"DEPTH") != b"4" or fields.get(b"MAXVAL") != b"255":
            raise Unreadable("unexpected PAM header " + header.decode(errors="replace"))
        return int(fields[b"WIDTH"]), int(fields[b"HEIGHT"]), pixels


class Qt:
    name = "qt"

    def __init__(self, program):
        self.program = program
        if not program:
            self.missing = "no Qt image reader given (--qt-reader; built when Qt 6 is found)"
        elif not os.path.exists(program):
            self.missing = "Qt image reader not found at " + program
        else:
            self.missing = None

    def read(self, path):
        result = subprocess.run([self.program, path], capture_output=True)
        if result.returncode != 0:
            raise Unreadable(result.stderr.decode(errors="replace").strip())
        lines = result.stdout.decode().split("\n")
        width, height = (int(v) for v in lines[0].split())
        return width, height, bytes.fromhex(lines[1].strip())


def differences(sample, width, height, pixels):
    """What a reader got wrong, as short texts; empty when all is right."""
    if (width, height) != (sample["width"], sample["height"]):
        return [f"size {width} x {height}, expected {sample['width']} x {sample['height']}"]
    expected = sample["rgba"]
    if len(pixels) != len(expected):
        return [f"{len(pixels)} pixel bytes, expected {len(expected)}"]
    wrong = []
    for i in range(0, len(expected), 4):
        want, got = expected[i:i + 4], list(pixels[i:i + 4])
        if want[3] == 0 and sample["alpha_checked"]:
            same = got[3] == 0  # a transparent pixel may have any colour
        else:
            channels = 4 if sample["alpha_checked"] else 3
            same = got[:channels] == want[:channels]
        if not same:
            x, y = (i // 4) % width, (i // 4) // width
            wrong.append(f"pixel ({x}, {y}) is {tuple(got)}, expected {tuple(want)}")
    return wrong


def check(reader, path, sample):
    """None when the reader shows the sample right, else why not."""
    try:
        width, height, pixels = reader.read(path)
    except Unreadable as error:
        return "cannot read it: " + str(error)
    wrong = differences(sample, width, height, pixels)
    if not wrong:
        return None
    return "; ".join(wrong[:3]) + (f" (and {len(wrong) - 3} more)" if len(wrong) > 3 else "")


def aliased_copy(path, code, folder):
    data = bytearray(open(path, "rb").read())
    data[84:88] = code
    copy = os.path.join(folder, "alias-" + os.path.basename(path))
    with open(copy, "wb") as out:
        out.write(data)
    return copy


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--qt-reader", default="")
    parser.add_argument("--verbose", "-v", action="store_true", help="say why a reader does not read a file")
    args = parser.parse_args()

    with open(os.path.join(args.folder, "manifest.json")) as manifest:
        samples = json.load(manifest)
    readers = [Pillow(), ImageMagick(), Qt(args.qt_reader)]
    missing = [r for r in readers if r.missing]
    for reader in missing:
        print(f"reader missing: {reader.name}: {reader.missing}")
    present = [r for r in readers if not r.missing]

    failures = []
    confirmed = {}  # kind -> readers that showed it right
    with tempfile.TemporaryDirectory() as scratch:
        for sample in samples:
            path = os.path.join(args.folder, sample["file"])
            kind = sample["kind"]
            results = []
            for reader in present:
                required = kind in MUST_READ[reader.name]
                problem = check(reader, path, sample)
                if problem is None:
                    confirmed.setdefault(kind, set()).add(reader.name)
                    results.append(f"{reader.name} ok" + ("" if required else " (not in MUST_READ)"))
                elif required:
                    failures.append(f"{sample['file']} with {reader.name}: {problem}")
                    results.append(f"{reader.name} FAILED")
                else:
                    results.append(f"{reader.name} -")
                    if args.verbose:
                        results[-1] += f" ({problem[:60]})"
                alias = ALIASES.get(kind)
                if alias and alias[1] in MUST_READ[reader.name]:
                    code = alias[0].decode()
                    problem = check(reader, aliased_copy(path, alias[0], scratch), sample)
                    if problem is None:
                        confirmed.setdefault(f"{kind} (as {code})", set()).add(reader.name)
                        results.append(f"{reader.name} ok as {code}")
                    else:
                        failures.append(f"{sample['file']} as {code} with {reader.name}: {problem}")
                        results.append(f"{reader.name} FAILED as {code}")
            print(f"{sample['file']:34} {', '.join(results)}")

    print("\nkinds and the readers that showed them right:")
    for kind in sorted({s["kind"] for s in samples} | set(confirmed)):
        print(f"  {kind:28} {', '.join(sorted(confirmed.get(kind, []))) or 'none'}")
    if failures:
        print(f"\n{len(failures)} failure(s):")
        for failure in failures:
            print("  " + failure)
        return 1
    if missing:
        print("\nSKIPPED: not every reader could run: " + ", ".join(r.name for r in missing))
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
