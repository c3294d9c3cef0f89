"""A model of a real player, read from the tables the game reads.

The player is a new install of this version (with its medal-system tables
and the 2 h offline cap) and plays as the game lets one play: the quick-buy
button's plane whenever the coins and a free cell allow, every pair merged at once, the best
planes on the track's slots, present boxes opened as they drop (every 22 s of
play, the middle of the game's 15 to 29 s, only onto free cells; and the
offline boxes on return), the level-up window closed for its coins, cells,
track slots and diamonds, the offline window taken on every return (with its
video multiple when the pattern watches videos), and the lowest plane
trashed when a full board has no pair to merge.

Box planes are picked by a weighted round robin over the random-plane row of
the top level, so a run is the same every time and its counts follow the
weights.

The sessions of a day: 5 x 10 minutes at 08:00, 11:30, 15:00, 18:30 and
22:00 (absences of 3 h 20 min and a night of 9 h 50 min), or 3 x 10 minutes at
08:00, 13:00 and 20:00 without videos, or one endless session. The timed
rewards (speed-up and its chests, free bonus, spins, free upgrades, airdrops,
medal-system tasks, the offline-time card) are played by player_extras.py;
the replayed stretches leave them out, as the game test drives none of them.

Only the Python standard library is used.
"""

import math
import os

import player_extras

DAY = 24 * 3600
CONTINUOUS_ROUND = 600.0   # endless play takes the timed rewards this often
BOX_INTERVAL = 22.0        # middle of the game's 15 to 29 whole seconds
OFFLINE_WINDOW_AFTER = 70  # seconds away from which the offline window (and its video) is offered
START_COINS = 20000.0
# A new install of this version pays offline income for up to 2 h (more with
# the offline-time card, which this player does not upgrade); the bands of the
# offline table pay older installs.
OFFLINE_CAP_HOURS = 2.0
TEN_FLYING_BONUS = 0.1
TRASH_REFUND_OF_PRICE = 0.01
TRASH_REFUND_OF_INITIAL = 0.1


def number(mantissa, units):
    return float(mantissa) * 1000.0 ** int(units)


class Tables:
    """The rows of one board's tables, as the game reads them."""

    def __init__(self, tables, offline_rows, offline_cap_hours=OFFLINE_CAP_HOURS):
        self.offline_cap_hours = offline_cap_hours
        by_name = {t.name: [dict(zip(t.headers, r)) for r in t.rows] for t in tables}
        planes = by_name["PlaneLevelData"]
        self.plane_levels = len(planes)
        self.lap = {int(r["plane_level"]): float(r["per_circle_time"]) for r in planes}
        self.profit = {int(r["plane_level"]): number(r["profit_per_sec"], r["profit_per_sec_unit"]) for r in planes}
        self.price = {int(r["plane_level"]): number(r["plane_price"], r["plane_price_unit"]) for r in planes}
        self.coefficient = {int(r["plane_level"]): float(r["plane_price_coefficient"]) for r in planes}
        self.merge_xp = {int(r["plane_level"]): int(r["merge_exp"]) for r in planes}
        self.can_buy = {int(r["plane_level"]): int(r["can_buy_plane_level"]) for r in planes}
        users = by_name["UserLevelData"]
        self.user_levels = len(users)
        self.level_up_xp = {int(r["user_level"]): int(r["level_up_exp"]) for r in users}
        self.cells = {int(r["user_level"]): int(r["max_plane"]) for r in users}
        self.track = {int(r["user_level"]): int(r["max_plane_in_play"]) for r in users}
        self.reward = {int(r["user_level"]): number(r["level_up_reward"], r["level_up_reward_units"]) for r in users}
        self.reward_diamonds = {int(r["user_level"]): int(r["reward_diamond"]) for r in users}
        self.quick_buy = {int(r["plane_level"]): int(r["quick_buy_plane_level"]) for r in by_name["QuickBuyPlane"]}
        self.random = {}
        for r in by_name["RandomPlane"]:
            levels = [int(x) for x in r["random_level"].split("#")]
            weights = [int(x) for x in r["random_weight"].split("#")]
            self.random[int(r["plane_level"])] = list(zip(levels, weights))
        self.offline = offline_rows

    def paid_offline_seconds(self, seconds, extra_cap_hours=0.0):
        """Seconds of full income paid for a time away: all of it up to the
        cap (lengthened by the offline-time card), or (without a cap) the
        share of each band of the offline table."""
        hours = seconds / 3600.0
        if self.offline_cap_hours is not None:
            return min(hours, self.offline_cap_hours + extra_cap_hours) * 3600.0
        paid = 0.0
        for low, high, share, _ in self.offline:
            if hours <= high:
                return paid + share * (hours - low) * 3600.0
            paid += share * (high - low) * 3600.0
        return paid

    def video_multiple(self, seconds):
        hours = seconds / 3600.0
        for low, high, _, multiple in self.offline:
            if low <= hours < high:
                return multiple
        return 2.0


