#!/usr/bin/env python3
"""Whole-word text renames that clang cannot do (run at the checkout's root).

textual.py fixed NAMES.map            every tracked text file, everywhere
textual.py stems FILES.map            file stems in #include lines, build files and docs
textual.py members MEMBERS.map        member renames (declaring file + `.x`/`->x` elsewhere)
textual.py comments TABLE.tsv         renamed compound names inside comments and *.md
textual.py local LOCAL.map            FILE OLD NEW inside one file (what clang-tidy cannot fix)
"""
import os
import re
import subprocess
import sys

CODE_EXT = (".cpp", ".h")
TEXT_EXT = CODE_EXT + (".txt", ".sh", ".bash", ".md", ".qrc", ".supp", ".cmake", ".py")


def tracked():
    out = subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout.split("\n")
    return [f for f in out if f and os.path.isfile(f)
            and (f.endswith(TEXT_EXT) or os.path.basename(f) in ("Makefile", "CMakeLists.txt", "run", "setup"))]


def read_map(path, cols):
    rows = []
    for raw in open(path):
        line = raw.split("#", 1)[0].strip()
        if line:
            parts = line.split()
            if len(parts) != cols:
                sys.exit("bad line in %s: %s" % (path, raw))
            rows.append(parts)
    return rows


def rewrite(path, fn):
    old = open(path, encoding="utf-8", errors="surrogateescape").read()
    new = fn(old)
    if new != old:
        open(path, "w", encoding="utf-8", errors="surrogateescape").write(new)
        return 1
    return 0


def fixed(mapfile):
    pairs = read_map(mapfile, 2)
    pat = re.compile(r"\b(" + "|".join(re.escape(a) for a, _ in pairs) + r")\b")
    d = dict(pairs)
    n = sum(rewrite(f, lambda s: pat.sub(lambda m: d[m.group(1)], s)) for f in tracked())
    print("fixed names: %d files changed" % n)


def stems(mapfile):
    pairs = {}
    for a, b in read_map(mapfile, 2):
        sa, sb = os.path.splitext(os.path.basename(a))[0], os.path.splitext(os.path.basename(b))[0]
        if sa != sb:
            pairs[sa] = sb
    if not pairs:
        return
    pat = re.compile(r"\b(" + "|".join(re.escape(a) for a in pairs) + r")\b")
    sub = lambda s: pat.sub(lambda m: pairs[m.group(1)], s)

    def code(text):
        # In sources only #include lines and comments name files.
        out = []
        for line in text.split("\n"):
            if line.lstrip().startswith("#include") or line.lstrip().startswith("//"):
                line = sub(line)
            elif "//" in line:
                i = comment_start(line)
                if i >= 0:
                    line = line[:i] + sub(line[i:])
            out.append(line)
        return "\n".join(out)

    n = 0
    for f in tracked():
        n += rewrite(f, code if f.endswith(CODE_EXT) else sub)
    print("file stems: %d files changed" % n)


def members(mapfile):
    n = 0
    for decl, old, new in read_map(mapfile, 3):
        if not os.path.exists(decl):
            print("members: %s not found, %s left alone" % (decl, old))
            continue
        n += rewrite(decl, lambda s: re.sub(r"\b%s\b" % re.escape(old), new, s))
        access = re.compile(r"(\.|->)(\s*)%s\b" % re.escape(old))
        for f in tracked():
            if f.endswith(CODE_EXT) and f != decl:
                n += rewrite(f, lambda s: access.sub(lambda m: m.group(1) + m.group(2) + new, s))
    print("members: %d file rewrites" % n)


def local(mapfile):
    """FILE OLD NEW: whole-word renames inside one file (names clang-tidy cannot fix)."""
    n = 0
    for path, old, new in read_map(mapfile, 3):
        if os.path.exists(path):
            n += rewrite(path, lambda s: re.sub(r"\b%s\b" % re.escape(old), new, s))
    print("local: %d files changed" % n)


def comment_start(line):
    """Index of a // comment outside string and character literals, or -1."""
    q = None
    i = 0
    while i < len(line):
        c = line[i]
        if q:
            if c == "\\":
                i += 2
                continue
            if c == q:
                q = None
        elif c in "\"'":
            q = c
        elif line.startswith("//", i):
            return i
        i += 1
    return -1


def comments(table):
    pairs = {}
    for raw in open(table):
        kind, old, new, status, where = raw.rstrip("\n").split("\t")
        # Only compound names (DrawStrip, kPageEasy): single words are English too.
        if status.startswith("renamed") and new != old and re.search(r"[a-z0-9][A-Z]", old):
            pairs.setdefault(old, new)
    if not pairs:
        return
    pat = re.compile(r"\b(" + "|".join(re.escape(a) for a in sorted(pairs, key=len, reverse=True)) + r")\b")
    sub = lambda s: pat.sub(lambda m: pairs[m.group(1)], s)

    def code(text):
        out, in_block = [], False
        for line in text.split("\n"):
            if in_block:
                end = line.find("*/")
                if end < 0:
                    out.append(sub(line))
                    continue
                line = sub(line[:end]) + line[end:]
                in_block = False
                out.append(line)
                continue
            i = comment_start(line)
            if i >= 0:
                line = line[:i] + sub(line[i:])
            elif line.lstrip().startswith("/*"):
                in_block = "*/" not in line
                line = sub(line)
            out.append(line)
        return "\n".join(out)

    n = 0
    for f in tracked():
        if f.endswith(CODE_EXT):
            n += rewrite(f, code)
        elif f.endswith(".md"):
            n += rewrite(f, sub)
    print("comments: %d files changed" % n)


if __name__ == "__main__":
    {"fixed": fixed, "stems": stems, "members": members, "comments": comments, "local": local}[sys.argv[1]](sys.argv[2])
