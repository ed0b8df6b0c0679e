#!/usr/bin/env python3
"""Merge the per-file --export-fixes yaml files of DIR into OUT."""
import glob, sys, yaml
diags = []
for f in sorted(glob.glob(sys.argv[1] + "/*.yaml")):
    d = yaml.safe_load(open(f)) or {}
    diags += d.get("Diagnostics") or []
yaml.safe_dump({"MainSourceFile": "", "Diagnostics": diags}, open(sys.argv[2], "w"), sort_keys=False)
