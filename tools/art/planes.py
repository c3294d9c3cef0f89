"""The plane family: one airframe per level, seen from above, nose up.

Levels come in bands of five. Each band has its own colour and airframe
(a trainer, a twin prop, a cargo prop, a business jet, an airliner, a jumbo,
a fighter, a flying wing, a supersonic jet, a space plane, a future jet and
a star cruiser); each step inside a band adds detail (a dorsal stripe, wing
tips, chevrons and a tail mark, stars and a gold rim). The picture grows
with the level, from about 140 px to 200 px across.

Every plane has four pictures of one size:
  plane<L>     parked (tight shadow, propeller blades)
  plane<L>_f   flying (shadow far below, spinning discs, engine glow)
  plane<L>_h   silhouette of a level not reached yet
  planeBadge<L> the round level badge in the band colour (no digits: the
               game writes the level on it with a label)
"""

import math

from svglib import INK, Svg, darken, fmt, lighten, mix, star_points

MAX_LEVEL = 60
BAND_SIZE = 5

BAND_COLOURS = [
    "#e8503a",  # 1-5   red trainer
    "#f28c1e",  # 6-10  orange twin prop
    "#f2c318",  # 11-15 yellow cargo prop
    "#86c440",  # 16-20 lime business jet
    "#23a85c",  # 21-25 green airliner
    "#17a3a0",  # 26-30 teal jumbo
    "#1f9fe0",  # 31-35 azure fighter
    "#3563d6",  # 36-40 blue flying wing
    "#6a4fd2",  # 41-45 indigo supersonic
    "#a24dc8",  # 46-50 purple space plane
    "#d8449a",  # 51-55 magenta future jet
    "#39424f",  # 56-60 graphite star cruiser
]

GOLD = "#ffcf3a"
SILHOUETTE = "#44546a"


