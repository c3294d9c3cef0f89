"""The merge board: the airfield background, apron cells, the runway loop,
track-slot arrows, road ends, present boxes and the trash can.

Runway texture "runway" (1040 x 1200): the loop's centre line is a rounded
rectangle inset 46 px from the texture's edges with corner radius 150 px;
the path in Config/Track is meant to follow it.
"""

import math

from svglib import INK, Svg, darken, fmt, lighten, mix, round_rect_path, smooth_closed_path, star_points

SKY_TOP = "#7cc8f7"
SKY_BOTTOM = "#b9e6ff"
GRASS = "#8fd16a"
TARMAC = "#aeb9c6"
ASPHALT = "#56616f"
MARK_YELLOW = "#ffd23f"

# Track-slot colours by track level 0..10 (arrows, road ends, track cards).
TRACK_COLOURS = [
    "#ffffff", "#7ee0ff", "#6fe38a", "#ffd23f", "#ff9f43", "#ff6b6b",
    "#ff7ad9", "#b78cff", "#5d8bff", "#39e6c4", "#ffe27a",
]

RUNWAY_W, RUNWAY_H, RUNWAY_INSET, RUNWAY_RADIUS, RUNWAY_WIDTH = 1040, 1200, 46, 150, 78

AIRPORT = "Common/AirportAtlas"
EQUIP = "Common/EquipmentAtlas"
NEWTYPE = "Common/NewTypeAtlas"


def cloud(svg, cx, cy, s, opacity=0.9):
    for dx, dy, r in ((-1.0, 0.15, 0.55), (-0.4, -0.25, 0.7), (0.35, -0.15, 0.62), (0.95, 0.15, 0.5),
                      (0.0, 0.25, 0.6)):
        svg.circle(cx + dx * s, cy + dy * s + s * 0.12, r * s, fill="#6aa9d6", opacity=0.18)
    for dx, dy, r in ((-1.0, 0.15, 0.55), (-0.4, -0.25, 0.7), (0.35, -0.15, 0.62), (0.95, 0.15, 0.5),
                      (0.0, 0.25, 0.6)):
        svg.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", opacity=opacity)


# Looks of the airfield per scene: sky, ground, ground edge, bars.
THEMES = {
    "main": dict(sky=(SKY_TOP, SKY_BOTTOM, "#9fdcff"), ground=("#a3dd7d", GRASS), edge="#5fa84a",
                 bars=("#3f86c4", "#5aa7e0"), clouds=True, stars=False),
    "Event_Space": dict(sky=("#141a3f", "#3b3f8f", "#22275e"), ground=("#5d5f8a", "#3f4170"), edge="#8f92d8",
                        bars=("#1b1f4a", "#3b3f8f"), clouds=False, stars=True),
    "Event_War": dict(sky=("#f3c98b", "#f7e2b5", "#e9b97a"), ground=("#c9a46a", "#a8844d"), edge="#7d6034",
                      bars=("#7d4a2a", "#a8683c"), clouds=True, stars=False),
    "Event_Revolution": dict(sky=("#5fe0c9", "#b9f5e6", "#7fe8d2"), ground=("#5fc98f", "#3fa46f"), edge="#2d7f53",
                             bars=("#17806f", "#23a88f"), clouds=True, stars=False),
}


