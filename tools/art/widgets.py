"""Interface pieces: buttons, panels, window frames, toasts, progress bars,
shop rows, tabs, switches, badges, airdrop crates and the window textures.

Sprites meant to stretch carry nine-slice borders (left, top, right, bottom)
in their atlas index; their corners and edges stay inside those borders.
"""

import math

from svglib import INK, Svg, darken, fmt, lighten, round_rect_path, star_points
import icons
import board

COMMON = "Common/CommonAtlas"
SLICED = "Common/CommonSlicedAtlas"

BUTTON_COLOURS = {
    "Green": "#4fd160", "Blue": "#37a6ff", "Gray": "#a3afbd", "Yellow": "#ffc93a", "Red": "#ff5a4e",
    "Orange": "#ff9a2e", "Purple": "#9b6bf0",
}


def button_svg(colour, w=240, h=100, r=30, pressed=False):
    svg = Svg(w, h)
    lift = 4 if pressed else 8
    svg.rect(2, 6, w - 4, h - 6, rx=r, fill="#1d2b3a", opacity=0.22)
    svg.rect(2, 2, w - 4, h - 6, rx=r, fill=darken(colour, 0.3), stroke=INK, stroke_width=3)
    face = svg.linear(0, 4, 0, h - lift - 4, [(0, lighten(colour, 0.35)), (0.55, colour), (1, darken(colour, 0.06))])
    svg.rect(5, 5, w - 10, h - lift - 8, rx=r - 3, fill=face)
    svg.rect(r * 0.6, 10, w - r * 1.2, (h - lift) * 0.26, rx=(h - lift) * 0.13, fill="#ffffff", opacity=0.35)
    return svg.text()


def pill_svg(fill, w, h, stroke=None, opacity=None, inner=None):
    svg = Svg(w, h)
    svg.rect(2, 2, w - 4, h - 4, rx=(h - 4) / 2, fill=fill, stroke=stroke or INK, stroke_width=3, opacity=opacity)
    if inner:
        svg.rect(6, 6, w - 12, h - 12, rx=(h - 12) / 2, fill=inner)
    return svg.text()


def panel_svg(top, bottom, edge, w=120, h=120, r=32, inner_line=None):
    svg = Svg(w, h)
    svg.rect(2, 6, w - 4, h - 8, rx=r, fill="#1d2b3a", opacity=0.2)
    fill = svg.linear(0, 2, 0, h - 4, [(0, top), (1, bottom)])
    svg.rect(2, 2, w - 4, h - 8, rx=r, fill=fill, stroke=edge, stroke_width=4)
    if inner_line:
        svg.rect(10, 10, w - 20, h - 24, rx=r - 8, fill="none", stroke=inner_line, stroke_width=2, opacity=0.6)
    return svg.text()


def window_frame_svg():
    """A window: white body under a blue title band; stretch between the borders."""
    w, h = 240, 240
    svg = Svg(w, h)
    svg.rect(6, 14, w - 12, h - 16, rx=40, fill="#1d2b3a", opacity=0.25)
    svg.rect(6, 6, w - 12, h - 16, rx=40, fill="#2f7fd0", stroke=INK, stroke_width=5)
    band = svg.linear(0, 8, 0, 100, [(0, "#7cc8f7"), (1, "#3f96e0")])
    svg.path(round_rect_path(12, 12, w - 24, 90, 34), fill=band)
    svg.rect(30, 20, w - 60, 18, rx=9, fill="#ffffff", opacity=0.35)
    body = svg.linear(0, 100, 0, h - 20, [(0, "#ffffff"), (1, "#e5eef7")])
    svg.rect(18, 100, w - 36, h - 126, rx=26, fill=body, stroke="#9cc3e8", stroke_width=3)
    return svg.text()


def title_ribbon_svg():
    w, h = 420, 110
    svg = Svg(w, h)
    for side in (0, 1):
        x = 0 if side == 0 else w
        m = 1 if side == 0 else -1
        svg.polygon([(x, 36), (x + m * 70, 36), (x + m * 70, 96), (x, 96), (x + m * 22, 66)],
                    fill="#c9382e", stroke=INK, stroke_width=4, stroke_linejoin="round")
    fill = svg.linear(0, 10, 0, 84, [(0, "#ff7a6e"), (1, "#e0443a")])
    svg.rect(44, 10, w - 88, 76, rx=16, fill=fill, stroke=INK, stroke_width=4)
    svg.rect(60, 18, w - 120, 16, rx=8, fill="#ffffff", opacity=0.3)
    return svg.text()


def toast_svg():
    w, h = 240, 96
    svg = Svg(w, h)
    svg.rect(2, 2, w - 4, h - 4, rx=44, fill="#14202c", opacity=0.82, stroke="#ffffff", stroke_width=3)
    return svg.text()


