#!/usr/bin/env python3
"""Writes the pseudo-language: every text of a catalogue lengthened by 40%
and put in brackets, so that a window test sees at once a text that is cut
off or never translated. Made at build time for the tests; never installed.

usage: pseudo_translation.py CATALOGUE.ts OUT.ts
"""
import math
import sys
import xml.etree.ElementTree as ET


def stretched(text):
    padding = max(0, math.ceil(len(text) * 1.4) - len(text) - 2)
    return "[" + text + "~" * padding + "]"


def pseudo(context, source):
    if context == "FileFilter":
        # Descriptions and patterns alternate; only the descriptions are words.
        parts = source.split("|")
        return "|".join(stretched(p) if i % 2 == 0 else p for i, p in enumerate(parts))
    return stretched(source)


def main(source_path, out_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en_XA")
    for context in root.findall("context"):
        name = context.find("name").text
        for message in context.findall("message"):
            translation = message.find("translation")
            text = pseudo(name, message.find("source").text)
            forms = translation.findall("numerusform")
            # A text about a count has a form for each way of counting.
            for form in forms:
                form.text = text
            if not forms:
                translation.text = text
            translation.attrib.pop("type", None)
    tree.write(out_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
