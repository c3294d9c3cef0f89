"""Icons: coins, diamonds, stars, medals, clocks, locks, boosts, the spin
wheel and the small pictures of the HUD and the reward windows.

Each *_shapes function draws into a given document at a centre and radius,
so the same icon serves a 48 px HUD mark and a 300 px reward picture.
"""

import math

from svglib import INK, Svg, darken, fmt, lighten, regular_points, round_rect_path, star_points

COMMON = "Common/CommonAtlas"
GOLD = "#ffcf3a"
DIAMOND = "#37c3ff"


def shadow(svg, cx, cy, rx, ry, opacity=0.22):
    svg.ellipse(cx, cy, rx, ry, fill="#1d2b3a", opacity=opacity)


def coin_shapes(svg, cx, cy, r, grey=False):
    base = "#b8c2cf" if grey else GOLD
    edge = svg.linear(0, cy - r, 0, cy + r, [(0, darken(base, 0.1)), (1, darken(base, 0.4))])
    svg.circle(cx, cy + r * 0.1, r, fill=edge, stroke=INK, stroke_width=max(1.5, r * 0.08))
    face = svg.linear(cx - r, cy - r, cx + r, cy + r, [(0, lighten(base, 0.55)), (0.5, base), (1, darken(base, 0.15))])
    svg.circle(cx, cy, r * 0.9, fill=face)
    svg.circle(cx, cy, r * 0.66, fill="none", stroke=darken(base, 0.25), stroke_width=r * 0.07, opacity=0.8)
    svg.polygon(star_points(cx, cy + r * 0.02, r * 0.42, r * 0.18), fill=darken(base, 0.18))
    svg.polygon(star_points(cx - r * 0.03, cy - r * 0.03, r * 0.42, r * 0.18), fill=lighten(base, 0.45))
    svg.path(f"M{fmt(cx - r * 0.62)},{fmt(cy - r * 0.2)} A{fmt(r * 0.66)},{fmt(r * 0.66)} 0 0 1 "
             f"{fmt(cx + r * 0.1)},{fmt(cy - r * 0.65)}", fill="none", stroke="#ffffff", stroke_width=r * 0.1,
             stroke_linecap="round", opacity=0.7)


def coin_pile_shapes(svg, cx, cy, r):
    for dx, dy, rr in ((-0.55, 0.35, 0.55), (0.55, 0.35, 0.55), (0.0, -0.1, 0.62)):
        coin_shapes(svg, cx + dx * r, cy + dy * r, rr * r)


def diamond_shapes(svg, cx, cy, r, colour=DIAMOND):
    top, mid, bot = cy - r * 0.62, cy - r * 0.2, cy + r * 0.85
    outline = [(cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r, mid), (cx, bot), (cx - r, mid)]
    svg.polygon(outline, fill=colour, stroke=INK, stroke_width=max(1.5, r * 0.08), stroke_linejoin="round")
    svg.polygon([(cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r * 0.3, mid), (cx - r * 0.3, mid)],
                fill=lighten(colour, 0.45))
    svg.polygon([(cx - r * 0.5, top), (cx - r * 0.3, mid), (cx - r, mid)], fill=lighten(colour, 0.25))
    svg.polygon([(cx + r * 0.5, top), (cx + r, mid), (cx + r * 0.3, mid)], fill=darken(colour, 0.05))
    svg.polygon([(cx - r, mid), (cx - r * 0.3, mid), (cx, bot)], fill=darken(colour, 0.05))
    svg.polygon([(cx - r * 0.3, mid), (cx + r * 0.3, mid), (cx, bot)], fill=lighten(colour, 0.15))
    svg.polygon([(cx + r * 0.3, mid), (cx + r, mid), (cx, bot)], fill=darken(colour, 0.25))
    svg.polygon(outline, fill="none", stroke=INK, stroke_width=max(1.5, r * 0.08), stroke_linejoin="round")
    svg.polygon(star_points(cx - r * 0.28, top + r * 0.16, r * 0.2, r * 0.06, 4), fill="#ffffff", opacity=0.9)


def diamond_pile_shapes(svg, cx, cy, r, count):
    spots = [(0, 0, 1.0)]
    if count >= 2:
        spots = [(-0.45, 0.2, 0.7), (0.45, 0.2, 0.7)]
    if count >= 3:
        spots = [(-0.55, 0.3, 0.62), (0.55, 0.3, 0.62), (0, -0.15, 0.72)]
    if count >= 4:
        spots = [(-0.7, 0.4, 0.5), (0.7, 0.4, 0.5), (-0.25, -0.2, 0.6), (0.3, 0.15, 0.66)]
    if count >= 5:
        spots = [(-0.75, 0.45, 0.48), (0.75, 0.45, 0.48), (-0.35, -0.25, 0.56), (0.4, -0.25, 0.56), (0, 0.3, 0.64)]
    if count >= 6:
        spots = spots + [(0, -0.6, 0.5)]
    for dx, dy, rr in spots:
        diamond_shapes(svg, cx + dx * r, cy + dy * r, rr * r)


