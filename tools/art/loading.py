"""The loading screens' pieces: the sprite riding on each splash bar (one per
board: the start and main airport, the space, war and revolution events) and
the loading window's spinner. All in the atlas "LoadingAtlas"."""

import math

from svglib import INK, Svg, darken, fmt, lighten

ATLAS = "Common/LoadingAtlas"

# Board -> (sprite name, body colour, glow colour)
THUMBS = (
    ("EnterLoading", "#37a6ff", "#bfe6ff"),
    ("SceneLoading", "#9b6bf0", "#e2d4ff"),
    ("WarSceneLoading", "#8a9a3c", "#ffd27a"),
    ("RevolutionLoading", "#e8503a", "#ffd0b8"),
)


def _plane_points(cx, cy, s):
    """A small airliner seen from above, nose to the right, as one outline."""
    outline = [
        (1.00, 0.00), (0.86, 0.10), (0.30, 0.12), (0.05, 0.62), (-0.14, 0.62), (0.00, 0.13),
        (-0.62, 0.12), (-0.80, 0.36), (-0.92, 0.36), (-0.84, 0.08), (-0.90, 0.00),
    ]
    top = [(cx + x * s, cy - y * s) for x, y in outline]
    bottom = [(cx + x * s, cy + y * s) for x, y in reversed(outline[1:-1])]
    return top + bottom


def thumb_svg(body, glow, size=120):
    svg = Svg(size, size)
    c = size / 2
    halo = svg.radial(c, c, c, [(0, glow, 0.95), (0.55, glow, 0.45), (1, glow, 0)])
    svg.circle(c, c, c, fill=halo)
    points = _plane_points(c, c, size * 0.36)
    shadow = [(x + 2, y + 4) for x, y in points]
    svg.polygon(shadow, fill=INK, opacity=0.25)
    shade = svg.linear(0, c - size * 0.3, 0, c + size * 0.3, [(0, lighten(body, 0.35)), (1, darken(body, 0.2))])
    svg.polygon(points, fill=shade, stroke=INK, stroke_width=3, stroke_linejoin="round")
    svg.ellipse(c + size * 0.2, c, size * 0.07, size * 0.035, fill="#ffffff", opacity=0.8)
    return svg.text()


def spinner_svg(size=140, dots=10):
    svg = Svg(size, size)
    c = size / 2
    for i in range(dots):
        a = math.radians(-90 + i * 360 / dots)
        r = size * (0.05 + 0.045 * i / (dots - 1))
        svg.circle(c + math.cos(a) * size * 0.36, c + math.sin(a) * size * 0.36, r,
                   fill="#ffffff", opacity=fmt(0.25 + 0.75 * i / (dots - 1)))
    return svg.text()


def write_all(put):
    for name, body, glow in THUMBS:
        put(ATLAS, name, thumb_svg(body, glow))
    put(ATLAS, "LoadingSpinner", spinner_svg())