def background_svg(theme="main"):
    look = THEMES[theme]
    svg = Svg(1080, 1920)
    top, mid, bottom = look["sky"]
    sky = svg.linear(0, 0, 0, 1920, [(0, top), (0.55, mid), (1, bottom)])
    svg.rect(0, 0, 1080, 1920, fill=sky)
    if look["stars"]:
        import random
        rng = random.Random(7)
        for _ in range(90):
            svg.circle(rng.uniform(0, 1080), rng.uniform(0, 1920), rng.uniform(1.5, 4), fill="#ffffff",
                       opacity=rng.uniform(0.3, 0.9))
    if look["clouds"]:
        for cx, cy, s, o in ((150, 120, 60, 0.85), (820, 200, 80, 0.8), (560, 90, 40, 0.6), (980, 1760, 70, 0.6),
                             (90, 1820, 55, 0.6), (60, 860, 36, 0.5), (1030, 1020, 40, 0.5)):
            cloud(svg, cx, cy, s, o)
    # The airfield: a ground island with a light tarmac apron inside.
    svg.path(round_rect_path(8, 300, 1064, 1300, 190), fill=darken(look["edge"], 0.2), opacity=0.35)
    grass = svg.linear(0, 292, 0, 1590, list(enumerate(look["ground"])))
    svg.path(round_rect_path(12, 292, 1056, 1296, 186), fill=grass, stroke=look["edge"], stroke_width=6)
    for i in range(14):
        y = 330 + i * 90
        svg.rect(40, y, 1000, 38, rx=19, fill="#ffffff", opacity=0.06)
    apron = svg.linear(0, 420, 0, 1460, [(0, lighten(TARMAC, 0.25)), (1, TARMAC)])
    svg.path(round_rect_path(150, 430, 780, 1030, 70), fill=apron, stroke="#8e9aa8", stroke_width=5)
    # Faint taxi lines on the apron.
    for x in (345, 540, 735):
        svg.line(x, 460, x, 1430, stroke=MARK_YELLOW, stroke_width=4, opacity=0.35, stroke_dasharray="24,18")
    # Bottom strip behind the buy button and the bottom bar.
    bar = svg.linear(0, 1610, 0, 1920, [(0, look["bars"][1]), (1, look["bars"][0])])
    svg.path(round_rect_path(-40, 1640, 1160, 400, 80), fill=bar)
    svg.rect(0, 1640, 1080, 10, fill="#ffffff", opacity=0.25)
    # Top strip behind the HUD.
    band = svg.linear(0, 0, 0, 230, [(0, look["bars"][0]), (1, look["bars"][1])])
    svg.path(round_rect_path(-40, -120, 1160, 340, 80), fill=band)
    svg.rect(0, 210, 1080, 6, fill="#ffffff", opacity=0.25)
    return svg.text()


def runway_svg():
    svg = Svg(RUNWAY_W, RUNWAY_H)
    i, r, w = RUNWAY_INSET, RUNWAY_RADIUS, RUNWAY_WIDTH
    centre = round_rect_path(i, i, RUNWAY_W - 2 * i, RUNWAY_H - 2 * i, r)
    svg.path(centre, fill="none", stroke="#21303f", stroke_width=w + 16, opacity=0.25)
    svg.path(centre, fill="none", stroke="#e9eef3", stroke_width=w + 10)
    svg.path(centre, fill="none", stroke=ASPHALT, stroke_width=w)
    svg.path(centre, fill="none", stroke="#ffffff", stroke_width=4, opacity=0.55,
             stroke_dasharray="34,26")
    for edge in (w / 2 - 8, -(w / 2 - 8)):
        svg.path(round_rect_path(i - edge, i - edge, RUNWAY_W - 2 * (i - edge), RUNWAY_H - 2 * (i - edge), r + edge),
                 fill="none", stroke=MARK_YELLOW, stroke_width=3, opacity=0.8)
    return svg.text()


def runway_piece(kind):
    """Loose runway pieces for layouts that build the loop themselves."""
    w = RUNWAY_WIDTH + 10
    if kind == "straight":
        svg = Svg(w, 120)
        svg.rect(0, 0, w, 120, fill="#e9eef3")
        svg.rect(5, 0, w - 10, 120, fill=ASPHALT)
        svg.rect(w / 2 - 2, 17, 4, 34, fill="#ffffff", opacity=0.55)
        svg.rect(w / 2 - 2, 77, 4, 34, fill="#ffffff", opacity=0.55)
        for x in (9, w - 12):
            svg.rect(x, 0, 3, 120, fill=MARK_YELLOW, opacity=0.8)
        return svg.text()
    # A quarter turn from the bottom edge to the right edge, outer radius w.
    size = w + 20
    svg = Svg(size, size)
    r_out, r_in = size, size - w
    d = (f"M0,{fmt(size)} A{fmt(r_out)},{fmt(r_out)} 0 0 1 {fmt(size)},0 L{fmt(size)},{fmt(size - r_in)} "
         f"A{fmt(r_in)},{fmt(r_in)} 0 0 0 {fmt(size - r_in)},{fmt(size)} Z")
    svg.path(d, fill=ASPHALT, stroke="#e9eef3", stroke_width=5)
    return svg.text()