def star_shapes(svg, cx, cy, r, colour=GOLD):
    svg.polygon(star_points(cx, cy + r * 0.06, r, r * 0.48), fill=darken(colour, 0.3), stroke=INK,
                stroke_width=max(1.5, r * 0.08), stroke_linejoin="round")
    fill = svg.linear(0, cy - r, 0, cy + r, [(0, lighten(colour, 0.5)), (1, colour)])
    svg.polygon(star_points(cx, cy, r * 0.92, r * 0.44), fill=fill, stroke=INK, stroke_width=max(1.5, r * 0.07),
                stroke_linejoin="round")
    svg.polygon(star_points(cx, cy, r * 0.5, r * 0.24), fill="#ffffff", opacity=0.35)


def medal_shapes(svg, cx, cy, r, colour=GOLD, ribbon="#e8503a"):
    w = r * 0.42
    svg.polygon([(cx - w * 1.6, cy - r * 1.3), (cx - w * 0.2, cy - r * 1.3), (cx + w * 0.4, cy - r * 0.3),
                 (cx - w * 0.6, cy - r * 0.3)], fill=ribbon, stroke=INK, stroke_width=r * 0.07, stroke_linejoin="round")
    svg.polygon([(cx + w * 1.6, cy - r * 1.3), (cx + w * 0.2, cy - r * 1.3), (cx - w * 0.4, cy - r * 0.3),
                 (cx + w * 0.6, cy - r * 0.3)], fill=darken(ribbon, 0.15), stroke=INK, stroke_width=r * 0.07,
                stroke_linejoin="round")
    svg.circle(cx, cy + r * 0.2, r * 0.78, fill=darken(colour, 0.3), stroke=INK, stroke_width=r * 0.08)
    face = svg.linear(cx - r, cy - r * 0.5, cx + r, cy + r, [(0, lighten(colour, 0.5)), (1, colour)])
    svg.circle(cx, cy + r * 0.14, r * 0.68, fill=face)
    svg.polygon(star_points(cx, cy + r * 0.16, r * 0.4, r * 0.18), fill="#ffffff", opacity=0.8)


def clock_shapes(svg, cx, cy, r, variant=1):
    r *= 0.86
    rim = {1: "#4fb8ff", 2: "#8d6be8", 3: GOLD}.get(variant, "#4fb8ff")
    for side in (-1, 1):
        svg.circle(cx + side * r * 0.62, cy - r * 0.82, r * 0.24, fill=darken(rim, 0.1), stroke=INK,
                   stroke_width=r * 0.07)
    svg.circle(cx, cy + r * 0.06, r, fill=darken(rim, 0.35), stroke=INK, stroke_width=r * 0.08)
    ring = svg.linear(0, cy - r, 0, cy + r, [(0, lighten(rim, 0.35)), (1, rim)])
    svg.circle(cx, cy, r * 0.94, fill=ring)
    svg.circle(cx, cy, r * 0.74, fill="#ffffff", stroke=INK, stroke_width=r * 0.05)
    for i in range(12):
        a = math.radians(i * 30)
        rr = r * (0.56 if i % 3 else 0.5)
        svg.line(cx + math.sin(a) * rr, cy - math.cos(a) * rr, cx + math.sin(a) * r * 0.66,
                 cy - math.cos(a) * r * 0.66, stroke=INK, stroke_width=r * (0.06 if i % 3 == 0 else 0.03))
    svg.line(cx, cy, cx, cy - r * 0.46, stroke=INK, stroke_width=r * 0.09, stroke_linecap="round")
    svg.line(cx, cy, cx + r * 0.34, cy + r * 0.12, stroke="#e8503a", stroke_width=r * 0.08, stroke_linecap="round")
    svg.circle(cx, cy, r * 0.08, fill=INK)
    # Speed lines: more of them for the bigger time warps.
    for i in range(variant):
        y = cy + r * 0.35 + i * r * 0.22
        svg.line(cx - r * 1.22, y, cx - r * 0.98, y, stroke="#ffffff", stroke_width=r * 0.1, stroke_linecap="round")


def lock_shapes(svg, cx, cy, r):
    svg.path(f"M{fmt(cx - r * 0.45)},{fmt(cy)} V{fmt(cy - r * 0.35)} A{fmt(r * 0.45)},{fmt(r * 0.45)} 0 0 1 "
             f"{fmt(cx + r * 0.45)},{fmt(cy - r * 0.35)} V{fmt(cy)}", fill="none", stroke=INK, stroke_width=r * 0.34,
             stroke_linecap="round")
    svg.path(f"M{fmt(cx - r * 0.45)},{fmt(cy)} V{fmt(cy - r * 0.35)} A{fmt(r * 0.45)},{fmt(r * 0.45)} 0 0 1 "
             f"{fmt(cx + r * 0.45)},{fmt(cy - r * 0.35)} V{fmt(cy)}", fill="none", stroke="#c9d3de",
             stroke_width=r * 0.18, stroke_linecap="round")
    body = svg.linear(0, cy - r * 0.1, 0, cy + r, [(0, "#ffd96a"), (1, "#e0a21c")])
    svg.rect(cx - r * 0.75, cy - r * 0.12, r * 1.5, r * 1.05, rx=r * 0.2, fill=body, stroke=INK, stroke_width=r * 0.1)
    svg.circle(cx, cy + r * 0.32, r * 0.14, fill=INK)
    svg.rect(cx - r * 0.06, cy + r * 0.36, r * 0.12, r * 0.26, fill=INK)


