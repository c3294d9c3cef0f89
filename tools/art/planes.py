"""The plane family: sixty airframes seen from above, nose up.

Every level is its own aircraft, so that a player tells two levels apart at a
glance on the apron: its own shape (from a cub and a biplane through prop
liners, jets, fighters and bombers to space planes and star ships), its own
paint (a body colour and a trim colour that no neighbour shares), its own
markings (stripes, painted nose, wing tips or bands, roundels, chevrons, a
lightning bolt, checks, a coloured tail, stars) and its own size inside its
picture: the game shows every plane in the same square, and a level-1 cub
fills two thirds of it while the top levels fill it nearly edge to edge. Every tenth
level wears a gold rim.

Every plane has these pictures, all drawn from the same airframe:
  plane<L>      parked (tight shadow, propeller blades)
  plane<L>_f    flying (shadow far below, spinning discs, engine glow)
  plane<L>_h    silhouette of a level not reached yet
  planeBadge<L> the round level badge in the level's colour (no digits: the
                game writes the level on it with a label)
"""

import math

from svglib import INK, Svg, darken, fmt, lighten, mix, star_points

MAX_LEVEL = 60

# The colour families the equipment cards pick from (board.py).
BAND_COLOURS = [
    "#e8503a", "#f28c1e", "#f2c318", "#86c440", "#23a85c", "#17a3a0",
    "#1f9fe0", "#3563d6", "#6a4fd2", "#a24dc8", "#d8449a", "#39424f",
]

GOLD = "#ffcf3a"
SILHOUETTE = "#44546a"
SHADOW = "#0b2540"

C = 50.0  # centre line of the 100 x 100 unit box


# --- geometry helpers (unit box, nose up) -------------------------------------

def mirror(points):
    """Right-side points (x >= 50) joined with their mirror into one outline."""
    left = [(2 * C - x, y) for x, y in reversed(points)]
    return left + points


def wing(root, y, span, sweep, tip_chord, root_chord):
    """A straight-edged wing pair: root half-width, leading-edge y at the root,
    half span from the centre line, sweep of the tip, tip and root chords."""
    return mirror([(C + root, y), (C + span, y + sweep), (C + span, y + sweep + tip_chord),
                   (C + root, y + root_chord)])


def ellipse_points(cx, cy, rx, ry, n=36, start=0.0, end=360.0):
    out = []
    for i in range(n):
        a = math.radians(start + (end - start) * i / (n if end - start >= 360 else n - 1))
        out.append((cx + rx * math.sin(a), cy - ry * math.cos(a)))
    return out


def elliptic_wing(y, span, chord, root=3):
    """A rounded wing (half ellipse towards the tips), as one outline."""
    pts = []
    for i in range(13):
        a = math.radians(90 * i / 12)
        pts.append((C + root + (span - root) * math.sin(a), y + chord * 0.35 * (1 - math.cos(a))))
    for i in range(12, -1, -1):
        a = math.radians(90 * i / 12)
        pts.append((C + root + (span - root) * math.sin(a), y + chord - chord * 0.55 * (1 - math.cos(a))))
    return mirror_outline(pts)


def mirror_outline(right):
    """A closed right-half outline running root-front ... tip ... root-back,
    mirrored into a whole one."""
    return [(2 * C - x, y) for x, y in reversed(right)] + right


def fuselage(nose, tail, hw, nose_len, tail_hw, bulge=0.0, cx=C):
    """Path commands of a fuselage: rounded nose, straight body, tapered tail."""
    mid = nose + nose_len
    taper = tail - (tail - mid) * 0.35
    return [
        ("M", cx, nose),
        ("C", cx + hw * 0.55, nose, cx + hw, mid - nose_len * 0.45, cx + hw + bulge, mid),
        ("L", cx + hw, taper),
        ("C", cx + hw, taper + (tail - taper) * 0.6, cx + tail_hw + 1, tail, cx + tail_hw, tail),
        ("L", cx - tail_hw, tail),
        ("C", cx - tail_hw - 1, tail, cx - hw, taper + (tail - taper) * 0.6, cx - hw, taper),
        ("L", cx - hw - bulge, mid),
        ("C", cx - hw, mid - nose_len * 0.45, cx - hw * 0.55, nose, cx, nose),
        ("Z",),
    ]


