#!/usr/bin/env python3
"""Writes the game's art: every atlas sprite and texture as SVG under assets/Atlas.

Usage:  python3 tools/art/generate.py [--out ASSETS_DIR]

Python 3 standard library only; the output is deterministic, so running it
again without changes gives the same files (commit them with the change).

Layout it writes (all sizes are natural sizes in pixels of the 1080 x 1920
portrait target, taken from each file's width/height):
  Atlas/Common/<AtlasName>/<sprite name>.svg   one file per sprite; a sprite
                                               name may hold '/' (a sub folder)
  Atlas/Common/<AtlasName>/atlas.json          the atlas's sprites in order,
                                               their sizes and, for sprites
                                               meant to be drawn sliced, the
                                               nine-slice borders
  Atlas/Texture/Common/<name>.svg              whole textures (backgrounds)
  Atlas/Texture/<EventFolder>/<name>.svg       an event scene's own version
  Atlas/Material/Common/<name>.json            materials: an effect the renderer
                                               knows, its texture and parameters

The folders this script owns are emptied of .svg files first, so a sprite
dropped from the script disappears from the assets too.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import adcreatives  # noqa: E402
import board  # noqa: E402
import features  # noqa: E402
import guide  # noqa: E402
import icons  # noqa: E402
import loading  # noqa: E402
import planes  # noqa: E402
import widgets  # noqa: E402


class Writer:
    def __init__(self, out):
        self.out = out
        self.atlases = {}   # atlas path -> list of sprite records, in order
        self.textures = []

    def put(self, atlas, name, svg_text, border=None):
        folder = os.path.join(self.out, "Atlas", atlas)
        path = os.path.join(folder, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg_text)
        record = {"name": name, "size": list(_size_of(svg_text))}
        if border:
            left, top, right, bottom = border
            record["border"] = {"left": left, "top": top, "right": right, "bottom": bottom}
        sprites = self.atlases.setdefault(atlas, [])
        sprites[:] = [s for s in sprites if s["name"] != name]
        sprites.append(record)

    def texture(self, name, svg_text, scene="Common"):
        path = os.path.join(self.out, "Atlas", "Texture", scene, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg_text)
        self.textures.append(name)

    def write_indexes(self):
        # atlas.json: the sprites in order; nine-slice borders as
        # [left, bottom, right, top], the engine's atlas index format.
        for atlas, sprites in self.atlases.items():
            entries = []
            for s in sprites:
                entry = {"name": s["name"], "size": s["size"]}
                border = s.get("border")
                if border:
                    entry["border"] = [border["left"], border["bottom"], border["right"], border["top"]]
                entries.append(entry)
            with open(os.path.join(self.out, "Atlas", atlas, "atlas.json"), "w", encoding="utf-8") as f:
                json.dump({"sprites": entries}, f, indent=1)
                f.write("\n")


def _size_of(svg_text):
    head = svg_text[:300]
    w = head.split('width="', 1)[1].split('"', 1)[0]
    h = head.split('height="', 1)[1].split('"', 1)[0]
    return int(round(float(w))), int(round(float(h)))


def clear_svgs(root):
    if not os.path.isdir(root):
        return
    for folder, _dirs, files in os.walk(root):
        for name in files:
            if name.endswith(".svg") or name in ("index.json", "atlas.json"):
                os.remove(os.path.join(folder, name))


def write_materials(out):
    """Material assets: Atlas/Material/Common/<name>.json (effect, texture, parameters)."""
    folder = os.path.join(out, "Atlas", "Material", "Common")
    os.makedirs(folder, exist_ok=True)
    for name, material in widgets.MATERIALS.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(material, f, indent=1)
            f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    args = parser.parse_args()

    atlas_root = os.path.join(args.out, "Atlas")
    clear_svgs(os.path.join(atlas_root, "Common"))
    clear_svgs(os.path.join(atlas_root, "Texture"))

    w = Writer(args.out)
    planes.write_all(w.put)
    board.write_all(w.put, w.texture)
    icons.write_all(w.put)
    features.write_all(w.put)
    guide.write_all(w.put, w.texture)
    widgets.write_all(w.put, w.texture)
    widgets.write_social(w.put)
    loading.write_all(w.put)
    adcreatives.write_all(w.texture)
    w.write_indexes()
    write_materials(args.out)
    count = sum(len(s) for s in w.atlases.values())
    print(f"{count} sprites in {len(w.atlases)} atlases, {len(w.textures)} textures")


if __name__ == "__main__":
    main()