def bolt_shapes(svg, cx, cy, r, colour="#ffd23f"):
    pts = [(cx + r * 0.15, cy - r), (cx - r * 0.6, cy + r * 0.12), (cx - r * 0.02, cy + r * 0.12),
           (cx - r * 0.2, cy + r), (cx + r * 0.6, cy - r * 0.15), (cx + r * 0.05, cy - r * 0.15)]
    svg.polygon(pts, fill=colour, stroke=INK, stroke_width=r * 0.1, stroke_linejoin="round")
    svg.polygon([(cx + r * 0.1, cy - r * 0.8), (cx - r * 0.4, cy + r * 0.02), (cx - r * 0.2, cy + r * 0.02)],
                fill="#ffffff", opacity=0.6)


def speed_shapes(svg, cx, cy, r):
    """Speed-up: double chevrons in a round badge."""
    fill = svg.linear(0, cy - r, 0, cy + r, [(0, "#ffb347"), (1, "#ff6a2a")])
    svg.circle(cx, cy, r, fill=fill, stroke=INK, stroke_width=r * 0.08)
    for dx in (-0.28, 0.18):
        svg.polyline([(cx + (dx - 0.16) * r, cy - r * 0.42), (cx + (dx + 0.18) * r, cy), (cx + (dx - 0.16) * r, cy + r * 0.42)],
                     fill="none", stroke="#ffffff", stroke_width=r * 0.18, stroke_linecap="round",
                     stroke_linejoin="round")


def rocket_shapes(svg, cx, cy, r):
    """Boost: a small rocket."""
    svg.path(f"M{fmt(cx)},{fmt(cy - r)} C{fmt(cx + r * 0.5)},{fmt(cy - r * 0.6)} {fmt(cx + r * 0.45)},{fmt(cy + r * 0.3)} "
             f"{fmt(cx + r * 0.3)},{fmt(cy + r * 0.55)} L{fmt(cx - r * 0.3)},{fmt(cy + r * 0.55)} "
             f"C{fmt(cx - r * 0.45)},{fmt(cy + r * 0.3)} {fmt(cx - r * 0.5)},{fmt(cy - r * 0.6)} {fmt(cx)},{fmt(cy - r)} Z",
             fill="#f1f5f9", stroke=INK, stroke_width=r * 0.09, stroke_linejoin="round")
    for side in (-1, 1):
        svg.polygon([(cx + side * r * 0.32, cy + r * 0.05), (cx + side * r * 0.7, cy + r * 0.55),
                     (cx + side * r * 0.3, cy + r * 0.55)], fill="#e8503a", stroke=INK, stroke_width=r * 0.07,
                    stroke_linejoin="round")
    svg.circle(cx, cy - r * 0.3, r * 0.2, fill="#37c3ff", stroke=INK, stroke_width=r * 0.06)
    svg.path(f"M{fmt(cx - r * 0.22)},{fmt(cy + r * 0.6)} Q{fmt(cx)},{fmt(cy + r * 1.25)} {fmt(cx + r * 0.22)},{fmt(cy + r * 0.6)} Z",
             fill="#ffb23a", stroke=INK, stroke_width=r * 0.06)


WHEEL_COLOURS = ["#ff6b5b", "#ffd23f", "#4fd160", "#37c3ff", "#8d6be8", "#ff9f43", "#ff7ad9", "#39e6c4"]


def wheel_shapes(svg, cx, cy, r, sectors=8, drop_shadow=True):
    if drop_shadow:
        svg.circle(cx, cy + r * 0.05, r * 1.04, fill="#1d2b3a", opacity=0.25)
    svg.circle(cx, cy, r * 1.02, fill="#ffcf3a", stroke=INK, stroke_width=r * 0.04)
    rr = r * 0.9
    for i in range(sectors):
        a0 = math.radians(-90 + i * 360 / sectors - 180 / sectors)
        a1 = math.radians(-90 + (i + 1) * 360 / sectors - 180 / sectors)
        d = (f"M{fmt(cx)},{fmt(cy)} L{fmt(cx + rr * math.cos(a0))},{fmt(cy + rr * math.sin(a0))} "
             f"A{fmt(rr)},{fmt(rr)} 0 0 1 {fmt(cx + rr * math.cos(a1))},{fmt(cy + rr * math.sin(a1))} Z")
        svg.path(d, fill=WHEEL_COLOURS[i % len(WHEEL_COLOURS)], stroke="#ffffff", stroke_width=r * 0.02)
    for x, y in regular_points(cx, cy, r * 0.96, sectors * 2):
        svg.circle(x, y, r * 0.03, fill="#ffffff", stroke=INK, stroke_width=r * 0.01)
    svg.circle(cx, cy, r * 0.9, fill="none", stroke=INK, stroke_width=r * 0.025)
    hub = svg.radial(cx - r * 0.05, cy - r * 0.05, r * 0.2, [(0, "#fff3c4"), (1, "#e0a21c")])
    svg.circle(cx, cy, r * 0.16, fill=hub, stroke=INK, stroke_width=r * 0.03)


