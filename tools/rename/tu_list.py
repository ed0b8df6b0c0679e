#!/usr/bin/env python3
"""Source files of compile_commands.json, relative, without build/ and moc output."""
import json, os, sys
seen = set()
for e in json.load(open(sys.argv[1])):
    f = os.path.relpath(os.path.join(e.get("directory", ""), e["file"]))
    if f.startswith(("build", "..")) or "_autogen" in f or f in seen:
        continue
    seen.add(f)
    print(f)