def clip_x(points, lo, hi):
    """The part of a polygon between two vertical lines."""
    def clip(pts, keep, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[i - 1]
            if keep(p):
                if not keep(q):
                    out.append(cross(q, p))
                out.append(p)
            elif keep(q):
                out.append(cross(q, p))
        return out

    def at(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / ((b[0] - a[0]) or 1e-9))

    pts = clip(points, lambda p: p[0] >= lo, at(lo))
    return clip(pts, lambda p: p[0] <= hi, at(hi)) if pts else []


class Airframe:
    """The shapes of one plane, by role, in unit coordinates."""

    def __init__(self):
        self.wings = []      # outlines drawn first, in the wing colour
        self.tails = []      # tailplanes and canards
        self.pods = []       # (cx, cy, w, h, kind)
        self.bodies = []     # (path commands, cx, half width, nose y, tail y)
        self.discs = []      # round hulls (cx, cy, rx, ry), shaded like a body
        self.fins = []       # outlines drawn over the body
        self.glass = []      # canopies (cx, cy, rx, ry)
        self.props = []      # nose or tail propellers (x, y, span)
        self.rings = []      # ring wings or engines (cx, cy, rx, ry, width)
        self.humps = []      # (cx, cy, rx, ry)
        self.intakes = []    # dark outlines over the body
        self.exhausts = []   # (x, y, r) engine glow when flying
        self.lights = []     # (x, y) small glowing dots

    # Builders, so each design reads as a short list of parts.
    def body(self, nose, tail, hw, nose_len, tail_hw, bulge=0.0, cx=C):
        self.bodies.append((fuselage(nose, tail, hw, nose_len, tail_hw, bulge, cx), cx, hw, nose, tail))

    def pod(self, dx, cy, w, h, kind, both=True):
        self.pods.append((C + dx, cy, w, h, kind))
        if both and dx != 0:
            self.pods.append((C - dx, cy, w, h, kind))

    def canopy(self, cy, rx, ry, cx=C):
        self.glass.append((cx, cy, rx, ry))

    def fin(self, y0, y1, w=1.3):
        self.fins.append(mirror([(C + w, y0), (C + w, y1)]))

    def twin_fins(self, x, y0, y1, lean=3, w=2.5):
        for m in (1, -1):
            self.fins.append([(C + m * x, y0), (C + m * (x + w), y0 + 1), (C + m * (x + w + lean), y1),
                              (C + m * (x + lean), y1)])

    # The whole extent, for sizing the plane inside its picture.
    def bounds(self):
        xs, ys = [], []
        for poly in self.wings + self.tails + self.fins + self.intakes:
            xs += [p[0] for p in poly]
            ys += [p[1] for p in poly]
        for cx, cy, w, h, kind in self.pods:
            span = 11 if kind in ("prop", "pusher") else 0
            span = 24 if kind == "rotor" else span
            xs += [cx - max(w / 2, span / 2), cx + max(w / 2, span / 2)]
            ys += [cy - h / 2 - (1 if span else 0), cy + h / 2 + (1 if span else 0)]
        for _cmds, cx, hw, nose, tail in self.bodies:
            xs += [cx - hw - 1, cx + hw + 1]
            ys += [nose, tail]
        for cx, cy, rx, ry in self.discs + self.humps:
            xs += [cx - rx, cx + rx]
            ys += [cy - ry, cy + ry]
        for cx, cy, rx, ry, width in self.rings:
            xs += [cx - rx - width / 2, cx + rx + width / 2]
            ys += [cy - ry - width / 2, cy + ry + width / 2]
        for x, y, span in self.props:
            xs += [x - span / 2, x + span / 2]
            ys += [y - 1.5, y + 1.5]
        return min(xs), min(ys), max(xs), max(ys)

    def main_wing(self):
        return self.wings[0] if self.wings else None


# --- the sixty designs ----------------------------------------------------------

DESIGNS = {}


def design(level, body, trim, *markings):
    def register(fn):
        DESIGNS[level] = (fn, body, trim, markings)
        return fn
    return register


@design(1, "#e8503a", "#ffffff", "stripe")
def cub(a):
    a.body(14, 84, 6, 12, 2)
    a.wings.append(wing(4, 30, 40, 0, 12, 12))
    a.tails.append(wing(2, 75, 15, 1, 7, 8))
    a.fin(70, 86)
    a.canopy(30, 4, 6)
    a.props.append((C, 13, 15))


@design(2, "#2f8fe6", "#ffd23a", "tips")
def biplane(a):
    a.body(14, 84, 6, 12, 2.2)
    a.wings.append(wing(4, 38, 38, 0, 10, 10))      # lower wing, set back
    a.wings.append(wing(0, 27, 42, 0, 11, 11))      # upper wing over the body
    a.tails.append(wing(2, 75, 16, 1, 7, 8))
    a.fin(70, 86)
    a.canopy(44, 3.5, 4.5)
    a.props.append((C, 13, 16))


@design(3, "#3fbf6a", "#ffffff", "nose", "band")
def tip_tank_trainer(a):
    a.body(10, 86, 6, 14, 2)
    a.wings.append(wing(4, 36, 40, 2, 9, 14))
    a.pod(40, 40, 5, 16, "tank")
    a.tails.append(wing(2, 76, 17, 2, 6, 9))
    a.fin(70, 88)
    a.canopy(30, 4.2, 8)
    a.props.append((C, 9, 15))


@design(4, "#f2c318", "#d8449a", "chevron")
def seaplane(a):
    a.body(12, 84, 5.5, 12, 2)
    a.pod(18, 50, 6, 50, "float")
    a.wings.append(wing(3, 30, 44, 0, 12, 12))
    a.tails.append(wing(2, 76, 16, 1, 6, 8))
    a.fin(70, 86)
    a.canopy(28, 3.8, 6)
    a.props.append((C, 11, 15))


@design(5, "#8b3fd6", "#f2f2f2", "checks")
def racer(a):
    a.body(4, 90, 6.5, 24, 2.2)
    a.wings.append(wing(4, 46, 30, 3, 8, 13))
    a.tails.append(wing(2, 80, 14, 2, 5, 7))
    a.fin(76, 91)
    a.canopy(56, 3.8, 7)
    a.props.append((C, 3, 18))


@design(6, "#17a3a0", "#ff8a3a", "stripe", "tips")
def twin_light(a):
    a.body(10, 88, 6.5, 14, 2.2)
    a.wings.append(wing(5, 36, 44, 1, 11, 14))
    a.pod(18, 36, 6.5, 17, "prop")
    a.tails.append(wing(2, 77, 18, 1, 7, 9))
    a.fin(70, 90)
    a.canopy(22, 4.5, 6)


@design(7, "#5a6b7e", "#ffcf3a", "nose")
def twin_boom(a):
    a.body(20, 66, 6, 12, 4)
    a.pod(16, 50, 6.5, 62, "prop")
    a.wings.append(wing(5, 40, 46, 0, 10, 12))
    a.tails.append(mirror([(C + 5, 80), (C + 20, 80), (C + 20, 86), (C + 5, 86)]))
    a.fins += [[(C + 14.5, 76), (C + 17.5, 76), (C + 17.5, 88), (C + 14.5, 88)],
               [(C - 14.5, 76), (C - 17.5, 76), (C - 17.5, 88), (C - 14.5, 88)]]
    a.canopy(32, 4.2, 6)


@design(8, "#6f8f3a", "#ffffff", "roundel")
def fighter_prop(a):
    a.body(8, 90, 6.5, 18, 2.2)
    a.wings.append(elliptic_wing(34, 45, 24))
    a.tails.append(elliptic_wing(78, 18, 9, root=2))
    a.fin(72, 92)
    a.canopy(40, 3.6, 7)
    a.props.append((C, 7, 20))


@design(9, "#f0f4f8", "#2a6fd6", "stripe", "band")
def flying_boat(a):
    a.body(6, 90, 8.5, 16, 3, bulge=0.5)
    a.wings.append(wing(6, 30, 48, 0, 10, 11))
    a.pod(16, 30, 6, 16, "prop")
    a.pod(46, 42, 4, 10, "float")
    a.tails.append(wing(2, 80, 18, 1, 6, 8))
    a.fin(74, 92)
    a.canopy(16, 5.5, 4)


@design(10, "#ff6f3a", "#1d2b3a", "tips", "chevron")
def canard_pusher(a):
    a.body(6, 82, 5.5, 16, 3)
    a.wings.append(mirror([(C + 4, 56), (C + 42, 70), (C + 44, 78), (C + 4, 74)]))
    winglet = [(C + 41, 66), (C + 44, 64), (C + 46, 80), (C + 43, 80)]
    a.fins += [winglet, [(2 * C - x, y) for x, y in winglet]]
    a.tails.append(wing(3, 18, 20, 1, 5, 6))
    a.props.append((C, 84, 16))
    a.canopy(34, 4, 8)


@design(11, "#3a7bd5", "#ffffff", "stripe", "tail")
def commuter(a):
    a.body(8, 90, 7, 14, 2.4)
    a.wings.append(wing(5, 32, 46, 0, 9, 11))
    a.pod(17, 32, 6, 22, "prop")
    a.tails.append(wing(1.5, 84, 18, 1, 5, 6))
    a.fin(72, 88, 1.5)
    a.canopy(16, 4.8, 3.5)


@design(12, "#c9a227", "#3a4553", "band")
def cargo_four(a):
    a.body(8, 90, 9, 15, 2.8)
    a.wings.append(wing(6, 32, 47, 0, 12, 13))
    a.tails.append(wing(1.5, 80, 19, 0, 7, 8))
    a.fin(72, 91, 1.5)
    for x in (15, 31):
        a.pod(x, 31, 6, 17, "prop")
    a.canopy(19, 6, 5)


@design(13, "#f4f4f6", "#2f8fe6", "tips", "nose")
def motor_glider(a):
    a.body(10, 92, 5, 14, 1.6)
    a.wings.append(wing(4, 34, 49, 1, 5, 8))
    a.tails.append(wing(1.5, 86, 13, 1, 4, 5))
    a.fin(80, 94, 1.1)
    a.canopy(24, 3.4, 7)
    a.props.append((C, 9, 12))


@design(14, "#4a5d3a", "#ff5a4a", "tail", "stars")
def swept_turboprop(a):
    a.body(4, 92, 6.5, 16, 2.2)
    a.wings.append(wing(5, 34, 48, 22, 7, 16))
    for x, y in ((15, 36), (30, 44)):
        a.pod(x, y, 5.5, 17, "prop")
    a.tails.append(wing(2, 78, 20, 9, 5, 9))
    a.fin(70, 94)
    a.canopy(14, 4, 4)


@design(15, "#d8449a", "#ffffff", "stripe", "tips")
def tilt_rotor(a):
    a.body(8, 88, 7.5, 14, 2.4)
    a.wings.append(wing(5, 40, 36, 0, 10, 10))
    a.pod(38, 42, 7, 18, "rotor")
    a.tails.append(wing(2, 78, 16, 1, 6, 7))
    a.twin_fins(14, 76, 88, lean=1, w=2)
    a.canopy(18, 5, 5)


@design(16, "#f28c1e", "#ffffff", "stripe")
def bizjet(a):
    a.body(6, 88, 6, 18, 2.0)
    a.wings.append(wing(5, 40, 40, 14, 7, 17))
    a.tails.append(wing(1.5, 80, 17, 7, 5, 8))
    a.fin(72, 90)
    a.pod(10, 69, 5.5, 15, "jet")
    a.canopy(19, 4.2, 6)


@design(17, "#23a85c", "#ffe27a", "nose", "tips")
def twinjet(a):
    a.body(5, 91, 7.5, 16, 2.2)
    a.wings.append(wing(6, 38, 46, 17, 6, 19))
    a.pod(19, 44, 6.5, 15, "jet")
    a.tails.append(wing(2, 78, 20, 8, 5, 9))
    a.fin(70, 92, 1.4)
    a.canopy(15, 4.5, 4)


@design(18, "#3563d6", "#ff8a3a", "stripe", "tail")
def trijet(a):
    a.body(4, 92, 7, 16, 2.4)
    a.wings.append(wing(6, 38, 44, 18, 6, 18))
    a.pod(10, 74, 5.5, 14, "jet")
    a.pod(0, 80, 6, 14, "jet", both=False)
    a.tails.append(wing(1.5, 86, 18, 6, 5, 6))
    a.canopy(14, 4.2, 4)


@design(19, "#e8e2d0", "#b03a48", "band", "nose")
def quad_rear(a):
    a.body(3, 94, 6.5, 18, 2)
    a.wings.append(wing(6, 40, 44, 18, 5, 18))
    a.pod(10, 70, 5, 13, "jet")
    a.pod(16, 72, 5, 13, "jet")
    a.tails.append(wing(1.5, 86, 19, 6, 5, 6))
    a.canopy(13, 4, 4)


@design(20, "#1f9fe0", "#ffffff", "stripe", "tips", "gold")
def widebody_twin(a):
    a.body(3, 93, 9, 16, 2.6)
    a.wings.append(wing(7, 36, 49, 20, 5, 21))
    a.pod(21, 44, 8, 17, "jet")
    a.tails.append(wing(2, 78, 21, 8, 5, 9))
    a.fin(70, 94, 1.6)
    a.canopy(11, 4.5, 3.5)


@design(21, "#a24dc8", "#ffcf3a", "nose", "chevron")
def quad_liner(a):
    a.body(2, 95, 8, 16, 2.4)
    a.wings.append(wing(6, 36, 49, 21, 5, 20))
    a.pod(17, 43, 5.5, 13, "jet")
    a.pod(33, 52, 5.5, 12, "jet")
    a.tails.append(wing(2, 80, 20, 8, 5, 9))
    a.fin(72, 96, 1.5)
    a.canopy(10, 4.4, 3.4)


@design(22, "#17a3a0", "#ffffff", "stripe", "tail")
def jumbo(a):
    a.body(4, 92, 9.5, 18, 2.6, bulge=0.8)
    a.wings.append(wing(7, 37, 48, 18, 6, 21))
    for x, y in ((17, 43), (32, 50)):
        a.pod(x, y, 6, 14, "jet")
    a.humps.append((C, 20, 6.5, 13))
    a.tails.append(wing(2, 79, 21, 8, 5, 9))
    a.fin(70, 93, 1.6)
    a.canopy(12, 4.5, 3.5)


@design(23, "#ffffff", "#3563d6", "band", "tips")
def superjumbo(a):
    a.body(3, 93, 12, 16, 3, bulge=0.5)
    a.wings.append(wing(9, 34, 50, 19, 5, 26))
    for x, y in ((20, 44), (34, 51)):
        a.pod(x, y, 7, 15, "jet")
    a.tails.append(wing(2, 80, 22, 8, 5, 10))
    a.fin(72, 95, 1.8)
    a.canopy(9, 5.5, 3)


@design(24, "#6b7a58", "#ffd23a", "roundel", "stripe")
def heavy_lifter(a):
    a.body(4, 92, 10.5, 14, 3)
    a.wings.append(wing(7, 30, 48, 12, 6, 18))
    for x, y in ((19, 36), (33, 41)):
        a.pod(x, y, 6, 14, "jet")
    a.tails.append(wing(1.5, 86, 20, 5, 5, 7))
    a.fin(74, 90, 1.8)
    a.canopy(12, 5, 3.5)


@design(25, "#2a3f6a", "#7ff3ff", "band", "lightning")
def blended_wing(a):
    a.wings.append(mirror_outline([(C + 10, 14), (C + 22, 30), (C + 46, 60), (C + 47, 66), (C + 30, 70),
                                   (C + 14, 80), (C, 82)]))
    a.discs.append((C, 44, 12, 34))
    a.pod(8, 74, 5, 12, "jet")
    a.pod(0, 76, 5, 12, "jet", both=False)
    a.twin_fins(16, 70, 82, lean=2, w=2)
    a.canopy(16, 5, 3)


@design(26, "#e8503a", "#ffffff", "tips", "stars")
def twin_fuselage(a):
    for cx in (C - 17, C + 17):
        a.body(10, 86, 4.5, 12, 1.6, cx=cx)
    a.wings.append(wing(0, 40, 50, 2, 9, 10))
    a.pod(8, 46, 4.5, 12, "jet")
    a.pod(28, 46, 4.5, 12, "jet")
    a.tails.append(mirror([(C, 78), (C + 22, 78), (C + 22, 84), (C, 84)]))
    for cx in (C - 17, C + 17):
        a.fins.append([(cx - 1, 72), (cx + 1, 72), (cx + 1, 88), (cx - 1, 88)])
        a.glass.append((cx, 20, 3, 4))


@design(27, "#3f8f5a", "#ffffff", "roundel", "nose")
def early_jet(a):
    a.body(6, 88, 6, 16, 2)
    a.wings.append(wing(5, 40, 42, 2, 10, 14))
    a.pod(16, 44, 7, 20, "jet")
    a.tails.append(wing(2, 78, 17, 1, 6, 8))
    a.fin(70, 90)
    a.canopy(28, 3.8, 7)


@design(28, "#c0c8d2", "#d83a3a", "nose", "tail", "chevron")
def swept_fighter(a):
    a.body(6, 92, 6.5, 12, 3)
    a.wings.append(wing(5, 38, 40, 24, 6, 18))
    a.tails.append(wing(2, 80, 17, 10, 5, 7))
    a.fin(74, 94)
    a.intakes.append([(C - 4, 6.5), (C + 4, 6.5), (C + 3, 9), (C - 3, 9)])
    a.canopy(22, 3.8, 7)
    a.exhausts.append((C, 93, 3))


@design(29, "#1f9fe0", "#ffffff", "roundel", "stripe")
def delta_interceptor(a):
    a.body(2, 92, 5.5, 24, 3.5)
    a.wings.append(mirror([(C + 4, 38), (C + 42, 86), (C + 42, 90), (C + 4, 90)]))
    a.fin(66, 94, 1.4)
    a.intakes += [mirror([(C + 5, 30), (C + 9, 32), (C + 9, 44), (C + 5, 44)])]
    a.canopy(22, 3.4, 7)
    a.exhausts.append((C, 93, 3.2))


@design(30, "#5a6b7e", "#ffcf3a", "tail", "tips", "gold")
def twin_fin_fighter(a):
    a.body(3, 90, 6.5, 24, 4.5)
    a.wings.append(mirror([(C + 5, 44), (C + 40, 68), (C + 40, 76), (C + 5, 76)]))
    a.tails.append(mirror([(C + 4, 78), (C + 20, 88), (C + 20, 92), (C + 4, 92)]))
    a.twin_fins(7, 70, 88, lean=4, w=3)
    a.intakes += [mirror([(C + 6, 36), (C + 9.5, 38), (C + 9.5, 50), (C + 6, 50)])]
    a.exhausts += [(C + 2.5, 91, 3.2), (C - 2.5, 91, 3.2)]
    a.canopy(22, 3.6, 8)


@design(31, "#c8302e", "#ffffff", "chevron", "stripe")
def canard_delta(a):
    a.body(2, 92, 6, 22, 4)
    a.wings.append(mirror([(C + 5, 46), (C + 40, 82), (C + 40, 88), (C + 5, 88)]))
    a.tails.append(mirror([(C + 5, 30), (C + 18, 38), (C + 18, 41), (C + 5, 38)]))
    a.fin(70, 94, 1.4)
    a.canopy(20, 3.4, 7)
    a.exhausts += [(C + 2.5, 93, 3), (C - 2.5, 93, 3)]


@design(32, "#7a8fa6", "#ff7a1a", "band", "tail")
def swing_wing(a):
    a.body(2, 92, 7, 22, 5)
    a.wings.append(mirror([(C + 6, 40), (C + 46, 52), (C + 46, 57), (C + 6, 62)]))
    a.wings.append(mirror([(C + 6, 40), (C + 14, 52), (C + 14, 70), (C + 6, 70)]))
    a.tails.append(mirror([(C + 6, 78), (C + 24, 90), (C + 24, 94), (C + 6, 92)]))
    a.twin_fins(9, 70, 88, lean=4, w=2.5)
    a.canopy(20, 3.8, 8)
    a.exhausts += [(C + 4, 93, 3.2), (C - 4, 93, 3.2)]


@design(33, "#4b5058", "#c9d3dd", "lightning")
def stealth_fighter(a):
    a.body(3, 88, 7, 22, 5)
    a.wings.append(mirror([(C + 6, 42), (C + 38, 66), (C + 38, 72), (C + 28, 74), (C + 6, 72)]))
    a.tails.append(mirror([(C + 6, 76), (C + 22, 86), (C + 20, 92), (C + 6, 90)]))
    a.twin_fins(8, 64, 80, lean=5, w=3)
    a.intakes += [mirror([(C + 6, 30), (C + 11, 34), (C + 11, 44), (C + 6, 42)])]
    a.canopy(20, 3.6, 8)
    a.exhausts += [(C + 3, 89, 3), (C - 3, 89, 3)]


@design(34, "#2f5fb0", "#ffffff", "tips", "chevron")
def forward_swept(a):
    a.body(3, 90, 6.5, 22, 4)
    a.wings.append(mirror([(C + 5, 66), (C + 42, 48), (C + 44, 54), (C + 5, 78)]))
    a.tails.append(mirror([(C + 5, 34), (C + 18, 32), (C + 18, 37), (C + 5, 41)]))
    a.twin_fins(7, 76, 90, lean=3, w=2.5)
    a.canopy(20, 3.6, 8)
    a.exhausts += [(C + 2.5, 91, 3), (C - 2.5, 91, 3)]


@design(35, "#8a9a7a", "#1d2b3a", "band", "roundel")
def strategic_bomber(a):
    a.body(3, 94, 5.5, 14, 2)
    a.wings.append(wing(5, 34, 49, 22, 6, 14))
    for x, y in ((18, 42), (34, 50)):
        a.pod(x, y, 6, 13, "jet")
    a.tails.append(wing(2, 82, 20, 8, 5, 8))
    a.fin(74, 95, 1.3)
    a.canopy(10, 3.6, 3.5)


@design(36, "#3b3f63", "#ffb43a", "stripe", "tips")
def swing_bomber(a):
    a.body(2, 94, 7, 26, 3)
    a.wings.append(mirror([(C + 6, 34), (C + 46, 60), (C + 46, 65), (C + 8, 58)]))
    a.pod(10, 70, 6, 18, "jet")
    a.tails.append(wing(2, 84, 18, 6, 5, 7))
    a.fin(76, 96, 1.4)
    a.canopy(12, 3.8, 5)


@design(37, "#5f6f86", "#ffffff", "lightning", "stars")
def flying_wing(a):
    a.wings.append(mirror_outline([(C, 14), (C + 48, 60), (C + 46, 66), (C + 36, 64), (C + 26, 72),
                                   (C + 14, 66), (C, 76)]))
    a.body(14, 74, 9, 14, 6)
    for x in (6, 13):
        a.pod(x, 44, 4.5, 12, "jet")
    a.canopy(28, 5.5, 4)


@design(38, "#1d2230", "#5a6b7e", "stripe", "nose")
def recon_jet(a):
    a.body(0, 96, 6, 34, 3)
    a.wings.append(mirror([(C + 5, 40), (C + 12, 50), (C + 36, 76), (C + 36, 82), (C + 5, 84)]))
    a.pod(20, 66, 7, 34, "jet")
    a.twin_fins(18, 76, 92, lean=0, w=2)
    a.canopy(22, 3.2, 6)


@design(39, "#1f4fc8", "#ffffff", "stripe", "tail")
def supersonic_liner(a):
    a.body(0, 95, 5.5, 26, 2.0)
    a.wings.append(mirror_outline([(C + 4, 32), (C + 12, 52), (C + 30, 72), (C + 40, 84), (C + 40, 88),
                                   (C + 4, 88)]))
    a.fin(74, 96, 1.3)
    for x in (10, 17):
        a.pod(x, 80, 5, 14, "jet")
    a.canopy(18, 3.2, 6)


@design(40, "#1d1f26", "#ff3a3a", "tips", "stripe", "gold")
def rocket_plane(a):
    a.body(2, 92, 7, 26, 6)
    a.wings.append(wing(6, 56, 26, 10, 10, 20))
    a.tails.append(wing(5, 82, 22, 4, 8, 10))
    a.fin(70, 94, 1.6)
    a.canopy(24, 4, 7)
    a.exhausts.append((C, 93, 5))


@design(41, "#f4f4f6", "#1d2b3a", "nose", "tail")
def shuttle(a):
    a.body(4, 90, 9, 18, 8)
    a.wings.append(mirror([(C + 8, 46), (C + 14, 60), (C + 40, 80), (C + 40, 90), (C + 8, 90)]))
    a.fin(68, 92, 1.6)
    a.canopy(18, 5, 4)
    for x in (0, 4, -4):
        a.exhausts.append((C + x, 91, 3.2))


@design(42, "#a24dc8", "#ffcf3a", "band", "stars")
def booster_plane(a):
    a.body(4, 90, 8, 18, 6)
    a.wings.append(mirror([(C + 6, 40), (C + 40, 78), (C + 40, 86), (C + 6, 86)]))
    a.fin(66, 90, 1.6)
    a.pod(23, 62, 7, 34, "rocket")
    a.canopy(18, 5, 6)
    a.exhausts.append((C, 92, 5))


@design(43, "#ff8a3a", "#3a4553", "stripe", "checks")
def lifting_body(a):
    a.wings.append(mirror_outline([(C, 8), (C + 10, 16), (C + 18, 36), (C + 24, 62), (C + 27, 84),
                                   (C + 22, 92), (C, 90)]))
    a.body(12, 84, 6, 16, 4)
    a.twin_fins(20, 70, 94, lean=5, w=2.5)
    a.canopy(26, 4.4, 7)
    a.exhausts += [(C + 6, 91, 3.5), (C - 6, 91, 3.5)]


@design(44, "#17c3b2", "#1d2b3a", "lightning", "tips")
def waverider(a):
    a.wings.append([(C, 4), (C + 44, 88), (C + 30, 84), (C, 94), (C - 30, 84), (C - 44, 88)])
    a.body(10, 86, 6, 30, 4)
    a.twin_fins(24, 70, 86, lean=6, w=2)
    a.canopy(34, 3.6, 7)
    a.exhausts += [(C + 3, 87, 3.5), (C - 3, 87, 3.5)]


@design(45, "#f2c318", "#8b3fd6", "stripe", "tail")
def ring_wing(a):
    a.rings.append((C, 58, 36, 20, 7))
    a.body(4, 92, 7, 22, 4)
    a.wings.append(mirror([(C + 6, 56), (C + 33, 56), (C + 33, 60), (C + 6, 62)]))
    a.tails.append(wing(4, 20, 16, 2, 5, 7))
    a.canopy(30, 4, 7)
    a.exhausts.append((C, 93, 4))


@design(46, "#4fd160", "#ffffff", "band", "nose")
def fan_craft(a):
    a.body(6, 90, 8, 18, 5)
    a.wings.append(mirror([(C + 7, 30), (C + 26, 34), (C + 26, 44), (C + 7, 44)]))
    a.wings.append(mirror([(C + 7, 66), (C + 26, 70), (C + 26, 80), (C + 7, 80)]))
    for y in (38, 74):
        a.pod(32, y, 18, 18, "fan")
    a.canopy(20, 5, 6)


@design(47, "#d8449a", "#ffe27a", "tips", "stripe")
def future_booms(a):
    a.body(3, 86, 6.5, 20, 3)
    a.wings.append(mirror([(C + 5, 56), (C + 44, 44), (C + 46, 50), (C + 5, 70)]))
    a.tails.append(mirror([(C + 4, 26), (C + 17, 24), (C + 17, 29), (C + 4, 33)]))
    a.pod(22, 66, 5.5, 34, "boom")
    a.tails.append(mirror([(C + 19, 82), (C + 31, 86), (C + 31, 90), (C + 19, 90)]))
    a.exhausts += [(C + 22, 83, 3.5), (C - 22, 83, 3.5), (C, 87, 3.5)]
    a.canopy(17, 3.8, 7)


@design(48, "#3a4f8a", "#ff5a4a", "chevron", "stars")
def tri_wing(a):
    a.body(4, 84, 7, 20, 5)
    a.wings.append(mirror([(C + 6, 54), (C + 44, 78), (C + 40, 84), (C + 6, 74)]))
    a.wings.append(mirror([(C + 5, 30), (C + 22, 20), (C + 24, 24), (C + 5, 40)]))
    a.fin(64, 90, 1.8)
    a.pod(14, 70, 5, 16, "thruster")
    a.canopy(22, 4, 7)
    a.exhausts.append((C, 86, 4))


@design(49, "#8fa0b3", "#7ff3ff", "lights", "band")
def saucer(a):
    a.discs.append((C, 50, 46, 46))
    a.rings.append((C, 50, 34, 34, 2.5))
    a.glass.append((C, 50, 15, 15))
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        a.lights.append((C + 40 * math.sin(ang), 50 - 40 * math.cos(ang)))


@design(50, "#2b3445", "#ffcf3a", "stripe", "tips", "gold")
def star_cruiser(a):
    a.rings.append((C, 70, 22, 22, 5))
    a.body(2, 86, 8, 30, 5)
    a.wings.append(mirror([(C + 6, 36), (C + 42, 74), (C + 36, 80), (C + 6, 70)]))
    a.tails.append(mirror([(C + 4, 80), (C + 16, 92), (C + 10, 94), (C + 4, 90)]))
    a.pod(14, 62, 5, 18, "rocket")
    a.pod(0, 80, 6, 14, "rocket", both=False)
    a.canopy(22, 4.5, 9)


@design(51, "#e8503a", "#f4f4f6", "stripe", "tips")
def x_wing(a):
    a.body(2, 92, 5.5, 30, 4)
    a.wings.append(mirror([(C + 5, 62), (C + 46, 50), (C + 46, 56), (C + 5, 74)]))
    a.wings.append(mirror([(C + 5, 66), (C + 40, 84), (C + 38, 88), (C + 5, 78)]))
    a.pod(10, 72, 5, 18, "thruster")
    a.canopy(40, 3.6, 7)
    a.lights += [(C + 46, 53), (C - 46, 53)]


@design(52, "#f4f4f6", "#3563d6", "band", "lights")
def crescent(a):
    outer = ellipse_points(C, 74, 48, 56, n=25, start=-80, end=80)
    inner = ellipse_points(C, 92, 34, 46, n=25, start=80, end=-80)
    a.wings.append(outer + inner)
    a.body(8, 88, 7, 20, 4)
    a.pod(20, 62, 5, 14, "thruster")
    a.canopy(24, 4.2, 7)
    a.lights += [(C + 44, 60), (C - 44, 60)]


@design(53, "#6a4fd2", "#7fffd0", "stripe", "chevron")
def catamaran(a):
    for cx in (C - 16, C + 16):
        a.body(4, 90, 6, 24, 4, cx=cx)
        a.exhausts.append((cx, 91, 4))
        a.glass.append((cx, 24, 3.2, 6))
    a.wings.append(mirror([(C, 30), (C + 12, 36), (C + 12, 64), (C, 74)]))
    a.wings.append(mirror([(C + 20, 56), (C + 46, 74), (C + 44, 80), (C + 20, 74)]))


@design(54, "#ff9a2e", "#2b3445", "tips", "stars")
def hex_ship(a):
    a.discs.append((C, 54, 22, 26))
    a.wings.append([(C + 42 * math.sin(math.radians(ang)), 54 - 42 * math.cos(math.radians(ang)))
                    for ang in range(0, 360, 60)])
    for ang in (60, 120, 240, 300):
        x = C + 40 * math.sin(math.radians(ang))
        y = 54 - 40 * math.cos(math.radians(ang))
        a.pods.append((x, y, 8, 14, "thruster"))
    a.canopy(44, 7, 8)
    a.exhausts.append((C, 92, 5))


@design(55, "#17a3a0", "#ffe27a", "lightning", "stripe")
def manta(a):
    a.wings.append(mirror_outline([(C, 10), (C + 14, 14), (C + 36, 34), (C + 48, 54), (C + 40, 60),
                                   (C + 20, 62), (C + 8, 72), (C, 72)]))
    a.body(12, 96, 7, 26, 1)
    a.canopy(26, 4.5, 7)
    a.exhausts += [(C + 8, 70, 3.5), (C - 8, 70, 3.5)]
    a.lights += [(C + 44, 55), (C - 44, 55)]


@design(56, "#3fbf6a", "#1d2b3a", "band", "tail")
def dragonfly(a):
    a.body(4, 96, 5, 18, 2)
    a.wings.append(mirror_outline([(C + 4, 28), (C + 30, 22), (C + 48, 24), (C + 48, 30), (C + 30, 34),
                                   (C + 4, 36)]))
    a.wings.append(mirror_outline([(C + 4, 44), (C + 30, 42), (C + 44, 46), (C + 44, 52), (C + 30, 54),
                                   (C + 4, 52)]))
    a.tails.append(wing(2, 90, 12, 2, 4, 5))
    a.canopy(14, 4, 5)
    a.exhausts.append((C, 96, 3))


@design(57, "#a24dc8", "#7ff3ff", "stripe", "lights")
def needle_ring(a):
    a.rings.append((C, 56, 40, 40, 4))
    a.body(0, 98, 6, 34, 3)
    for ang in (45, 135, 225, 315):
        a.pods.append((C + 28 * math.sin(math.radians(ang)), 56 - 28 * math.cos(math.radians(ang)), 7, 16,
                       "thruster"))
    a.canopy(26, 3.6, 7)


@design(58, "#39424f", "#ff5a4a", "lights", "tips")
def mothership(a):
    a.discs.append((C, 52, 44, 44))
    for ang in (0, 120, 240):
        a.wings.append([(C + 44 * math.sin(math.radians(ang + d)), 52 - 44 * math.cos(math.radians(ang + d)))
                        for d in (-14, 14)] +
                       [(C + 54 * math.sin(math.radians(ang)), 52 - 54 * math.cos(math.radians(ang)))])
    a.rings.append((C, 52, 26, 26, 3))
    a.glass.append((C, 52, 13, 13))
    for i in range(6):
        ang = math.radians(i * 60 + 60)
        a.lights.append((C + 36 * math.sin(ang), 52 - 36 * math.cos(ang)))


@design(59, "#ff6f3a", "#ffcf3a", "chevron", "stars")
def phoenix(a):
    feathers = [(C + 4, 34), (C + 20, 26), (C + 38, 20), (C + 50, 22), (C + 44, 32), (C + 48, 36),
                (C + 38, 44), (C + 42, 50), (C + 28, 54), (C + 14, 60), (C + 4, 62)]
    a.wings.append(mirror_outline(feathers))
    a.tails.append(mirror_outline([(C + 3, 76), (C + 14, 88), (C + 18, 98), (C + 8, 94), (C, 98)]))
    a.body(2, 90, 7, 20, 3)
    a.canopy(20, 4, 6)
    a.exhausts.append((C, 88, 4))


@design(60, "#1d2b3a", "#ffcf3a", "stripe", "stars", "gold")
def star_galleon(a):
    a.wings.append([(C + 48 * math.sin(math.radians(t)) * (1 if i % 2 == 0 else 0.46),
                     56 - 48 * math.cos(math.radians(t)) * (1 if i % 2 == 0 else 0.46))
                    for i, t in enumerate(range(0, 360, 36))])
    a.rings.append((C, 56, 30, 30, 4))
    a.body(4, 92, 8, 26, 5)
    a.pod(18, 70, 6, 16, "rocket")
    a.canopy(26, 4.6, 8)
    a.exhausts.append((C, 93, 5))
    a.lights += [(C + 46, 41), (C - 46, 41)]


def airframe(level):
    fn, _body, _trim, _marks = DESIGNS[level]
    a = Airframe()
    fn(a)
    for cx, cy, w, h, kind in a.pods:
        if kind in ("jet", "rocket", "thruster"):
            a.exhausts.append((cx, cy + h / 2 - 1, w * 0.45))
    return a


def paint_of(level):
    _fn, body, trim, marks = DESIGNS[level]
    return body, trim, marks


def fill_of(level):
    """How much of its picture a level fills: two thirds for the first, nearly
    all of it for the last (room is left for the gold rim and the shadow)."""
    return 0.66 + 0.29 * ((level - 1) / (MAX_LEVEL - 1)) ** 0.85


def size_of(level):
    """Natural width (and height) in target pixels."""
    return int(round(140 + (level - 1) * 60 / (MAX_LEVEL - 1)))


# --- drawing -----------------------------------------------------------------

class Painter:
    """Maps unit coordinates of an airframe to pixels of one document: the
    airframe's extent is scaled to `fill` of the picture and centred."""

    def __init__(self, svg, size, bounds, fill, offset=(0.0, 0.0)):
        self.svg = svg
        x0, y0, x1, y1 = bounds
        extent = max(x1 - x0, y1 - y0)
        self.k = size * fill / extent
        self.ox = offset[0] + size / 2 - (x0 + x1) / 2 * self.k
        self.oy = offset[1] + size / 2 - (y0 + y1) / 2 * self.k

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
    """Every outer shape of the airframe in one colour (shadows, silhouettes, rims)."""
    svg = pt.svg
    kw = dict(fill=fill, opacity=opacity, stroke=stroke, stroke_width=width,
              stroke_linejoin="round" if stroke else None)
    for cx, cy, rx, ry, w in a.rings:
        svg.ellipse(pt.x(cx), pt.y(cy), rx * pt.k, ry * pt.k, fill="none", stroke=fill,
                    stroke_width=(w + (1.6 if stroke else 0)) * pt.k, opacity=opacity)
    for w in a.wings + a.tails:
        svg.polygon(pt.poly(w), **kw)
    for cx, cy, rx, ry in a.discs:
        svg.ellipse(pt.x(cx), pt.y(cy), rx * pt.k, ry * pt.k, **kw)
    for cx, cy, w, h, kind in a.pods:
        if kind == "fan":
            svg.circle(pt.x(cx), pt.y(cy), w / 2 * pt.k, **kw)
        else:
            svg.rect(pt.x(cx - w / 2), pt.y(cy - h / 2), w * pt.k, h * pt.k, rx=w * pt.k / 2, **kw)
    for cmds, *_rest in a.bodies:
        svg.path(pt.path(cmds), **kw)
    for cx, cy, rx, ry in a.humps:
        svg.ellipse(pt.x(cx), pt.y(cy), rx * pt.k, ry * pt.k, **kw)
    for f in a.fins:
        svg.polygon(pt.poly(f), **kw)


def shaded(svg, pt, x0, x1, colour):
    """A left-to-right gradient that makes a part look round."""
    return svg.linear(pt.x(x0), 0, pt.x(x1), 0,
                      [(0, darken(colour, 0.25)), (0.38, lighten(colour, 0.3)), (0.55, lighten(colour, 0.18)),
                       (1, darken(colour, 0.3))])


def wing_fill(svg, pt, poly, colour):
    ys = [q[1] for q in poly]
    return svg.linear(0, pt.y(min(ys)), 0, pt.y(max(ys)),
                      [(0, lighten(colour, 0.32)), (0.45, colour), (1, darken(colour, 0.22))])


def right_half(poly):
    return [q for q in poly if q[0] >= C - 1e-6]


def draw_plane(svg, size, level, flying, fill=None):
    """The plane of a level in a square of `size` pixels; `fill` overrides how
    much of it the plane takes (emblems show a small level large)."""
    a = airframe(level)
    base, trim, marks = paint_of(level)
    line = max(1.6, size / 70)
    bounds = a.bounds()
    fill = (fill or fill_of(level)) * (0.96 if flying else 1.0)

    # Shadow: tight under a parked plane, far and soft under a flying one.
    if flying:
        sh = Painter(svg, size, bounds, fill * 0.82, offset=(size * 0.08, size * 0.11))
        silhouette_shapes(sh, a, SHADOW, opacity=0.13)
    else:
        sh = Painter(svg, size, bounds, fill * 0.98, offset=(size * 0.02, size * 0.035))
        silhouette_shapes(sh, a, SHADOW, opacity=0.22)

    pt = Painter(svg, size, bounds, fill)
    k = pt.k
    wing_col = trim if "twotone" in marks else darken(base, 0.06)

    if "gold" in marks:
        silhouette_shapes(pt, a, GOLD, stroke=GOLD, width=line * 3.2)

    for cx, cy, rx, ry, w in a.rings:
        ring_fill = svg.linear(pt.x(cx - rx), 0, pt.x(cx + rx), 0,
                               [(0, darken(trim, 0.25)), (0.5, lighten(trim, 0.35)), (1, darken(trim, 0.25))])
        svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill="none", stroke=INK, stroke_width=(w + 1.4) * k)
        svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill="none", stroke=ring_fill, stroke_width=w * k)
        glow = "#7ff3ff" if flying else "#bfefff"
        svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill="none", stroke=glow, stroke_width=w * 0.25 * k,
                    opacity=0.9 if flying else 0.5)

    if flying:
        for ex, ey, r in a.exhausts:
            glow = svg.radial(pt.x(ex), pt.y(ey + r * 0.8), r * k * 2.2,
                              [(0, "#fff7c2", 1), (0.35, "#ffb23a", 0.85), (1, "#ff6a00", 0)])
            svg.ellipse(pt.x(ex), pt.y(ey + r * 1.1), r * k * 1.2, r * k * 2.4, fill=glow)

    for w in a.wings:
        svg.polygon(pt.poly(w), fill=wing_fill(svg, pt, w, wing_col), stroke=INK, stroke_width=line,
                    stroke_linejoin="round")
    tail_col = trim if "tail" in marks else wing_col
    for w in a.tails:
        svg.polygon(pt.poly(w), fill=wing_fill(svg, pt, w, tail_col), stroke=INK, stroke_width=line,
                    stroke_linejoin="round")
    for cx, cy, rx, ry in a.discs:
        disc = svg.radial(pt.x(cx - rx * 0.3), pt.y(cy - ry * 0.35), max(rx, ry) * k * 1.3,
                          [(0, lighten(base, 0.45)), (0.6, base), (1, darken(base, 0.3))])
        svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill=disc, stroke=INK, stroke_width=line)

    draw_wing_markings(svg, pt, a, marks, trim, line)

    for cx, cy, w, h, kind in a.pods:
        draw_pod(svg, pt, cx, cy, w, h, kind, flying, line, base, trim)

    for cmds, cx, hw, nose, tail in a.bodies:
        svg.path(pt.path(cmds), fill=shaded(svg, pt, cx - hw, cx + hw, base), stroke=INK, stroke_width=line,
                 stroke_linejoin="round")
        draw_body_markings(svg, pt, marks, trim, base, cx, hw, nose, tail, line)
    for cx, cy, rx, ry in a.humps:
        svg.ellipse(pt.x(cx), pt.y(cy), rx * k, ry * k, fill=shaded(svg, pt, cx - rx, cx + rx, base), stroke=INK,
                    stroke_width=line * 0.8)
    for poly in a.intakes:
        svg.polygon(pt.poly(poly), fill=darken(base, 0.45), stroke=INK, stroke_width=line * 0.8,
                    stroke_linejoin="round")

    fin_col = trim if "tail" in marks else base
    for f in a.fins:
        fin = svg.linear(0, pt.y(min(q[1] for q in f)), 0, pt.y(max(q[1] for q in f)),
                         [(0, lighten(fin_col, 0.2)), (1, darken(fin_col, 0.35))])
        svg.polygon(pt.poly(f), fill=fin, stroke=INK, stroke_width=line * 0.9, stroke_linejoin="round")

    for gx, gy, rx, ry in a.glass:
        glass = svg.linear(pt.x(gx - rx), pt.y(gy - ry), pt.x(gx + rx), pt.y(gy + ry),
                           [(0, "#e9fbff"), (0.45, "#7fd3f5"), (1, "#1f6fb0")])
        svg.ellipse(pt.x(gx), pt.y(gy), rx * k, ry * k, fill=glass, stroke=INK, stroke_width=line * 0.8)
        svg.ellipse(pt.x(gx - rx * 0.3), pt.y(gy - ry * 0.35), rx * k * 0.28, ry * k * 0.3, fill="#ffffff",
                    opacity=0.85)

    for x, y, span in a.props:
        draw_propeller(svg, pt, x, y, span, flying, line)

    lights = list(a.lights)
    if "lights" in marks and not lights and a.main_wing():
        tip = max(a.main_wing(), key=lambda q: q[0])
        lights = [tip, (2 * C - tip[0], tip[1])]
    if lights:
        for x, y in lights:
            if flying:
                svg.circle(pt.x(x), pt.y(y), 4.4 * k, fill=trim, opacity=0.35)
            svg.circle(pt.x(x), pt.y(y), 2.4 * k, fill=trim, stroke=INK, stroke_width=line * 0.5)

    if "stars" in marks:
        wing0 = a.main_wing()
        if wing0:
            sx, sy = spot_on(right_half(wing0), 0.62)
            for x in (sx, 2 * C - sx):
                svg.polygon(star_points(pt.x(x), pt.y(sy), 4.4 * k, 1.9 * k), fill=GOLD, stroke=INK,
                            stroke_width=line * 0.6, stroke_linejoin="round")

    # A soft highlight along the top of each fuselage.
    for _cmds, cx, hw, nose, tail in a.bodies:
        svg.rect(pt.x(cx - hw * 0.45), pt.y(nose + (tail - nose) * 0.12), hw * 0.3 * k, (tail - nose) * 0.5 * k,
                 rx=hw * 0.15 * k, fill="#ffffff", opacity=0.22)


