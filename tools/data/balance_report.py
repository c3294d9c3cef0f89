"""The pace report of the economy: the player model on every board and
session pattern, the targets the tables are tuned to, and a chart.

Only the Python standard library is used; the chart is written as a PNG by
hand (zlib and a few lines of drawing).
"""

import math
import os
import struct
import zlib

import player_extras
import player_model

MILESTONES = (10, 20, 30, 40, 50, 60)
EVENT_DAYS = 3
MEDAL_MAIN = "AbTest/MedalSystem1.12.0/Main"
MEDAL_EVENT = "AbTest/MedalSystem1.12.0/Event"
MAIN_DAYS = 400


def main_runs(tables):
    return {p.name: player_model.Run(tables, p, limit_days=MAIN_DAYS if p.starts else 2000)
            for p in player_model.PATTERNS}


def event_runs(tables):
    return {p.name: player_model.Run(tables, p, limit_days=EVENT_DAYS) for p in player_model.PATTERNS}


def hours(seconds):
    return "%.1f h" % (seconds / 3600.0) if seconds >= 360 else "%.0f min" % (seconds / 60.0)


def pace_rows(run, levels):
    cells = []
    for level in levels:
        if level in run.play_time:
            cells.append("%s, day %d" % (hours(run.play_time[level]), int(run.day[level]) + 1))
        else:
            cells.append("-")
    return cells


def share_text(run):
    shares = run.shares()
    return ", ".join("%s %d %%" % (k, round(100 * shares[k])) for k in player_model.Player.SOURCES)


def shop_stalls(tables):
    """New top levels from 5 on that open no new shop level, but the last:
    there the two levels above the shop's unlock with top planes."""
    stalls = []
    for level in range(5, tables.plane_levels):
        if tables.quick_buy[level] <= tables.quick_buy[level - 1]:
            stalls.append(level)
    return stalls


def session_checks(run, after=15):
    """Most plane levels passed in one session after `after`, and the shortest
    play time of a level after it (minutes)."""
    since = run.day.get(after, 0.0) * player_model.DAY
    most = max([n for start, n in run.sessions if start >= since] or [0])
    shortest = min([(run.play_time[l] - run.play_time[l - 1]) / 60.0
                    for l in range(after + 2, run.player.top + 1)] or [0.0])
    return most, shortest


def tables_top(tables):
    return tables.plane_levels


def diamond_rates(run, tables):
    """Free diamonds a day on the way to the top plane, and the diamonds a
    day the game asks of a player who pays its offers with them."""
    days = run.day.get(tables_top(tables), 1.0) or 1.0
    return run.player.diamonds / days, float(sum(player_extras.DIAMOND_ASKS.values()))


def targets(main, events, tables):
    """(target, met, what the model says) for the five-session player."""
    five = main["five"]
    out = []
    t10 = five.play_time.get(10, float("inf"))
    out.append(("plane 10 within the first hour of play", t10 <= 3600, hours(t10)))
    d60 = five.day.get(60)
    out.append(("plane 60 after 30 to 60 days", d60 is not None and 30 <= d60 <= 60,
                "day %.1f" % d60 if d60 is not None else "not reached"))
    most, shortest = session_checks(five)
    out.append(("at most 3 plane levels in a session after plane 15", most <= 3, "%d" % most))
    out.append(("no plane level after 15 under one session (10 min of play)", shortest >= 10.0,
                "shortest %.0f min" % shortest))
    shares = five.shares()
    out.append(("level-up rewards at most 30 % of the coins", shares["rewards"] <= 0.30,
                "%d %%" % round(100 * shares["rewards"])))
    earned, asked = diamond_rates(five, tables)
    out.append(("free diamonds within a quarter of what the offers ask", abs(earned - asked) <= 0.25 * asked,
                "%.0f a day earned, %.0f asked" % (earned, asked)))
    top_source = max(shares, key=shares.get)
    out.append(("no source above 60 %", shares[top_source] <= 0.60,
                "%s %d %%" % (top_source, round(100 * shares[top_source]))))
    for name, runs in events.items():
        d16 = runs["five"].day.get(16)
        out.append(("%s: level 16 on the last of its 3 days" % name, d16 is not None and 2.0 <= d16 < 3.0,
                    "day %d" % (int(d16) + 1) if d16 is not None else "not reached"))
        top3 = runs["three"].player.top
        out.append(("%s: the 3-session player reaches about 13 or 14" % name, 13 <= top3 <= 14, "%d" % top3))
    return out


