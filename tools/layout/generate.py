#!/usr/bin/env python3
"""Writes the board's layout assets under assets/Config/.

    python3 tools/layout/generate.py           # rewrite the assets
    python3 tools/layout/generate.py --check   # fail if they differ

Apron layouts, one per cell count: "Airport/<n>.json" (main board, n = 6..18:
6 to 16 cells of the user levels plus the two membership cells) and
"EventAirport/<n>.json" (event boards, n = 6..16). Each holds the cells in
placement order ("airportInfoList": "Name" is the cell key, "PositonX" and
"PositonY" its position in pixels from the board's centre) and the scale
every cell gets ("Scale"). Keys run from 0 at the top left, row by row; a
short last row is centred. Every cell lies inside the runway loop.

Track path "Track.json": the points a flying plane follows ("pathPointList",
pixels from the runway texture's centre). The runway texture is 1040 x 1200
and its centre line is a rounded rectangle inset 46 px with 150 px corners;
the path runs on that line counter-clockwise. It starts on the bottom
straight just past the lap marker and ends on the marker itself, so that the
step from the last point back to the first leaves the marker: the lap is
counted once, as the plane reaches the marker, and a plane put on the track
does not start inside it.

Reward card layouts "OpenBoxCard/<n>.json" (n = 1..6, the reward counts a
box can hold): where the reward box window lays out its n small cards, in
dealing order ("OpenBoxCardPosInfoList": "CardId", "PositonX", "PositonY" in
pixels from the cards' parent). Up to three cards a row, rows centred, the
first row on top.

Only the Python standard library is used.
"""

import argparse
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIG = os.path.join(ROOT, "assets", "Config")

# The runway's centre line, in pixels from the texture's centre.
RUNWAY_W, RUNWAY_H, RUNWAY_INSET, RUNWAY_RADIUS, RUNWAY_WIDTH = 1040, 1200, 46, 150, 78
HALF_X = RUNWAY_W / 2 - RUNWAY_INSET   # 474
HALF_Y = RUNWAY_H / 2 - RUNWAY_INSET   # 554
# Where the lap marker sits on the bottom straight, and how far past it the
# path begins: more than half a parked plane's touch box (90 px) plus half the
# marker (12 px), so a plane put on the track starts clear of the marker.
LAP_MARKER_X = 0.0
START_AFTER_MARKER = 56.0
# Spacing of the path's points on the straights, and the step on the corners.
STRAIGHT_STEP = 40.0
CORNER_STEP_DEGREES = 15

CELL_SIZE = 190

REWARD_CARD_COUNTS = range(1, 7)
REWARD_CARD_STEP_X, REWARD_CARD_STEP_Y, REWARD_CARDS_PER_ROW = 250, 310, 3

MAIN_COUNTS = range(6, 19)
EVENT_COUNTS = range(6, 17)


def grid_shape(n):
    """Columns, rows, spacing (x, y) and cell scale for n cells."""
    if n <= 9:
        return 3, math.ceil(n / 3), (230, 230), 1.0
    if n <= 12:
        return 3, 4, (230, 215), 1.0
    if n <= 16:
        return 4, 4, (190, 200), 0.9
    return 4, 5, (190, 190), 0.9


def layout(n):
    cols, rows, (sx, sy), scale = grid_shape(n)
    cells = []
    for key in range(n):
        row, col = divmod(key, cols)
        in_row = min(cols, n - row * cols)
        x = (col - (in_row - 1) / 2) * sx
        y = ((rows - 1) / 2 - row) * sy
        cells.append({"Name": str(key), "PositonX": int(round(x)), "PositonY": int(round(y))})
    return {"airportInfoList": cells, "Scale": [scale, scale, 1.0]}


def straight(a, b, step):
    """Points from a (excluded) to b (included) at about `step` apart."""
    length = math.dist(a, b)
    count = max(1, round(length / step))
    return [(a[0] + (b[0] - a[0]) * i / count, a[1] + (b[1] - a[1]) * i / count) for i in range(1, count + 1)]


def corner(centre, start_degrees):
    """A quarter turn counter-clockwise from start_degrees, start excluded."""
    points = []
    for d in range(CORNER_STEP_DEGREES, 91, CORNER_STEP_DEGREES):
        a = math.radians(start_degrees + d)
        points.append((centre[0] + RUNWAY_RADIUS * math.cos(a), centre[1] + RUNWAY_RADIUS * math.sin(a)))
    return points


def track():
    r = RUNWAY_RADIUS
    ix, iy = HALF_X - r, HALF_Y - r
    points = [(LAP_MARKER_X + START_AFTER_MARKER, -HALF_Y)]
    points += straight(points[-1], (ix, -HALF_Y), STRAIGHT_STEP)
    points += corner((ix, -iy), -90)
    points += straight(points[-1], (HALF_X, iy), STRAIGHT_STEP)
    points += corner((ix, iy), 0)
    points += straight(points[-1], (-ix, HALF_Y), STRAIGHT_STEP)
    points += corner((-ix, iy), 90)
    points += straight(points[-1], (-HALF_X, -iy), STRAIGHT_STEP)
    points += corner((-ix, -iy), 180)
    points += straight(points[-1], (LAP_MARKER_X, -HALF_Y), STRAIGHT_STEP)
    return {"pathPointList": [{"x": round(x, 2), "y": round(y, 2), "z": 0.0} for x, y in points]}


def reward_cards(n):
    rows = [min(REWARD_CARDS_PER_ROW, n - start) for start in range(0, n, REWARD_CARDS_PER_ROW)]
    if len(rows) == 2 and rows[1] < rows[0] - 1:
        rows = [n - n // 2, n // 2]
    cards = []
    for row, count in enumerate(rows):
        y = ((len(rows) - 1) / 2 - row) * REWARD_CARD_STEP_Y
        for column in range(count):
            x = (column - (count - 1) / 2) * REWARD_CARD_STEP_X
            cards.append({"CardId": str(len(cards) + 1), "PositonX": int(round(x)), "PositonY": int(round(y))})
    return {"OpenBoxCardPosInfoList": cards}


def outputs():
    files = {}
    for n in MAIN_COUNTS:
        files[os.path.join("Airport", f"{n}.json")] = layout(n)
    for n in EVENT_COUNTS:
        files[os.path.join("EventAirport", f"{n}.json")] = layout(n)
    files["Track.json"] = track()
    for n in REWARD_CARD_COUNTS:
        files[os.path.join("OpenBoxCard", f"{n}.json")] = reward_cards(n)
    return {path: json.dumps(data, indent=1) + "\n" for path, data in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when a committed asset differs")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        full = os.path.join(CONFIG, path)
        if args.check:
            try:
                with open(full, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if stale:
        print("Layout assets differ from the generator: " + ", ".join(sorted(stale)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