def spot_on(half, t):
    """A point on the right half of a wing at fraction t of its span, halfway
    between its leading and trailing edges."""
    if not half:
        return C, 50
    x0 = min(q[0] for q in half)
    x1 = max(q[0] for q in half)
    x = x0 + (x1 - x0) * t
    strip = clip_x(half, x - 0.5, x + 0.5) or half
    ys = [q[1] for q in strip]
    return x, (min(ys) + max(ys)) / 2


def draw_wing_markings(svg, pt, a, marks, trim, line):
    wing0 = a.main_wing()
    if not wing0:
        return
    half = right_half(wing0)
    x0 = min(q[0] for q in half)
    x1 = max(q[0] for q in half)
    span = x1 - x0
    k = pt.k
    for m in (1, -1):
        side = half if m == 1 else [(2 * C - x, y) for x, y in half]

        def piece(t0, t1, side=side, m=m):
            """The strip of this side's wing between fractions t0 and t1 of its span."""
            a0, a1 = sorted(C + m * (x0 - C + span * t) for t in (t0, t1))
            return clip_x(side, a0, a1)

        if "tips" in marks:
            tip = piece(0.78, 1.01)
            if len(tip) > 2:
                svg.polygon(pt.poly(tip), fill=trim, stroke=INK, stroke_width=line * 0.6, stroke_linejoin="round")
        if "band" in marks:
            band = piece(0.5, 0.64)
            if len(band) > 2:
                svg.polygon(pt.poly(band), fill=trim, opacity=0.95)
        if "checks" in marks:
            for i in range(4):
                cell = piece(0.55 + i * 0.1, 0.6 + i * 0.1)
                if len(cell) > 2:
                    svg.polygon(pt.poly(cell), fill=trim, opacity=0.95)
        if "roundel" in marks:
            sx, sy = spot_on(half, 0.68)
            if m == -1:
                sx = 2 * C - sx
            r = min(span * 0.16, 5.5)
            svg.circle(pt.x(sx), pt.y(sy), r * k, fill="#ffffff", stroke=INK, stroke_width=line * 0.6)
            svg.circle(pt.x(sx), pt.y(sy), r * 0.62 * k, fill=trim)
            svg.circle(pt.x(sx), pt.y(sy), r * 0.26 * k, fill="#ffffff")
        if "chevron" in marks:
            ax, ay = spot_on(half, 0.25)
            bx, by = spot_on(half, 0.85)
            if m == -1:
                ax, bx = 2 * C - ax, 2 * C - bx
            svg.line(pt.x(ax), pt.y(ay), pt.x(bx), pt.y(by), stroke=trim, stroke_width=2.6 * k,
                     stroke_linecap="round", opacity=0.95)
        if "lightning" in marks:
            pts = [spot_on(half, t) for t in (0.2, 0.45, 0.55, 0.85)]
            pts = [(p[0], p[1] + d) for p, d in zip(pts, (-1.5, 1.5, -1.5, 1.5))]
            if m == -1:
                pts = [(2 * C - x, y) for x, y in pts]
            svg.polyline(pt.poly(pts), fill="none", stroke=trim, stroke_width=2.2 * k, stroke_linecap="round",
                         stroke_linejoin="round")


