#!/usr/bin/env python3
"""tools/check-layers on small trees of one including file each: which
includes it lets pass and which it reports.

    check_layers_test.py CHECK_LAYERS
"""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile

# (including file, include line, whether the check passes)
CASES = [
    ("common/a.h", '#include "common/b.h"', True),
    ("common/a.h", '#include "pack/tpk_file.h"', False),
    ("common/a.h", "#include <vector>", True),
    ("codec/a.cpp", '#include "common/le_reader.h"', True),
    ("codec/a.cpp", '#include "pack/codec_glue.h"', False),
    ("pack/a.cpp", '#include "codec/vrakcodec.h"', True),
    ("pack/a.cpp", '#include "texture/dds_export.h"', False),
    ("pack/a.cpp", "#include <texture/dds_export.h>", False),
    ("pack/a.cpp", '#include "../texture/dds_export.h"', False),
    ("pack/a.cpp", '#include "../common/b.h"', True),
    ("pack/a.cpp", '#include "b.h"', True),  # beside it (made below)
    ("pack/a.cpp", '#include "missing.h"', False),  # found elsewhere on the include path
    ("pack/a.cpp", '#include "tests/support/pack_builder.h"', False),
    ("texture/a.cpp", '#include "pack/swizzle.h"', True),
    ("texture/a.cpp", '#include "commands/session/session.h"', False),
    ("commands/a.cpp", '#include "texture/dds_export.h"', True),
    ("commands/a.cpp", '#include "cli/commands.h"', False),
    ("commands/a.cpp", '#include "app/main_window/main_window.h"', False),
    ("commands/session/a.cpp", '#include "commands/texts/messages.h"', True),  # rooms of one layer
    ("commands/session/a.cpp", '#include "app/list/texture_list_model.h"', False),
    ("cli/a.cpp", '#include "commands/session/session.h"', True),
    ("cli/a.cpp", '#include "app/main_window/main_window.h"', False),
    ("app/a.cpp", '#include "commands/session/session.h"', True),
    ("app/a.cpp", '#include "cli/commands.h"', False),
    ("app/a.cpp", '#include "preview/preview_device.h"', False),
    ("app/main_quillet.cpp", '#include "preview/preview_device.h"', True),
    ("preview/a.cpp", '#include "app/pictures/preview_port.h"', True),
    ("preview/a.cpp", '#include "app/main_window/main_window.h"', False),
    ("preview/a.cpp", '#include "cli/commands.h"', False),
    ("tests/pack/a.cpp", '#include "app/main_window/main_window.h"', True),
    ("fuzz/a.cpp", '#include "tests/support/pack_builder.h"', True),
]


def load_check(path):
    loader = importlib.machinery.SourceFileLoader("check_layers", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def make_tree(root, includer, line):
    """A checkout of one file holding `line`, with a b.h beside it."""
    path = os.path.join(root, includer)
    os.makedirs(os.path.dirname(path))
    with open(path, "w") as source:
        source.write("// first line\n" + line + "\n")
    with open(os.path.join(os.path.dirname(path), "b.h"), "w"):
        pass


def main():
    check_path = sys.argv[1]
    check = load_check(check_path)
    failed = 0
    for includer, line, passes in CASES:
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, includer, line)
            found = check.check(root)
        name = line.split(None, 1)[1].strip('<>"')
        expected = [] if passes else [f"{includer}:2: includes {name}"]
        # Each report is "file:line: includes name: why"; the reason is not compared.
        if [report.rsplit(": ", 1)[0] for report in found] != expected:
            print(f"{includer} with {line}: expected {expected or 'nothing'}, found {found or 'nothing'}")
            failed += 1

    # The program itself: the offending include on standard output, and a
    # failing exit status.
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, "pack/a.cpp", '#include "texture/dds_export.h"')
        result = subprocess.run([sys.executable, check_path, root], capture_output=True, text=True)
    if result.returncode != 1 or not result.stdout.startswith("pack/a.cpp:2: includes texture/dds_export.h: "):
        print(f"check-layers on a wrong include: exit {result.returncode}, output {result.stdout!r}")
        failed += 1

    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
