"""Small helpers for writing SVG sprites that the game's rasteriser draws well.

The rasteriser behind the sprite loader understands paths, basic shapes,
linear and radial gradients, solid fills, strokes, opacity and transforms.
It has no filters, no clip paths, no masks and no text, so every helper here
stays inside that set: soft shadows are stacked translucent shapes, digits
are never drawn (labels sit on top of badges instead).
"""

import math

# Outline colour shared by every sprite: dark navy reads well on sky blue,
# grey tarmac and every band colour.
INK = "#1d2b3a"


def fmt(v):
    """A number as short SVG text (two decimals at most)."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in rgb)


def mix(a, b, t):
    """Colour a blended towards b by t (0 keeps a, 1 gives b)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


class Svg:
    """One SVG document of a given natural size in target pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    # Gradients return a fill value ("url(#id)").
    def linear(self, x1, y1, x2, y2, stops):
        gid = self._id("g")
        s = "".join(
            f'<stop offset="{fmt(o)}" stop-color="{c}"' + (f' stop-opacity="{fmt(a)}"' if a is not None else "") + "/>"
            for o, c, a in (_stop(st) for st in stops))
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        s = "".join(
            f'<stop offset="{fmt(o)}" stop-color="{c}"' + (f' stop-opacity="{fmt(a)}"' if a is not None else "") + "/>"
            for o, c, a in (_stop(st) for st in stops))
        focus = ""
        if fx is not None:
            focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" cy="{fmt(cy)}" '
            f'r="{fmt(r)}"{focus}>{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {attrs(**kw)}/>')

    def polygon(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}" {attrs(**kw)}/>')

    def polyline(self, points, **kw):
        self.add(f'<polyline points="{pts(points)}" {attrs(**kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        r = min(rx, w / 2, h / 2)
        self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"'
                 + (f' rx="{fmt(r)}" ry="{fmt(r)}"' if r > 0 else "") + f" {attrs(**kw)}/>")

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" {attrs(**kw)}/>')

    def group(self, elements, **kw):
        self.add(f"<g {attrs(**kw)}>" + "".join(elements) + "</g>")

    def text(self):
        w, h = fmt(self.width), fmt(self.height)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                + defs + "".join(self.body) + "</svg>\n")


def _stop(st):
    if len(st) == 2:
        return st[0], st[1], None
    return st


def round_rect_path(x, y, w, h, r):
    """A closed rounded rectangle as path data."""
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} "
            f"H{fmt(x + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} "
            f"V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular_points(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


def smooth_closed_path(points, tension=0.5):
    """A closed Catmull-Rom curve through the points, as cubic path data."""
    n = len(points)
    d = [f"M{fmt(points[0][0])},{fmt(points[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}")
    return " ".join(d) + " Z"


def soft_shadow(svg, shape_fn, layers=3, opacity=0.22, grow=2.0):
    """Stacked translucent copies standing in for a blurred shadow.

    shape_fn(extra) adds one copy whose outline is grown by `extra` pixels."""
    for i in range(layers, 0, -1):
        shape_fn(grow * i, opacity / layers * 1.4)