def draw_body_markings(svg, pt, marks, trim, base, cx, hw, nose, tail, line):
    k = pt.k
    length = tail - nose
    if "nose" in marks:
        cap = fuselage(nose, nose + length * 0.2, hw, length * 0.18, hw * 0.98, cx=cx)
        svg.path(pt.path(cap), fill=shaded(svg, pt, cx - hw, cx + hw, trim), stroke=INK, stroke_width=line,
                 stroke_linejoin="round")
    if "stripe" in marks:
        top = nose + length * (0.3 if "nose" in marks else 0.2)
        bottom = tail - length * 0.14
        sw = hw * 0.55
        svg.rect(pt.x(cx - sw / 2), pt.y(top), sw * k, (bottom - top) * k, rx=sw * k / 2, fill=trim, opacity=0.92)
        svg.rect(pt.x(cx - sw * 0.12), pt.y(top + 3), sw * 0.24 * k, (bottom - top - 6) * k, rx=sw * 0.12 * k,
                 fill=base, opacity=0.8)


def draw_pod(svg, pt, cx, cy, w, h, kind, flying, line, base, trim):
    k = pt.k
    x0, y0 = pt.x(cx - w / 2), pt.y(cy - h / 2)
    if kind == "fan":
        r = w / 2
        svg.circle(pt.x(cx), pt.y(cy), r * k, fill=shaded(svg, pt, cx - r, cx + r, trim), stroke=INK,
                   stroke_width=line)
        svg.circle(pt.x(cx), pt.y(cy), r * 0.72 * k, fill="#2b3645", stroke=INK, stroke_width=line * 0.6)
        if flying:
            blur = svg.radial(pt.x(cx), pt.y(cy), r * 0.7 * k, [(0, "#ffffff", 0.5), (1, "#dfe8f2", 0.15)])
            svg.circle(pt.x(cx), pt.y(cy), r * 0.7 * k, fill=blur)
        else:
            for i in range(3):
                ang = math.radians(i * 120 + 15)
                svg.line(pt.x(cx), pt.y(cy), pt.x(cx + r * 0.68 * math.sin(ang)), pt.y(cy - r * 0.68 * math.cos(ang)),
                         stroke="#9aa6b5", stroke_width=1.6 * k, stroke_linecap="round")
        svg.circle(pt.x(cx), pt.y(cy), r * 0.16 * k, fill="#d9dee5", stroke=INK, stroke_width=line * 0.5)
        return
    metal = svg.linear(x0, 0, x0 + w * k, 0, [(0, "#8a98aa"), (0.4, "#eef3f8"), (1, "#7b8a9c")])
    if kind in ("boom", "tank"):
        colour = base if kind == "boom" else trim
        metal = shaded(svg, pt, cx - w / 2, cx + w / 2, colour)
    elif kind == "rocket":
        metal = svg.linear(x0, 0, x0 + w * k, 0, [(0, "#b8c2cf"), (0.4, "#ffffff"), (1, "#9aa6b5")])
    elif kind == "float":
        metal = shaded(svg, pt, cx - w / 2, cx + w / 2, "#f2f4f7")
    elif kind == "thruster":
        metal = shaded(svg, pt, cx - w / 2, cx + w / 2, mix(trim, "#39424f", 0.5))
    svg.rect(x0, y0, w * k, h * k, rx=w * k / 2, fill=metal, stroke=INK, stroke_width=line * 0.9)
    if kind == "jet":
        svg.ellipse(pt.x(cx), y0 + w * k * 0.45, w * k * 0.32, w * k * 0.22, fill="#2b3645")
    elif kind == "rocket":
        svg.path(f"M{fmt(x0)},{fmt(y0 + w * k * 0.9)} Q{fmt(pt.x(cx))},{fmt(y0 - w * k * 0.2)} "
                 f"{fmt(x0 + w * k)},{fmt(y0 + w * k * 0.9)} Z", fill=trim, stroke=INK, stroke_width=line * 0.7)
    elif kind == "thruster":
        svg.ellipse(pt.x(cx), y0 + h * k - w * k * 0.35, w * k * 0.3, w * k * 0.2, fill="#7ff3ff",
                    opacity=0.9 if flying else 0.6)
    elif kind == "prop":
        draw_propeller(svg, pt, cx, cy - h / 2 - 0.5, 11, flying, line)
    elif kind == "pusher":
        draw_propeller(svg, pt, cx, cy + h / 2 + 0.5, 11, flying, line)
    elif kind == "rotor":
        draw_propeller(svg, pt, cx, cy - h / 2 - 0.5, 26, flying, line, blades=3)


