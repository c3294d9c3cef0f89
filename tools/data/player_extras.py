"""The timed rewards a player takes besides laps, boxes, offline coins and
level-up rewards, read from the tables the game reads.

Every random pick is a weighted round robin (the same every run, its counts
following the weights) and every random amount is the middle of its range, so
the model stays deterministic.

What a session holds, for a player who watches videos:
- the speed-up: four videos at the start of the session fill 600 s of doubled
  lap income (150 s each) and reach the first chest, claimed once a day;
- the free bonus: the first flying bonus of the session, taken by video: a
  profit bonus (its rate for its time) or a gold box (four planes of the
  high random-plane row dropping onto free cells);
- the spin wheel: a free spin (by video) in each of the day's first three
  sessions: time warps (hours of the best planes' income), gold boxes,
  diamonds, a profit bonus or speed-up time;
- the free-upgrade offer: a purchase of the shop's best plane turns into an
  offer at the table's chance, at most every 300 s and 5 times a day, and the
  video adds the row's levels to the plane.
Every player, videos or not: the free airdrop of the day (and the video box
after it for a player who watches videos), whose coins, diamonds, medals and
cards are paid as rolled; the offline-time card levelled up as soon as its
cards and medals allow (each level lengthens the offline cap); the
achievements of new planes and total earnings, and the daily tasks a session
pattern completes, claimed at the day's first session.
Time warps bought with diamonds are left out: the player keeps its free
diamonds for the offers that ask them (see `DIAMOND_ASKS`).
"""

import os

SPEED_UP_VIDEOS = 4           # videos watched at a session's start
SPEED_UP_SECONDS = 150
SPEED_UP_CAP = 1800
SPEED_UP_CHEST_AT = 300       # seconds left at which the first chest opens
FREE_SPINS = 3
BOOST_PLANES = 10             # the best planes paid by a time warp and by coin rewards
GOLD_BOX_PLANES = 4
FREE_UPGRADE_INTERVAL = 300
FREE_UPGRADES_A_DAY = 5
OFFLINE_CARD = 3
DAY = 24 * 3600

# Diamonds the game asks, once a day each, of a player who pays with
# diamonds instead of videos: four speed-up purchases (3 each), a free
# upgrade (3), a spin (5) and the offline coins times three (5).
DIAMOND_ASKS = {"speed-up": 4 * 3, "free upgrade": 3, "spin": 5, "offline x3": 5}


def read_rows(path):
    with open(path, "r", encoding="utf-8", newline="") as f:
        lines = [line for line in f.read().split("\n") if line]
    headers = lines[0].split(",")
    return [dict(zip(headers, line.split(","))) for line in lines[2:]]


class RoundRobin:
    """Weighted picks that follow their weights exactly over a run."""

    def __init__(self):
        self.credit = {}

    def pick(self, key, choices):
        """`choices`: (value, weight) pairs; returns a value."""
        total = sum(w for _, w in choices)
        best = None
        for value, weight in choices:
            k = (key, value)
            self.credit[k] = self.credit.get(k, 0.0) + weight
            if best is None or self.credit[k] > self.credit[(key, best)]:
                best = value
        self.credit[(key, best)] -= total
        return best


class Rewards:
    """The medal-system reward groups: id -> [(weight, type, child, low, high)]."""

    def __init__(self, rows):
        self.groups = {}
        for r in rows:
            parts = r["reward_info"].split(":")
            kind = int(parts[0])
            child = int(parts[1]) if len(parts) > 2 else 0
            amount = parts[-1].split("|")
            low = int(amount[0])
            high = int(amount[1]) - 1 if len(amount) > 1 else low
            self.groups.setdefault(int(r["reward_ID"]), []).append(
                (int(r["reward_weight"]), kind, child, low, high))

    def roll(self, group, robin):
        """(type, child, amount) of one roll: the alternative by round robin,
        the middle of its range."""
        choices = self.groups.get(group, [])
        if not choices:
            return None
        index = robin.pick(("reward", group), [(i, c[0]) for i, c in enumerate(choices)])
        _, kind, child, low, high = choices[index]
        return kind, child, (low + high) / 2.0