def cell_svg(kind):
    s = 190
    svg = Svg(s, s)
    if kind == "vip":
        top, bottom, line = "#ffe8a3", "#f4c04e", "#b7821c"
    elif kind == "plusvip":
        top, bottom, line = "#e6d7ff", "#b99af0", "#7d59c4"
    else:
        top, bottom, line = "#dfe6ee", "#c3ccd7", "#8a96a5"
    svg.rect(8, 14, s - 16, s - 16, rx=26, fill="#1d2b3a", opacity=0.18)
    fill = svg.linear(0, 6, 0, s - 6, [(0, top), (1, bottom)])
    svg.rect(6, 6, s - 12, s - 14, rx=26, fill=fill, stroke=line, stroke_width=4)
    # Parking stand marks: dashed box, lead-in line and stop bar.
    mark = MARK_YELLOW if kind == "normal" else "#ffffff"
    svg.rect(26, 24, s - 52, s - 56, rx=14, fill="none", stroke=mark, stroke_width=4, stroke_dasharray="16,10",
             opacity=0.9)
    svg.line(s / 2, 36, s / 2, s - 46, stroke=mark, stroke_width=4, opacity=0.55)
    svg.line(s / 2 - 26, 40, s / 2 + 26, 40, stroke=mark, stroke_width=6, stroke_linecap="round", opacity=0.9)
    if kind == "vip":
        crown = [(s / 2 - 24, s - 22), (s / 2 - 28, s - 44), (s / 2 - 12, s - 32), (s / 2, s - 50),
                 (s / 2 + 12, s - 32), (s / 2 + 28, s - 44), (s / 2 + 24, s - 22)]
        svg.polygon(crown, fill="#fff3c4", stroke="#b7821c", stroke_width=3, stroke_linejoin="round", opacity=0.9)
    svg.rect(16, 10, s - 32, 16, rx=8, fill="#ffffff", opacity=0.35)
    return svg.text()


def cell_shade_svg():
    s = 190
    svg = Svg(s, s)
    svg.rect(6, 6, s - 12, s - 14, rx=26, fill="#ffffff", opacity=0.45, stroke="#ffffff", stroke_width=6)
    return svg.text()


def cell_highlight_svg():
    s = 190
    svg = Svg(s, s)
    svg.rect(5, 5, s - 10, s - 12, rx=28, fill="#7dff9a", opacity=0.22, stroke="#3ddc6a", stroke_width=7)
    for x, y in ((14, 14), (s - 14, 14), (14, s - 20), (s - 14, s - 20)):
        svg.circle(x, y, 7, fill="#ffffff", stroke="#3ddc6a", stroke_width=3)
    return svg.text()


def plus_svg(size=72, colour="#32c45a"):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 3, c - 3, fill="#1d2b3a", opacity=0.2)
    fill = svg.linear(0, 0, 0, size, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.15))])
    svg.circle(c, c, c - 4, fill=fill, stroke=INK, stroke_width=3)
    t = size * 0.12
    svg.rect(c - t, size * 0.24, 2 * t, size * 0.52, rx=t * 0.6, fill="#ffffff")
    svg.rect(size * 0.24, c - t, size * 0.52, 2 * t, rx=t * 0.6, fill="#ffffff")
    return svg.text()