def draw_propeller(svg, pt, cx, cy, span, flying, line, blades=2):
    k = pt.k
    x, y = pt.x(cx), pt.y(cy)
    if flying:
        disc = svg.radial(x, y, span * k / 2, [(0, "#ffffff", 0.5), (0.8, "#dfe8f2", 0.35), (1, "#dfe8f2", 0)])
        svg.ellipse(x, y, span * k / 2, span * k / (7 if blades == 2 else 2.2), fill=disc)
        svg.ellipse(x, y, span * k / 2.2, span * k / (9 if blades == 2 else 2.6), fill="none", stroke=INK,
                    stroke_width=line * 0.4, opacity=0.35)
    elif blades == 2:
        svg.rect(x - span * k / 2, y - 1.1 * k, span * k, 2.2 * k, rx=1.1 * k, fill="#3a4553", stroke=INK,
                 stroke_width=line * 0.5)
    else:
        for i in range(blades):
            ang = math.radians(i * 360 / blades + 90)
            svg.line(x, y, x + span * k / 2 * math.cos(ang), y + span * k / 2 * math.sin(ang) * 0.45,
                     stroke="#3a4553", stroke_width=2.4 * k, stroke_linecap="round")
    svg.circle(x, y, 2.1 * k, fill="#d9dee5", stroke=INK, stroke_width=line * 0.7)