def band_of(level):
    return min((level - 1) // BAND_SIZE, len(BAND_COLOURS) - 1)


def tier_of(level):
    return (level - 1) % BAND_SIZE


def size_of(level):
    """Natural width (and height) in target pixels."""
    return int(round(140 + (level - 1) * 60 / (MAX_LEVEL - 1)))


def accent_of(level):
    band = band_of(level)
    if band >= 9:
        return GOLD
    if band == 2:
        return "#ffffff"
    return "#ffffff" if band < 6 else "#ffe27a"


# --- geometry in a 100 x 100 unit box, centre line x = 50 --------------------

C = 50.0


def mirror(points):
    """Right-side points (x >= 50) joined with their mirror into one outline."""
    left = [(2 * C - x, y) for x, y in reversed(points)]
    return left + points


def wing(root, y, span, sweep, tip_chord, root_chord):
    return mirror([(C + root, y), (C + span, y + sweep), (C + span, y + sweep + tip_chord),
                   (C + root, y + root_chord)])


def fuselage(nose, tail, hw, nose_len, tail_hw, bulge=0.0):
    """Path commands of a fuselage: rounded nose, straight body, tapered tail."""
    mid = nose + nose_len
    taper = tail - (tail - mid) * 0.35
    return [
        ("M", C, nose),
        ("C", C + hw * 0.55, nose, C + hw, mid - nose_len * 0.45, C + hw + bulge, mid),
        ("L", C + hw, taper),
        ("C", C + hw, taper + (tail - taper) * 0.6, C + tail_hw + 1, tail, C + tail_hw, tail),
        ("L", C - tail_hw, tail),
        ("C", C - tail_hw - 1, tail, C - hw, taper + (tail - taper) * 0.6, C - hw, taper),
        ("L", C - hw - bulge, mid),
        ("C", C - hw, mid - nose_len * 0.45, C - hw * 0.55, nose, C, nose),
        ("Z",),
    ]


class Airframe:
    """The shapes of one plane, by role, in unit coordinates."""

    def __init__(self):
        self.wings = []      # outlines (point lists), drawn first
        self.tails = []      # tailplanes
        self.pods = []       # (cx, cy, w, h, kind) engines: "prop", "jet", "rocket"
        self.body = None     # fuselage path commands
        self.body_hw = 6.0
        self.nose = 6.0
        self.tail = 90.0
        self.fins = []       # point lists drawn over the body
        self.glass = None    # (cx, cy, rx, ry)
        self.nose_prop = False
        self.extras = []     # (kind, data) special shapes
        self.wing_tips = []  # (x, y) right-side tip centres for accents
        self.chevrons = []   # right-side chevron lines [(x1, y1), (x2, y2)]
        self.star_spots = [] # right-side star centres on the wings
        self.exhausts = []   # (x, y, r) glow points behind jets when flying


def airframe(band):
    a = Airframe()
    if band == 0:  # trainer: one nose propeller, straight wings
        a.body = fuselage(8, 88, 6.5, 14, 2.0)
        a.body_hw, a.nose, a.tail = 6.5, 8, 88
        a.wings.append(wing(4, 34, 44, 2, 13, 16))
        a.tails.append(wing(2, 76, 17, 2, 7, 9))
        a.fins.append(mirror([(C + 1.2, 70), (C + 1.2, 90)]))
        a.glass = (C, 27, 4.2, 7)
        a.nose_prop = True
        a.wing_tips = [(92, 41)]
        a.chevrons = [[(62, 37), (80, 38)]]
        a.star_spots = [(76, 42)]
    elif band == 1:  # twin prop
        a.body = fuselage(10, 88, 7, 14, 2.2)
        a.body_hw, a.nose, a.tail = 7, 10, 88
        a.wings.append(wing(5, 36, 45, 1, 13, 15))
        a.tails.append(wing(2, 77, 18, 1, 7, 9))
        a.fins.append(mirror([(C + 1.3, 70), (C + 1.3, 90)]))
        a.pods += [(C + 20, 35, 6.5, 18, "prop"), (C - 20, 35, 6.5, 18, "prop")]
        a.glass = (C, 22, 4.5, 6)
        a.wing_tips = [(93, 42)]
        a.chevrons = [[(66, 44), (84, 44)]]
        a.star_spots = [(82, 43)]
    elif band == 2:  # cargo prop: fat body, four propellers, T-tail
        a.body = fuselage(8, 90, 9, 15, 2.8)
        a.body_hw, a.nose, a.tail = 9, 8, 90
        a.wings.append(wing(6, 32, 47, 0, 12, 13))
        a.tails.append(wing(1.5, 80, 19, 0, 7, 8))
        a.fins.append(mirror([(C + 1.5, 72), (C + 1.5, 91)]))
        for x in (15, 31):
            a.pods += [(C + x, 31, 6, 17, "prop"), (C - x, 31, 6, 17, "prop")]
        a.glass = (C, 19, 6, 5)
        a.wing_tips = [(95, 38)]
        a.chevrons = [[(60, 40), (88, 40)]]
        a.star_spots = [(86, 40)]
    elif band == 3:  # business jet: swept wings, rear engines, T-tail
        a.body = fuselage(6, 88, 6.5, 18, 2.0)
        a.body_hw, a.nose, a.tail = 6.5, 6, 88
        a.wings.append(wing(5, 40, 42, 14, 7, 17))
        a.tails.append(wing(1.5, 80, 18, 7, 5, 8))
        a.fins.append(mirror([(C + 1.2, 72), (C + 1.2, 90)]))
        a.pods += [(C + 10.5, 69, 5.5, 15, "jet"), (C - 10.5, 69, 5.5, 15, "jet")]
        a.exhausts = [(C + 10.5, 78, 3), (C - 10.5, 78, 3)]
        a.glass = (C, 19, 4.2, 6)
        a.wing_tips = [(91, 58)]
        a.chevrons = [[(62, 46), (84, 56)]]
        a.star_spots = [(78, 55)]
    elif band == 4:  # airliner: swept wings, two underwing engines
        a.body = fuselage(5, 91, 7.5, 16, 2.2)
        a.body_hw, a.nose, a.tail = 7.5, 5, 91
        a.wings.append(wing(6, 38, 47, 17, 6, 19))
        a.tails.append(wing(2, 78, 20, 8, 5, 9))
        a.fins.append(mirror([(C + 1.4, 70), (C + 1.4, 92)]))
        a.pods += [(C + 19, 44, 6.5, 15, "jet"), (C - 19, 44, 6.5, 15, "jet")]
        a.exhausts = [(C + 19, 53, 3.5), (C - 19, 53, 3.5)]
        a.glass = (C, 15, 4.5, 4)
        a.wing_tips = [(96, 58)]
        a.chevrons = [[(66, 52), (88, 60)]]
        a.star_spots = [(84, 59)]
    elif band == 5:  # jumbo: wide body, hump, four engines
        a.body = fuselage(4, 92, 9.5, 18, 2.6, bulge=0.8)
        a.body_hw, a.nose, a.tail = 9.5, 4, 92
        a.wings.append(wing(7, 37, 48, 18, 6, 21))
        a.tails.append(wing(2, 79, 21, 8, 5, 9))
        a.fins.append(mirror([(C + 1.6, 70), (C + 1.6, 93)]))
        for x, y in ((17, 43), (32, 50)):
            a.pods += [(C + x, y, 6, 14, "jet"), (C - x, y, 6, 14, "jet")]
            a.exhausts += [(C + x, y + 8, 3), (C - x, y + 8, 3)]
        a.extras.append(("hump", (C, 20, 6.5, 13)))
        a.glass = (C, 12, 4.5, 3.5)
        a.wing_tips = [(97, 58)]
        a.chevrons = [[(70, 49), (90, 59)]]
        a.star_spots = [(88, 59)]
    elif band == 6:  # fighter: pointed nose, trapezoid wings, twin fins
        a.body = fuselage(3, 90, 6.5, 24, 4.5)
        a.body_hw, a.nose, a.tail = 6.5, 3, 90
        a.wings.append(mirror([(C + 5, 44), (C + 40, 68), (C + 40, 76), (C + 5, 76)]))
        a.tails.append(mirror([(C + 4, 78), (C + 20, 88), (C + 20, 92), (C + 4, 92)]))
        a.fins.append([(C + 7, 70), (C + 10, 72), (C + 14, 88), (C + 11, 88)])
        a.fins.append([(C - 7, 70), (C - 10, 72), (C - 14, 88), (C - 11, 88)])
        a.extras.append(("intakes", (C, 38, 9.5, 12)))
        a.exhausts = [(C + 2.5, 91, 3.2), (C - 2.5, 91, 3.2)]
        a.glass = (C, 22, 3.6, 8)
        a.wing_tips = [(90, 72)]
        a.chevrons = [[(60, 56), (84, 72)]]
        a.star_spots = [(74, 70)]
    elif band == 7:  # flying wing: one big chevron
        a.body = fuselage(14, 74, 9, 14, 6)
        a.body_hw, a.nose, a.tail = 9, 14, 74
        a.wings.append(mirror([(C, 14), (C + 48, 60), (C + 46, 66), (C + 36, 64), (C + 26, 72),
                               (C + 14, 66), (C, 76)]))
        for x in (6, 13):
            a.pods += [(C + x, 44, 4.5, 12, "jet"), (C - x, 44, 4.5, 12, "jet")]
            a.exhausts += [(C + x, 66 - x * 0.3, 2.6), (C - x, 66 - x * 0.3, 2.6)]
        a.glass = (C, 28, 5.5, 4)
        a.wing_tips = [(93, 62)]
        a.chevrons = [[(64, 40), (86, 58)]]
        a.star_spots = [(78, 56)]
    elif band == 8:  # supersonic: needle nose, ogee delta
        a.body = fuselage(1, 94, 5.5, 26, 2.0)
        a.body_hw, a.nose, a.tail = 5.5, 1, 94
        a.wings.append(mirror([(C + 4, 34), (C + 12, 52), (C + 30, 72), (C + 40, 84), (C + 40, 88),
                               (C + 4, 88)]))
        a.fins.append(mirror([(C + 1.2, 74), (C + 1.2, 95)]))
        for x in (10, 17):
            a.pods += [(C + x, 80, 5, 14, "jet"), (C - x, 80, 5, 14, "jet")]
            a.exhausts += [(C + x, 88, 2.8), (C - x, 88, 2.8)]
        a.glass = (C, 20, 3.2, 6)
        a.wing_tips = [(90, 86)]
        a.chevrons = [[(58, 56), (80, 80)]]
        a.star_spots = [(70, 74)]
    elif band == 9:  # space plane: delta with two boosters
        a.body = fuselage(4, 90, 8, 18, 6)
        a.body_hw, a.nose, a.tail = 8, 4, 90
        a.wings.append(mirror([(C + 6, 40), (C + 40, 78), (C + 40, 86), (C + 6, 86)]))
        a.fins.append(mirror([(C + 1.6, 66), (C + 1.6, 90)]))
        a.pods += [(C + 23, 62, 7, 34, "rocket"), (C - 23, 62, 7, 34, "rocket")]
        a.exhausts = [(C + 23, 80, 4.5), (C - 23, 80, 4.5), (C, 92, 5)]
        a.glass = (C, 18, 5, 6)
        a.wing_tips = [(90, 82)]
        a.chevrons = [[(58, 54), (78, 74)]]
        a.star_spots = [(68, 76)]
    elif band == 10:  # future jet: forward-swept wings, canards, twin booms
        a.body = fuselage(3, 86, 6.5, 20, 3)
        a.body_hw, a.nose, a.tail = 6.5, 3, 86
        a.wings.append(mirror([(C + 5, 56), (C + 44, 44), (C + 46, 50), (C + 5, 70)]))
        a.tails.append(mirror([(C + 4, 26), (C + 17, 24), (C + 17, 29), (C + 4, 33)]))
        a.pods += [(C + 22, 66, 5.5, 34, "boom"), (C - 22, 66, 5.5, 34, "boom")]
        a.tails.append(mirror([(C + 19, 82), (C + 31, 86), (C + 31, 90), (C + 19, 90)]))
        a.exhausts = [(C + 22, 83, 3.5), (C - 22, 83, 3.5), (C, 87, 3.5)]
        a.glass = (C, 17, 3.8, 7)
        a.wing_tips = [(95, 47)]
        a.chevrons = [[(62, 60), (86, 50)]]
        a.star_spots = [(80, 52)]
    else:  # star cruiser: arrow hull, ring engine, three thrusters
        a.body = fuselage(2, 86, 8, 30, 5)
        a.body_hw, a.nose, a.tail = 8, 2, 86
        a.extras.append(("ring", (C, 70, 44, 44)))
        a.wings.append(mirror([(C + 6, 36), (C + 42, 74), (C + 36, 80), (C + 6, 70)]))
        a.tails.append(mirror([(C + 4, 80), (C + 16, 92), (C + 10, 94), (C + 4, 90)]))
        a.pods += [(C + 14, 62, 5, 18, "rocket"), (C - 14, 62, 5, 18, "rocket"), (C, 80, 6, 14, "rocket")]
        a.exhausts = [(C + 14, 72, 3.5), (C - 14, 72, 3.5), (C, 88, 4.5)]
        a.glass = (C, 22, 4.5, 9)
        a.wing_tips = [(88, 76)]
        a.chevrons = [[(60, 48), (80, 68)]]
        a.star_spots = [(70, 66)]
    return a


# --- drawing -----------------------------------------------------------------

class Painter:
    """Maps unit coordinates to pixels of one document."""

    def __init__(self, svg, size, offset=(0.0, 0.0), scale=1.0):
        self.svg = svg
        self.k = size / 100.0 * scale
        # Keep the scaled plane centred on the canvas.
        self.ox = offset[0] + size * (1 - scale) / 2
        self.oy = offset[1] + size * (1 - scale) / 2

    def x(self, u):
        return self.ox + u * self.k

    def y(self, v):
        return self.oy + v * self.k

    def p(self, pt):
        return (self.x(pt[0]), self.y(pt[1]))

    def poly(self, points):
        return [self.p(q) for q in points]

    def path(self, cmds):
        out = []
        for c in cmds:
            op, vals = c[0], c[1:]
            coords = []
            for i in range(0, len(vals), 2):
                coords.append(f"{fmt(self.x(vals[i]))},{fmt(self.y(vals[i + 1]))}")
            out.append(op + " ".join(coords))
        return " ".join(out)


def silhouette_shapes(pt, a, fill, opacity=None, stroke=None, width=None):
    """Every outer shape of the airframe in one colour (shadows, silhouettes)."""
    svg = pt.svg
    kw = dict(fill=fill, opacity=opacity, stroke=stroke, stroke_width=width, stroke_linejoin="round" if stroke else None)
    for kind, data in a.extras:
        if kind == "ring":
            cx, cy, rx, ry = data
            svg.ellipse(pt.x(cx), pt.y(cy), rx * pt.k / 2 + 2, ry * pt.k / 2 + 2, fill="none",
                        stroke=fill if stroke is None else fill, stroke_width=5 * pt.k, opacity=opacity)
    for w in a.wings + a.tails:
        svg.polygon(pt.poly(w), **kw)
    for cx, cy, w, h, kind in a.pods:
        svg.rect(pt.x(cx - w / 2), pt.y(cy - h / 2), w * pt.k, h * pt.k, rx=w * pt.k / 2, **kw)
    svg.path(pt.path(a.body), **kw)
    for f in a.fins:
        svg.polygon(pt.poly(f), **kw)


def draw_plane(svg, size, level, flying):
    a = airframe(band_of(level))
    tier = tier_of(level)
    base = BAND_COLOURS[band_of(level)]
    accent = accent_of(level)
    line = max(1.6, size / 70)

    # Shadow: tight under a parked plane, far and soft under a flying one.
    if flying:
        sh = Painter(svg, size, offset=(size * 0.09, size * 0.13), scale=0.8)
        silhouette_shapes(sh, a, "#0b2540", opacity=0.13)
    else:
        sh = Painter(svg, size, offset=(size * 0.025, size * 0.04), scale=0.97)
        silhouette_shapes(sh, a, "#0b2540", opacity=0.22)

    pt = Painter(svg, size, scale=0.94 if flying else 0.96)
    k = pt.k

    # Gold rim for the top step of every band.
    if tier >= 4:
        silhouette_shapes(pt, a, GOLD, stroke=GOLD, width=line * 3.2)

    # Ring engine behind everything else.
    for kind, data in a.extras:
        if kind == "ring":
            cx, cy, rx, ry = data
            ring_fill = svg.linear(pt.x(cx - rx / 2), 0, pt.x(cx + rx / 2), 0,
                                   [(0, darken(base, 0.2)), (0.5, lighten(base, 0.35)), (1, darken(base, 0.2))])
            svg.ellipse(pt.x(cx), pt.y(cy), rx * k / 2, ry * k / 2, fill="none", stroke=INK, stroke_width=6.2 * k)
            svg.ellipse(pt.x(cx), pt.y(cy), rx * k / 2, ry * k / 2, fill="none", stroke=ring_fill, stroke_width=4.2 * k)
            glow = "#7ff3ff" if flying else "#bfefff"
            svg.ellipse(pt.x(cx), pt.y(cy), rx * k / 2, ry * k / 2, fill="none", stroke=glow,
                        stroke_width=1.2 * k, opacity=0.9 if flying else 0.6)

    # Engine glow behind the jets when flying.
    if flying:
        for ex, ey, r in a.exhausts:
            glow = svg.radial(pt.x(ex), pt.y(ey + r * 0.8), r * k * 2.2,
                              [(0, "#fff7c2", 1), (0.35, "#ffb23a", 0.85), (1, "#ff6a00", 0)])
            svg.ellipse(pt.x(ex), pt.y(ey + r * 1.1), r * k * 1.2, r * k * 2.4, fill=glow)

    wing_col = darken(base, 0.08)
    for w in a.wings:
        ys = [q[1] for q in w]
        fill = svg.linear(0, pt.y(min(ys)), 0, pt.y(max(ys)),
                          [(0, lighten(wing_col, 0.35)), (0.45, wing_col), (1, darken(wing_col, 0.25))])
        svg.polygon(pt.poly(w), fill=fill, stroke=INK, stroke_width=line, stroke_linejoin="round")
    for w in a.tails:
        ys = [q[1] for q in w]
        fill = svg.linear(0, pt.y(min(ys)), 0, pt.y(max(ys)),
                          [(0, lighten(wing_col, 0.3)), (1, darken(wing_col, 0.2))])
        svg.polygon(pt.poly(w), fill=fill, stroke=INK, stroke_width=line, stroke_linejoin="round")

    # Wing-tip accents (step 3 and up).
    if tier >= 2:
        for tx, ty in a.wing_tips:
            for sx in (tx, 2 * C - tx):
                svg.circle(pt.x(sx), pt.y(ty), 2.6 * k, fill=accent, stroke=INK, stroke_width=line * 0.7)
    # Chevrons on the wings (step 4 and up).
    if tier >= 3:
        for (x1, y1), (x2, y2) in a.chevrons:
            for m in (1, -1):
                svg.line(pt.x(C + (x1 - C) * m), pt.y(y1), pt.x(C + (x2 - C) * m), pt.y(y2),
                         stroke=accent, stroke_width=2.2 * k, stroke_linecap="round", opacity=0.9)

    for cx, cy, w, h, kind in a.pods:
        draw_pod(svg, pt, cx, cy, w, h, kind, flying, line, base)

    for kind, data in a.extras:
        if kind == "intakes":
            cx, cy, hw, h = data
            for m in (1, -1):
                svg.polygon(pt.poly([(cx + m * (hw - 4), cy), (cx + m * hw, cy + 2), (cx + m * hw, cy + h),
                                     (cx + m * (hw - 4), cy + h)]),
                            fill=darken(base, 0.35), stroke=INK, stroke_width=line, stroke_linejoin="round")

    # Fuselage with round shading.
    hw = a.body_hw
    body_fill = svg.linear(pt.x(C - hw), 0, pt.x(C + hw), 0,
                           [(0, darken(base, 0.25)), (0.38, lighten(base, 0.3)), (0.55, lighten(base, 0.18)),
                            (1, darken(base, 0.3))])
    svg.path(pt.path(a.body), fill=body_fill, stroke=INK, stroke_width=line, stroke_linejoin="round")

    for kind, data in a.extras:
        if kind == "hump":
            cx, cy, rx, ry = data
            hump = svg.linear(pt.x(cx - rx), 0, pt.x(cx + rx), 0,
                              [(0, darken(base, 0.15)), (0.4, lighten(base, 0.4)), (1, darken(base, 0.2))])
            svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill=hump, stroke=INK, stroke_width=line * 0.8)

    # Dorsal stripe (step 2 and up), a second thin one from step 4.
    body_top = a.nose + (a.tail - a.nose) * 0.22
    body_bottom = a.tail - (a.tail - a.nose) * 0.14
    if tier >= 1:
        sw = hw * 0.55
        svg.rect(pt.x(C - sw / 2), pt.y(body_top), sw * k, (body_bottom - body_top) * k, rx=sw * k / 2,
                 fill=accent, opacity=0.92)
    if tier >= 3:
        sw = hw * 0.18
        svg.rect(pt.x(C - sw / 2), pt.y(body_top + 4), sw * k, (body_bottom - body_top - 8) * k, rx=sw * k / 2,
                 fill=base)

    for f in a.fins:
        fill = svg.linear(0, pt.y(min(q[1] for q in f)), 0, pt.y(max(q[1] for q in f)),
                          [(0, lighten(base, 0.2)), (1, darken(base, 0.35))])
        svg.polygon(pt.poly(f), fill=fill, stroke=INK, stroke_width=line * 0.9, stroke_linejoin="round")
    # Tail mark (step 4 and up): a small accent disc on the fin root.
    if tier >= 3 and a.fins:
        fy = max(q[1] for q in a.fins[0]) - 5
        svg.circle(pt.x(C), pt.y(fy), 2.4 * k, fill=accent, stroke=INK, stroke_width=line * 0.6)

    if a.glass:
        gx, gy, rx, ry = a.glass
        glass = svg.linear(pt.x(gx - rx), pt.y(gy - ry), pt.x(gx + rx), pt.y(gy + ry),
                           [(0, "#e9fbff"), (0.45, "#7fd3f5"), (1, "#1f6fb0")])
        svg.ellipse(pt.x(gx), pt.y(gy), rx * k, ry * k, fill=glass, stroke=INK, stroke_width=line * 0.8)
        svg.ellipse(pt.x(gx - rx * 0.3), pt.y(gy - ry * 0.35), rx * k * 0.28, ry * k * 0.3, fill="#ffffff",
                    opacity=0.85)

    if a.nose_prop:
        draw_propeller(svg, pt, C, a.nose - 1, 15, flying, line)

    # Stars on the wings (top step of the band).
    if tier >= 4:
        for sx, sy in a.star_spots:
            for x in (sx, 2 * C - sx):
                svg.polygon(star_points(pt.x(x), pt.y(sy), 4.2 * k, 1.8 * k), fill=GOLD, stroke=INK,
                            stroke_width=line * 0.6, stroke_linejoin="round")

    # A soft highlight along the top of the fuselage.
    svg.rect(pt.x(C - hw * 0.45), pt.y(a.nose + (a.tail - a.nose) * 0.12), hw * 0.3 * k,
             (a.tail - a.nose) * 0.5 * k, rx=hw * 0.15 * k, fill="#ffffff", opacity=0.22)


