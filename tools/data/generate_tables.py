#!/usr/bin/env python3
"""Writes the game's regular configuration tables under assets/CsvData/.

The economy lives here, in one place: plane profits and prices, user levels
with their apron cells and track slots, boxes, upgrade chains, quests and the
big-number suffixes. Change a parameter below, run

    python3 tools/data/generate_tables.py            # rewrite the tables
    python3 tools/data/generate_tables.py --check    # fail if they differ
    python3 tools/data/generate_tables.py --report   # the player model's pace and sources
    python3 tools/data/generate_tables.py --report --plot   # ... and docs/balance-pace.png
    python3 tools/data/generate_tables.py --targets  # fail if the model misses a pace target

and commit the tables it writes. It also writes the player model's
predictions for a few stretches of play (tests/fixtures/pace/stretches.csv),
which a game test replays; --check covers that file too. Small tables that carry no formula
(FreeBonus, slots, BoostPrice, FreeUpgrade, OfflineRevenue, Guide,
CurrencyLocalization, TrackColor, AirDropInfo, RewardInfo) are written by hand
and are not touched by this script.

Format of every table: line 1 the headers, line 2 the column types (the game
skips that line), then one row per line; cells split at every comma with no
quoting, so no cell may hold a comma; LF line ends; no blank lines.

Big numbers are written as a mantissa column and a units column (factors of
1000), normalised so that the mantissa lies in [1000, 1000000) whenever the
units are above 0.

Only the Python standard library is used.
"""

import argparse
import colorsys
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance_report  # noqa: E402
import player_model  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CSV_ROOT = os.path.join(ROOT, "assets", "CsvData")

MAIN = "Main"
EVENT_FOLDERS = ["EventSpace", "EventWar", "EventRevolution"]
MEDAL_MAIN = "AbTest/MedalSystem1.12.0/Main"
MEDAL_EVENT = "AbTest/MedalSystem1.12.0/Event"
NUMERICAL_176 = "AbTest/v1.7.6"
NUMERICAL_177 = "AbTest/v1.7.7"

# ---------------------------------------------------------------------------
# Economy parameters. One economy per board kind; the A/B variants of the
# main board change a few of them.