def flag_svg():
    svg = Svg(64, 80)
    svg.rect(10, 6, 6, 70, rx=3, fill="#8a96a5", stroke=INK, stroke_width=2)
    svg.path("M16,8 C30,2 40,16 58,10 L58,40 C40,46 30,32 16,38 Z", fill="#ff5a4e", stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.path("M16,14 C30,8 40,22 58,16 L58,22 C40,28 30,14 16,20 Z", fill="#ffffff", opacity=0.45)
    svg.ellipse(13, 76, 12, 4, fill="#1d2b3a", opacity=0.25)
    return svg.text()


def flag_new_svg():
    svg = Svg(64, 80)
    svg.rect(10, 6, 6, 70, rx=3, fill="#8a96a5", stroke=INK, stroke_width=2)
    svg.path("M16,8 C30,2 40,16 58,10 L58,40 C40,46 30,32 16,38 Z", fill="#2fb6ff", stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.polygon(star_points(37, 23, 9, 4), fill="#ffffff")
    svg.ellipse(13, 76, 12, 4, fill="#1d2b3a", opacity=0.25)
    return svg.text()


def recall_svg(colour="#2f9bff"):
    """The recall mark left in the cell of a plane that is flying."""
    svg = Svg(84, 84)
    svg.circle(42, 45, 36, fill="#1d2b3a", opacity=0.2)
    fill = svg.linear(0, 6, 0, 78, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.1))])
    svg.circle(42, 42, 36, fill=fill, stroke=INK, stroke_width=3)
    svg.path("M58,52 A18,18 0 1 1 54,28", fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round")
    svg.polygon([(48, 16), (64, 26), (48, 36)], fill="#ffffff", stroke="#ffffff", stroke_width=3,
                stroke_linejoin="round")
    return svg.text()


def box_svg(kind, w=130, h=130):
    """A present box dropped onto the apron."""
    colours = {"normal": ("#c98a4b", "#e04b4b"), "gold": ("#ffcf3a", "#e04b4b"),
               "buy": ("#4fb8ff", "#ffd23f"), "ad": ("#8d6be8", "#ffd23f")}
    body, ribbon = colours[kind]
    svg = Svg(w, h)
    svg.ellipse(w / 2, h - 10, w * 0.42, 9, fill="#1d2b3a", opacity=0.25)
    bx, by, bw, bh = w * 0.12, h * 0.38, w * 0.76, h * 0.52
    fill = svg.linear(bx, 0, bx + bw, 0, [(0, darken(body, 0.12)), (0.5, lighten(body, 0.15)), (1, darken(body, 0.2))])
    svg.rect(bx, by, bw, bh, rx=8, fill=fill, stroke=INK, stroke_width=3.5)
    lx, ly, lw, lh = w * 0.06, h * 0.26, w * 0.88, h * 0.17
    lid = svg.linear(0, ly, 0, ly + lh, [(0, lighten(body, 0.3)), (1, darken(body, 0.05))])
    svg.rect(lx, ly, lw, lh, rx=7, fill=lid, stroke=INK, stroke_width=3.5)
    rw = w * 0.13
    svg.rect(w / 2 - rw / 2, ly, rw, by + bh - ly, fill=ribbon, stroke=INK, stroke_width=2.5)
    # Bow.
    svg.path(f"M{fmt(w / 2)},{fmt(ly + 2)} C{fmt(w * 0.28)},{fmt(h * 0.02)} {fmt(w * 0.14)},{fmt(h * 0.22)} "
             f"{fmt(w / 2)},{fmt(ly + 2)} Z", fill=ribbon, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.path(f"M{fmt(w / 2)},{fmt(ly + 2)} C{fmt(w * 0.72)},{fmt(h * 0.02)} {fmt(w * 0.86)},{fmt(h * 0.22)} "
             f"{fmt(w / 2)},{fmt(ly + 2)} Z", fill=ribbon, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.circle(w / 2, ly + 1, w * 0.05, fill=lighten(ribbon, 0.2), stroke=INK, stroke_width=2.5)
    if kind == "gold":
        for sx, sy in ((0.28, 0.56), (0.72, 0.72)):
            svg.polygon(star_points(w * sx, h * sy, w * 0.07, w * 0.03), fill="#ffffff", opacity=0.9)
    if kind == "buy":
        svg.polygon([(w * 0.26, h * 0.7), (w * 0.36, h * 0.52), (w * 0.4, h * 0.62)], fill="#ffffff", opacity=0.8)
    svg.rect(bx + 6, by + 5, bw * 0.18, bh - 12, rx=4, fill="#ffffff", opacity=0.22)
    return svg.text()


def trash_svg(open_lid=False, hot=False):
    w, h = 150, 170
    svg = Svg(w, h)
    svg.ellipse(w / 2, h - 8, 52, 9, fill="#1d2b3a", opacity=0.25)
    colour = "#ff6b5b" if hot else "#7f8fa3"
    fill = svg.linear(24, 0, w - 24, 0, [(0, darken(colour, 0.15)), (0.45, lighten(colour, 0.3)),
                                        (1, darken(colour, 0.25))])
    svg.path(f"M28,58 L122,58 L112,{h - 12} Q111,{h - 6} 104,{h - 6} L46,{h - 6} Q39,{h - 6} 38,{h - 12} Z",
             fill=fill, stroke=INK, stroke_width=4, stroke_linejoin="round")
    for x in (55, 75, 95):
        svg.rect(x - 4, 74, 8, h - 96, rx=4, fill=darken(colour, 0.3), opacity=0.6)
    lid = svg.linear(0, 36, 0, 58, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.1))])
    if open_lid:
        svg.group([f'<rect x="18" y="36" width="114" height="18" rx="8" fill="{lid}" stroke="{INK}" stroke-width="4"/>',
                   f'<rect x="60" y="24" width="30" height="14" rx="6" fill="{lid}" stroke="{INK}" stroke-width="4"/>'],
                  transform="rotate(-28 28 54)")
    else:
        svg.rect(18, 40, 114, 18, rx=8, fill=lid, stroke=INK, stroke_width=4)
        svg.rect(60, 28, 30, 14, rx=6, fill=lid, stroke=INK, stroke_width=4)
    return svg.text()