def close_svg(size=96):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 4, c - 4, fill="#1d2b3a", opacity=0.25)
    fill = svg.linear(0, 4, 0, size - 4, [(0, "#ff8a7e"), (1, "#d8372c")])
    svg.circle(c, c, c - 5, fill=fill, stroke=INK, stroke_width=4)
    svg.circle(c, c, c - 12, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.5)
    t = size * 0.2
    for a, b in (((c - t, c - t), (c + t, c + t)), ((c + t, c - t), (c - t, c + t))):
        svg.line(a[0], a[1], b[0], b[1], stroke="#ffffff", stroke_width=size * 0.11, stroke_linecap="round")
    return svg.text()


def back_svg(size=96):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 4, c - 4, fill="#1d2b3a", opacity=0.25)
    fill = svg.linear(0, 4, 0, size - 4, [(0, "#7cc8f7"), (1, "#2f7fd0")])
    svg.circle(c, c, c - 5, fill=fill, stroke=INK, stroke_width=4)
    svg.polyline([(c + 6, c - 20), (c - 14, c), (c + 6, c + 20)], fill="none", stroke="#ffffff",
                 stroke_width=size * 0.12, stroke_linecap="round", stroke_linejoin="round")
    return svg.text()


def bar_bg_svg():
    w, h = 120, 40
    svg = Svg(w, h)
    svg.rect(2, 2, w - 4, h - 4, rx=(h - 4) / 2, fill="#25384c", stroke=INK, stroke_width=3)
    svg.rect(6, 6, w - 12, 8, rx=4, fill="#000000", opacity=0.25)
    return svg.text()


def bar_fill_svg(colour):
    w, h = 120, 32
    svg = Svg(w, h)
    fill = svg.linear(0, 0, 0, h, [(0, lighten(colour, 0.45)), (0.5, colour), (1, darken(colour, 0.15))])
    svg.rect(0, 0, w, h, rx=h / 2, fill=fill)
    svg.rect(h / 3, 4, w - h * 2 / 3, 7, rx=3.5, fill="#ffffff", opacity=0.45)
    return svg.text()


def row_svg(highlight=False):
    w, h = 200, 160
    svg = Svg(w, h)
    top, bottom, edge = ("#fff8dc", "#ffe9a8", "#e0a21c") if highlight else ("#ffffff", "#e6eef6", "#9cc3e8")
    svg.rect(2, 8, w - 4, h - 10, rx=28, fill="#1d2b3a", opacity=0.15)
    fill = svg.linear(0, 0, 0, h, [(0, top), (1, bottom)])
    svg.rect(2, 2, w - 4, h - 10, rx=28, fill=fill, stroke=edge, stroke_width=4)
    svg.rect(16, 14, 140, 128, rx=20, fill=darken(bottom, 0.06), opacity=0.7)
    return svg.text()


def switch_svg(on):
    w, h = 140, 70
    svg = Svg(w, h)
    colour = "#4fd160" if on else "#a3afbd"
    fill = svg.linear(0, 0, 0, h, [(0, darken(colour, 0.15)), (1, lighten(colour, 0.15))])
    svg.rect(3, 3, w - 6, h - 6, rx=(h - 6) / 2, fill=fill, stroke=INK, stroke_width=3)
    kx = w - h / 2 if on else h / 2
    svg.circle(kx, h / 2 + 2, h / 2 - 9, fill="#1d2b3a", opacity=0.25)
    svg.circle(kx, h / 2, h / 2 - 9, fill="#ffffff", stroke=INK, stroke_width=3)
    return svg.text()


def tab_svg(selected, w=300, h=110, icon=None):
    svg = Svg(w, h)
    colour = "#ffffff" if selected else "#7fb6e6"
    edge = "#2f7fd0" if selected else "#4d8cc4"
    fill = svg.linear(0, 0, 0, h, [(0, colour), (1, darken(colour, 0.08))])
    svg.path(f"M4,{h} V30 Q4,4 30,4 H{w - 30} Q{w - 4},4 {w - 4},30 V{h} Z", fill=fill, stroke=edge, stroke_width=4)
    if icon:
        icon(svg, 58, h / 2 + 4, 30)
    return svg.text()