def board_tables(board, medal, offline_rows, csv_root=None, medal_folder=None, event=False):
    """A board's tables as a new install reads them: the medal-system
    folder's tables in place of the board's own of the same name; with
    `csv_root`, also the tables of the timed rewards."""
    by_name = {t.name: t for t in board}
    by_name.update({t.name: t for t in medal})
    tables = Tables(list(by_name.values()), offline_rows)
    tables.extra = None
    if csv_root is not None:
        rows = {t.name: [dict(zip(t.headers, r)) for r in t.rows] for t in by_name.values()}
        tables.extra = player_extras.ExtraTables(csv_root, medal_folder, rows, event)
    return tables


def read_offline_rows(path):
    """(from hours, to hours, share paid, video multiple) of each band."""
    with open(path, "r", encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    headers = lines[0].split(",")
    rows = []
    for line in lines[2:]:
        if not line:
            continue
        cells = dict(zip(headers, line.split(",")))
        rows.append((float(cells["min_time"]), float(cells["max_time"]), int(cells["revenue_multiple"]) / 100.0,
                     float(cells["\bvideo_multiple"])))
    return rows


class Pattern:
    """When the player plays: sessions of `session` seconds starting at
    `starts` (seconds after midnight) every day, or one endless session."""

    def __init__(self, name, label, starts, session, videos):
        self.name, self.label, self.starts, self.session, self.videos = name, label, starts, session, videos

    def sessions(self):
        if not self.starts:
            yield 0.0, float("inf")
            return
        day = 0
        while True:
            for start in self.starts:
                yield day * DAY + start, self.session
            day += 1


PATTERNS = [
    Pattern("continuous", "continuous play", [], 0, True),
    Pattern("five", "5 x 10 min a day", [h * 3600 for h in (8.0, 11.5, 15.0, 18.5, 22.0)], 600, True),
    Pattern("three", "3 x 10 min a day, no videos", [h * 3600 for h in (8.0, 13.0, 20.0)], 600, False),
]


class Player:
    """One board's state and the player's choices on it."""

    SOURCES = ("laps", "boxes", "offline", "rewards", "chests", "spins", "bonus", "airdrops", "tasks")

    def __init__(self, tables, planes=(), user_level=1, coins=START_COINS, top=None, videos=True, extras=False):
        self.t = tables
        self.videos = videos
        self.extras = player_extras.Extras(tables.extra) if extras and tables.extra else None
        self.now = 0.0
        self.planes = sorted(planes, reverse=True)
        self.user_level, self.xp = user_level, 0
        self.coins = coins
        self.top = max([top or 1] + list(self.planes))
        self.book = {}
        for level in range(1, self.top + 1):
            self.book[level] = self.t.price[level]
        self.box_clock = 0.0
        self.box_credit = {}
        self.diamonds = 0
        self.earned = dict.fromkeys(self.SOURCES, 0.0)
        self.coins_earned = 0.0  # every coin gained, refunds included (the game's lifetime coins)
        self.reached = {self.top: 0.0}

    # -- the board --------------------------------------------------------

    def cells(self):
        return self.t.cells[self.user_level]

    def flying(self):
        return self.planes[:self.t.track[self.user_level]]

    def income(self, now=0.0):
        flying = self.flying()
        rate = sum(self.t.profit[level] for level in flying)
        if len(flying) == 10:
            rate *= 1.0 + TEN_FLYING_BONUS
        if self.extras:
            rate *= self.extras.lap_factor(now)
        return rate

    def base_income(self):
        return sum(self.t.profit[level] for level in self.planes)

    def shop_level(self):
        return self.t.quick_buy[self.top]

    def add_xp(self, xp):
        # The game raises at most one user level per gain; the rest carries.
        self.xp += xp
        need = self.t.level_up_xp[self.user_level]
        if self.xp >= need and self.user_level < self.t.user_levels:
            self.xp -= need
            self.user_level += 1
            self.coins += self.t.reward[self.user_level]
            self.coins_earned += self.t.reward[self.user_level]
            self.earned["rewards"] += self.t.reward[self.user_level]
            self.diamonds += self.t.reward_diamonds[self.user_level]
            if self.extras:
                self.extras.diamonds["level-up"] += self.t.reward_diamonds[self.user_level]

    def merge_all(self, now):
        merged = True
        while merged:
            merged = False
            for i in range(len(self.planes) - 1):
                level = self.planes[i]
                if level == self.planes[i + 1] and level < self.t.plane_levels:
                    del self.planes[i:i + 2]
                    self.planes.append(level + 1)
                    self.planes.sort(reverse=True)
                    self.add_xp(self.t.merge_xp[level + 1])
                    if level + 1 > self.top:
                        self.top = level + 1
                        self.book.setdefault(self.top, self.t.price[self.top])
                        self.reached.setdefault(self.top, now)
                    merged = True
                    break

    def trash_if_stuck(self):
        """A full board with no pair loses its lowest plane (for a small refund)."""
        if len(self.planes) < self.cells() or len(set(self.planes)) < len(self.planes):
            return False
        level = self.planes.pop()
        refund = (self.book[level] * TRASH_REFUND_OF_PRICE if level in self.book
                  else self.t.price[level] * TRASH_REFUND_OF_INITIAL)
        self.coins += refund
        self.coins_earned += refund
        return True

    def drop_box(self):
        """A box onto a free cell, its plane by weighted round robin."""
        if len(self.planes) >= self.cells():
            return False
        row = self.t.random.get(self.top)
        if not row:
            return False
        total = sum(w for _, w in row)
        best = None
        for level, weight in row:
            self.box_credit[level] = self.box_credit.get(level, 0.0) + weight
            if best is None or self.box_credit[level] > self.box_credit[best]:
                best = level
        self.box_credit[best] -= total
        self.planes.append(best)
        self.planes.sort(reverse=True)
        self.earned["boxes"] += self.book.get(best, self.t.price[best])
        return True

    def buy(self):
        level = self.shop_level()
        price = self.book[level]
        if len(self.planes) >= self.cells() or self.coins < price:
            return False
        self.coins -= price
        self.book[level] = price * self.t.coefficient[level]
        if self.extras:
            gained = player_extras.free_upgrade(self, level, self.now)
            if gained:
                upgraded = min(self.t.plane_levels, level + gained)
                self.earned["bonus"] += self.book.get(upgraded, self.t.price[upgraded]) - price
                level = upgraded
        self.planes.append(level)
        self.planes.sort(reverse=True)
        return True

    def settle(self, now):
        """Everything the player does at once: merge, buy, trash."""
        self.now = now
        for _ in range(10000):
            if self.extras:
                player_extras.drop_gold(self)
            self.merge_all(now)
            if self.buy():
                continue
            if self.trash_if_stuck():
                continue
            break

    # -- time ---------------------------------------------------------------

    def play(self, now, seconds):
        """Plays `seconds` from `now`; returns the time it ends."""
        end = now + seconds
        self.settle(now)
        while now < end and self.top < self.t.plane_levels:
            rate = self.income(now)
            change = self.extras.next_change(now) if self.extras else None
            if len(self.planes) >= self.cells():
                # A board full after settling (only top planes are left
                # unmerged) changes no more: no box drops, nothing is bought.
                step = end - now
            else:
                step = min(end - now, max(0.0, BOX_INTERVAL - self.box_clock))
                price = self.book[self.shop_level()]
                if rate > 0 and self.coins < price:
                    step = min(step, (price - self.coins) / rate)
            if change is not None:
                step = min(step, change - now)
            gained = rate * step
            self.coins += gained
            self.coins_earned += gained
            self.earned["laps"] += gained
            self.box_clock += step
            now += step
            if self.box_clock >= BOX_INTERVAL - 1e-9:
                # A full board skips the box; the count waits for a free cell.
                self.box_clock = 0.0 if self.drop_box() else BOX_INTERVAL
            self.settle(now)
        return now

    def come_back(self, now, away):
        """The return after `away` seconds: offline boxes, then the offline coins."""
        remaining = away - BOX_INTERVAL
        while remaining > 0 and self.drop_box():
            remaining -= BOX_INTERVAL
        card = self.extras.offline_cap_hours(0.0) if self.extras else 0.0
        coins = self.base_income() * self.t.paid_offline_seconds(away, card)
        if self.videos and away >= OFFLINE_WINDOW_AFTER:
            coins *= self.t.video_multiple(away)
        self.coins += coins
        self.coins_earned += coins
        self.earned["offline"] += coins
        self.settle(now)


class Run:
    """A player's whole run on one board under one pattern."""

    def __init__(self, tables, pattern, limit_days=400, stop_at=None, snapshot_at=(), extras=True):
        self.pattern = pattern
        self.snapshot_at = sorted(snapshot_at)
        self.boards = {}  # plane level -> [(play time, planes, user level, coins)] while it is the top
        self.player = Player(tables, videos=pattern.videos, extras=extras)
        self.sessions = []  # (start, levels reached in the session)
        self.play_time = {self.player.top: 0.0}
        self.day = {self.player.top: 0.0}
        self.run(limit_days, stop_at or tables.plane_levels)

    def run(self, limit_days, stop_at):
        p = self.player
        played = 0.0
        last_end = None
        for start, length in self.pattern.sessions():
            if start > limit_days * DAY or p.top >= stop_at:
                break
            before = p.top
            if last_end is not None:
                p.come_back(start, start - last_end)
            if p.extras:
                player_extras.start_session(p, start)
                p.settle(start)
            length = min(length, limit_days * DAY)
            now = start
            while now < start + length and p.top < stop_at:
                if p.extras and not self.pattern.starts and now > start and (now - start) % CONTINUOUS_ROUND < 1e-6:
                    # Endless play takes the timed rewards as a new session would, every ten minutes.
                    player_extras.start_session(p, now)
                now = p.play(now, min(start + length - now, 600.0 if not self.snapshot_at else 5.0))
                if p.top in self.snapshot_at:
                    self.boards.setdefault(p.top, []).append(
                        (played + now - start, list(p.planes), p.user_level, p.coins))
            for level in range(before + 1, p.top + 1):
                at = p.reached[level]
                self.play_time[level] = played + (at - start)
                self.day[level] = at / DAY
            played += now - start
            self.sessions.append((start, p.top - before))
            last_end = start + length
        self.total_play = played

    def board_before_next(self, level, lead):
        """The board `lead` seconds of play before the next plane level, or
        the first one with `level` on top when that level passes sooner."""
        boards = self.boards[level]
        goal = self.play_time.get(level + 1, boards[-1][0]) - lead
        chosen = boards[0]
        for board in boards:
            if board[0] <= goal:
                chosen = board
        return chosen[1:]

    def shares(self):
        earned = self.player.earned
        total = sum(earned.values()) or 1.0
        return {k: v / total for k, v in earned.items()}


def default_offline_rows(csv_root):
    return read_offline_rows(os.path.join(csv_root, "Main", "OfflineRevenue.csv"))


# A stretch of play the game's own test replays from a prepared save: a first
# short session, an absence taken without the video (as a return from an ad
# pays it: silently, once), and a second session.
STRETCH_FIRST = 300
STRETCH_AWAY = 6 * 3600
STRETCH_SECOND = 300
STRETCH_POINTS = (5, 15, 30, 45)
# The board is taken this much play before the model reaches the next level,
# so that the stretch shows a merge to a new top level.
STRETCH_LEAD = 120


def stretch(tables, planes, user_level, coins):
    """(coins earned, top plane, user level) after the stretch from that board."""
    p = Player(tables, planes=planes, user_level=user_level, coins=coins, videos=False)
    now = p.play(0.0, STRETCH_FIRST)
    now += STRETCH_AWAY
    p.come_back(now, STRETCH_AWAY)
    p.play(now, STRETCH_SECOND)
    return p.coins_earned, p.top, p.user_level


def stretches(tables):
    """Boards of the three-session player (no videos and no timed rewards, as in the stretch) a little before
    each of a few plane levels passes, and what the stretch makes of them."""
    run = Run(tables, PATTERNS[2], limit_days=120, snapshot_at=STRETCH_POINTS, extras=False)
    out = []
    for level in STRETCH_POINTS:
        planes, user_level, coins = run.board_before_next(level, STRETCH_LEAD)
        coins = float(nice(coins)) if coins > 0 else 0.0
        earned, top, final_user = stretch(tables, planes, user_level, coins)
        out.append((planes, user_level, coins, earned, top, final_user))
    return out


def nice(value, digits=3):
    """The coins rounded as the fixture writes them."""
    exponent = math.floor(math.log10(value))
    scale = 10 ** (exponent - digits + 1)
    return round(value / scale) * scale
