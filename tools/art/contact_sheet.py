#!/usr/bin/env python3
"""Draws the plane family on one PNG, to judge at a glance whether levels differ.

Usage:  python3 tools/art/contact_sheet.py OUT.png [--kind parked|flying|shade|all]
                                             [--assets ASSETS_DIR] [--columns N]

Each level's picture is drawn at its natural size (as the game draws it on a
1080 x 1920 target) in a cell of its own, with the level number beneath, on
the apron's grey so the pictures are seen on what they are seen on in play.
"--kind all" puts the parked, flying and shade pictures of a level side by
side. The pictures go through SDL_image, the rasteriser the game itself uses
(through ctypes; the libraries are the ones the game links).
"""

import argparse
import ctypes
import os
import sys

MAX_LEVEL = 60
SDL_PIXELFORMAT_RGBA32 = 0x16762004  # ABGR8888 on a little-endian machine
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
APRON = (0x8f, 0x9a, 0xa6, 0xff)
CELL_BACK = (0xa3, 0xad, 0xb8, 0xff)
LABEL = (0x1d, 0x2b, 0x3a, 0xff)


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    # Only the leading fields are read.
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Color(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


def load_libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
    surface_p = ctypes.POINTER(Surface)
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = surface_p
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_uint32]
    sdl.SDL_MapRGBA.restype = ctypes.c_uint32
    sdl.SDL_MapRGBA.argtypes = [ctypes.c_void_p] + [ctypes.c_uint8] * 4
    sdl.SDL_FillRect.argtypes = [surface_p, ctypes.POINTER(Rect), ctypes.c_uint32]
    sdl.SDL_UpperBlit.argtypes = [surface_p, ctypes.POINTER(Rect), surface_p, ctypes.POINTER(Rect)]
    sdl.SDL_FreeSurface.argtypes = [surface_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    img.IMG_Load.restype = surface_p
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    img.IMG_LoadSizedSVG_RW.restype = surface_p
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [surface_p, ctypes.c_char_p]
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_RenderUTF8_Blended.restype = surface_p
    ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Color]
    return sdl, img, ttf


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--kind", choices=["parked", "flying", "shade", "all"], default="parked")
    parser.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    parser.add_argument("--columns", type=int, default=0)
    parser.add_argument("--cell", type=int, default=0,
                        help="draw every picture in a square of this many pixels, as the apron shows them "
                             "(120 on the target); default: each at its natural size")
    args = parser.parse_args()

    suffixes = {"parked": [""], "flying": ["_f"], "shade": ["_h"], "all": ["", "_f", "_h"]}[args.kind]
    columns = args.columns or (5 if args.kind == "all" else 10)
    picture = args.cell + 10 if args.cell else 210  # the largest plane is 200 px
    label_h = 26
    cell_w, cell_h = picture * len(suffixes) + 8, picture + label_h + 8
    rows = (MAX_LEVEL + columns - 1) // columns
    sdl, img, ttf = load_libraries()
    if ttf.TTF_Init() != 0:
        sys.exit("contact_sheet: no font engine")
    font = ttf.TTF_OpenFont(FONT.encode(), 18)
    if not font:
        sys.exit(f"contact_sheet: font {FONT} not found")

    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, columns * cell_w, rows * cell_h, 32, SDL_PIXELFORMAT_RGBA32)
    fmt_p = sheet.contents.format
    sdl.SDL_FillRect(sheet, None, sdl.SDL_MapRGBA(fmt_p, *APRON))
    folder = os.path.join(args.assets, "Atlas", "Common", "PlaneAtlas")
    for level in range(1, MAX_LEVEL + 1):
        col, row = (level - 1) % columns, (level - 1) // columns
        x0, y0 = col * cell_w + 4, row * cell_h + 4
        back = Rect(x0, y0, cell_w - 8, cell_h - 8)
        sdl.SDL_FillRect(sheet, ctypes.byref(back), sdl.SDL_MapRGBA(fmt_p, *CELL_BACK))
        for i, suffix in enumerate(suffixes):
            file = os.path.join(folder, f"plane{level}{suffix}.svg")
            if args.cell:
                pic = img.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromFile(file.encode(), b"rb"), args.cell, args.cell)
            else:
                pic = img.IMG_Load(file.encode())
            if not pic:
                sys.exit(f"contact_sheet: {file}: {sdl.SDL_GetError().decode()}")
            w, h = pic.contents.w, pic.contents.h
            dest = Rect(x0 + i * picture + (picture - w) // 2, y0 + (picture - h) // 2, w, h)
            sdl.SDL_UpperBlit(pic, None, sheet, ctypes.byref(dest))
            sdl.SDL_FreeSurface(pic)
        text = ttf.TTF_RenderUTF8_Blended(font, str(level).encode(), Color(*LABEL))
        tw = text.contents.w
        dest = Rect(x0 + (cell_w - 8 - tw) // 2, y0 + picture, tw, text.contents.h)
        sdl.SDL_UpperBlit(text, None, sheet, ctypes.byref(dest))
        sdl.SDL_FreeSurface(text)
    if img.IMG_SavePNG(sheet, args.out.encode()) != 0:
        sys.exit(f"contact_sheet: {args.out} couldn't be written: {sdl.SDL_GetError().decode()}")
    print(f"{args.out}: {MAX_LEVEL} levels, {args.kind}")


if __name__ == "__main__":
    main()