def draw_pod(svg, pt, cx, cy, w, h, kind, flying, line, base):
    k = pt.k
    x0, y0 = pt.x(cx - w / 2), pt.y(cy - h / 2)
    metal = svg.linear(x0, 0, x0 + w * k, 0, [(0, "#8a98aa"), (0.4, "#eef3f8"), (1, "#7b8a9c")])
    if kind == "boom":
        metal = svg.linear(x0, 0, x0 + w * k, 0, [(0, darken(base, 0.3)), (0.4, lighten(base, 0.3)),
                                                 (1, darken(base, 0.3))])
        kind = "jet"
    if kind == "rocket":
        metal = svg.linear(x0, 0, x0 + w * k, 0, [(0, "#b8c2cf"), (0.4, "#ffffff"), (1, "#9aa6b5")])
    svg.rect(x0, y0, w * k, h * k, rx=w * k / 2, fill=metal, stroke=INK, stroke_width=line * 0.9)
    if kind == "jet":
        svg.ellipse(pt.x(cx), y0 + w * k * 0.45, w * k * 0.32, w * k * 0.22, fill="#2b3645")
    elif kind == "rocket":
        svg.path(f"M{fmt(x0)},{fmt(y0 + w * k * 0.9)} Q{fmt(pt.x(cx))},{fmt(y0 - w * k * 0.2)} "
                 f"{fmt(x0 + w * k)},{fmt(y0 + w * k * 0.9)} Z", fill="#e8503a", stroke=INK, stroke_width=line * 0.7)
    else:
        draw_propeller(svg, pt, cx, cy - h / 2 - 0.5, 11, flying, line)