class ExtraTables:
    """The hand-written tables of the timed rewards and the medal-system ones."""

    def __init__(self, csv_root, medal_folder, by_name, event):
        main = os.path.join(csv_root, "Main")
        medal = os.path.join(csv_root, medal_folder)
        self.event = event
        self.free_bonus = {int(r["ID"]): r for r in read_rows(os.path.join(main, "FreeBonus.csv"))}
        self.spins = read_rows(os.path.join(main, "slots.csv"))
        self.free_upgrade = read_rows(os.path.join(main, "FreeUpgrade.csv"))
        self.rewards = Rewards(read_rows(os.path.join(medal, "RewardInfo.csv")))
        self.airdrops = read_rows(os.path.join(medal, "AirDropInfo.csv"))
        self.high_random = {}
        for r in by_name["HighRandomPlane"]:
            levels = [int(x) for x in r["random_level"].split("#")]
            weights = [int(x) for x in r["random_weight"].split("#")]
            self.high_random[int(r["plane_level"])] = list(zip(levels, weights))
        self.chests = {}
        for r in by_name["SpeedUpRewardCoins"]:
            self.chests[int(r["plane_level"])] = float(r["speedup_reward_coins1"]) * 1000.0 ** int(r["units1"])
        self.offline_card = sorted((int(r["card_level"]), float(r["card_value"]), int(r["levelup_cost_card"]),
                                    int(r["levelup_cost_medal"]))
                                   for r in by_name["CardInfo"] if int(r["card_type"]) == OFFLINE_CARD)
        self.achievements = []   # (subtype, goal, reward ids)
        self.dailies = {}        # subtype -> reward ids
        for r in by_name["TaskInfo"]:
            ids = [int(x) for x in r["reward_ID"].split(";")]
            if int(r["task_type"]) == 1:
                self.dailies[int(r["task_subtype"])] = ids
            elif int(r["task_subtype"]) in (1, 3):
                goal = r["task_complete_condition"].split("#")
                value = float(goal[0]) * (1000.0 ** int(goal[1]) if int(r["task_subtype"]) == 3 else 1.0)
                self.achievements.append((int(r["task_subtype"]), value, ids))
        self.airdrop_refresh = DAY // 2 if event else DAY
        self.free_upgrade_from = 2 if event else 6
        # The main board's flying bonus comes once plane 5 is reached; events send it at once.
        self.free_bonus_from = 1 if event else 5


# Daily tasks a day of each kind of player completes (subtypes of the daily
# task rows): merges and new planes for everyone; the free bonus, spin and
# speed-up tasks for a player who watches videos.
DAILY_ALL = (1, 5)
DAILY_VIDEO = (11, 12, 13)


class Extras:
    """The timed rewards' state of one player."""

    def __init__(self, tables):
        self.t = tables
        self.robin = RoundRobin()
        self.speed_end = 0.0
        self.profit_end = 0.0
        self.profit_rate = 1.0
        self.day = None
        self.sessions_today = 0
        self.chest_claimed = False
        self.airdrop_at = None
        self.upgrade_last = -1e18
        self.upgrades_today = 0
        self.upgrade_credit = 0.0
        self.gold_waiting = []
        self.medals = 0.0
        self.cards = 0.0
        self.card_level = 0
        self.done = set()
        self.diamonds = {"level-up": 0, "spins": 0, "airdrops": 0}

    def lap_factor(self, now):
        factor = 2.0 if now < self.speed_end else 1.0
        if now < self.profit_end:
            factor *= self.profit_rate
        return factor

    def next_change(self, now):
        """The next time the lap factor changes, or None."""
        ends = [t for t in (self.speed_end, self.profit_end) if t > now]
        return min(ends) if ends else None

    def offline_cap_hours(self, base):
        for level, value, _, _ in self.t.offline_card:
            if level == self.card_level:
                return base + value
        return base


def boost_income(p):
    """Income per second of the best planes, as time warps and coin rewards pay it."""
    return sum(p.t.profit[level] for level in p.planes[:BOOST_PLANES])


def pay(p, source, coins):
    p.coins += coins
    p.coins_earned += coins
    p.earned[source] += coins


def pay_reward(p, group, source):
    e = p.extras
    rolled = e.t.rewards.roll(group, e.robin)
    if rolled is None:
        return
    kind, child, amount = rolled
    if kind == 1 and child == 1:
        pay(p, source, boost_income(p) * amount)
    elif kind == 1 and child == 2:
        p.diamonds += amount
        e.diamonds["airdrops"] += amount
    elif kind == 1 and child == 3:
        e.medals += amount
    elif kind == 2 and child == OFFLINE_CARD:
        e.cards += amount
    level_offline_card(p)


def level_offline_card(p):
    e = p.extras
    for level, _, cards, medals in e.t.offline_card:
        if level == e.card_level + 1 and e.cards >= cards and e.medals >= medals:
            e.cards -= cards
            e.medals -= medals
            e.card_level = level