def spin_wheel_svg(size=720):
    """The turning part of the spin window's wheel: six sectors, the first
    centred at the top and the others clockwise, no shadow (it turns)."""
    svg = Svg(size, size)
    c = size / 2
    wheel_shapes(svg, c, c, size * 0.47, 6, False)
    return svg.text()


def ufo_flame_svg():
    svg = Svg(90, 110)
    outer = svg.linear(0, 0, 0, 110, [(0, "#ffe27a"), (0.6, "#ff9a2e"), (1, "#ff5a2e")])
    svg.path("M45,4 C70,30 84,58 74,84 C66,104 24,104 16,84 C6,58 20,30 45,4 Z", fill=outer, opacity=0.9)
    svg.path("M45,30 C58,48 62,66 56,80 C52,90 38,90 34,80 C28,66 32,48 45,30 Z", fill="#fff6c8", opacity=0.9)
    return svg.text()


def wheel_pointer_svg():
    svg = Svg(80, 110)
    svg.path("M40,104 L12,40 A30,30 0 1 1 68,40 Z", fill="#e8503a", stroke=INK, stroke_width=4, stroke_linejoin="round")
    svg.circle(40, 34, 12, fill="#ffffff", stroke=INK, stroke_width=3)
    return svg.text()


def gear_shapes(svg, cx, cy, r, colour="#9fb0c4"):
    teeth = []
    n = 8
    for i in range(n * 2):
        a0 = math.radians(i * 180 / n - 90 - 7)
        a1 = math.radians(i * 180 / n - 90 + 7)
        rr = r if i % 2 == 0 else r * 0.78
        teeth += [(cx + rr * math.cos(a0), cy + rr * math.sin(a0)), (cx + rr * math.cos(a1), cy + rr * math.sin(a1))]
    fill = svg.linear(0, cy - r, 0, cy + r, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.15))])
    svg.polygon(teeth, fill=fill, stroke=INK, stroke_width=r * 0.08, stroke_linejoin="round")
    svg.circle(cx, cy, r * 0.34, fill="#ffffff", stroke=INK, stroke_width=r * 0.08)


def gift_shapes(svg, cx, cy, r, body="#e8503a", ribbon="#ffd23f"):
    svg.rect(cx - r * 0.8, cy - r * 0.2, r * 1.6, r * 1.1, rx=r * 0.12, fill=body, stroke=INK, stroke_width=r * 0.08)
    svg.rect(cx - r * 0.92, cy - r * 0.5, r * 1.84, r * 0.36, rx=r * 0.1, fill=lighten(body, 0.2), stroke=INK,
             stroke_width=r * 0.08)
    svg.rect(cx - r * 0.14, cy - r * 0.5, r * 0.28, r * 1.4, fill=ribbon, stroke=INK, stroke_width=r * 0.05)
    for side in (-1, 1):
        svg.path(f"M{fmt(cx)},{fmt(cy - r * 0.5)} C{fmt(cx + side * r * 0.2)},{fmt(cy - r * 1.1)} "
                 f"{fmt(cx + side * r * 0.8)},{fmt(cy - r * 0.9)} {fmt(cx)},{fmt(cy - r * 0.5)} Z",
                 fill=ribbon, stroke=INK, stroke_width=r * 0.07, stroke_linejoin="round")


def bag_shapes(svg, cx, cy, r):
    """Shop: a shopping bag."""
    svg.path(f"M{fmt(cx - r * 0.35)},{fmt(cy - r * 0.3)} V{fmt(cy - r * 0.55)} A{fmt(r * 0.35)},{fmt(r * 0.35)} 0 0 1 "
             f"{fmt(cx + r * 0.35)},{fmt(cy - r * 0.55)} V{fmt(cy - r * 0.3)}", fill="none", stroke=INK,
             stroke_width=r * 0.14, stroke_linecap="round")
    fill = svg.linear(0, cy - r * 0.4, 0, cy + r, [(0, "#ffb347"), (1, "#ff7a2a")])
    svg.path(f"M{fmt(cx - r * 0.75)},{fmt(cy - r * 0.35)} H{fmt(cx + r * 0.75)} L{fmt(cx + r * 0.88)},{fmt(cy + r * 0.9)} "
             f"H{fmt(cx - r * 0.88)} Z", fill=fill, stroke=INK, stroke_width=r * 0.09, stroke_linejoin="round")
    coin_shapes(svg, cx, cy + r * 0.3, r * 0.32)