def draw_propeller(svg, pt, cx, cy, span, flying, line):
    k = pt.k
    x, y = pt.x(cx), pt.y(cy)
    if flying:
        disc = svg.radial(x, y, span * k / 2, [(0, "#ffffff", 0.5), (0.8, "#dfe8f2", 0.35), (1, "#dfe8f2", 0)])
        svg.ellipse(x, y, span * k / 2, span * k / 7, fill=disc)
        svg.ellipse(x, y, span * k / 2.2, span * k / 9, fill="none", stroke=INK, stroke_width=line * 0.4,
                    opacity=0.35)
    else:
        svg.rect(x - span * k / 2, y - 1.1 * k, span * k, 2.2 * k, rx=1.1 * k, fill="#3a4553", stroke=INK,
                 stroke_width=line * 0.5)
    svg.circle(x, y, 2.1 * k, fill="#d9dee5", stroke=INK, stroke_width=line * 0.7)


def plane_svg(level, flying=False):
    size = size_of(level)
    svg = Svg(size, size)
    draw_plane(svg, size, level, flying)
    return svg.text()


def silhouette_svg(level):
    size = size_of(level)
    svg = Svg(size, size)
    a = airframe(band_of(level))
    pt = Painter(svg, size, scale=0.96)
    silhouette_shapes(pt, a, SILHOUETTE, stroke=mix(SILHOUETTE, "#ffffff", 0.25), width=max(1.6, size / 70))
    return svg.text()


