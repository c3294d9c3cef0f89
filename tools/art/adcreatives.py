"""The simulated ad networks' creatives: one picture per network for its
rewarded videos (landscape) and one for its interstitials (portrait),
whole textures "AdCreative_<network>" and "AdCreative_<network>_interstitial".
Each is a made-up product of the network's colour: a sky, a hill, a little
airship over it and a big round call-to-action badge (labels are drawn by
the ad screen, never in the picture)."""

import math

from svglib import INK, Svg, darken, lighten

# network -> (main colour, accent colour)
NETWORKS = (
    ("admob", "#3b82f6", "#fbbf24"),
    ("ironsource", "#7c3aed", "#34d399"),
    ("vendorads", "#0f766e", "#f472b6"),
    ("applovin", "#0ea5e9", "#f97316"),
    ("fb_an", "#2563eb", "#a3e635"),
    ("vungle", "#16a34a", "#facc15"),
)


def _airship(svg, cx, cy, s, body, accent):
    svg.ellipse(cx + s * 0.05, cy + s * 0.12, s * 0.95, s * 0.36, fill=INK, opacity=0.18)
    shade = svg.linear(0, cy - s * 0.4, 0, cy + s * 0.4, [(0, lighten(body, 0.45)), (1, darken(body, 0.15))])
    svg.ellipse(cx, cy, s, s * 0.38, fill=shade, stroke=INK, stroke_width=max(2, s * 0.04))
    svg.polygon([(cx - s * 0.95, cy), (cx - s * 1.35, cy - s * 0.35), (cx - s * 1.25, cy),
                 (cx - s * 1.35, cy + s * 0.35)], fill=accent, stroke=INK, stroke_width=max(2, s * 0.03))
    svg.rect(cx - s * 0.3, cy + s * 0.36, s * 0.6, s * 0.18, rx=s * 0.06, fill=accent, stroke=INK,
             stroke_width=max(2, s * 0.03))
    for i in range(3):
        svg.circle(cx - s * 0.18 + i * s * 0.18, cy + s * 0.45, s * 0.035, fill="#ffffff")
    svg.ellipse(cx + s * 0.35, cy - s * 0.14, s * 0.28, s * 0.08, fill="#ffffff", opacity=0.55)


def _badge(svg, cx, cy, r, accent):
    svg.circle(cx + r * 0.06, cy + r * 0.1, r, fill=INK, opacity=0.2)
    fill = svg.radial(cx - r * 0.3, cy - r * 0.3, r * 1.4, [(0, lighten(accent, 0.5)), (1, darken(accent, 0.1))])
    svg.circle(cx, cy, r, fill=fill, stroke=INK, stroke_width=max(3, r * 0.06))
    # A play triangle: the badge is the creative's "tap me".
    svg.polygon([(cx - r * 0.3, cy - r * 0.42), (cx + r * 0.48, cy), (cx - r * 0.3, cy + r * 0.42)],
                fill="#ffffff", stroke=INK, stroke_width=max(2, r * 0.04), stroke_linejoin="round")


def creative_svg(main, accent, width, height):
    svg = Svg(width, height)
    sky = svg.linear(0, 0, 0, height, [(0, lighten(main, 0.55)), (1, lighten(main, 0.15))])
    svg.rect(0, 0, width, height, fill=sky)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        svg.path(f"M {width * 0.5} {height * 0.62} L {width * 0.5 + math.cos(a - 0.18) * width}"
                 f" {height * 0.62 + math.sin(a - 0.18) * width} L {width * 0.5 + math.cos(a + 0.18) * width}"
                 f" {height * 0.62 + math.sin(a + 0.18) * width} Z", fill="#ffffff", opacity=0.12)
    hill = svg.linear(0, height * 0.7, 0, height, [(0, lighten(accent, 0.2)), (1, darken(accent, 0.25))])
    svg.path(f"M 0 {height * 0.78} Q {width * 0.3} {height * 0.62} {width * 0.6} {height * 0.76}"
             f" T {width} {height * 0.72} L {width} {height} L 0 {height} Z", fill=hill)
    s = min(width, height) * 0.22
    _airship(svg, width * 0.42, height * 0.36, s, main, accent)
    _badge(svg, width * 0.8, height * 0.78, min(width, height) * 0.12, accent)
    svg.rect(4, 4, width - 8, height - 8, rx=18, fill="none", stroke=INK, stroke_width=8)
    return svg.text()


def write_all(texture):
    for network, main, accent in NETWORKS:
        texture(f"AdCreative_{network}", creative_svg(main, accent, 960, 540))
        texture(f"AdCreative_{network}_interstitial", creative_svg(main, accent, 600, 800))