def scroll_shapes(svg, cx, cy, r):
    """Quests: a checklist board."""
    svg.rect(cx - r * 0.7, cy - r * 0.85, r * 1.4, r * 1.75, rx=r * 0.15, fill="#c98a4b", stroke=INK,
             stroke_width=r * 0.08)
    svg.rect(cx - r * 0.55, cy - r * 0.65, r * 1.1, r * 1.4, rx=r * 0.08, fill="#ffffff")
    svg.rect(cx - r * 0.25, cy - r * 0.98, r * 0.5, r * 0.25, rx=r * 0.08, fill="#9fb0c4", stroke=INK,
             stroke_width=r * 0.06)
    for i in range(3):
        y = cy - r * 0.35 + i * r * 0.38
        svg.polyline([(cx - r * 0.42, y), (cx - r * 0.32, y + r * 0.1), (cx - r * 0.14, y - r * 0.12)], fill="none",
                     stroke="#32c45a", stroke_width=r * 0.08, stroke_linecap="round", stroke_linejoin="round")
        svg.rect(cx - r * 0.04, y - r * 0.05, r * 0.46, r * 0.1, rx=r * 0.05, fill="#9fb0c4")


def mail_shapes(svg, cx, cy, r):
    """Mail: a closed envelope with a red seal."""
    svg.rect(cx - r * 0.9, cy - r * 0.6, r * 1.8, r * 1.2, rx=r * 0.12, fill="#fff6e0", stroke=INK,
             stroke_width=r * 0.08)
    svg.polyline([(cx - r * 0.82, cy - r * 0.52), (cx, cy + r * 0.12), (cx + r * 0.82, cy - r * 0.52)], fill="none",
                 stroke=INK, stroke_width=r * 0.08, stroke_linecap="round", stroke_linejoin="round")
    svg.polyline([(cx - r * 0.82, cy + r * 0.52), (cx - r * 0.25, cy - r * 0.05)], fill="none", stroke="#c9b48a",
                 stroke_width=r * 0.06, stroke_linecap="round")
    svg.polyline([(cx + r * 0.82, cy + r * 0.52), (cx + r * 0.25, cy - r * 0.05)], fill="none", stroke="#c9b48a",
                 stroke_width=r * 0.06, stroke_linecap="round")
    svg.circle(cx, cy + r * 0.12, r * 0.2, fill="#e8503a", stroke=INK, stroke_width=r * 0.06)


def trophy_shapes(svg, cx, cy, r):
    svg.path(f"M{fmt(cx - r * 0.55)},{fmt(cy - r * 0.55)} Q{fmt(cx - r * 1.0)},{fmt(cy - r * 0.5)} "
             f"{fmt(cx - r * 0.45)},{fmt(cy + r * 0.05)}", fill="none", stroke=INK, stroke_width=r * 0.16)
    svg.path(f"M{fmt(cx + r * 0.55)},{fmt(cy - r * 0.55)} Q{fmt(cx + r * 1.0)},{fmt(cy - r * 0.5)} "
             f"{fmt(cx + r * 0.45)},{fmt(cy + r * 0.05)}", fill="none", stroke=INK, stroke_width=r * 0.16)
    cup = svg.linear(cx - r * 0.6, 0, cx + r * 0.6, 0, [(0, "#e0a21c"), (0.4, "#fff3c4"), (1, "#e0a21c")])
    svg.path(f"M{fmt(cx - r * 0.6)},{fmt(cy - r * 0.7)} H{fmt(cx + r * 0.6)} C{fmt(cx + r * 0.6)},{fmt(cy + r * 0.1)} "
             f"{fmt(cx + r * 0.3)},{fmt(cy + r * 0.3)} {fmt(cx)},{fmt(cy + r * 0.3)} C{fmt(cx - r * 0.3)},{fmt(cy + r * 0.3)} "
             f"{fmt(cx - r * 0.6)},{fmt(cy + r * 0.1)} {fmt(cx - r * 0.6)},{fmt(cy - r * 0.7)} Z",
             fill=cup, stroke=INK, stroke_width=r * 0.08, stroke_linejoin="round")
    svg.rect(cx - r * 0.12, cy + r * 0.28, r * 0.24, r * 0.3, fill="#e0a21c", stroke=INK, stroke_width=r * 0.06)
    svg.rect(cx - r * 0.45, cy + r * 0.55, r * 0.9, r * 0.3, rx=r * 0.08, fill="#8a5a2b", stroke=INK,
             stroke_width=r * 0.07)


def ufo_shapes(svg, cx, cy, r):
    svg.ellipse(cx, cy - r * 0.15, r * 0.45, r * 0.4, fill="#bfefff", stroke=INK, stroke_width=r * 0.06,
                opacity=0.95)
    hull = svg.linear(0, cy - r * 0.2, 0, cy + r * 0.35, [(0, "#eef3f8"), (1, "#8a98aa")])
    svg.ellipse(cx, cy + r * 0.1, r, r * 0.32, fill=hull, stroke=INK, stroke_width=r * 0.07)
    for i in range(5):
        x = cx - r * 0.6 + i * r * 0.3
        svg.circle(x, cy + r * 0.12, r * 0.07, fill="#ffd23f", stroke=INK, stroke_width=r * 0.02)
    svg.ellipse(cx - r * 0.15, cy - r * 0.3, r * 0.12, r * 0.08, fill="#ffffff", opacity=0.8)