def trash_body_svg():
    """The can without its lid: the lid is a sprite of its own that swings open."""
    w, h = 150, 170
    svg = Svg(w, h)
    svg.ellipse(w / 2, h - 8, 52, 9, fill="#1d2b3a", opacity=0.25)
    colour = "#7f8fa3"
    fill = svg.linear(24, 0, w - 24, 0, [(0, darken(colour, 0.15)), (0.45, lighten(colour, 0.3)),
                                        (1, darken(colour, 0.25))])
    svg.path(f"M28,58 L122,58 L112,{h - 12} Q111,{h - 6} 104,{h - 6} L46,{h - 6} Q39,{h - 6} 38,{h - 12} Z",
             fill=fill, stroke=INK, stroke_width=4, stroke_linejoin="round")
    for x in (55, 75, 95):
        svg.rect(x - 4, 74, 8, h - 96, rx=4, fill=darken(colour, 0.3), opacity=0.6)
    return svg.text()


def trash_cap_svg():
    """The can's lid with its handle, 122 x 34; it turns about its right end."""
    w, h = 122, 34
    svg = Svg(w, h)
    colour = "#7f8fa3"
    lid = svg.linear(0, 16, 0, 32, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.1))])
    svg.rect(4, 14, 114, 18, rx=8, fill=lid, stroke=INK, stroke_width=4)
    svg.rect(46, 2, 30, 14, rx=6, fill=lid, stroke=INK, stroke_width=4)
    return svg.text()


def runway_shade_svg():
    """The light over the runway while a plane is dragged over it."""
    svg = Svg(RUNWAY_W, RUNWAY_H)
    i, r, w = RUNWAY_INSET, RUNWAY_RADIUS, RUNWAY_WIDTH
    centre = round_rect_path(i, i, RUNWAY_W - 2 * i, RUNWAY_H - 2 * i, r)
    svg.path(centre, fill="none", stroke="#fff6a8", stroke_width=w + 18, opacity=0.55)
    return svg.text()


def coins_pop_svg():
    """Small stack of coins shown on a cell when coins pop out."""
    from icons import coin_shapes
    svg = Svg(90, 90)
    coin_shapes(svg, 45, 50, 36)
    return svg.text()