def report(folders, csv_root, root, plot=False):
    """Prints the report; returns the number of targets missed."""
    offline = player_model.default_offline_rows(csv_root)
    main_tables = player_model.board_tables(folders["Main"], folders[MEDAL_MAIN], offline, csv_root, MEDAL_MAIN)
    main = main_runs(main_tables)
    events = {}
    for folder in ("EventSpace", "EventWar", "EventRevolution"):
        events[folder] = event_runs(player_model.board_tables(folders[folder], folders[MEDAL_EVENT], offline,
                                                             csv_root, MEDAL_EVENT, event=True))

    print("Main board: play time and day to each plane level")
    print("| pattern | " + " | ".join("plane %d" % l for l in MILESTONES) + " | sources |")
    print("|---" * (len(MILESTONES) + 2) + "|")
    for pattern in player_model.PATTERNS:
        run = main[pattern.name]
        print("| %s | %s | %s |" % (pattern.label, " | ".join(pace_rows(run, MILESTONES)), share_text(run)))
    print()
    print("Event boards (3 days): play time and day to level 16, or the level reached")
    print("| board | pattern | level 16 | top reached | sources |")
    print("|---|---|---|---|---|")
    for folder, runs in events.items():
        for pattern in player_model.PATTERNS:
            run = runs[pattern.name]
            print("| %s | %s | %s | %d | %s |" % (folder, pattern.label, pace_rows(run, (16,))[0], run.player.top,
                                                 share_text(run)))
    print()
    five = main["five"]
    print("Main board, 5 x 10 min a day, per plane level (play time, day, user level):")
    previous = 0.0
    for level in sorted(five.play_time):
        at = five.play_time[level]
        print("  plane %2d at %8.1f min of play (+%6.1f), day %5.1f" % (level, at / 60, (at - previous) / 60,
                                                                      five.day[level]))
        previous = at
    earned, asked = diamond_rates(five, main_tables)
    got = five.player.extras.diamonds
    print("  free diamonds: %s; %.0f a day on the way to the top plane, against %.0f a day asked (%s)"
          % (", ".join("%s %d" % (k, v) for k, v in got.items()), earned, asked,
             ", ".join("%s %d" % (k, v) for k, v in player_extras.DIAMOND_ASKS.items())))
    stalls = shop_stalls(main_tables)
    print("  shop stalls (new top levels from 5 on that open no new shop level): %s"
          % (", ".join(map(str, stalls)) if stalls else "none"))
    print("  (plane %d opens none by design: the two levels above the shop's %d unlock with 5 and 9 top planes)"
          % (main_tables.plane_levels, main_tables.can_buy[main_tables.plane_levels]))
    print()
    print("Targets (5 x 10 min a day, boxes, videos for the offline multiple, level-up rewards):")
    missed = 0
    for text, met, value in targets(main, events, main_tables):
        print("  [%s] %s: %s" % ("met" if met else "MISSED", text, value))
        missed += 0 if met else 1
    if plot:
        path = os.path.join(root, "docs", "balance-pace.png")
        draw_chart(path, main, main_tables)
        print("\nwrote", os.path.relpath(path, root))
    return missed


# ---------------------------------------------------------------------------
# The chart: left, the day each plane level is reached per pattern; right,
# the income of the planes a player flies against the shop price, per level.


# A 5 x 7 pixel font of the few characters the chart writes.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "d": ["00001", "00001", "01101", "10011", "10001", "10001", "01111"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "g": ["00000", "01111", "10001", "10001", "01111", "00001", "01110"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "k": ["10000", "10000", "10010", "10100", "11000", "10100", "10010"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "m": ["00000", "00000", "11010", "10101", "10101", "10001", "10001"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "s": ["00000", "00000", "01110", "10000", "01110", "00001", "11110"],
    "t": ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "v": ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    "w": ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "y": ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    ",": ["00000", "00000", "00000", "00000", "00110", "00100", "01000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    " ": ["00000"] * 7,
}

