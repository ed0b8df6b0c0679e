#!/usr/bin/env python3
"""Writes a guide example program in one language: every value that is one
of the example words of the catalogue (context GuideExample) becomes its
translation, so that the picture drawn from it shows that language's words.
Run at build time for the examples that write words.

usage: guide_examples.py CATALOGUE.ts IN.tvk OUT.tvk
"""
import sys
import xml.etree.ElementTree as ET


def example_words(catalogue):
    words = {}
    for context in ET.parse(catalogue).getroot().findall("context"):
        if context.find("name").text != "GuideExample":
            continue
        for message in context.findall("message"):
            translation = message.find("translation").text
            if translation:
                words[message.find("source").text] = translation
    return words


def main(catalogue, source, out):
    words = {k.encode("utf-8"): v.encode("utf-8") for k, v in example_words(catalogue).items()}
    with open(source, "rb") as f:
        lines = f.read().split(b"\r\n")
    with open(out, "wb") as f:
        f.write(b"\r\n".join(words.get(line, line) for line in lines))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