class Economy:
    def __init__(self, **kw):
        self.plane_levels = 60
        self.user_levels = 48
        self.profit_1 = 2.0          # coins per second of a level-1 plane
        self.profit_growth = 2.0     # factor from one plane level to the next
        self.price_1 = 1000.0        # shop price of a level-1 plane
        self.price_growth = 2.2      # factor from one level's base price to the next ...
        self.price_knee = 0          # ... up to this level (0: all levels), then
        self.price_growth_late = 2.2  # this factor from each level to the next
        self.price_coefficient = 1.10  # price rise of a level after each purchase
        self.lap_first = 8.0         # seconds per lap at level 1
        self.lap_last = 5.0          # seconds per lap at the top level
        self.xp_scale = 8.0          # experience to leave user level U: scale * U^xp_power + 20
        self.xp_power = 1.6
        self.merge_xp_scale = 1.0
        self.first_cells = 6         # apron cells at user level 1
        self.max_cells = 16
        self.first_track = 2         # track slots at user level 1
        self.max_track = 10
        self.star_unit_price = 10000.0  # coins per event star (fixed by the star window)
        # Equipment is priced in stars against a plane price curve of its own
        # (the stars' economy is not the coins' pace): the coin value of a
        # level-L plane is star_price_1 * star_price_growth^(L - 1).
        self.star_price_1 = 1000.0
        self.star_price_growth = 2.2
        self.booster_cost_step = 4   # plane level paid for booster level k: first + step * (k - 1)
        self.booster_cost_first = 8
        self.equip_plane_step = 4    # plane level at which equipment level k is meant to be bought
        self.equip_plane_first = 6
        # The shop sells up to this many levels below the top (never below 1),
        # the same gap from the first levels on, so every new top level but
        # the last opens a new shop level.
        self.shop_gap = 3
        # Present boxes hold a plane box_gap + 2 (50 %), box_gap + 1 (35 %) or
        # box_gap (15 %) levels below the top, one level further down every
        # box_gap_step levels, so that a box stays worth about the same
        # seconds of income while prices outgrow income.
        self.box_gap = 4
        self.box_gap_step = 0
        # Gold boxes (free bonus, spin wheel) hold planes this many levels
        # above a present box's best (and one more above that).
        self.gold_box_lift = 0
        # A user level's coins: this many seconds of the income of the planes a
        # player usually flies at that level.
        self.reward_seconds = 600.0
        # ... growing to it over the first levels, whose boards hold few planes.
        self.reward_ramp = 1
        for key, value in kw.items():
            if not hasattr(self, key):
                raise KeyError(key)
            setattr(self, key, value)

    def profit(self, level):
        return self.profit_1 * self.profit_growth ** (level - 1)

    def price(self, level):
        knee = self.price_knee or self.plane_levels
        early = min(level, knee) - 1
        late = max(0, level - knee)
        return self.price_1 * self.price_growth ** early * self.price_growth_late ** late

    def lap_time(self, level):
        span = max(1, self.plane_levels - 1)
        return self.lap_first + (self.lap_last - self.lap_first) * (level - 1) / span

    def can_buy(self, level):
        """Highest level the shop sells once `level` has been reached. At the
        top level the gap is one wider: the game unlocks the two levels above
        it with top planes instead of a new top."""
        gap = self.shop_gap + (1 if level == self.plane_levels else 0)
        return max(1, level - gap)

    def quick_buy(self, level):
        return self.can_buy(level)

    def box_offsets(self, level):
        extra = (level - 1) // self.box_gap_step if self.box_gap_step else 0
        gap = self.box_gap + extra
        return (gap + 2, gap + 1, gap)

    def gold_box_offsets(self, level):
        """A gold box's planes: a present box's best level (and one above),
        raised by `gold_box_lift`, so that its four planes are worth a few
        minutes of boxes, not hours of income."""
        best = self.box_offsets(level)[-1]
        return (max(0, best - self.gold_box_lift), max(0, best - self.gold_box_lift - 1))

    def level_up_coins(self, user_level):
        """Seconds of the income of the track a player holds at that level."""
        top = self.plane_level_for_user_level(user_level)
        flying = sum(self.profit(max(1, top - k)) for k in range(self.track(user_level)))
        ramp = min(1.0, user_level / float(self.reward_ramp)) ** 2
        return self.reward_seconds * ramp * flying

    def merge_xp(self, level):
        return int(round((3 + 2 * level) * self.merge_xp_scale))

    def level_up_xp(self, user_level):
        return int(round(self.xp_scale * user_level ** self.xp_power + 20))

    def cells(self, user_level):
        return min(self.max_cells, self.first_cells + (user_level - 1) // 3)

    def track(self, user_level):
        return min(self.max_track, self.first_track + user_level // 3)

    def plane_level_for_user_level(self, user_level):
        """The plane level a player usually holds at a user level (from --report)."""
        return min(self.plane_levels, max(1, int(round(1.3 * user_level))))


# The main board's pace, set against the player model of player_model.py
# (run --report): early prices rise fast so that the first planes come in
# minutes and plane 16 in about half an hour of play, then slowly enough that
# a player of five short sessions a day reaches plane 60 in about five weeks.
MAIN_PACE = dict(price_growth=2.8, price_knee=16, price_growth_late=2.17, box_gap=5, box_gap_step=12,
                 xp_scale=30.0, reward_seconds=10000.0, reward_ramp=8)
MAIN_ECONOMY = Economy(**MAIN_PACE)
# An event board lasts three days: the five-session player finishes it on the
# last, the three-session player without videos comes within two or three levels.
EVENT_ECONOMY = Economy(plane_levels=16, user_levels=25, profit_1=5.0, price_1=10000.0,
                        price_growth=3.4, box_gap=6, reward_seconds=1500.0,
                        star_price_1=2000.0, star_price_growth=2.1,
                        xp_scale=10.0, xp_power=1.5, first_cells=6,
                        max_cells=14, max_track=10, booster_cost_first=6, booster_cost_step=2,
                        equip_plane_first=4, equip_plane_step=2)
# Numerical A/B tests of the main board: 1.7.6 grows prices more slowly; the
# four groups of 1.7.7 try four price rises per purchase.
NUMERICAL_176_ECONOMY = Economy(**dict(MAIN_PACE, price_growth_late=2.1, merge_xp_scale=1.2,
                                       star_price_growth=2.15))
NUMERICAL_177_ECONOMIES = [Economy(**dict(MAIN_PACE, price_coefficient=c)) for c in (1.08, 1.10, 1.12, 1.15)]

# ---------------------------------------------------------------------------
# Cells and big numbers.


def nice(value, digits=3):
    """Rounds to a few significant digits so shipped numbers read well."""
    if value <= 0:
        return 0.0
    exponent = math.floor(math.log10(value))
    scale = 10 ** (exponent - digits + 1)
    return round(value / scale) * scale


def big(value):
    """(mantissa, units) of a coin amount, normalised and rounded."""
    value = nice(value)
    units = 0
    while value >= 1_000_000:
        value /= 1000.0
        units += 1
    mantissa = int(round(value))
    if mantissa >= 1_000_000:
        mantissa //= 1000
        units += 1
    return mantissa, units


def fmt(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        text = ("%.4f" % value).rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


class Table:
    def __init__(self, name, columns):
        self.name = name
        self.headers = [c[0] for c in columns]
        self.types = [c[1] for c in columns]
        self.rows = []

    def add(self, *cells):
        if len(cells) != len(self.headers):
            raise ValueError("%s: %d cells for %d columns" % (self.name, len(cells), len(self.headers)))
        self.rows.append([fmt(c) for c in cells])

    def text(self):
        lines = [",".join(self.headers), ",".join(self.types)]
        lines += [",".join(r) for r in self.rows]
        for line in lines:
            for cell in line.split(","):
                if any(ch in cell for ch in "\r\n"):
                    raise ValueError("%s: line break in a cell" % self.name)
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------
# Plane names.

MAIN_PLANE_NAMES = [
    "Paper Glider", "Kite Flyer", "Cub Trainer", "Crop Duster", "Biplane", "Mail Runner",
    "Sea Plane", "Skyhopper", "Twin Prop", "Sky Ferry", "Bush Pilot", "Island Hopper",
    "Cargo Lifter", "Night Owl", "Stunt Flyer", "Air Taxi", "Weather Scout", "Jet Trainer",
    "Regional Jet", "Business Jet", "Coast Guard", "Firebird", "Water Bomber", "Air Ambulance",
    "Airliner", "Jumbo Jet", "Double Decker", "Freighter", "Long Hauler", "Sky Whale",
    "Supersonic", "Swept Wing", "Delta Wing", "Stealth Wing", "Ramjet", "Scramjet",
    "Stratoliner", "High Flyer", "Ion Glider", "Solar Wing", "Sky Yacht", "Cloud Palace",
    "Aurora", "Polar Star", "Comet", "Meteor", "Orbiter", "Star Liner", "Sky Crown", "Sky Lancer",
    "Thunder Liner", "Jet Stream", "Horizon", "Zenith", "Tempest", "Sky Monarch", "Star Chaser",
    "Celestia", "Sky Titan", "Skyport One",
]
SPACE_NAMES = [
    "Probe", "Lander", "Rover", "Capsule", "Shuttle", "Lunar Module", "Space Tug", "Satellite",
    "Star Hopper", "Orbital Lab", "Asteroid Miner", "Ring Runner", "Nebula Scout", "Ion Cruiser",
    "Warp Sled", "Comet Chaser", "Moon Ferry", "Mars Liner", "Solar Sail", "Plasma Skiff",
    "Quasar", "Pulsar", "Dark Matter", "Gravity Well", "Event Horizon", "Star Forge",
    "Galaxy Ark", "Cosmic Crown", "Deep Space One", "Starport",
]
WAR_NAMES = [
    "Spotter", "Scout Biplane", "Triplane", "Pursuit Prop", "Dive Bomber", "Torpedo Bomber",
    "Patrol Boat", "Night Fighter", "Heavy Fighter", "Gunship", "Escort Fighter", "Interceptor",
    "Jet Fighter", "Sabre", "Thunder Jet", "Strike Fighter", "Tanker", "Airlifter",
    "Recon Jet", "Swing Wing", "Tiltrotor", "Air Superiority", "Ghost", "Raptor",
    "Thunderbolt", "Strato Fortress", "Sky Carrier", "Storm Wing", "Iron Eagle", "Thunder King",
]
REVOLUTION_NAMES = [
    "Balloon", "Airship", "Steam Kite", "Clockwork Wing", "Ornithopter", "Gear Glider",
    "Brass Bird", "Copper Dart", "Steam Cutter", "Boiler Barge", "Piston Hawk", "Valve Runner",
    "Coal Zeppelin", "Rivet Raptor", "Cog Cruiser", "Iron Dirigible", "Aether Skiff", "Tesla Wing",
    "Spark Lancer", "Dynamo", "Galvanic Eagle", "Voltaic Ark", "Liberty Wing", "Freedom Flyer",
    "Republic", "Revolutionary", "Manifesto", "Barricade", "Torchbearer", "New Dawn",
]

# ---------------------------------------------------------------------------
# Table builders.


def units_table():
    table = Table("Units", [("id", "int"), ("first_part", "text"), ("second_part", "text")])
    suffixes = [("K", ""), ("M", ""), ("B", ""), ("T", "")]
    letters = "abcdefghijklmnopqrstuvwxyz"
    suffixes += [(a, b) for a in letters for b in letters]
    for index, (first, second) in enumerate(suffixes, start=1):
        table.add(index, first, second)
    return table


# The speed-up lesson comes at this user level and asks for a purchase of
# this many diamonds, which a new player does not have: the level-up to it
# grants them.
SPEED_UP_LESSON_USER_LEVEL = 3
SPEED_UP_LESSON_DIAMONDS = 5


def level_up_diamonds(user_level):
    # Every fifth level pays what the game asks a player who does not pay
    # for about a day and a half of its diamond offers.
    if user_level % 5 == 0:
        return 2 * (20 + user_level)
    return SPEED_UP_LESSON_DIAMONDS if user_level == SPEED_UP_LESSON_USER_LEVEL else 0


def user_level_table(eco):
    table = Table("UserLevelData", [
        ("user_level", "int"), ("level_up_exp", "long"), ("max_plane", "int"),
        ("max_plane_in_play", "int"), ("level_up_reward", "double"),
        ("level_up_reward_units", "int"), ("reward_diamond", "int")])
    for user_level in range(1, eco.user_levels + 1):
        coins = big(eco.level_up_coins(user_level))
        diamonds = level_up_diamonds(user_level)
        table.add(user_level, eco.level_up_xp(user_level), eco.cells(user_level),
                  eco.track(user_level), coins[0], coins[1], diamonds)
    return table


def plane_level_table(eco):
    table = Table("PlaneLevelData", [
        ("plane_level", "int"), ("per_circle_time", "double"), ("profit_per_sec", "double"),
        ("profit_per_sec_unit", "int"), ("merge_exp", "int"), ("plane_price", "double"),
        ("plane_price_unit", "int"), ("plane_price_coefficient", "double"),
        ("can_buy_plane_level", "int")])
    for level in range(1, eco.plane_levels + 1):
        profit = big(eco.profit(level))
        price = big(eco.price(level))
        table.add(level, round(eco.lap_time(level), 2), profit[0], profit[1], eco.merge_xp(level),
                  price[0], price[1], eco.price_coefficient, eco.can_buy(level))
    return table


def quick_buy_table(eco):
    table = Table("QuickBuyPlane", [("plane_level", "int"), ("quick_buy_plane_level", "int")])
    for level in range(1, eco.plane_levels + 1):
        table.add(level, eco.quick_buy(level))
    return table


def weighted_levels(level, offsets, weights):
    pairs = []
    for offset, weight in zip(offsets, weights):
        picked = max(1, level - offset)
        for pair in pairs:
            if pair[0] == picked:
                pair[1] += weight
                break
        else:
            pairs.append([picked, weight])
    return "#".join(str(p[0]) for p in pairs), "#".join(str(p[1]) for p in pairs)


def random_plane_table(name, eco, offsets, weights):
    """`offsets` below the top, or a function of the top level giving them."""
    table = Table(name, [("plane_level", "int"), ("random_level", "text"), ("random_weight", "text")])
    for level in range(1, eco.plane_levels + 1):
        below = offsets(level) if callable(offsets) else offsets
        levels, level_weights = weighted_levels(level, below, weights)
        table.add(level, levels, level_weights)
    return table


def free_plane_table(eco):
    table = Table("FreePlane", [("free_plane_level", "int"), ("plane_level", "int")])
    for level in range(1, eco.plane_levels + 1):
        table.add(max(1, level - 3), level)
    return table


def plane_diamond_table(eco):
    table = Table("PlaneDiamondPrice", [("level", "int"), ("price", "int")])
    for level in range(1, eco.plane_levels + 1):
        table.add(level, 10 + 3 * (level - 1))
    return table


def plane_share_table(eco):
    table = Table("PlaneShare", [("plane_level", "int"), ("share_reward", "double"),
                                 ("share_reward_units", "int")])
    for level in range(1, eco.plane_levels + 1):
        reward = big(eco.price(level) / 2)
        table.add(level, reward[0], reward[1])
    return table


def plane_info_table(eco, names):
    if len(names) != eco.plane_levels:
        raise ValueError("need %d plane names, have %d" % (eco.plane_levels, len(names)))
    table = Table("PlaneInfo", [("plane_level", "int"), ("plane_name", "text"),
                                ("earnings", "double"), ("speed", "double")])
    span = max(1, eco.plane_levels - 1)
    slowest, fastest = eco.lap_first, eco.lap_last
    for level in range(1, eco.plane_levels + 1):
        earnings = 0.1 + 0.9 * (level - 1) / span
        lap = eco.lap_time(level)
        speed = 0.3 + 0.7 * (slowest - lap) / (slowest - fastest)
        table.add(level, names[level - 1], round(earnings, 3), round(speed, 3))
    return table


def plane_trails_table(eco, hue_start, hue_span):
    table = Table("PlaneTrails", [("Level", "int"), ("R", "int"), ("G", "int"), ("B", "int")])
    for level in range(1, eco.plane_levels + 1):
        hue = (hue_start + hue_span * (level - 1) / max(1, eco.plane_levels - 1)) % 1.0
        r, g, b = colorsys.hsv_to_rgb(hue, 0.55 + 0.4 * (level % 3) / 2, 1.0)
        table.add(level, int(round(r * 255)), int(round(g * 255)), int(round(b * 255)))
    return table


def speed_up_reward_table(eco):
    table = Table("SpeedUpRewardCoins", [
        ("plane_level", "int"), ("reward_ID1", "int"), ("speedup_reward_coins1", "double"),
        ("units1", "int"), ("reward_ID2", "int"), ("speedup_reward_coins2", "double"),
        ("units2", "int"), ("reward_ID3", "int"), ("speedup_reward_coins3", "double"),
        ("units3", "int")])
    for level in range(1, eco.plane_levels + 1):
        per_second = 2 * eco.profit(max(1, level - 1))
        cells = [level]
        for reward_id, seconds in ((1, 300), (2, 900), (3, 1500)):
            coins = big(per_second * seconds)
            cells += [reward_id, coins[0], coins[1]]
        table.add(*cells)
    return table


def booster_table(eco):
    table = Table("BoosterInfo", [
        ("booster_id", "int"), ("booster_name", "text"), ("booster_type", "int"),
        ("booster_level", "int"), ("booster_value", "double"), ("booster_cost_level", "int"),
        ("booster_cost_num", "int")])
    kinds = [(1, "Offline Booster", 0.2), (2, "Speed Booster", 0.1), (3, "Exchange Booster", 0.05)]
    booster_id = 1
    for kind, name, step in kinds:
        for level in range(1, 11):
            cost_level = min(eco.plane_levels - 1, eco.booster_cost_first + eco.booster_cost_step * (level - 1))
            table.add(booster_id, name, kind, level, round(step * level, 3), cost_level, 1 + level // 4)
            booster_id += 1
    return table


def star_price(eco, equip_level):
    plane_level = min(eco.plane_levels, eco.equip_plane_first + eco.equip_plane_step * (equip_level - 1))
    plane_value = eco.star_price_1 * eco.star_price_growth ** (plane_level - 1)
    return max(1.0, 2 * plane_value / eco.star_unit_price)


def equipment_table(eco):
    table = Table("EquipmentInfo", [
        ("equip_id", "int"), ("equip_name", "text"), ("equip_type", "int"),
        ("equip_value", "double"), ("equip_price", "long"), ("equip_level", "int"),
        ("equip_price_unit", "int")])
    kinds = [(1, "Golden Runway", 0.05), (2, "Discount Card", 0.02)]
    for kind, name, step in kinds:
        for level in range(1, 11):
            price = big(star_price(eco, level) * (1.0 if kind == 1 else 0.8))
            table.add(kind * 100 + level, "%s Lv.%d" % (name, level), kind, round(step * level, 3),
                      price[0], level, price[1])
    return table


def equip_compensation_table(eco):
    table = Table("EquipCompensation", [
        ("id", "int"), ("compen_type", "int"), ("min_earnings", "double"),
        ("min_earnings_units", "int"), ("max_earnings", "double"), ("max_earnings_units", "int"),
        ("compen_equip_level", "int")])
    bounds = [0.0] + [25 * star_price(eco, level) * eco.star_unit_price for level in range(1, 11)]
    for level in range(0, 11):
        low = big(bounds[level]) if level > 0 else (0, 0)
        high = big(bounds[level + 1]) if level < 10 else (999999, 30)
        table.add(level + 1, 3, low[0], low[1], high[0], high[1], level)
    return table


def star_config_table():
    table = Table("StarConfig", [("floor_star", "int"), ("upper_star", "int"),
                                 ("money_num", "double"), ("money_unit", "int")])
    floor = 0
    for band in range(20):
        upper = 4 if band == 0 else int(5 * 2 ** band) - 1
        coins = big(12000.0 * max(1, upper))
        table.add(floor, upper, coins[0], coins[1])
        floor = upper + 1
    return table


def card_table():
    table = Table("CardInfo", [
        ("ID", "int"), ("card_type", "int"), ("card_name", "text"), ("card_value", "double"),
        ("card_level", "int"), ("levelup_cost_card", "int"), ("levelup_cost_medal", "int")])
    cards = [2, 4, 8, 12, 18, 25, 35, 50, 70, 100]
    medals = [10, 20, 40, 70, 110, 160, 220, 300, 400, 520]
    kinds = [(1, "Track Profit Card", 0.1), (2, "Plane Discount Card", 0.02), (3, "Offline Time Card", 1.0)]
    for kind, name, step in kinds:
        for level in range(1, 11):
            table.add(kind * 100 + level, kind, name, round(step * level, 3), level,
                      cards[level - 1], medals[level - 1])
    return table


def task_need_plane_table(eco):
    table = Table("TaskNeedPlane", [("plane_level", "int"), ("need_plane_level", "int"),
                                    ("need_plane_num", "int")])
    for level in range(1, eco.plane_levels + 1):
        count = 3 if level < 10 else (5 if level < 25 else 8)
        table.add(level, max(1, level - 2), count)
    return table


def ms_task_table(eco):
    table = Table("TaskInfo", [
        ("ID", "int"), ("task_ID", "int"), ("task_type", "int"), ("task_subtype", "int"),
        ("task_lib", "int"), ("task_accept_level", "int"), ("task_weight", "int"),
        ("task_name", "text"), ("task_info", "text"), ("task_complete_condition", "text"),
        ("reward_type", "int"), ("reward_ID", "text")])
    row = [0]

    def add(task_id, task_type, subtype, accept, name, info, goal, reward_type, reward_ids):
        row[0] += 1
        table.add(row[0], task_id, task_type, subtype, 1 if task_type == 1 else 2, accept, 10,
                  name, info, goal, reward_type, reward_ids)

    # Daily kinds: (subtype, name, info, goal, reward type, reward ids).
    dailies = [
        (1, "Merge Planes", "DailyMerge", 60, 5, "3"),
        (2, "Collect Cards", "DailyCards", 6, 1, "1;3"),
        (3, "Upgrade A Card", "DailyUpgradeCard", 1, 6, "22"),
        (4, "Spend Diamonds", "DailyDiamonds", 20, 5, "3"),
        (5, "Get New Planes", "DailyNewPlanes", 5, 2, "1;4;7"),
        (11, "Speed Up Rewards", "DailySpeedUp", 2, 4, "1"),
        (12, "Free Bonus", "DailyFreeBonus", 3, 5, "3"),
        (13, "Spin The Wheel", "DailySpin", 3, 6, "22"),
        (14, "Video Planes", "DailyVideoPlane", 2, 1, "1;3"),
    ]
    for subtype, name, info, goal, reward_type, reward_ids in dailies:
        add(1000 + subtype, 1, subtype, 1, name, info, goal, reward_type, reward_ids)

    top = eco.plane_levels
    task_id = 2001
    for level in range(5, top + 1, 3 if top > 30 else 2):
        add(task_id, 2, 1, max(1, level - 3), "Road to success", "GetPlane", "%d#%d" % (level, 1),
            3 if level > top // 2 else 2, "2;5;8" if level > top // 2 else "1;4;7")
        task_id += 1
    task_id = 3001
    for level in range(6, top + 1, 4 if top > 30 else 3):
        goal = big(4 * eco.profit(level))
        add(task_id, 2, 2, max(1, level - 4), "Make a killing", "ProfitPerSec",
            "%d#%d" % goal, 5, "21")
        task_id += 1
    task_id = 4001
    for level in range(6, top + 1, 4 if top > 30 else 3):
        goal = big(8 * eco.price(level))
        add(task_id, 2, 3, max(1, level - 4), "Rolling in money", "TotalEarnings",
            "%d#%d" % goal, 4, "2")
        task_id += 1
    # Each chain has a block of ids of its own: a chain's links are found by
    # id + 1, so two chains must never share an id.
    for subtype, name, info in ((4, "Cash Cow", "TrackCard"), (5, "Bargain expert", "DiscountCard"),
                                (6, "Intelligent Plane", "OfflineCard")):
        task_id = (subtype + 1) * 1000 + 1
        for card_level in range(1, 11):
            add(task_id, 2, subtype, 1, name, info, card_level, 6, "22")
            task_id += 1
    task_id = 11001
    for badge, rank in enumerate((5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 1), start=1):
        add(task_id, 2, 11, 1, "One more step", "Rank", rank, 7, str(10 + badge))
        task_id += 1
    return table


def legacy_task_table():
    table = Table("TaskInfo", [
        ("ID", "int"), ("task_id", "int"), ("task_type", "int"), ("task_subtype", "int"),
        ("task_name", "text"), ("task_desc", "text"), ("accept_level", "int"),
        ("complete_condition", "text"), ("comm_award", "text")])
    row = [0]

    def add(task_id, task_type, subtype, name, desc, accept, goal, award):
        row[0] += 1
        table.add(row[0], task_id, task_type, subtype, name, desc, accept, goal, award)

    # Daily quests pay coins, but for the last merge quest (103), which pays diamonds.
    for index, (goal, award) in enumerate(((20, "1|20000"), (50, "1|60000"), (100, "2|15"))):
        add(101 + index, 1, 1, "Merge Master", "merge planes", 1, goal, award)
    # No "1|2" (planes bought): nothing in the game advances that kind.
    for index, (goal, coins) in enumerate(((1, 10000), (3, 30000), (5, 60000))):
        add(301 + index, 1, 3, "Movie Night", "watch videos", 1, goal, "1|%d" % coins)

    # Achievement chains take ids of their own block (10000 + subtype * 100 + link): a chain's
    # next link is found by id + 1, and an id shared with a daily chain would make one of the
    # two rows replace the other.
    def achievement_id(subtype, link):
        return 10000 + subtype * 100 + link

    def plane_chains(subtypes, top, name):
        for chain, subtype in enumerate(subtypes):
            for step in range(3):
                level = min(top, 3 + chain * max(1, (top - 3) // len(subtypes)) + step)
                count = 1 + step
                award = "3|%d" % min(10, chain + 1) if step == 2 and chain < 10 else "2|%d" % (5 + 5 * step)
                add(achievement_id(subtype, step + 1), 2, subtype, name, "own planes", max(1, level - 2),
                    "%d|%d" % (level, count), award)

    # The chain names are the maps' quest names the quest window reports.
    plane_chains(list(range(1, 10)) + list(range(17, 25)), 50, "Raravov Uzezor")
    plane_chains(list(range(10, 16)), 30, "Space Tycoon")
    plane_chains(list(range(30, 36)), 30, "War Tycoon")
    plane_chains(list(range(40, 46)), 30, "Technology Tycoon")
    for index, rank in enumerate((1000, 500, 100, 50, 10, 1)):
        add(achievement_id(16, index + 1), 2, 16, "King of Glory", "reach a rank", 8, rank, "2|%d" % (20 + 20 * index))
    return table


# ---------------------------------------------------------------------------
# Which tables go where.


def numerical_tables(eco):
    return [user_level_table(eco), plane_level_table(eco), quick_buy_table(eco),
            random_plane_table("RandomPlane", eco, eco.box_offsets, (50, 35, 15)),
            random_plane_table("HighRandomPlane", eco, eco.gold_box_offsets, (65, 35)),
            equipment_table(eco)]


def event_names(names, count):
    """The first planes of an event's family and its two finales, `count` in all."""
    return names[:count - 2] + names[-2:]


def scene_tables(eco, names, hue_start, hue_span):
    return [free_plane_table(eco), plane_diamond_table(eco), plane_share_table(eco),
            plane_info_table(eco, names), plane_trails_table(eco, hue_start, hue_span),
            speed_up_reward_table(eco), booster_table(eco)]


def medal_tables(eco):
    return [user_level_table(eco), plane_level_table(eco), plane_share_table(eco),
            speed_up_reward_table(eco), card_table(), ms_task_table(eco), task_need_plane_table(eco)]


def all_tables():
    out = {}
    out[MAIN] = ([units_table(), random_plane_table("ADRandomPlane", MAIN_ECONOMY, (2, 1), (70, 30)),
                  equip_compensation_table(MAIN_ECONOMY), star_config_table(), legacy_task_table()]
                 + numerical_tables(MAIN_ECONOMY)
                 + scene_tables(MAIN_ECONOMY, MAIN_PLANE_NAMES, 0.55, 1.0))
    for folder, names, hue in zip(EVENT_FOLDERS, (SPACE_NAMES, WAR_NAMES, REVOLUTION_NAMES),
                                  (0.6, 0.0, 0.08)):
        out[folder] = (numerical_tables(EVENT_ECONOMY)
                       + scene_tables(EVENT_ECONOMY, event_names(names, EVENT_ECONOMY.plane_levels), hue, 0.35))
    out[NUMERICAL_176] = numerical_tables(NUMERICAL_176_ECONOMY)
    for group, eco in enumerate(NUMERICAL_177_ECONOMIES):
        out["%s/%d" % (NUMERICAL_177, group)] = numerical_tables(eco)
    out[MEDAL_MAIN] = medal_tables(MAIN_ECONOMY)
    out[MEDAL_EVENT] = medal_tables(EVENT_ECONOMY)
    return out


# ---------------------------------------------------------------------------
# Invariants of the upgrade tables that the game's rules rely on.


def rows_of(table):
    return [dict(zip(table.headers, row)) for row in table.rows]


def check_upgrade_tables(folders):
    """Raises ValueError naming the folder and row when an upgrade table breaks
    a rule the game relies on."""
    for folder, tables in folders.items():
        by_name = {t.name: t for t in tables}
        planes = len(by_name["PlaneLevelData"].rows) if "PlaneLevelData" in by_name else None
        if "BoosterInfo" in by_name:
            check_boosters(folder, rows_of(by_name["BoosterInfo"]), planes)
        if "EquipmentInfo" in by_name:
            check_chain(folder, "EquipmentInfo", rows_of(by_name["EquipmentInfo"]), "equip_type", "equip_level",
                        "equip_id", (1, 2))
        if "CardInfo" in by_name:
            check_chain(folder, "CardInfo", rows_of(by_name["CardInfo"]), "card_type", "card_level", "ID", (1, 2, 3))
        if "EquipCompensation" in by_name:
            for row in rows_of(by_name["EquipCompensation"]):
                low = float(row["min_earnings"]) * 1000 ** int(row["min_earnings_units"])
                high = float(row["max_earnings"]) * 1000 ** int(row["max_earnings_units"])
                if low > high or int(row["compen_equip_level"]) < 0:
                    raise ValueError("%s/EquipCompensation row %s: empty range or negative level" % (folder, row["id"]))


def check_boosters(folder, rows, plane_levels):
    """Each type one contiguous run of levels 1..n, paid with planes the board has."""
    runs = []
    for row in rows:
        kind = int(row["booster_type"])
        if not runs or runs[-1][0] != kind:
            if any(r[0] == kind for r in runs):
                raise ValueError("%s/BoosterInfo row %s: type %d is split in two runs" % (folder, row["booster_id"], kind))
            runs.append((kind, []))
        runs[-1][1].append(int(row["booster_level"]))
        cost = int(row["booster_cost_level"])
        if plane_levels is not None and not 1 <= cost <= plane_levels:
            raise ValueError("%s/BoosterInfo row %s: cost level %d outside the board's %d plane levels"
                             % (folder, row["booster_id"], cost, plane_levels))
        if int(row["booster_cost_num"]) < 1:
            raise ValueError("%s/BoosterInfo row %s: costs no planes" % (folder, row["booster_id"]))
    for kind, levels in runs:
        if levels != list(range(1, len(levels) + 1)):
            raise ValueError("%s/BoosterInfo type %d: levels %s are not 1..n" % (folder, kind, levels))
    if sorted(r[0] for r in runs) != [1, 2, 3]:
        raise ValueError("%s/BoosterInfo: the three booster types are not all there" % folder)


def check_chain(folder, name, rows, type_column, level_column, id_column, kinds):
    """Every kind has levels 1..n, each once."""
    for kind in kinds:
        levels = [int(r[level_column]) for r in rows if int(r[type_column]) == kind]
        if sorted(levels) != list(range(1, len(levels) + 1)) or not levels:
            raise ValueError("%s/%s type %d: levels %s are not 1..n" % (folder, name, kind, levels))
    ids = [r[id_column] for r in rows]
    if len(set(ids)) != len(ids):
        raise ValueError("%s/%s: repeated ids" % (folder, name))


# ---------------------------------------------------------------------------
# The player model's predictions that the game's own test replays.

STRETCH_FIXTURE = os.path.join(ROOT, "tests", "fixtures", "pace", "stretches.csv")


def stretch_table(folders):
    """One row per prepared board: its planes and user level, the stretch's
    timing, and the coins earned, top plane and user level the model expects."""
    tables = player_model.board_tables(folders[MAIN], folders[MEDAL_MAIN], player_model.default_offline_rows(CSV_ROOT))
    table = Table("stretches", [
        ("user_level", "int"), ("planes", "text"), ("coins", "double"), ("coins_units", "int"),
        ("first_seconds", "int"),
        ("away_seconds", "int"), ("second_seconds", "int"), ("coins_earned", "double"),
        ("coins_earned_units", "int"), ("top_plane", "int"), ("final_user_level", "int")])
    for planes, user_level, coins, earned, top, final_user in player_model.stretches(tables):
        start = big(coins)
        total = big(earned)
        table.add(user_level, "#".join(str(p) for p in planes), start[0], start[1], player_model.STRETCH_FIRST,
                  player_model.STRETCH_AWAY, player_model.STRETCH_SECOND, total[0], total[1], top, final_user)
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a committed table differs")
    parser.add_argument("--report", action="store_true", help="print the player model's pace and sources")
    parser.add_argument("--plot", action="store_true", help="with --report: also draw the pace chart under docs/")
    parser.add_argument("--targets", action="store_true", help="the report, failing when a pace target is missed")
    args = parser.parse_args()
    if args.report or args.targets:
        missed = balance_report.report(all_tables(), CSV_ROOT, ROOT, plot=args.plot)
        return 1 if args.targets and missed else 0
    stale = []
    folders = all_tables()
    check_upgrade_tables(folders)
    files = [(os.path.join(CSV_ROOT, folder, table.name + ".csv"), table)
             for folder, tables in folders.items() for table in tables]
    files.append((STRETCH_FIXTURE, stretch_table(folders)))
    for path, table in files:
        text = table.text()
        current = None
        if os.path.exists(path):
            with open(path, "r", encoding="utf-8", newline="") as f:
                current = f.read()
        if current == text:
            continue
        if args.check:
            stale.append(os.path.relpath(path, ROOT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        print("wrote", os.path.relpath(path, ROOT))
    if stale:
        print("out of date (run tools/data/generate_tables.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