def hand_svg():
    svg = Svg(110, 130)
    svg.path("M44,14 C44,4 60,4 60,14 L60,58 C62,50 76,50 76,60 C78,52 92,53 92,64 C94,58 106,60 106,70 "
             "L106,94 C106,114 92,126 72,126 L60,126 C46,126 38,118 30,108 L10,82 C4,74 14,64 22,70 L44,88 Z",
             fill="#ffe2c4", stroke=INK, stroke_width=5, stroke_linejoin="round")
    svg.path("M60,58 L60,80 M76,60 L76,82 M92,64 L92,84", fill="none", stroke=INK, stroke_width=3,
             stroke_linecap="round", opacity=0.5)
    return svg.text()


def tap_circle_svg():
    svg = Svg(150, 150)
    svg.circle(75, 75, 66, fill="#ffffff", opacity=0.18, stroke="#ffffff", stroke_width=8)
    svg.circle(75, 75, 44, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.7)
    return svg.text()


def parking_shapes(svg, cx, cy, r, colour="#3a8ee8"):
    """An apron cell with a big P: the extra parking reward."""
    fill = svg.linear(0, cy - r, 0, cy + r, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.1))])
    svg.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, rx=r * 0.28, fill=fill, stroke=INK, stroke_width=r * 0.1)
    svg.rect(cx - r * 0.62, cy - r * 0.62, r * 1.24, r * 1.24, rx=r * 0.16, fill="none", stroke="#ffffff",
             stroke_width=r * 0.07, stroke_dasharray=f"{fmt(r * 0.22)},{fmt(r * 0.14)}")
    svg.path(f"M{fmt(cx - r * 0.28)},{fmt(cy + r * 0.5)} V{fmt(cy - r * 0.48)} H{fmt(cx + r * 0.1)} "
             f"A{fmt(r * 0.27)},{fmt(r * 0.27)} 0 0 1 {fmt(cx + r * 0.1)},{fmt(cy + r * 0.06)} H{fmt(cx - r * 0.28)}",
             fill="none", stroke="#ffffff", stroke_width=r * 0.2, stroke_linejoin="round", stroke_linecap="round")


def track_slot_shapes(svg, cx, cy, r):
    """A loop of runway with a plane on it: the extra track slot reward."""
    svg.ellipse(cx, cy, r * 0.92, r * 0.62, fill="#4a5568", stroke=INK, stroke_width=r * 0.1)
    svg.ellipse(cx, cy, r * 0.56, r * 0.28, fill="#8fd16a", stroke=INK, stroke_width=r * 0.07)
    svg.ellipse(cx, cy, r * 0.74, r * 0.45, fill="none", stroke="#ffffff", stroke_width=r * 0.05,
                stroke_dasharray=f"{fmt(r * 0.14)},{fmt(r * 0.1)}")
    body = [(cx + r * 0.1, cy - r * 0.62), (cx + r * 0.62, cy - r * 0.5), (cx + r * 0.1, cy - r * 0.38)]
    svg.polygon(body, fill="#ffd23f", stroke=INK, stroke_width=r * 0.05)
    svg.polygon([(cx + r * 0.22, cy - r * 0.8), (cx + r * 0.36, cy - r * 0.5), (cx + r * 0.22, cy - r * 0.2)],
                fill="#ffb020", stroke=INK, stroke_width=r * 0.04)
    svg.circle(cx - r * 0.7, cy - r * 0.7, r * 0.26, fill="#36c46a", stroke=INK, stroke_width=r * 0.06)
    svg.path(f"M{fmt(cx - r * 0.82)},{fmt(cy - r * 0.7)} H{fmt(cx - r * 0.58)} M{fmt(cx - r * 0.7)},{fmt(cy - r * 0.82)} "
             f"V{fmt(cy - r * 0.58)}", stroke="#ffffff", stroke_width=r * 0.08, stroke_linecap="round")


def share_shapes(svg, cx, cy, r):
    """Three joined dots: the share mark of the share button."""
    a, b, c = (cx + r * 0.45, cy - r * 0.5), (cx - r * 0.45, cy), (cx + r * 0.45, cy + r * 0.5)
    svg.polyline([a, b, c], fill="none", stroke="#ffffff", stroke_width=r * 0.16, stroke_linejoin="round")
    for x, y in (a, b, c):
        svg.circle(x, y, r * 0.26, fill="#ffffff", stroke=INK, stroke_width=r * 0.06)


def light_rays_svg(size, rays=12, colour="#fff3b0"):
    """Soft rays behind a new plane or a reward."""
    svg = Svg(size, size)
    c = size / 2
    glow = svg.radial(c, c, c, [(0, colour, 1.0), (0.45, colour, 0.6), (1, colour, 0.0)])
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays * 0.6
        svg.polygon([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))],
                    fill=glow, opacity=0.8)
    svg.circle(c, c, c * 0.35, fill=glow)
    return svg.text()