WIDTH, HEIGHT = 1200, 560
COLOURS = [(31, 119, 180), (214, 39, 40), (44, 160, 44), (148, 103, 189)]


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.pixels = bytearray([255] * (width * height * 3))

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.pixels[i:i + 3] = bytes(colour)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            x = x0 + (x1 - x0) * s / steps
            y = y0 + (y1 - y0) * s / steps
            for dx in range(-(thick // 2), thick // 2 + 1):
                for dy in range(-(thick // 2), thick // 2 + 1):
                    self.dot(x + dx, y + dy, colour)

    def text(self, x, y, words, colour=(0, 0, 0), scale=2):
        """Writes `words` with its top left corner at (x, y)."""
        for ch in words:
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for dx in range(scale):
                            for dy in range(scale):
                                self.dot(x + col * scale + dx, y + row * scale + dy, colour)
            x += 6 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


class Panel:
    """A plot area with a linear x axis and a linear or log10 y axis."""

    def __init__(self, canvas, left, top, width, height, xs, ys, log_y=False):
        self.c, self.left, self.top, self.width, self.height = canvas, left, top, width, height
        self.x0, self.x1 = xs
        self.log = log_y
        self.y0, self.y1 = (math.log10(ys[0]), math.log10(ys[1])) if log_y else ys
        grey = (200, 200, 200)
        for k in range(11):
            gx = left + width * k / 10
            gy = top + height * k / 10
            canvas.line(gx, top, gx, top + height, grey)
            canvas.line(left, gy, left + width, gy, grey)
        black = (0, 0, 0)
        canvas.line(left, top + height, left + width, top + height, black, 2)
        canvas.line(left, top, left, top + height, black, 2)

    def xy(self, x, y):
        if self.log:
            y = math.log10(max(y, 10 ** self.y0))
        px = self.left + (x - self.x0) / (self.x1 - self.x0) * self.width
        py = self.top + self.height - (y - self.y0) / (self.y1 - self.y0) * self.height
        return px, py

    def curve(self, points, colour):
        previous = None
        for x, y in points:
            p = self.xy(x, y)
            if previous:
                self.c.line(previous[0], previous[1], p[0], p[1], colour, 3)
            previous = p


def draw_chart(path, main, tables):
    canvas = Canvas(WIDTH, HEIGHT)
    top = tables.plane_levels
    # Left: the day each plane level is reached (0 to 80), one curve per pattern.
    left = Panel(canvas, 70, 50, 480, 420, (1, top), (0, 80))
    canvas.text(70, 14, "day reached, per plane level")
    for k in range(0, 81, 16):
        canvas.text(28, left.xy(1, k)[1] - 7, "%2d" % k)
    for colour, pattern in zip(COLOURS, player_model.PATTERNS):
        run = main[pattern.name]
        left.curve([(level, run.day[level]) for level in sorted(run.day)], colour)
    # Right: the income per second of a full track at each top level and the
    # quick-buy price, log scale; their ratio is the seconds a purchase costs.
    right = Panel(canvas, 680, 50, 480, 420, (1, top), (1, 1e30), log_y=True)
    canvas.text(680, 14, "log10 coins - blue income/s, red price")
    for k in range(0, 31, 10):
        canvas.text(640, right.xy(1, 10 ** k)[1] - 7, "%2d" % k)
    income = [(level, sum(tables.profit[max(1, level - k)] for k in range(4))) for level in range(1, top + 1)]
    price = [(level, tables.price[tables.quick_buy[level]]) for level in range(1, top + 1)]
    right.curve(income, COLOURS[0])
    right.curve(price, COLOURS[1])
    for panel, x0 in ((left, 70), (right, 680)):
        for level in range(10, top + 1, 10):
            px = panel.xy(level, 10 ** panel.y0 if panel.log else panel.y0)[0]
            canvas.text(px - 12, 478, "%d" % level)
        canvas.text(x0 + 150, 500, "plane level")
    legend = [(COLOURS[i], p.label) for i, p in enumerate(player_model.PATTERNS)]
    x = 70
    for colour, label in legend:
        canvas.line(x, 538, x + 24, 538, colour, 3)
        canvas.text(x + 30, 531, label)
        x += 50 + 12 * len(label)
    canvas.png(path)