def badge_award_svg(i, earned=True):
    """Glory badges 1..12: shields that gain wings, stars and gold with the number."""
    w, h = 343, 313
    svg = Svg(w, h)
    palette = ["#c98a4b", "#c9d3de", "#ffcf3a", "#4fd160", "#37c3ff", "#3563d6", "#9b6bf0", "#d8449a",
               "#ff6b5b", "#17a3a0", "#39424f", "#ffcf3a"]
    colour = palette[(i - 1) % len(palette)] if earned else "#8d99a8"
    rim = "#ffcf3a" if (earned and i >= 6) else ("#ffffff" if earned else "#c2cad4")
    cx, cy = w / 2, h / 2 + 6
    svg.ellipse(cx, h - 18, 110, 14, fill="#1d2b3a", opacity=0.2)
    # Wings for badges 4 and up.
    if i >= 4:
        for m in (1, -1):
            feathers = []
            for k in range(3 + min(i // 4, 2)):
                y = cy - 40 + k * 26
                reach = 150 - k * 18
                feathers.append(f'<path d="M{fmt(cx + m * 60)},{fmt(y)} Q{fmt(cx + m * reach)},{fmt(y - 30)} '
                                f'{fmt(cx + m * (reach + 10))},{fmt(y + 8)} Q{fmt(cx + m * (reach - 30))},{fmt(y + 22)} '
                                f'{fmt(cx + m * 60)},{fmt(y + 24)} Z" fill="{lighten(colour, 0.5) if earned else "#b5bfcb"}" '
                                f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
            svg.group(feathers)
    shield = (f"M{fmt(cx)},{fmt(cy - 120)} L{fmt(cx + 92)},{fmt(cy - 86)} L{fmt(cx + 86)},{fmt(cy + 10)} "
              f"C{fmt(cx + 78)},{fmt(cy + 70)} {fmt(cx + 30)},{fmt(cy + 104)} {fmt(cx)},{fmt(cy + 120)} "
              f"C{fmt(cx - 30)},{fmt(cy + 104)} {fmt(cx - 78)},{fmt(cy + 70)} {fmt(cx - 86)},{fmt(cy + 10)} "
              f"L{fmt(cx - 92)},{fmt(cy - 86)} Z")
    svg.path(shield, fill=rim, stroke=INK, stroke_width=6, stroke_linejoin="round")
    inner = svg.linear(0, cy - 110, 0, cy + 110, [(0, lighten(colour, 0.35)), (1, darken(colour, 0.2))])
    svg.group([f'<path d="{shield}" fill="{inner}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'],
              transform=f"translate({fmt(cx)} {fmt(cy)}) scale(0.82) translate({fmt(-cx)} {fmt(-cy)})")
    stars = min(3, 1 + (i - 1) // 4)
    for k in range(stars):
        sx = cx + (k - (stars - 1) / 2) * 54
        svg.polygon(star_points(sx, cy - 8, 30, 13), fill="#ffffff" if earned else "#d5dbe2", stroke=INK,
                    stroke_width=3, stroke_linejoin="round")
    for k in range(1 + (i - 1) % 4):
        y = cy + 44 + k * 14
        svg.rect(cx - 40, y, 80, 8, rx=4, fill="#ffffff", opacity=0.65 if earned else 0.4)
    if not earned:
        icons.lock_shapes(svg, cx + 80, cy + 80, 34)
    return svg.text()


def crate_svg(box_id, state, part=None):
    """Airdrop crates 1..3 (wood, silver, gold): closed, opening and opened."""
    w, h = 300, 300
    body_col = {1: "#c98a4b", 2: "#9fb0c4", 3: "#ffcf3a"}[box_id]
    band_col = {1: "#8a5a2b", 2: "#5f6f82", 3: "#e0a21c"}[box_id]
    svg = Svg(w, h)
    cx = w / 2
    if state == "opened" and part in (None, "Body"):
        glow = svg.radial(cx, 140, 140, [(0, "#fff7c2", 0.95), (0.5, "#ffd23f", 0.45), (1, "#ffd23f", 0)])
        svg.circle(cx, 140, 140, fill=glow)
    if part in (None, "Body"):
        svg.ellipse(cx, h - 24, 120, 16, fill="#1d2b3a", opacity=0.25)
        body = svg.linear(40, 0, w - 40, 0, [(0, darken(body_col, 0.15)), (0.5, lighten(body_col, 0.2)),
                                            (1, darken(body_col, 0.2))])
        svg.rect(40, 130, w - 80, 140, rx=14, fill=body, stroke=INK, stroke_width=5)
        for x in (70, w - 90):
            svg.rect(x, 130, 20, 140, fill=band_col, stroke=INK, stroke_width=3)
        svg.rect(cx - 22, 160, 44, 40, rx=8, fill=band_col, stroke=INK, stroke_width=3)
        if box_id == 3:
            svg.polygon(star_points(cx, 232, 22, 10), fill="#ffffff", stroke=INK, stroke_width=2.5)
    if part in (None, "Top"):
        lid_y, rot = {"closed": (92, 0), "opening": (66, -9), "opened": (34, -14)}[state]
        lid = svg.linear(0, lid_y, 0, lid_y + 50, [(0, lighten(body_col, 0.35)), (1, darken(body_col, 0.05))])
        lid_parts = [f'<rect x="28" y="{lid_y}" width="{w - 56}" height="50" rx="14" fill="{lid}" stroke="{INK}" stroke-width="5"/>',
                     f'<rect x="66" y="{lid_y}" width="24" height="50" fill="{band_col}" stroke="{INK}" stroke-width="3"/>',
                     f'<rect x="{w - 90}" y="{lid_y}" width="24" height="50" fill="{band_col}" stroke="{INK}" stroke-width="3"/>',
                     f'<rect x="44" y="{lid_y + 6}" width="{w - 88}" height="12" rx="6" fill="#ffffff" opacity="0.35"/>']
        svg.group(lid_parts, transform=f"rotate({rot} {cx} {lid_y + 25})" if rot else None)
    if state == "opened" and part is None:
        for k in range(6):
            a = math.radians(-150 + k * 24)
            svg.line(cx + math.cos(a) * 60, 120 + math.sin(a) * 60, cx + math.cos(a) * 120, 120 + math.sin(a) * 120,
                     stroke="#fff3c4", stroke_width=8, stroke_linecap="round", opacity=0.8)
    return svg.text()


def parachute_crate_svg(box_id):
    w, h = 140, 122
    svg = Svg(w, h)
    canopy = {1: "#ff6b5b", 2: "#37c3ff", 3: "#ffcf3a"}[box_id]
    svg.path("M10,52 Q70,-20 130,52 Q115,44 100,52 Q85,44 70,52 Q55,44 40,52 Q25,44 10,52 Z", fill=canopy,
             stroke=INK, stroke_width=3, stroke_linejoin="round")
    for x in (12, 40, 100, 128):
        svg.line(x, 52, 70 + (x - 70) * 0.35, 80, stroke=INK, stroke_width=2)
    body = {1: "#c98a4b", 2: "#9fb0c4", 3: "#ffcf3a"}[box_id]
    svg.rect(44, 78, 52, 40, rx=6, fill=body, stroke=INK, stroke_width=3)
    svg.rect(64, 78, 12, 40, fill=darken(body, 0.3))
    return svg.text()


def prop_card_svg(kind, level):
    """Prop cards ("Plane Earnings", "Plane Discount", "Offline Earnings") by level."""
    w, h = 218, 285
    svg = Svg(w, h)
    colour = {"earn": "#ffb23a", "discount": "#37c3ff", "offline": "#9b6bf0"}[kind]
    colour = lighten(colour, 0.25) if level <= 3 else (colour if level <= 7 else darken(colour, 0.2))
    if level == 0:  # a kind not levelled up yet: the card in grey
        colour = "#9aa5b1"
    svg.rect(10, 16, w - 20, h - 20, rx=24, fill="#1d2b3a", opacity=0.22)
    frame = svg.linear(0, 0, 0, h, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.2))])
    svg.rect(8, 8, w - 16, h - 20, rx=24, fill=frame, stroke="#ffcf3a" if level >= 8 else INK, stroke_width=5)
    svg.rect(24, 24, w - 48, h - 100, rx=16, fill="#ffffff", opacity=0.9)
    cx, cy = w / 2, 24 + (h - 100) / 2
    if kind == "earn":
        icons.coin_pile_shapes(svg, cx, cy, 52)
    elif kind == "discount":
        icons.coin_shapes(svg, cx - 14, cy + 10, 40)
        svg.polygon([(cx + 20, cy - 50), (cx + 60, cy - 50), (cx + 60, cy - 10)], fill="#e8503a", stroke=INK,
                    stroke_width=3)
    else:
        icons.clock_shapes(svg, cx, cy, 48, 1)
    n = min(level, 10)
    for i in range(n):
        x = cx - (min(n, 5) - 1) * 14 + (i % 5) * 28
        y = h - 60 + (i // 5) * 22
        svg.polygon(star_points(x, y, 10, 4.5), fill="#ffd23f", stroke=INK, stroke_width=2)
    return svg.text()


def level_arrow_svg(colour):
    svg = Svg(60, 70)
    svg.polygon([(30, 4), (56, 34), (40, 34), (40, 66), (20, 66), (20, 34), (4, 34)], fill=colour, stroke=INK,
                stroke_width=3.5, stroke_linejoin="round")
    svg.polygon([(30, 12), (44, 30), (30, 30)], fill="#ffffff", opacity=0.45)
    return svg.text()


def exp_star_svg():
    svg = Svg(96, 96)
    icons.star_shapes(svg, 48, 48, 40, "#7ee0ff")
    return svg.text()


def flow_texture_svg():
    """The light band that the flow-light effect sweeps across a widget."""
    svg = Svg(256, 64)
    band = svg.linear(0, 0, 256, 0, [(0, "#ffffff", 0), (0.42, "#ffffff", 0), (0.5, "#ffffff", 0.85),
                                     (0.58, "#ffffff", 0), (1, "#ffffff", 0)])
    svg.rect(0, 0, 256, 64, fill=band)
    return svg.text()


def screen_texture_svg(top, bottom, emblem=None):
    svg = Svg(1080, 1920)
    fill = svg.linear(0, 0, 0, 1920, [(0, top), (1, bottom)])
    svg.rect(0, 0, 1080, 1920, fill=fill)
    for k in range(9):
        a = math.radians(-90 + k * 40)
        svg.polygon([(540, 760), (540 + math.cos(a - 0.12) * 1400, 760 + math.sin(a - 0.12) * 1400),
                     (540 + math.cos(a + 0.12) * 1400, 760 + math.sin(a + 0.12) * 1400)], fill="#ffffff",
                    opacity=0.06)
    for cx, cy, s in ((170, 300, 70), (880, 520, 90), (260, 1500, 80), (900, 1700, 60)):
        board.cloud(svg, cx, cy, s, 0.35)
    if emblem:
        emblem(svg)
    return svg.text()


def logo_emblem(svg, cx=540, cy=760, s=1.0):
    """The game's mark: a gold ring with wings and a plane, no lettering."""
    for m in (1, -1):
        for k in range(4):
            y = cy - 40 * s + k * 34 * s
            reach = (300 - k * 40) * s
            svg.path(f"M{fmt(cx + m * 120 * s)},{fmt(y)} Q{fmt(cx + m * reach)},{fmt(y - 40 * s)} "
                     f"{fmt(cx + m * (reach + 20 * s))},{fmt(y + 10 * s)} Q{fmt(cx + m * (reach - 40 * s))},{fmt(y + 30 * s)} "
                     f"{fmt(cx + m * 120 * s)},{fmt(y + 32 * s)} Z", fill="#ffffff", stroke=INK,
                     stroke_width=6 * s, stroke_linejoin="round")
    svg.circle(cx, cy, 170 * s, fill="#1d2b3a", opacity=0.25)
    ring = svg.linear(0, cy - 160 * s, 0, cy + 160 * s, [(0, "#fff3c4"), (1, "#e0a21c")])
    svg.circle(cx, cy, 160 * s, fill=ring, stroke=INK, stroke_width=8 * s)
    inner = svg.linear(0, cy - 130 * s, 0, cy + 130 * s, [(0, "#7cc8f7"), (1, "#2f7fd0")])
    svg.circle(cx, cy, 128 * s, fill=inner, stroke=INK, stroke_width=5 * s)
    from planes import Painter, draw_plane
    size = 230 * s
    sub = _Sub(svg, cx - size / 2, cy - size / 2)
    draw_plane(sub, size, 17, False, fill=0.94)


class _Sub:
    """Draws a sprite routine into another document at an offset."""

    def __init__(self, svg, dx, dy):
        self._svg = svg
        self._dx, self._dy = dx, dy
        self._pending = []

    def __getattr__(self, name):
        target = getattr(self._svg, name)
        if name in ("linear", "radial"):
            def shifted_gradient(*args, **kw):
                args = list(args)
                if name == "linear":
                    args[0] += self._dx
                    args[1] += self._dy
                    args[2] += self._dx
                    args[3] += self._dy
                else:
                    args[0] += self._dx
                    args[1] += self._dy
                return target(*args, **kw)
            return shifted_gradient

        def shifted(*args, **kw):
            before = len(self._svg.body)
            result = target(*args, **kw)
            added = self._svg.body[before:]
            del self._svg.body[before:]
            for element in added:
                self._svg.body.append(f'<g transform="translate({fmt(self._dx)} {fmt(self._dy)})">{element}</g>')
            return result
        return shifted


def write_all(put, texture):
    for name, colour in BUTTON_COLOURS.items():
        put(COMMON, f"{name}Btn", button_svg(colour), border=(40, 40, 40, 48))
    put(COMMON, "GreenBtn2", button_svg("#3fc45a", 260, 110), border=(40, 40, 40, 48))
    put(COMMON, "BlueBtn3", button_svg("#5b8cff"), border=(40, 40, 40, 48))
    put(COMMON, "btnGreen", button_svg("#8fbf96"), border=(40, 40, 40, 48))
    put(COMMON, "btnGreen2", button_svg("#4fd160"), border=(40, 40, 40, 48))
    put(COMMON, "btnSelect", tab_svg(True), border=(40, 40, 40, 10))
    put(COMMON, "btnUnSelect", tab_svg(False), border=(40, 40, 40, 10))
    put(COMMON, "btnUnlock", tab_svg(False, icon=icons.lock_shapes), border=(100, 40, 40, 10))
    put(COMMON, "Select_Btn", tab_svg(True), border=(40, 40, 40, 10))
    put(COMMON, "UnSelect_Btn", tab_svg(False), border=(40, 40, 40, 10))
    put(COMMON, "paging_btn", button_svg("#37a6ff", 240, 90), border=(40, 36, 40, 44))
    put(COMMON, "paging_btn_n", button_svg("#a3afbd", 240, 90, pressed=True), border=(40, 36, 40, 44))
    put(COMMON, "CloseBtn", close_svg())
    put(COMMON, "BackBtn", back_svg())
    put(COMMON, "on", switch_svg(True))
    put(COMMON, "off", switch_svg(False))
    put(COMMON, "Upgrade/Level_Up_Arrow_Blue", level_arrow_svg("#37a6ff"))
    put(COMMON, "Upgrade/Level_Up_Arrow_Green", level_arrow_svg("#4fd160"))
    put(COMMON, "LevelIcon", exp_star_svg())
    put(COMMON, "Mask02", panel_svg("#ffffff", "#ffffff", "#ffffff", 64, 64, 0), border=(8, 8, 8, 8))

    put(SLICED, "panel", panel_svg("#ffffff", "#e8f0f8", "#9cc3e8"), border=(40, 40, 40, 44))
    put(SLICED, "panel_blue", panel_svg("#7cc8f7", "#3f96e0", INK), border=(40, 40, 40, 44))
    put(SLICED, "panel_dark", panel_svg("#3a4f66", "#25384c", INK), border=(40, 40, 40, 44))
    put(SLICED, "panel_inner", panel_svg("#e5eef7", "#d4e2ef", "#b4cce3", r=24), border=(30, 30, 30, 34))
    put(SLICED, "window_frame", window_frame_svg(), border=(60, 110, 60, 50))
    put(SLICED, "title_ribbon", title_ribbon_svg(), border=(90, 40, 90, 40))
    put(SLICED, "toast", toast_svg(), border=(46, 46, 46, 46))
    put(SLICED, "row", row_svg(), border=(40, 40, 40, 44))
    put(SLICED, "row_highlight", row_svg(True), border=(40, 40, 40, 44))
    put(SLICED, "progress_bg", bar_bg_svg(), border=(20, 18, 20, 18))
    for name, colour in (("green", "#4fd160"), ("blue", "#37a6ff"), ("yellow", "#ffc93a"), ("orange", "#ff9a2e"),
                         ("purple", "#9b6bf0")):
        put(SLICED, f"progress_{name}", bar_fill_svg(colour), border=(16, 14, 16, 14))
    put(SLICED, "ExpGray", bar_bg_svg(), border=(20, 18, 20, 18))
    put(SLICED, "ExpValue", bar_fill_svg("#7ee0ff"), border=(16, 14, 16, 14))
    put(SLICED, "Progress", bar_bg_svg(), border=(20, 18, 20, 18))
    put(SLICED, "Progress_Forground", bar_fill_svg("#4fd160"), border=(16, 14, 16, 14))
    put(SLICED, "Upgrade/Level_Slider_Blue", bar_fill_svg("#37a6ff"), border=(16, 14, 16, 14))
    put(SLICED, "Upgrade/Level_Slider_Green", bar_fill_svg("#4fd160"), border=(16, 14, 16, 14))
    put(SLICED, "Upgrade/Blue_Btn", button_svg("#37a6ff"), border=(40, 40, 40, 48))
    put(SLICED, "Upgrade/Green_Btn", button_svg("#4fd160"), border=(40, 40, 40, 48))
    put(SLICED, "Upgrade/Gray_Btn", button_svg("#a3afbd"), border=(40, 40, 40, 48))
    put(SLICED, "badge_pill", pill_svg("#ff5a4e", 120, 56), border=(28, 26, 28, 26))
    put(SLICED, "label_bg", pill_svg("#14202c", 120, 56, opacity=0.55), border=(28, 26, 28, 26))
    put(SLICED, "money_bg", pill_svg("#25384c", 240, 72, inner="#31506e"), border=(36, 34, 36, 34))
    put(SLICED, "BG8", window_frame_svg(), border=(60, 110, 60, 50))
    put(SLICED, "BG12", panel_svg("#fff3c4", "#ffd96a", "#b7821c", 240, 240, 40, "#ffffff"), border=(60, 60, 60, 64))
    put(SLICED, "rankItem", row_svg(), border=(40, 40, 40, 44))
    put(SLICED, "myRankItem", row_svg(True), border=(40, 40, 40, 44))
    put(SLICED, "starbg", pill_svg("#d4e2ef", 160, 60, stroke="#9cc3e8"), border=(30, 28, 30, 28))
    put(SLICED, "mystarbg", pill_svg("#ffe9a8", 160, 60, stroke="#e0a21c"), border=(30, 28, 30, 28))

    setting = "Common/SettingAtlas"
    for name, draw in (("data", icons.scroll_shapes), ("glory", icons.trophy_shapes), ("setting", icons.gear_shapes)):
        put(setting, f"{name}_btn", tab_svg(True, icon=draw), border=(100, 40, 40, 10))
        put(setting, f"{name}_btn_off", tab_svg(False, icon=draw), border=(100, 40, 40, 10))
    put(setting, "on", switch_svg(True))
    put(setting, "off", switch_svg(False))

    badge = "Common/BadgeAtlas"
    for i in range(1, 13):
        put(badge, f"badge{i}", badge_award_svg(i))
        put(badge, f"badge{i}_h", badge_award_svg(i, earned=False))

    open_box = "Common/OpenBoxViewAtlas"
    for box_id in (1, 2, 3):
        put(open_box, f"Box_Close_{box_id}", crate_svg(box_id, "closed"))
        put(open_box, f"Box_Opening_{box_id}", crate_svg(box_id, "opening"))
        put(open_box, f"Box_Opened_{box_id}", crate_svg(box_id, "opened"))
        put(open_box, f"Box_Opened_{box_id}_Top", crate_svg(box_id, "opened", "Top"))
        put(open_box, f"Box_Opened_{box_id}_Body", crate_svg(box_id, "opened", "Body"))
    for level in range(0, 11):
        put(open_box, f"Plane Earnings/{level}", prop_card_svg("earn", level))
        put(open_box, f"Plane Discount/{level}", prop_card_svg("discount", level))
        put(open_box, f"Offline Earnings/{level}", prop_card_svg("offline", level))
    put(open_box, "diamond", icons.icon_svg(icons.diamond_pile_shapes, 218, 3))
    put(open_box, "diamond_icon", icons.icon_svg(icons.diamond_shapes, 72))
    put(open_box, "coins_icon", icons.icon_svg(icons.coin_shapes, 72))
    put(open_box, "Medal_Icon", icons.icon_svg(icons.medal_shapes, 78))

    diff = "Common/OpenBoxDiffAtlas"
    put(diff, "Coins", icons.icon_svg(icons.coin_pile_shapes, 218))
    put(diff, "Coins_dis", icons.icon_svg(icons.coin_pile_shapes, 128))
    put(diff, "medal", icons.icon_svg(icons.medal_shapes, 218))

    supplies = "Common/SuppliesAtlas"
    for box_id in (1, 2, 3):
        put(supplies, f"Airdrop/Box_{box_id}", parachute_crate_svg(box_id))
    for level in range(0, 11):
        put(supplies, f"NewCard/{level}", prop_card_svg(("earn", "discount", "offline")[level % 3], level))
    # The card reward of a quest line (any card kind).
    put(supplies, "card", prop_card_svg("earn", 1))

    shop = "Common/DiamondShopAtlas"
    for i in range(1, 7):
        put(shop, f"diamond_{i}", icons.icon_svg(icons.diamond_pile_shapes, 200, i))

    texture("backGround_plain", screen_texture_svg("#7cc8f7", "#b9e6ff"))
    texture("pop_up_bg", panel_svg("#ffffff", "#e8f0f8", "#9cc3e8", 800, 600, 48))
    texture("quest_bg_top", _band_texture("#3f96e0", "#7cc8f7"))
    texture("coin_particle", icons.icon_svg(icons.coin_shapes, 48))
    texture("spark_particle", _spark_svg(48))
    texture("ActivityBg", screen_texture_svg("#6a4fd2", "#37a6ff"))
    texture("activity", panel_svg("#9b6bf0", "#6a4fd2", INK, 1080, 360, 60))
    texture("diamond_btn", button_svg("#37a6ff", 300, 120))
    texture("flow", flow_texture_svg())
    texture("Splash_English", screen_texture_svg("#7cc8f7", "#2f7fd0", logo_emblem))
    texture("Logo_English", _logo_texture())
    texture("Space_Event", screen_texture_svg("#1b1f4a", "#5b4fcf", logo_emblem))
    texture("War_Event", screen_texture_svg("#5a3a2a", "#c9382e", logo_emblem))
    texture("Revo_Event", screen_texture_svg("#17a3a0", "#23a85c", logo_emblem))


def _spark_svg(size):
    """A soft round glint: sparkles and the experience star's trail."""
    svg = Svg(size, size)
    c = size / 2
    glow = svg.radial(c, c, c, [(0, "#ffffff", 1.0), (0.35, "#fff6c8", 0.85), (1, "#ffe36b", 0.0)])
    svg.circle(c, c, c, fill=glow)
    return svg.text()


def _logo_texture():
    svg = Svg(800, 560)
    logo_emblem(svg, 400, 280, 0.85)
    return svg.text()


def _band_texture(top, bottom):
    """A 1080 x 420 header band with rounded lower corners."""
    svg = Svg(1080, 420)
    fill = svg.linear(0, 0, 0, 420, [(0, top), (1, bottom)])
    svg.path(round_rect_path(0, -80, 1080, 496, 70), fill=fill, stroke=INK, stroke_width=4)
    for cx, cy, s in ((160, 150, 50), (900, 250, 60)):
        board.cloud(svg, cx, cy, s, 0.35)
    svg.rect(40, 380, 1000, 10, rx=5, fill="#ffffff", opacity=0.3)
    return svg.text()


MATERIALS = {
    # The tutorial's darkening mask: everything but a round hole around the
    # step's target (its centre and radius are set while it draws).
    "guide_mask": {"effect": "DarkenOverlay", "texture": "Atlas/Texture/Common/guide_mask",
                   "params": {"_Silder": 3000.0}},
    # Coin bursts: particles drawn with a coin picture.
    "coins": {"effect": "Tint", "texture": "Atlas/Texture/Common/coin_particle", "params": {}},
    # The diamond button's light sweep.
    "diamond_btn_1": {"effect": "FlowLight", "texture": "Atlas/Texture/Common/flow",
                      "params": {"_FlowLightOffset": -1.0, "_IsOpenFlowLight": 1.0}},
    # The light sweep of upgrade cards and equipment rows.
    "flow_light": {"effect": "FlowLight", "texture": "Atlas/Texture/Common/flow",
                   "params": {"_FlowLightOffset": -1.0, "_IsOpenFlowLight": 0.0}},
}


def club_icon_svg(i):
    """Club emblems 1..8: a shield in the club's colour with a simple mark."""
    colours = ["#e8503a", "#f28c1e", "#23a85c", "#1f9fe0", "#6a4fd2", "#d8449a", "#17a3a0", "#39424f"]
    colour = colours[(i - 1) % len(colours)]
    svg = Svg(120, 120)
    svg.circle(60, 64, 52, fill="#1d2b3a", opacity=0.2)
    fill = svg.linear(0, 8, 0, 112, [(0, lighten(colour, 0.3)), (1, darken(colour, 0.2))])
    svg.circle(60, 60, 52, fill=fill, stroke=INK, stroke_width=4)
    svg.circle(60, 60, 42, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.6)
    marks = [lambda: svg.polygon(star_points(60, 62, 26, 11), fill="#ffffff"),
             lambda: icons.bolt_shapes(svg, 60, 60, 28, "#ffffff"),
             lambda: svg.circle(60, 60, 18, fill="#ffffff"),
             lambda: svg.polygon([(60, 30), (88, 80), (32, 80)], fill="#ffffff"),
             lambda: svg.rect(38, 38, 44, 44, rx=8, fill="#ffffff"),
             lambda: icons.diamond_shapes(svg, 60, 60, 26, "#ffffff"),
             lambda: svg.polygon(star_points(60, 60, 28, 16, 8), fill="#ffffff"),
             lambda: icons.medal_shapes(svg, 60, 66, 24, "#ffffff", "#ffcf3a")]
    marks[(i - 1) % len(marks)]()
    return svg.text()


def rank_icon_svg(rank):
    colour = {1: "#ffcf3a", 2: "#c9d3de", 3: "#e0945a"}[rank]
    svg = Svg(64, 64)
    svg.polygon([(8, 22), (20, 34), (32, 10), (44, 34), (56, 22), (52, 52), (12, 52)], fill=colour, stroke=INK,
                stroke_width=3, stroke_linejoin="round")
    svg.rect(12, 50, 40, 8, rx=3, fill=darken(colour, 0.2), stroke=INK, stroke_width=2.5)
    return svg.text()


def avatar_svg():
    svg = Svg(140, 140)
    fill = svg.linear(0, 0, 0, 140, [(0, "#7cc8f7"), (1, "#2f7fd0")])
    svg.rect(4, 4, 132, 132, rx=28, fill=fill, stroke=INK, stroke_width=4)
    svg.circle(70, 58, 26, fill="#ffe2c4", stroke=INK, stroke_width=3)
    svg.path("M44,50 Q70,18 96,50 L96,44 Q70,14 44,44 Z", fill="#3a4553", stroke=INK, stroke_width=3)
    svg.rect(40, 40, 60, 10, rx=5, fill="#1d2b3a")
    svg.path("M26,132 Q30,92 70,92 Q110,92 114,132 Z", fill="#ffcf3a", stroke=INK, stroke_width=3)
    return svg.text()


def vip_svg():
    svg = Svg(110, 64)
    fill = svg.linear(0, 0, 0, 64, [(0, "#fff3c4"), (1, "#e0a21c")])
    svg.rect(3, 3, 104, 58, rx=18, fill=fill, stroke=INK, stroke_width=3.5)
    svg.polygon([(22, 46), (16, 20), (34, 32), (55, 12), (76, 32), (94, 20), (88, 46)], fill="#ffffff",
                stroke=INK, stroke_width=3, stroke_linejoin="round")
    return svg.text()


def energy_bar_svg():
    return bar_fill_svg("#ffc93a")


def write_social(put):
    social = "Common/SocialAtlas"
    put(social, "Help/help_btn", button_svg("#4fd160"), border=(40, 40, 40, 48))
    put(social, "Help/help_btn_n", button_svg("#a3afbd", pressed=True), border=(40, 40, 40, 48))
    put(social, "Help/open_box_btn", button_svg("#ffc93a"), border=(40, 40, 40, 48))
    put(social, "Help/open_box_n", button_svg("#a3afbd", pressed=True), border=(40, 40, 40, 48))
    put(social, "Help/slider_energy_y", energy_bar_svg(), border=(16, 14, 16, 14))
    put(social, "Help/help_box_bg_m", row_svg(), border=(40, 40, 40, 44))
    put(social, "Club/join_btn", button_svg("#37d3a8"), border=(40, 40, 40, 48))
    put(social, "Club/join_btn_n", button_svg("#a3afbd", pressed=True), border=(40, 40, 40, 48))
    put(social, "Club/leave_btn", button_svg("#ff5a4e"), border=(40, 40, 40, 48))
    for rank in (1, 2, 3):
        put(social, f"Club/member_rank_icon_{rank}", rank_icon_svg(rank))
    for i in range(1, 9):
        put(social, f"Icons/{i}", club_icon_svg(i))
    put(COMMON, "head_default", avatar_svg())
    put(COMMON, "vip", vip_svg())
    put(COMMON, "vip_frame", panel_svg("#fff3c4", "#ffd96a", "#b7821c", 150, 150, 30), border=(36, 36, 36, 40))
