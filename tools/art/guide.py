"""The tutorial's art: the story panel's captain (and the space event's
astronaut), its speech box, the darkening mask's texture and the cut scene's
pictures."""

from svglib import INK, Svg, darken, lighten, round_rect_path

ATLAS = "Common/GuideAtlas"


def captain_svg(space=False):
    """A pilot from the chest up: cap (or helmet), face, jacket with wings."""
    svg = Svg(320, 380)
    jacket = "#34495e" if not space else "#dfe6ee"
    svg.ellipse(160, 368, 130, 14, fill=INK, opacity=0.18)
    body = svg.linear(0, 230, 0, 380, [(0, lighten(jacket, 0.15)), (1, darken(jacket, 0.2))])
    svg.path("M40 380 C40 290 90 250 160 250 C230 250 280 290 280 380 Z", fill=body, stroke=INK, stroke_width=6)
    svg.polygon([(130, 252), (160, 300), (190, 252)], fill="#ffffff", stroke=INK, stroke_width=4)
    svg.polygon([(150, 262), (160, 320), (170, 262)], fill="#d64541")
    svg.path("M95 318 l40 -6 l-40 -6 z", fill="#f5c542", stroke=INK, stroke_width=3)
    svg.path("M225 318 l-40 -6 l40 -6 z", fill="#f5c542", stroke=INK, stroke_width=3)
    svg.circle(160, 312, 9, fill="#f5c542", stroke=INK, stroke_width=3)
    skin = svg.radial(150, 150, 110, [(0, "#ffe0c2"), (1, "#f0b98f")])
    svg.ellipse(160, 165, 78, 90, fill=skin, stroke=INK, stroke_width=6)
    svg.ellipse(130, 170, 9, 12, fill=INK)
    svg.ellipse(190, 170, 9, 12, fill=INK)
    svg.circle(133, 165, 3, fill="#ffffff")
    svg.circle(193, 165, 3, fill="#ffffff")
    svg.path("M128 208 Q160 234 192 208", fill="none", stroke=INK, stroke_width=6, stroke_linecap="round")
    svg.ellipse(112, 200, 14, 8, fill="#f28b82", opacity=0.6)
    svg.ellipse(208, 200, 14, 8, fill="#f28b82", opacity=0.6)
    if space:
        visor = svg.linear(0, 40, 0, 260, [(0, "#ffffff", 0.55), (1, "#9fd3ff", 0.15)])
        svg.circle(160, 160, 120, fill=visor, stroke=INK, stroke_width=8)
        svg.path("M92 92 Q130 62 178 66", fill="none", stroke="#ffffff", stroke_width=10,
                 stroke_linecap="round", opacity=0.8)
        svg.rect(120, 264, 80, 22, rx=8, fill="#1f9fe0", stroke=INK, stroke_width=4)
    else:
        cap = svg.linear(0, 40, 0, 120, [(0, "#2c3e50"), (1, "#1b2632")])
        svg.path("M78 118 C78 58 242 58 242 118 Z", fill=cap, stroke=INK, stroke_width=6)
        svg.path("M70 118 L250 118 L236 138 L84 138 Z", fill="#1b2632", stroke=INK, stroke_width=5)
        svg.path("M140 92 l20 -12 l20 12 l-20 8 z", fill="#f5c542", stroke=INK, stroke_width=3)
    return svg.text()


def story_box_svg():
    """The speech box of the story panel; drawn sliced (30 px borders)."""
    svg = Svg(200, 140)
    svg.path(round_rect_path(6, 10, 188, 124, 28), fill=INK, opacity=0.25)
    fill = svg.linear(0, 0, 0, 140, [(0, "#ffffff"), (1, "#e8f1fb")])
    svg.path(round_rect_path(4, 4, 192, 124, 28), fill=fill, stroke=INK, stroke_width=6)
    svg.path(round_rect_path(14, 14, 172, 104, 20), fill="none", stroke="#9cc3e6", stroke_width=3)
    return svg.text()


def tap_hint_svg():
    """The small 'tap to continue' chevron under the text."""
    svg = Svg(48, 32)
    svg.polygon([(4, 4), (24, 26), (44, 4)], fill="#1f9fe0", stroke=INK, stroke_width=4, stroke_linejoin="round")
    return svg.text()


def mask_svg():
    """The darkening mask's texture: plain white, tinted by its widget."""
    svg = Svg(16, 16)
    svg.rect(0, 0, 16, 16, fill="#ffffff")
    return svg.text()


