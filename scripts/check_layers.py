#!/usr/bin/env python3
"""Fails on an #include that the layer table of CONTRIBUTING.md forbids.

The table is the fenced block after the line "<!-- layers -->": one line per
folder, `folder -> folders it may include`. A folder may always include its
own files. Folders not in the table (tests, bench, fuzz, tools) may include
anything.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
text = (root / "CONTRIBUTING.md").read_text(encoding="utf-8")
block = re.search(r"<!-- layers -->\s*```\n(.*?)```", text, re.S)
if not block:
    sys.exit("check_layers: no layer table after <!-- layers --> in CONTRIBUTING.md")
allowed = {}
for line in block.group(1).splitlines():
    line = line.split("#", 1)[0].strip()
    if not line:
        continue
    left, sep, right = line.partition("->")
    if not sep:
        sys.exit(f"check_layers: a table line without '->': {line!r}")
    for folder in left.split():
        allowed[folder] = set(right.split())

include = re.compile(r'^\s*#\s*include\s*"([a-z_]+)/')
faults = []
for folder in sorted(allowed):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = include.match(line)
            if not m:
                continue
            target = m.group(1)
            if target == folder or target not in allowed:
                continue
            if target not in allowed[folder]:
                faults.append(f"{path.relative_to(root)}:{number}: {folder}/ may not include {target}/: {line.strip()}")
for fault in faults:
    print(fault)
if faults:
    print(f"check_layers: {len(faults)} include(s) against the layer table of CONTRIBUTING.md")
    sys.exit(1)
print(f"check_layers: {len(allowed)} folders keep their layers")
