"""The feature-unlocked tip: one picture per feature that opens up as the
player progresses (the timed event of each event scene, the leaderboard,
quests, boosts, the spin wheel, boosters, the club) on a round badge, and
the glow of rays that turns behind it.
"""

import math

from icons import bolt_shapes, rocket_shapes, scroll_shapes, speed_shapes, trophy_shapes, wheel_shapes
from svglib import INK, Svg, darken, fmt, lighten, star_points

ATLAS = "Common/UnlockTipAtlas"
SIZE = 300


def badge(svg, c, r, colour):
    svg.circle(c, c + r * 0.06, r, fill=darken(colour, 0.45))
    face = svg.radial(c - r * 0.3, c - r * 0.35, r * 1.3, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.15))])
    svg.circle(c, c, r, fill=face, stroke=INK, stroke_width=6)
    svg.circle(c, c, r * 0.86, fill="none", stroke=lighten(colour, 0.5), stroke_width=4, opacity=0.6)


def sprinkle_stars(svg, c, r, count, colour="#ffffff"):
    for i in range(count):
        a = i * 2.399963
        d = r * (0.35 + 0.5 * ((i * 37) % 11) / 10)
        x, y = c + d * math.cos(a), c + d * math.sin(a)
        svg.polygon(star_points(x, y, 7 + (i % 3) * 3, 3, 4), fill=colour, opacity=0.85)


def planet_shapes(svg, cx, cy, r):
    svg.circle(cx, cy, r, fill="#f08a3c", stroke=INK, stroke_width=4)
    svg.path(f"M{fmt(cx - r * 0.8)},{fmt(cy - r * 0.2)} Q{fmt(cx)},{fmt(cy + r * 0.15)} {fmt(cx + r * 0.9)},"
             f"{fmt(cy - r * 0.35)}", fill="none", stroke=darken("#f08a3c", 0.25), stroke_width=r * 0.16)
    svg.ellipse(cx, cy, r * 1.6, r * 0.42, fill="none", stroke="#ffe39a", stroke_width=r * 0.14)


def shield_shapes(svg, cx, cy, r, colour="#d64541"):
    top, bot = cy - r, cy + r * 1.05
    d = (f"M{fmt(cx)},{fmt(top)} L{fmt(cx + r * 0.85)},{fmt(top + r * 0.3)} "
         f"Q{fmt(cx + r * 0.85)},{fmt(cy + r * 0.6)} {fmt(cx)},{fmt(bot)} "
         f"Q{fmt(cx - r * 0.85)},{fmt(cy + r * 0.6)} {fmt(cx - r * 0.85)},{fmt(top + r * 0.3)} Z")
    svg.path(d, fill=colour, stroke=INK, stroke_width=6, stroke_linejoin="round")
    svg.polygon(star_points(cx, cy + r * 0.05, r * 0.5, r * 0.21), fill="#ffd23f", stroke=INK, stroke_width=3)


def flag_shapes(svg, cx, cy, r, colour="#e8503a"):
    svg.rect(cx - r * 0.7, cy - r, r * 0.12, r * 2, rx=r * 0.05, fill="#8a5a2b", stroke=INK, stroke_width=4)
    d = (f"M{fmt(cx - r * 0.58)},{fmt(cy - r * 0.9)} Q{fmt(cx)},{fmt(cy - r * 1.15)} {fmt(cx + r * 0.8)},"
         f"{fmt(cy - r * 0.85)} L{fmt(cx + r * 0.8)},{fmt(cy)} Q{fmt(cx)},{fmt(cy - r * 0.25)} "
         f"{fmt(cx - r * 0.58)},{fmt(cy - r * 0.05)} Z")
    svg.path(d, fill=colour, stroke=INK, stroke_width=5, stroke_linejoin="round")
    svg.polygon(star_points(cx + r * 0.1, cy - r * 0.5, r * 0.22, r * 0.09), fill="#ffd23f")


def people_shapes(svg, cx, cy, r):
    for dx, scale, colour in ((-0.55, 0.78, "#5aa9e6"), (0.55, 0.78, "#8bd17c"), (0.0, 1.0, "#ffb347")):
        x, s = cx + dx * r, scale * r
        svg.path(f"M{fmt(x - s * 0.55)},{fmt(cy + s * 0.9)} Q{fmt(x - s * 0.55)},{fmt(cy + s * 0.15)} {fmt(x)},"
                 f"{fmt(cy + s * 0.15)} Q{fmt(x + s * 0.55)},{fmt(cy + s * 0.15)} {fmt(x + s * 0.55)},"
                 f"{fmt(cy + s * 0.9)} Z", fill=colour, stroke=INK, stroke_width=4)
        svg.circle(x, cy - s * 0.25, s * 0.32, fill="#ffe0bd", stroke=INK, stroke_width=4)


def picture(colour, draw, *args, stars=0):
    svg = Svg(SIZE, SIZE)
    c = SIZE / 2
    badge(svg, c, SIZE * 0.45, colour)
    if stars:
        sprinkle_stars(svg, c, SIZE * 0.42, stars)
    draw(svg, c, c, SIZE * 0.26, *args)
    return svg.text()


def glow_svg(size=460, rays=12):
    svg = Svg(size, size)
    c = size / 2
    light = svg.radial(c, c, c, [(0, "#fff6c8"), (0.55, "#ffe27a"), (1, "#ffe27a")])
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays * 0.7
        svg.polygon([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))],
                    fill=light, opacity=0.55)
    svg.circle(c, c, c * 0.42, fill="#fff6c8", opacity=0.5)
    return svg.text()


def write_all(put):
    put(ATLAS, "Tip/event_space", picture("#2d3f8f", rocket_shapes, stars=9))
    put(ATLAS, "Tip/event_war", picture("#6b7b52", shield_shapes))
    put(ATLAS, "Tip/event_revolution", picture("#a23a2f", flag_shapes))
    put(ATLAS, "Tip/rank", picture("#3a7bd5", trophy_shapes))
    put(ATLAS, "Tip/quests", picture("#8c5bd1", scroll_shapes))
    put(ATLAS, "Tip/boosts", picture("#e07b28", bolt_shapes))
    put(ATLAS, "Tip/spin", picture("#d6406a", wheel_shapes))
    put(ATLAS, "Tip/booster", picture("#2a9d8f", speed_shapes))
    put(ATLAS, "Tip/club", picture("#3f8f5a", people_shapes))
    put(ATLAS, "Tip/planet", picture("#2d3f8f", planet_shapes, stars=6))
    put(ATLAS, "Tip/glow", glow_svg())
