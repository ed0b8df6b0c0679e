#!/usr/bin/env python3
"""Filter the fixes that clang-tidy's readability-identifier-naming exported.

Usage: tidy_fixes.py FIXES.yaml OVERRIDES.txt OUT.yaml TABLE.tsv

- applies the house rules the check cannot express (button handlers become
  onXClicked, kFoo enumerators become Foo, overrides from OVERRIDES.txt, keyed
  by OLD or by path/of/declaring/file:OLD);
- blocks renames that would collide with a name the frameworks own: a Qt
  base-class member (update, show, close, ...) in a class derived from a Qt
  class, a std/C library function for free functions, gtest/Qt Test hooks;
- writes the kept fixes to OUT.yaml (for clang-apply-replacements) and a table
  of every decision to TABLE.tsv (kind, old, new, status, where).
"""
import glob
import os
import re
import subprocess
import sys
from collections import defaultdict

import yaml

MSG = re.compile(r"invalid case style for ([a-z ]+) '([^']+)'")

QT_INC = (glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6") + [""])[0]

# Names the frameworks call or look up by spelling; never renamed.
FRAMEWORK = {
    "SetUp", "TearDown", "SetUpTestSuite", "TearDownTestSuite", "SetUpTestCase", "TearDownTestCase",
    "TestBody", "GetParam", "PrintTo", "GetParamInfo",
}

STD_HEADERS = ["algorithm", "bits/stl_algo.h", "bits/stl_algobase.h", "bits/stl_iterator_base_funcs.h",
               "bits/range_access.h", "bits/move.h", "cmath", "cstdlib", "cstring", "bits/stl_numeric.h",
               "bits/utility.h", "bits/ranges_algo.h"]


def std_names():
    names = set()
    for root in sorted(glob.glob("/usr/include/c++/*")):
        for h in STD_HEADERS:
            p = os.path.join(root, h)
            if os.path.exists(p):
                text = open(p, errors="replace").read()
                names |= set(re.findall(r"\b([a-z][a-z0-9_]*)\s*\(", text))
                names |= set(re.findall(r"using ::([a-z][a-z0-9_]*);", text))
    names = {n for n in names if len(n) > 2}
    names |= {"abs", "round", "floor", "ceil", "min", "max", "swap", "move", "next", "prev", "begin", "end",
              "size", "data", "count", "find", "copy", "fill", "sort", "remove", "exp", "log", "sin", "cos",
              "tan", "pow", "sqrt", "clamp", "distance", "advance", "get", "format", "trunc", "exit",
              "qMax", "qMin", "qBound", "qAbs", "qRound", "qHash"}
    # Keywords and common macros that would not compile or would expand.
    names |= {"delete", "new", "default", "register", "signals", "slots", "emit", "foreach", "assert"}
    return names


_qt_cache = {}


def qt_members(cls):
    """Member names of a Qt class and its Qt bases (lowercase first letter)."""
    if cls in _qt_cache:
        return _qt_cache[cls]
    _qt_cache[cls] = set()
    names, bases = set(), []
    for h in glob.glob(os.path.join(QT_INC, "Qt*", cls.lower() + ".h")):
        text = open(h, errors="replace").read()
        names |= set(re.findall(r"\b([a-z][A-Za-z0-9_]*)\s*\(", text))
        m = re.search(r"class\s+(?:Q_\w+_EXPORT\s+)?" + cls + r"\s*:\s*([^{]*)\{", text)
        if m:
            bases = re.findall(r"\b(Q[A-Z]\w*)", m.group(1))
    for b in bases:
        names |= qt_members(b)
    _qt_cache[cls] = names
    return names


def ctags_index(files):
    """(file, line) -> scope class; class -> bases."""
    out = subprocess.run(
        ["ctags", "-x", "--_xformat=%N|%K|%F|%n|%s|%i", "--c++-kinds=+p", "--fields=+iKs",
         "--language-force=C++"] + files, capture_output=True, text=True).stdout
    at, bases = {}, defaultdict(list)
    for line in out.splitlines():
        parts = line.split("|")
        if len(parts) < 6:
            continue
        name, kind, f, n, scope, inh = parts[:6]
        at[(os.path.abspath(f), int(n), name)] = scope if scope != "-" else ""
        if kind in ("class", "struct") and inh != "-":
            bases[name] += [b.strip().split("::")[-1].split("<")[0] for b in inh.split(",")]
    return at, bases


def qt_bases_of(cls, bases, seen=None):
    seen = seen or set()
    if cls in seen:
        return set()
    seen.add(cls)
    out = set()
    for b in bases.get(cls, []):
        if re.match(r"Q[A-Z]", b):
            out.add(b)
        else:
            out |= qt_bases_of(b, bases, seen)
    return out


def house_rule(kind, old, new):
    """The parts of the naming rule that a case style cannot express."""
    if kind in ("method", "function", "public method", "private method", "protected method"):
        m = re.fullmatch(r"(\w+?)BtnClick", old)
        if m:
            return "on" + m.group(1) + "Clicked"
        m = re.fullmatch(r"Form(Key\w+)", old)
        if m:
            return "on" + m.group(1)
    if "enum constant" in kind and re.fullmatch(r"k[A-Z]\w*", old):
        return old[1:]
    return new


def line_of(path, offset, cache={}):
    if path not in cache:
        cache[path] = open(path, "rb").read()
    return cache[path][:offset].count(b"\n") + 1


def main():
    fixes_path, overrides_path, out_path, table_path = sys.argv[1:5]
    data = yaml.safe_load(open(fixes_path)) or {}
    diags = data.get("Diagnostics") or []
    overrides = {}
    if os.path.exists(overrides_path):
        for raw in open(overrides_path):
            line = raw.split("#", 1)[0].strip()
            if line:
                k, v = line.split()
                overrides[k] = v
    files = sorted({os.path.abspath(d["DiagnosticMessage"]["FilePath"]) for d in diags
                    if d["DiagnosticMessage"].get("FilePath")})
    at, bases = ctags_index(files)
    stdn = std_names()

    decisions = {}  # (kind, old, declfile, line) -> (new, status)
    kept = []
    seen_repl = set()
    for d in diags:
        if d.get("DiagnosticName") != "readability-identifier-naming":
            continue
        msg = d["DiagnosticMessage"]
        m = MSG.search(msg["Message"])
        if not m:
            continue
        kind, old = m.group(1), m.group(2)
        repls = msg.get("Replacements") or []
        proposed = repls[0]["ReplacementText"] if repls else ""
        fpath = os.path.abspath(msg["FilePath"]) if msg.get("FilePath") else ""
        line = line_of(fpath, msg["FileOffset"]) if fpath else 0
        scope = at.get((fpath, line, old), "")
        new = house_rule(kind, old, proposed)
        status = "renamed"
        okey = (os.path.relpath(fpath) + ":" + old) if fpath else old
        if okey in overrides or old in overrides:
            new = overrides.get(okey, overrides.get(old))
            status = "kept (override)" if new == "-" else "renamed (override)"
        if status.startswith("renamed"):
            if not repls:
                status = "LEFT: clang-tidy cannot fix it (" + msg["Message"].split(";")[-1].strip() + ")"
            elif old in FRAMEWORK:
                status = "kept (framework name)"
            elif "method" in kind and scope:
                cls = scope.split("::")[-1]
                qt = set()
                for b in qt_bases_of(cls, bases):
                    qt |= qt_members(b)
                if new in qt:
                    status = "LEFT: would hide Qt member %s of %s; add an override" % (new, cls)
            elif kind == "function" and new in stdn:
                status = "LEFT: collides with std/C function %s; add an override" % new
        key = (kind, old, os.path.relpath(fpath) if fpath else "", line)
        decisions[key] = (new, status)
        if status.startswith("renamed"):
            for r in repls:
                rk = (r["FilePath"], r["Offset"], r["Length"])
                if rk in seen_repl:
                    continue
                seen_repl.add(rk)
                kept.append({"FilePath": r["FilePath"], "Offset": r["Offset"], "Length": r["Length"],
                             "ReplacementText": new})
    # One diagnostic carrying every kept replacement; clang-apply-replacements
    # rejects overlapping ones, so identical sites were merged above.
    out = {"MainSourceFile": "", "Diagnostics": [{
        "DiagnosticName": "house-naming",
        "DiagnosticMessage": {"Message": "rename", "FilePath": "", "FileOffset": 0, "Replacements": kept},
        "Level": "Warning"}]}
    yaml.safe_dump(out, open(out_path, "w"), sort_keys=False)
    with open(table_path, "w") as t:
        for (kind, old, f, line), (new, status) in sorted(decisions.items(), key=lambda x: (x[0][1], x[0][2])):
            t.write("%s\t%s\t%s\t%s\t%s:%d\n" % (kind, old, new, status, f, line))
    left = [k for k, v in decisions.items() if v[1].startswith("LEFT")]
    print("naming: %d names, %d replacements kept, %d left for a person" % (len(decisions), len(kept), len(left)))


if __name__ == "__main__":
    main()