def speed_svg():
    """The cut scene's speed boost: a jet streaking past with speed lines."""
    svg = Svg(360, 240)
    for i, y in enumerate((70, 110, 150, 190)):
        svg.line(20 + i * 10, y, 150 + i * 14, y, stroke="#ffffff", stroke_width=10, stroke_linecap="round",
                 opacity=0.8)
    body = svg.linear(0, 80, 0, 170, [(0, "#ff9f43"), (1, "#e8503a")])
    svg.path("M150 130 C180 90 280 92 340 120 C280 150 180 168 150 130 Z", fill=body, stroke=INK, stroke_width=6)
    svg.path("M230 118 L190 50 L216 50 L266 116 Z", fill="#e8503a", stroke=INK, stroke_width=5)
    svg.path("M230 142 L190 206 L216 206 L266 144 Z", fill="#c0392b", stroke=INK, stroke_width=5)
    svg.path("M162 128 L140 96 L156 96 L184 124 Z", fill="#c0392b", stroke=INK, stroke_width=4)
    svg.ellipse(300, 118, 20, 9, fill="#9fd3ff", stroke=INK, stroke_width=4)
    svg.path("M40 40 l20 -26 l4 20 l22 -4 l-20 26 l-4 -20 z", fill="#f5c542", stroke=INK, stroke_width=3)
    return svg.text()


def coins_svg():
    svg = Svg(260, 220)
    for cx, cy in ((90, 150), (170, 150), (130, 96)):
        svg.ellipse(cx, cy + 10, 62, 20, fill=INK, opacity=0.2)
        face = svg.radial(cx - 14, cy - 18, 70, [(0, "#fff3b0"), (1, "#f0a81e")])
        svg.circle(cx, cy, 58, fill=face, stroke=INK, stroke_width=6)
        svg.circle(cx, cy, 40, fill="none", stroke="#c98310", stroke_width=6)
        svg.path(f"M{cx - 8} {cy - 22} h16 v44 h-16 z", fill="#c98310")
    return svg.text()


def box_svg():
    svg = Svg(240, 220)
    svg.ellipse(120, 206, 96, 12, fill=INK, opacity=0.2)
    side = svg.linear(0, 80, 0, 210, [(0, "#2fb86a"), (1, "#1c8a4c")])
    svg.path(round_rect_path(30, 84, 180, 120, 14), fill=side, stroke=INK, stroke_width=6)
    svg.path(round_rect_path(20, 54, 200, 44, 12), fill="#3cd07c", stroke=INK, stroke_width=6)
    svg.rect(104, 54, 32, 150, fill="#f5c542", stroke=INK, stroke_width=5)
    svg.path("M120 56 C90 10 52 28 72 54 Z", fill="#f5c542", stroke=INK, stroke_width=5)
    svg.path("M120 56 C150 10 188 28 168 54 Z", fill="#f5c542", stroke=INK, stroke_width=5)
    return svg.text()


def banner_svg():
    """The cut scene's ribbon the label sits on."""
    svg = Svg(760, 150)
    fill = svg.linear(0, 0, 0, 150, [(0, "#3a7bd5"), (1, "#23549c")])
    svg.path("M0 30 L60 20 L60 130 L0 120 L26 75 Z", fill="#1b3f75", stroke=INK, stroke_width=5)
    svg.path("M760 30 L700 20 L700 130 L760 120 L734 75 Z", fill="#1b3f75", stroke=INK, stroke_width=5)
    svg.path(round_rect_path(40, 8, 680, 134, 24), fill=fill, stroke=INK, stroke_width=6)
    svg.path(round_rect_path(56, 20, 648, 30, 14), fill="#ffffff", opacity=0.18)
    return svg.text()


def write_all(put, texture):
    put(ATLAS, "npc_captain", captain_svg())
    put(ATLAS, "EventNpc", captain_svg(space=True))
    put(ATLAS, "story_box", story_box_svg(), border=(30, 30, 30, 30))
    put(ATLAS, "tap_hint", tap_hint_svg())
    put(ATLAS, "cut_speed", speed_svg())
    put(ATLAS, "Coins", coins_svg())
    put(ATLAS, "Box", box_svg())
    put(ATLAS, "cut_banner", banner_svg(), border=(70, 40, 70, 40))
    texture("guide_mask", mask_svg())