def plane_svg(level, flying=False):
    size = size_of(level)
    svg = Svg(size, size)
    draw_plane(svg, size, level, flying)
    return svg.text()


def silhouette_svg(level):
    size = size_of(level)
    svg = Svg(size, size)
    a = airframe(level)
    pt = Painter(svg, size, a.bounds(), fill_of(level))
    silhouette_shapes(pt, a, SILHOUETTE, stroke=mix(SILHOUETTE, "#ffffff", 0.25), width=max(1.6, size / 70))
    return svg.text()


def badge_svg(level):
    """A round level badge in the level's colour, sized for a two-digit label."""
    base, trim, marks = paint_of(level)
    svg = Svg(56, 56)
    rim = GOLD if "gold" in marks else "#ffffff"
    svg.circle(28, 30, 25, fill=SHADOW, opacity=0.25)
    svg.circle(28, 27, 25, fill=rim, stroke=INK, stroke_width=2.5)
    # Light paint gets its trim instead, so the white label stays readable.
    colour = trim if _luma(base) > 0.8 else base
    fill = svg.linear(0, 6, 0, 48, [(0, lighten(colour, 0.25)), (1, darken(colour, 0.2))])
    svg.circle(28, 27, 19.5, fill=fill, stroke=INK, stroke_width=1.5)
    svg.ellipse(28, 17, 12, 5, fill="#ffffff", opacity=0.3)
    return svg.text()


def _luma(colour):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.299 * r + 0.587 * g + 0.114 * b


def write_all(put):
    """put(atlas_path, sprite_name, svg_text, border=None) for every plane sprite."""
    assert sorted(DESIGNS) == list(range(1, MAX_LEVEL + 1)), "every level needs its design"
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