def exchange_shapes(svg, cx, cy, r):
    """The exchange booster: a coin turning into a star, arrows between them."""
    coin_shapes(svg, cx - r * 0.45, cy + r * 0.3, r * 0.5)
    star_shapes(svg, cx + r * 0.42, cy - r * 0.3, r * 0.55)
    svg.path("M %s %s Q %s %s %s %s" % (fmt(cx - r * 0.6), fmt(cy - r * 0.35), fmt(cx - r * 0.35), fmt(cy - r * 0.9),
                                       fmt(cx + r * 0.05), fmt(cy - r * 0.72)),
             fill="none", stroke="#ffffff", stroke_width=r * 0.12, stroke_linecap="round")
    svg.polygon([(cx + r * 0.12, cy - r * 0.72), (cx - r * 0.06, cy - r * 0.88), (cx - r * 0.04, cy - r * 0.56)],
                fill="#ffffff")


def offline_shapes(svg, cx, cy, r):
    """The offline booster: a moon over a clock."""
    clock_shapes(svg, cx, cy + r * 0.1, r * 0.85, 2)
    svg.circle(cx + r * 0.55, cy - r * 0.62, r * 0.32, fill="#ffe27a", stroke=INK, stroke_width=r * 0.06)
    svg.circle(cx + r * 0.68, cy - r * 0.72, r * 0.26, fill="#2a4a6e")


def red_dot_svg(size=40):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c, c * 0.9, fill="#ff3b30", stroke="#ffffff", stroke_width=size * 0.1)
    return svg.text()


def arrow_svg(width=64, height=48):
    svg = Svg(width, height)
    svg.polygon([(4, height * 0.32), (width * 0.58, height * 0.32), (width * 0.58, 4), (width - 4, height / 2),
                 (width * 0.58, height - 4), (width * 0.58, height * 0.68), (4, height * 0.68)],
                fill="#7fe07a", stroke=INK, stroke_width=3, stroke_linejoin="round")
    return svg.text()


def discount_svg(width=150, height=64):
    """The ribbon behind the star window's discount percentage."""
    svg = Svg(width, height)
    fill = svg.linear(0, 0, 0, height, [(0, "#ff6a55"), (1, "#d8322a")])
    svg.polygon([(0, 4), (width, 4), (width - 18, height / 2), (width, height - 4), (0, height - 4), (18, height / 2)],
                fill=fill, stroke=INK, stroke_width=3, stroke_linejoin="round")
    return svg.text()


def sign_svg(plus, size=96):
    svg = Svg(size, size)
    c = size / 2
    fill = svg.linear(0, 0, 0, size, [(0, "#6fd3ff"), (1, "#2e8fd8")])
    svg.circle(c, c, c * 0.92, fill=fill, stroke=INK, stroke_width=size * 0.06)
    svg.rect(c - size * 0.26, c - size * 0.07, size * 0.52, size * 0.14, rx=size * 0.05, fill="#ffffff")
    if plus:
        svg.rect(c - size * 0.07, c - size * 0.26, size * 0.14, size * 0.52, rx=size * 0.05, fill="#ffffff")
    return svg.text()


def plus_shapes(svg, cx, cy, r):
    """A white cross on a green dot: an empty equipment slot waiting to be filled."""
    svg.circle(cx, cy, r * 0.9, fill="#4cc35a", stroke=INK, stroke_width=r * 0.1)
    arm, half = r * 0.55, r * 0.16
    svg.rect(cx - arm, cy - half, arm * 2, half * 2, fill="#ffffff", rx=half * 0.5)
    svg.rect(cx - half, cy - arm, half * 2, arm * 2, fill="#ffffff", rx=half * 0.5)


def icon_svg(draw, size, *args, **kwargs):
    svg = Svg(size, size)
    c = size / 2
    shadow(svg, c, size * 0.9, size * 0.34, size * 0.06, 0.18)
    draw(svg, c, c * 0.98, size * 0.4, *args, **kwargs)
    return svg.text()


def hud_button_svg(size, colour):
    """The round plate under a HUD button's icon, lit from the top."""
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + size * 0.03, size * 0.46, fill=darken(colour, 0.45))
    face = svg.linear(0, 0, 0, size, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.1))])
    svg.circle(c, c, size * 0.44, fill=face, stroke=INK, stroke_width=size * 0.04)
    svg.ellipse(c, c - size * 0.2, size * 0.26, size * 0.1, fill="#ffffff", opacity=0.25)
    return svg.text()


