#!/usr/bin/env python3
"""Writes the tutorial's window templates and clips.

    python3 tools/guide/generate.py           # rewrite the assets
    python3 tools/guide/generate.py --check   # fail if they differ

"Prefabs/Main/GuideView.json", the tutorial overlay: the darkening mask with
its full-screen target, the consent mask, the three shared hints (tap, drag,
story panel) and one step object per step id of the Guide table, in id
order, each with its step kind, its settings and its controller.

"Prefabs/Main/CutScenesView.json", the cut scene, and the story panel's
clips "Anim/Guide/Guide_IntroInAnim", "Guide_IntroOutAnim" and
"Guide_IntroSkipAnim".

A tap step whose controller finds no target of its own points at a
placeholder ("Target") laid over its button: the button's position in its
window's layout at the 1080 x 1920 reference size, kept in BUTTONS below.

Only the Python standard library is used.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

GUIDE_ATLAS = "Atlas/Common/GuideAtlas"
COMMON_ATLAS = "Atlas/Common/CommonAtlas"
FONT = "Font/CarterOne"
INK = "#1D2B3A"

# Where the buttons the tap steps point at lie (window, object name, centre).
BUTTONS = {
    "BuyPlaneBtn": ("WindowID_MainView", "BuyPlaneBtn", (0, -800)),
    "SpeedUpBtn": ("WindowID_MainView", "_AdButton", (-440, -600)),
    "ShopBtn": ("WindowID_MainView", "_ShopButton", (440, -600)),
    "StarBtn": ("WindowID_MainView", "StarBtn", (430, 820)),
    "RankBtn": ("WindowID_MainView", "_RightTable", (408, 560)),
    "ExchangeBtn": ("WindowID_StarView", "_ExchangeBtn", (180, -490)),
    "CancelExchangeBtn": ("WindowID_StarView", "_CancelBtn", (-180, -490)),
    "EquipTab": ("WindowID_PlaneShopView", "_EquipBarBtn", (210, 580)),
    "FirstEquipBuy": ("WindowID_PlaneShopView", "BuyBtn", (300, 300)),
    "ShopBack": ("WindowID_PlaneShopView", "_Backwards", (-420, 820)),
    "SpeedUpClose": ("WindowID_SpeedUpView", "CloseBtn", (400, 520)),
    "FreeBonusFree": ("WindowID_FreeBonusView", "_Button_Video_Get", (-200, -360)),
    "MedalBtn": ("WindowID_MainView", "_TaskBtn", (-455, 120)),
    # The first line's claim button (claimable tasks come first).
    "MedalHighBox": ("WindowID_MSTaskView", "_ClaimBtn", (270, 304)),
}

# The runway's top straight, where the launch hints end.
RUNWAY_POINT = (0, 614)
# Cells 0 and 1 of the smallest board, where the merge hint falls back to.
CELL_0 = (-230, 175)
CELL_1 = (0, 175)

STORY_LINES = [1, 2, 5, 7, 9, 11, 15, 19, 20, 24, 25, 26, 27, 35, 36, 37, 38, 41, 44, 46, 47, 50, 51, 54, 58]
# Lines about planes on the board stand aside from them: the first merge's
# line and the next one tell below cells 0 and 1 (and the second row of the
# smallest board).
PANEL_OFFSETS = {5: (0, -660), 7: (0, -660)}
# Lines followed by another line of the same group keep the panel up.
SHARED_PANEL = {1: 2, 50: 51}

TAP_STEPS = {
    3: ("BuyPlaneItemCtr", "BuyPlane", "BuyPlaneBtn"),
    4: ("BuyPlaneItemCtr", "BuyPlane", "BuyPlaneBtn"),
    10: ("OpenBoxItemCtr", "OpenBox", None),
    12: ("RetrunPlaneItemCtr", "RetrunPlane", None),
    16: ("GuideItemCtr", "SpeedUp", "SpeedUpBtn"),
    17: ("CostDiamondToSpeedUpCtr", "CostDiamondToSpeedUp", None),
    18: ("ClickCloseSpeedUpCtr", "SpeedUp", "SpeedUpClose"),
    21: ("FreeBonusItemCtr", "StarClick", None),
    22: ("GuideItemCtr", "StarClick", "FreeBonusFree"),
    23: ("ClickRankCtr", "EvnetIntro", "RankBtn"),
    28: ("GuideItemCtr", "StarShow", "StarBtn"),
    29: ("GuideItemCtr", "StarClick", "ExchangeBtn"),
    30: ("GuideItemCtr", "StarClick", "CancelExchangeBtn"),
    31: ("GuideItemCtr", "EquipIntro", "ShopBtn"),
    32: ("GuideItemCtr", "EquipIntro", "EquipTab"),
    33: ("GuideItemCtr", "EquipIntro", "FirstEquipBuy"),
    34: ("GuideItemCtr", "EquipFinishIntro", "ShopBack"),
    39: ("BuyPlaneItemCtr", "BuyPlane", "BuyPlaneBtn"),
    42: ("BuyPlaneItemCtr", "BuyPlane", "BuyPlaneBtn"),
    45: ("GuideItemCtr", "EquipIntro", "ShopBtn"),
    48: ("CliclSuppliesBtnCtr", "ClickDialyAirdropBoxBtn", None),
    49: ("ClickDialyAirdropBoxBtn", "ClickDialyAirdropBoxBtn", None),
    52: ("CliclUpgradePageBtnCtr", "ClickDialyAirdropBoxBtn", None),
    53: ("ClickUpgradeAirlineLevelCtr", "ClickDialyAirdropBoxBtn", None),
    55: ("GuideItemCtr", "StarShow", "MedalBtn"),
    57: ("GuideItemCtr", "StarShow", "MedalHighBox"),
}

# Merge steps 6 and 13, launch steps 8, 14, 40 and 43.
DRAG_STEPS = {
    6: "MergePlaneItemCtr",
    8: "PutPlaneItemCtr",
    13: "MergePlaneItemCtr",
    14: "PutPlaneItemCtr",
    40: "PutPlaneItemCtr",
    43: "PutPlaneItemCtr",
}

STEP_NAMES = {
    1: "StartIntro_1", 2: "StartIntro_2", 3: "BuyPlane_1", 4: "BuyPlane_2", 5: "MergePlaneIntro_1",
    6: "MergePlane_1", 7: "PutPlaneIntro_1", 8: "PutPlane_1", 9: "EndStartIntro_1", 10: "OpenBox_1",
    11: "ReturnPlaneIntro_1", 12: "ReturnPlane_1", 13: "MergePlane_2", 14: "PutPlane_2", 15: "SpeedUpIntro_1",
    16: "ClickSpeedUp_1", 17: "CostDiamondToSpeedUp_1", 18: "ClickCloseSpeedUp_1", 19: "EndSpeedUpIntro_1",
    20: "FreeBonusIntro_1", 21: "ClickFreeBonus_1", 22: "ClickFreeBonusFree_1", 23: "ClickRankBtn_1",
    24: "RankIntro_1", 25: "TaskIntro_1", 26: "SpinIntro_1", 27: "EquipIntro_1", 28: "ClickExchangeViewBtn_1",
    29: "ClickExchangeBtn_1", 30: "ClickCloseExhcanegBtn_1", 31: "ClickShowShopView_1", 32: "ClickEquipView_1",
    33: "ClickBuyEquip_1", 34: "ClickCloseShop_1", 35: "EquipFinishIntro_1", 36: "TimeWarpIntro_1",
    37: "BoosterIntro_1", 38: "SpaceEnterIntro_1", 39: "BuyPlane_3", 40: "PutPlane_3", 41: "WarEnterIntro_1",
    42: "BuyPlane_4", 43: "PutPlane_4", 44: "ShopIntro_1", 45: "ShopBtnClick_1", 46: "ShopIntro_2",
    47: "SuppliesIntro_1", 48: "CliclSuppliesBtn_1", 49: "ClickDialyAirdropBoxBtn_1", 50: "SuppliesIntro_2",
    51: "SuppliesIntro_3", 52: "ClickUpgradePageBtn_1", 53: "ClickUpgradeAirlineLevel_1", 54: "MedalIntro_1",
    55: "ClickMedalBtn_1", 57: "ClickMedalHighBox_1", 58: "MedalIntro_2",
}


def obj(name, position=None, components=None, children=None, active=True, scale=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if scale is not None:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(atlas, name, width, height, depth, **extra):
    c = {"type": "Sprite", "atlas": atlas, "sprite": name, "width": width, "height": height, "depth": depth}
    c.update(extra)
    return c


def label(width, height, depth, font_size, key, colour="#FFFFFF", **extra):
    c = {"type": "Label", "text": "", "font": FONT, "fontSize": font_size, "width": width, "height": height,
         "depth": depth, "alignment": "Center", "overflow": "Shrink", "color": colour}
    c.update(extra)
    return [c, {"type": "UILocalize", "key": key}]


def hint(name, drag):
    """The shared hand and circle of the tap or the drag hint."""
    circle = obj("circle", components=[
        sprite(COMMON_ATLAS, "circle", 170, 170, 20, enabled=False),
        {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.2, "enabled": False},
        {"type": "TweenScale", "from": [0.6, 0.6], "to": [1.1, 1.1], "duration": 0.35, "ease": "OutQuad",
         "enabled": False},
    ])
    hand_components = [sprite(COMMON_ATLAS, "hand", 132, 156, 21)]
    if drag:
        hand_components += [
            {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.3, "enabled": False},
            {"type": "TweenPosition", "from": [0, 0], "to": [0, 0], "duration": 1.0, "ease": "InOutQuad",
             "enabled": False},
        ]
    else:
        hand_components.append(
            {"type": "TweenScale", "from": [1, 1], "to": [0.85, 0.85], "duration": 0.2, "enabled": False})
    return obj(name, active=False, children=[circle, obj("hand", position=(0, 0), components=hand_components)])


def story_panel():
    mask = obj("IntroMask", components=[
        {"type": "TextureWidget", "texture": "Atlas/Texture/Common/guide_mask", "width": 1400, "height": 2400,
         "depth": 10, "color": "#0B1A2A", "alpha": 0},
        {"type": "TweenAlpha", "from": 0, "to": 0.55, "duration": 0.3, "enabled": False},
        # While a line is told, a tap beside the panel lands here, not on the game below.
        {"type": "Collider", "fitsWidget": True},
    ])
    npc = obj("NPC", position=(-340, 300), components=[
        sprite(GUIDE_ATLAS, "npc_captain", 320, 380, 12),
        {"type": "Collider", "fitsWidget": True},
    ])
    text = obj("TextBox", position=(120, 300), components=[
        sprite(GUIDE_ATLAS, "story_box", 660, 300, 13, spriteType="Sliced"),
        {"type": "Collider", "fitsWidget": True},
    ], children=[
        obj("Label", position=(0, 10), components=label(580, 230, 14, 44, "", colour=INK, maxLines=5)),
        obj("TapHint", position=(270, -120), components=[sprite(GUIDE_ATLAS, "tap_hint", 48, 32, 15)]),
    ])
    return obj("IntroAnim", active=False, components=[
        {"type": "Animation", "clips": ["Anim/Guide/Guide_IntroInAnim", "Anim/Guide/Guide_IntroOutAnim",
                                        "Anim/Guide/Guide_IntroSkipAnim"], "playAutomatically": False},
    ], children=[mask, npc, text])


def story_step(step_id):
    ctr = {"type": "IntroCtr", "source": "StartIntro", "delayPlayTime": 0.3}
    if step_id in SHARED_PANEL:
        ctr["isNeedEndAnim"] = False
    if step_id in SHARED_PANEL.values():
        ctr["isNeedStartAnim"] = False
        ctr["delayPlayTime"] = 0.0
    if step_id in PANEL_OFFSETS:
        ctr["panelOffset"] = list(PANEL_OFFSETS[step_id])
    return [{"type": "IntroStep", "iD": STEP_NAMES[step_id], "_MaskCircleSize": 3000}, ctr]


def tap_step(step_id):
    controller, source, button = TAP_STEPS[step_id]
    step = {"type": "ClickStep", "iD": STEP_NAMES[step_id], "_MaskCircleSize": 130, "_DelayShowAnimTime": 0.3,
            "_HandOffset": [40, -80], "_CircleOffset": [0, 0]}
    children = None
    if controller == "OpenBoxItemCtr":
        step["_MaskCircleSize"] = 150
    if button is not None:
        step["_TargetCenter"] = "Target"
        children = [obj("Target", position=BUTTONS[button][2])]
    return [step, {"type": controller, "source": source}], children


def drag_step(step_id):
    controller = DRAG_STEPS[step_id]
    step = {"type": "MoveStep", "iD": STEP_NAMES[step_id], "_DelayShowAnimTime": 0.3, "_HandOffset": [40, -80],
            "_CircleOffset": [0, 0], "_MoveStart": "From", "_MoveEnd": "To"}
    ctr = {"type": controller, "source": "DragPlane"}
    if controller == "PutPlaneItemCtr":
        step["_MaskCircleSize"] = 160
        ctr["delayPlayTime"] = 0.2
        children = [obj("From", position=CELL_0), obj("To", position=RUNWAY_POINT)]
    else:
        step["_MaskCircleSize"] = 260
        children = [obj("From", position=CELL_1), obj("To", position=CELL_0)]
    return [step, ctr], children


def step_objects():
    steps = []
    for step_id in sorted(STEP_NAMES):
        children = None
        if step_id in STORY_LINES:
            components = story_step(step_id)
        elif step_id in TAP_STEPS:
            components, children = tap_step(step_id)
        elif step_id in DRAG_STEPS:
            components, children = drag_step(step_id)
        else:
            raise SystemExit(f"step {step_id} has no kind")
        steps.append(obj(f"Step_{step_id}_{STEP_NAMES[step_id]}", components=components, children=children))
    return steps


def guide_view():
    mask = obj("GuideMask", components=[{"type": "CustomNav", "_Nav": "Nav", "_GuideMask": "MaskTexture"}],
               children=[
                   obj("MaskTexture", components=[
                       {"type": "TextureWidget", "texture": "Atlas/Texture/Common/guide_mask", "width": 1400,
                        "height": 2400, "depth": 0, "color": "#0B1A2A", "alpha": 0.72,
                        "material": "Atlas/Material/Common/guide_mask"}]),
                   obj("Nav", components=[{"type": "Sprite", "width": 10, "height": 10, "depth": 1}]),
                   obj("FullTargetCenter", position=(0, 0)),
               ])
    gdpr = obj("_GDPRMask", active=False, components=[
        {"type": "TextureWidget", "texture": "Atlas/Texture/Common/guide_mask", "width": 1400, "height": 2400,
         "depth": 2, "color": "#0B1A2A", "alpha": 0.6}])
    anims = obj("GuideAnim", children=[hint("ClickAnim", False), hint("DragAnim", True), story_panel()])
    return obj("GuideView", components=[
        {"type": "GuideView", "_WindowID": "WindowID_GuideView", "_WindowType": "PopUp",
         "IsNeedWindowAnima": False},
        {"type": "Panel", "depth": 0},
    ], children=[mask, gdpr, obj("_DefaultTarget", position=(0, 0)), anims,
                 obj("_GuideSteps", children=step_objects())])


def cut_scenes_view():
    anima = obj("CutScenesAnima", position=(0, 120), children=[
        obj("panel", components=[sprite(GUIDE_ATLAS, "cut_banner", 900, 170, 3, spriteType="Sliced")], children=[
            obj("captain", position=(-330, 150), components=[sprite(GUIDE_ATLAS, "npc_captain", 240, 285, 4)]),
            obj("_CutSceneLabel", position=(60, 0), components=label(640, 120, 6, 60, "", effect="Outline",
                                                                      effectColor=INK)),
        ]),
        obj("_SpeedSprite", position=(200, 210), components=[sprite(GUIDE_ATLAS, "cut_speed", 360, 240, 5)]),
        obj("_BoxProfitSprite", position=(200, 210), active=False,
            components=[sprite(GUIDE_ATLAS, "Coins", 260, 220, 5)]),
    ])
    return obj("CutScenesView", components=[
        {"type": "CutScenesView", "_WindowID": "WindowID_CutScenesView", "_WindowType": "PopUp",
         "IsNeedWindowAnima": True},
        {"type": "Panel", "depth": 0},
        {"type": "WindowTweenAnim", "models": [
            {"tweenObj": "CutScenesAnima", "animType": "Scale", "duration": 0.3, "curve": "Bomb",
             "scaleFrom": [0, 0], "scaleTo": [1, 1]}]},
    ], children=[
        obj("Mask", components=[
            sprite(COMMON_ATLAS, "Mask02", 1080, 1920, 0, spriteType="Sliced", color="#0B1A2A", alpha=0.55),
            {"type": "Collider", "fitsWidget": True}]),
        anima,
    ])


def clips():
    """The story panel's clips, on the paths below "GuideAnim/IntroAnim"."""
    return {
        "Guide_IntroInAnim": {"length": 0.35, "loop": False, "curves": [
            {"path": "NPC", "property": "position", "keys": [[0, [-760, 300]], [0.3, [-320, 300]],
                                                              [0.35, [-340, 300]]]},
            {"path": "TextBox", "property": "scale", "keys": [[0, [0, 0]], [0.25, [1.08, 1.08]], [0.35, [1, 1]]]},
        ]},
        "Guide_IntroOutAnim": {"length": 0.35, "loop": False, "curves": [
            {"path": "NPC", "property": "position", "keys": [[0, [-340, 300]], [0.35, [-760, 300]]]},
            {"path": "TextBox", "property": "scale", "keys": [[0, [1, 1]], [0.3, [0, 0]]]},
        ]},
        "Guide_IntroSkipAnim": {"length": 0.3, "loop": False, "curves": [
            {"path": "TextBox/Label", "property": "alpha", "keys": [[0, 0], [0.2, 0], [0.3, 1]]},
            {"path": "TextBox", "property": "scale", "keys": [[0, [1, 1]], [0.15, [1.04, 1.04]], [0.3, [1, 1]]]},
        ]},
    }


def outputs():
    files = {
        os.path.join("Prefabs", "Main", "GuideView.json"): guide_view(),
        os.path.join("Prefabs", "Main", "CutScenesView.json"): cut_scenes_view(),
    }
    for name, clip in clips().items():
        files[os.path.join("Anim", "Guide", name + ".json")] = clip
    return {path: json.dumps(data, indent=1, ensure_ascii=False) + "\n" for path, data in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="fail when a committed file differs")
    parser.add_argument("--out", default=ASSETS)
    args = parser.parse_args()
    differ = []
    for relative, text in outputs().items():
        path = os.path.join(args.out, relative)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except FileNotFoundError:
                same = False
            if not same:
                differ.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if differ:
        print("differs from tools/guide/generate.py: " + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