def badge_svg(level):
    """A round level badge in the band colour, sized for a two-digit label."""
    base = BAND_COLOURS[band_of(level)]
    svg = Svg(56, 56)
    rim = GOLD if tier_of(level) >= 4 else "#ffffff"
    svg.circle(28, 30, 25, fill="#0b2540", opacity=0.25)
    svg.circle(28, 27, 25, fill=rim, stroke=INK, stroke_width=2.5)
    fill = svg.linear(0, 6, 0, 48, [(0, lighten(base, 0.25)), (1, darken(base, 0.2))])
    svg.circle(28, 27, 19.5, fill=fill, stroke=INK, stroke_width=1.5)
    svg.ellipse(28, 17, 12, 5, fill="#ffffff", opacity=0.3)
    return svg.text()


def write_all(put):
    """put(atlas_path, sprite_name, svg_text, border=None) for every plane sprite."""
    for level in range(1, MAX_LEVEL + 1):
        parked = plane_svg(level)
        shade = silhouette_svg(level)
        put("Common/PlaneAtlas", f"plane{level}", parked)
        put("Common/PlaneAtlas", f"plane{level}_f", plane_svg(level, flying=True))
        put("Common/PlaneAtlas", f"plane{level}_h", shade)
        put("Common/PlaneAtlas", f"plane/plane{level}", parked)
        put("Common/PlaneAtlas", f"ShadePlane/{level}", shade)
        put("Common/PlaneAtlas", f"planeBadge{level}", badge_svg(level))
        put("Common/ShadePlaneAtlas", f"ShadePlane/{level}", shade)
        put("Common/ShadePlaneAtlas", f"plane{level}_h", shade)