def write_all(put):
    # The common icon atlas: HUD marks, buttons' icons and reward pictures.
    put(COMMON, "coin", icon_svg(coin_shapes, 72))
    put(COMMON, "coins", icon_svg(coin_pile_shapes, 120))
    put(COMMON, "btncoins", icon_svg(coin_shapes, 56))
    put(COMMON, "coins_icon", icon_svg(coin_shapes, 72))
    put(COMMON, "Coins", icon_svg(coin_pile_shapes, 160))
    put(COMMON, "Diamond", icon_svg(diamond_shapes, 56))
    put(COMMON, "diamond", icon_svg(diamond_shapes, 120))
    put(COMMON, "diamond_icon", icon_svg(diamond_shapes, 72))
    put(COMMON, "reward_diamonds", icon_svg(diamond_pile_shapes, 160, 3))
    put(COMMON, "star", icon_svg(star_shapes, 72))
    put(COMMON, "medal", icon_svg(medal_shapes, 120))
    put(COMMON, "Medal_Icon", icon_svg(medal_shapes, 78))
    put(COMMON, "lock", icon_svg(lock_shapes, 64))
    put(COMMON, "bolt", icon_svg(bolt_shapes, 72))
    put(COMMON, "SpeedUp", icon_svg(speed_shapes, 96))
    put(COMMON, "boost", icon_svg(rocket_shapes, 96))
    put(COMMON, "spin", icon_svg(wheel_shapes, 96))
    put(COMMON, "setting", icon_svg(gear_shapes, 88))
    put(COMMON, "gift", icon_svg(gift_shapes, 96))
    put(COMMON, "shop", icon_svg(bag_shapes, 96))
    put(COMMON, "quest", icon_svg(scroll_shapes, 96))
    put(COMMON, "trophy", icon_svg(trophy_shapes, 96))
    put(COMMON, "mail", icon_svg(mail_shapes, 96))
    put(COMMON, "ufo", icon_svg(ufo_shapes, 140))
    put(COMMON, "hand", hand_svg())
    put(COMMON, "circle", tap_circle_svg())
    put(COMMON, "parking", icon_svg(parking_shapes, 140))
    put(COMMON, "parking_new", icon_svg(parking_shapes, 140, "#36b37e"))
    put(COMMON, "track", icon_svg(track_slot_shapes, 140))
    put(COMMON, "share", icon_svg(share_shapes, 64))
    put(COMMON, "light", light_rays_svg(300))
    put(COMMON, "hud_btn", hud_button_svg(120, "#3a8ee6"))
    put(COMMON, "hud_btn_orange", hud_button_svg(120, "#f29b30"))
    put(COMMON, "hud_plus", icon_svg(plus_shapes, 64))
    for i in (1, 2, 3):
        put(COMMON, f"Boost/Clock{i}", icon_svg(clock_shapes, 200, i))
    for i, colour in ((1, "#ffcf3a"), (2, "#c9d3de"), (3, "#e0945a")):
        put(COMMON, f"medal_{i}", icon_svg(medal_shapes, 96, colour))
    for i in range(1, 6):
        put(COMMON, f"diamond_{i}", icon_svg(diamond_pile_shapes, 120, i))

    # The booster window and the star window.
    boosters = "Common/BoosterAtlas"
    put(boosters, "booster_offline", icon_svg(offline_shapes, 150))
    put(boosters, "booster_speed", icon_svg(speed_shapes, 150))
    put(boosters, "booster_exchange", icon_svg(exchange_shapes, 150))
    put(boosters, "RedDot", red_dot_svg())
    put(boosters, "Arrow", arrow_svg())
    stars = "Common/StarAtlas"
    put(stars, "Star_Big", icon_svg(star_shapes, 248))
    put(stars, "Star_Little", icon_svg(star_shapes, 96))
    put(stars, "StarItem", icon_svg(star_shapes, 46, "#fff2a8"))
    put(stars, "Badge", icon_svg(medal_shapes, 220))
    put(stars, "Discount", discount_svg())
    put(stars, "Plus", sign_svg(True))
    put(stars, "Minus", sign_svg(False))

    # Reward window pictures.
    obtain = "Common/ObtainAtlas"
    for i in (1, 2, 3):
        put(obtain, f"Clock/{i}", icon_svg(clock_shapes, 300, i))
    put(obtain, "diamond_1", icon_svg(diamond_pile_shapes, 300, 3))
    put(obtain, "star_1", icon_svg(star_shapes, 290))
    put(obtain, "medal", icon_svg(medal_shapes, 260))
    spin_pictures = {1: (clock_shapes, (2,)), 3: (speed_shapes, ()), 4: (coin_pile_shapes, ()),
                     5: (diamond_pile_shapes, (3,))}
    for number, (draw, extra) in spin_pictures.items():
        put(obtain, f"Spin/{number}", icon_svg(draw, 288, *extra))
    from board import box_svg
    put(obtain, "Spin/2", box_svg("gold", 288, 288))

    # Wheel of the spin window.
    spin = "Common/SpinAtlas"
    put(spin, "wheel", icon_svg(wheel_shapes, 720))
    put(spin, "pointer", wheel_pointer_svg())
    put(spin, "Wheel6", spin_wheel_svg())

    free = "Common/FreeBonusAtlas"
    put(free, "Coins", icon_svg(coin_pile_shapes, 312))
    put(free, "UFO", icon_svg(ufo_shapes, 220))
    put(free, "Flame", ufo_flame_svg())
    put(free, "Box", box_svg("gold", 220, 220))
    put(free, "BoxTop", box_svg("gold", 220, 220))