def arrow_svg(level, full):
    colour = TRACK_COLOURS[level]
    w, h = 60, 40
    svg = Svg(w, h)
    pts = [(6, 8), (30, 8), (52, 20), (30, 32), (6, 32), (20, 20)]
    # Arrows point right (along the track's direction on the slot bar).
    if full:
        svg.polygon([(x + 1, y + 2) for x, y in pts], fill="#1d2b3a", opacity=0.25)
        fill = svg.linear(0, 8, 0, 32, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.12))])
        svg.polygon(pts, fill=fill, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    else:
        svg.polygon(pts, fill="#ffffff", opacity=0.18, stroke=colour, stroke_width=2.5, stroke_linejoin="round")
    return svg.text()


def road_end_svg(level, new_type=False):
    """The end of the track: a threshold with chevrons, coloured by level."""
    colour = TRACK_COLOURS[level]
    w, h = 170, 96
    svg = Svg(w, h)
    svg.rect(4, 10, w - 8, h - 14, rx=18, fill="#1d2b3a", opacity=0.22)
    body = svg.linear(0, 6, 0, h - 8, [(0, "#6b7684"), (1, ASPHALT)])
    svg.rect(4, 6, w - 8, h - 14, rx=18, fill=body, stroke=INK, stroke_width=3.5)
    # Chequered threshold.
    for i in range(8):
        for j in range(2):
            if (i + j) % 2 == 0:
                svg.rect(18 + i * 9, 16 + j * 9, 9, 9, fill="#ffffff", opacity=0.9)
    for k in range(3):
        x = 104 + k * 18
        svg.polyline([(x, 20), (x + 14, h / 2 - 4), (x, h - 28)], fill="none", stroke=colour, stroke_width=7,
                     stroke_linecap="round", stroke_linejoin="round")
    svg.rect(18, h - 34, 72, 10, rx=5, fill=colour if not new_type else "#7ee0ff")
    return svg.text()


def track_end_marker_svg():
    svg = Svg(96, 28)
    for i in range(12):
        for j in range(3):
            svg.rect(i * 8, 2 + j * 8, 8, 8, fill="#ffffff" if (i + j) % 2 == 0 else "#1d2b3a")
    svg.rect(0, 2, 96, 24, fill="none", stroke=INK, stroke_width=2)
    return svg.text()


def card_svg(kind, level):
    """Equipment cards: "card" (plane discount card) and "track" (track card)."""
    from planes import BAND_COLOURS
    s = 215
    svg = Svg(s, s)
    colour = BAND_COLOURS[(level * 11) // 10 % len(BAND_COLOURS)] if kind == "card" else TRACK_COLOURS[level % 11]
    if kind == "track" and level % 11 == 0:
        colour = "#dfe6ee"
    svg.rect(14, 20, s - 28, s - 28, rx=26, fill="#1d2b3a", opacity=0.22)
    frame = svg.linear(0, 10, 0, s - 10, [(0, lighten(colour, 0.4)), (1, darken(colour, 0.15))])
    svg.rect(12, 12, s - 24, s - 30, rx=26, fill=frame, stroke=INK, stroke_width=4)
    inner = svg.linear(0, 30, 0, s - 40, [(0, "#ffffff"), (1, lighten(colour, 0.55))])
    svg.rect(28, 28, s - 56, s - 70, rx=18, fill=inner, stroke=darken(colour, 0.2), stroke_width=3)
    cx, cy = s / 2, s / 2 - 8
    if kind == "card":
        # A tag with a percent-like pair of dots: the plane discount.
        svg.path(f"M{cx - 46},{cy - 20} L{cx + 10},{cy - 20} L{cx + 46},{cy} L{cx + 10},{cy + 20} "
                 f"L{cx - 46},{cy + 20} Z", fill=colour, stroke=INK, stroke_width=4, stroke_linejoin="round")
        svg.circle(cx + 14, cy, 6, fill="#ffffff", stroke=INK, stroke_width=2.5)
        svg.line(cx - 30, cy + 12, cx - 6, cy - 12, stroke="#ffffff", stroke_width=5, stroke_linecap="round")
        svg.circle(cx - 30, cy - 8, 4.5, fill="#ffffff")
        svg.circle(cx - 6, cy + 8, 4.5, fill="#ffffff")
    else:
        svg.path(round_rect_path(cx - 52, cy - 34, 104, 68, 30), fill="none", stroke=ASPHALT, stroke_width=16)
        svg.path(round_rect_path(cx - 52, cy - 34, 104, 68, 30), fill="none", stroke="#ffffff", stroke_width=2.5,
                 stroke_dasharray="10,8")
        svg.polygon([(cx + 40, cy - 50), (cx + 62, cy - 34), (cx + 40, cy - 18)], fill=colour, stroke=INK,
                    stroke_width=3, stroke_linejoin="round")
    # Level pips along the bottom: one per level up to ten.
    n = max(1, min(level, 10))
    span = 14 * (n - 1)
    for i in range(n):
        svg.polygon(star_points(cx - span / 2 + i * 14, s - 38, 7, 3), fill="#ffd23f", stroke=INK,
                    stroke_width=1.5, stroke_linejoin="round")
    svg.rect(24, 18, s - 48, 14, rx=7, fill="#ffffff", opacity=0.35)
    return svg.text()


def buy_button_svg():
    w, h = 330, 170
    svg = Svg(w, h)
    svg.rect(8, 18, w - 16, h - 20, rx=40, fill="#1d2b3a", opacity=0.25)
    edge = svg.linear(0, 10, 0, h - 4, [(0, "#2f9e4a"), (1, "#1d6f33")])
    svg.rect(8, 10, w - 16, h - 16, rx=40, fill=edge, stroke=INK, stroke_width=4)
    face = svg.linear(0, 12, 0, h - 26, [(0, "#8ef07a"), (0.5, "#4fd160"), (1, "#34b04a")])
    svg.rect(14, 14, w - 28, h - 34, rx=34, fill=face)
    svg.rect(34, 22, w - 68, 26, rx=13, fill="#ffffff", opacity=0.35)
    return svg.text()


def write_all(put, texture):
    texture("backGround", background_svg())
    for scene in ("Event_Space", "Event_War", "Event_Revolution"):
        texture("backGround", background_svg(scene), scene)
    texture("runway", runway_svg())
    texture("runway_shade", runway_shade_svg())
    put(AIRPORT, "runway_straight", runway_piece("straight"), border=(0, 20, 0, 20))
    put(AIRPORT, "runway_corner", runway_piece("corner"))
    put(AIRPORT, "TrackEnd", track_end_marker_svg())
    put(AIRPORT, "parkingApronBg", cell_svg("normal"))
    put(AIRPORT, "parkingApronVip", cell_svg("vip"))
    put(AIRPORT, "parkingApronPlusVip", cell_svg("plusvip"))
    put(AIRPORT, "cellShade", cell_shade_svg())
    put(AIRPORT, "cellHighlight", cell_highlight_svg())
    put(AIRPORT, "Plus", plus_svg())
    put(AIRPORT, "Flag", flag_svg())
    put(AIRPORT, "BackIcon", recall_svg())
    put(AIRPORT, "Box_Normal", box_svg("normal"))
    put(AIRPORT, "GoldBox", box_svg("gold"))
    put(AIRPORT, "Box_BuyPlane", box_svg("buy"))
    put(AIRPORT, "Box_Ad", box_svg("ad"))
    put(AIRPORT, "Coins", coins_pop_svg())
    put(AIRPORT, "Trash", trash_svg())
    put(AIRPORT, "Trash_open", trash_svg(open_lid=True))
    put(AIRPORT, "Trash_hot", trash_svg(open_lid=True, hot=True))
    put(AIRPORT, "TrashBody", trash_body_svg())
    put(AIRPORT, "TrashCap", trash_cap_svg())
    put(AIRPORT, "BuyPlaneBtn", buy_button_svg(), border=(44, 40, 44, 44))
    for level in range(len(TRACK_COLOURS)):
        put(EQUIP, f"Equipment/arrow{level}_full", arrow_svg(level, True))
        put(EQUIP, f"Equipment/arrow{level}_empty", arrow_svg(level, False))
        put(EQUIP, f"Equipment/roadEnd_{level}", road_end_svg(level))
        put(NEWTYPE, f"Equipment/roadEnd_{level}", road_end_svg(level, new_type=True))
    for level in range(0, 11):
        put(EQUIP, f"card_{level}", card_svg("card", level))
        put(EQUIP, f"track_{level}", card_svg("track", level))
    # The new-type look of the cell flag, the recall icon and the parking icon.
    put(NEWTYPE, "Flag", flag_new_svg())
    put(NEWTYPE, "BackIcon", recall_svg("#ff9f1c"))
    put(NEWTYPE, "Vip/parking_new", cell_svg("vip"))
    put(NEWTYPE, "parking_new", cell_svg("vip"))