def gold_box(p):
    e = p.extras
    row = e.t.high_random.get(p.top)
    if row:
        for _ in range(GOLD_BOX_PLANES):
            e.gold_waiting.append(e.robin.pick(("gold", p.top), row))
    drop_gold(p)


def drop_gold(p):
    """Gold-box planes waiting to drop land on the free cells."""
    e = p.extras
    while e.gold_waiting and len(p.planes) < p.cells():
        level = e.gold_waiting.pop(0)
        p.planes.append(level)
        p.planes.sort(reverse=True)
        p.earned["bonus"] += p.book.get(level, p.t.price[level])


def profit_bonus(p, now):
    row = p.extras.t.free_bonus[0]
    p.extras.profit_rate = max(1.0, float(row["rate"]))
    p.extras.profit_end = now + float(row["time"])


def spin(p, now):
    e = p.extras
    sector = e.robin.pick("spin", [(i, int(r["weight_normal"])) for i, r in enumerate(e.t.spins)])
    row = e.t.spins[sector]
    kind, amount = int(row["reward_type"]), int(row["reward_num"])
    if kind == 1:
        pay(p, "spins", boost_income(p) * amount * 3600.0)
    elif kind == 2:
        gold_box(p)
    elif kind == 3:
        e.speed_end = min(max(e.speed_end, now) + SPEED_UP_SECONDS, now + SPEED_UP_CAP)
    elif kind == 4:
        profit_bonus(p, now)
    elif kind == 5:
        p.diamonds += amount
        e.diamonds["spins"] += amount


def free_bonus(p, now):
    e = p.extras
    rows = [(int(r["ID"]), int(r["weight"])) for r in e.t.free_bonus.values()]
    if now < e.profit_end:
        rows = [(1, 1)]  # a running profit bonus is offered as a gold box instead
    chosen = e.robin.pick("free bonus", rows)
    if int(e.t.free_bonus[chosen]["type"]) == 1:
        profit_bonus(p, now)
    else:
        gold_box(p)


def claim_tasks(p, daily):
    """The achievements reached, and yesterday's daily tasks when `daily`."""
    e = p.extras
    for index, (subtype, goal, ids) in enumerate(e.t.achievements):
        if index in e.done:
            continue
        if (subtype == 1 and p.top >= goal) or (subtype == 3 and p.coins_earned >= goal):
            e.done.add(index)
            for group in ids:
                pay_reward(p, group, "tasks")
    if daily:
        for subtype in DAILY_ALL + (DAILY_VIDEO if p.videos else ()):
            for group in e.t.dailies.get(subtype, ()):
                pay_reward(p, group, "tasks")


def start_session(p, now):
    """What the player takes at a session's start."""
    e = p.extras
    day = int(now // DAY)
    first = day != e.day
    if first:
        if e.day is not None:
            claim_tasks(p, daily=True)
        e.day, e.sessions_today = day, 0
        e.chest_claimed = False
        e.upgrades_today = 0
    e.sessions_today += 1
    if e.airdrop_at is None or now - e.airdrop_at >= e.t.airdrop_refresh:
        e.airdrop_at = now
        boxes = e.t.airdrops[:1] if not p.videos else e.t.airdrops[:1] * 2
        for box in boxes:
            for group in box["airdrop_reward_ID"].split(";"):
                pay_reward(p, int(group), "airdrops")
    claim_tasks(p, daily=False)
    if not p.videos:
        return
    e.speed_end = now + min(SPEED_UP_CAP, SPEED_UP_VIDEOS * SPEED_UP_SECONDS)
    if not e.chest_claimed and SPEED_UP_VIDEOS * SPEED_UP_SECONDS >= SPEED_UP_CHEST_AT:
        e.chest_claimed = True
        pay(p, "chests", e.t.chests[p.top])
    if e.sessions_today <= FREE_SPINS:
        spin(p, now)
    if p.top >= e.t.free_bonus_from:
        free_bonus(p, now)


def free_upgrade(p, level, now):
    """The levels a bought plane of `level` gains from the free-upgrade offer."""
    e = p.extras
    if not p.videos or p.top < e.t.free_upgrade_from or e.upgrades_today >= FREE_UPGRADES_A_DAY:
        return 0
    if now - e.upgrade_last < FREE_UPGRADE_INTERVAL:
        return 0
    row = e.t.free_upgrade[0]  # the shop's best plane: no levels below the best it sells
    e.upgrade_credit += (int(row["rate"]) + 1) / 100.0
    if e.upgrade_credit < 1.0:
        return 0
    e.upgrade_credit -= 1.0
    e.upgrade_last = now
    e.upgrades_today += 1
    return int(row["added_level"])
