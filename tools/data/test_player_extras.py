#!/usr/bin/env python3
"""Checks of the player model's timed rewards against the game's rules, on the shipped tables."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_tables  # noqa: E402
import player_extras  # noqa: E402
import player_model  # noqa: E402


def main_tables():
    folders = generate_tables.all_tables()
    return player_model.board_tables(folders[generate_tables.MAIN], folders[generate_tables.MEDAL_MAIN],
                                     player_model.default_offline_rows(generate_tables.CSV_ROOT),
                                     generate_tables.CSV_ROOT, generate_tables.MEDAL_MAIN)


class TimedRewardsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tables = main_tables()

    def player(self, planes=(12, 11, 10, 9), videos=True):
        return player_model.Player(self.tables, planes=planes, user_level=8, coins=0.0, videos=videos, extras=True)

    def test_round_robin_follows_the_weights_exactly(self):
        robin = player_extras.RoundRobin()
        picks = [robin.pick("k", [("a", 70), ("b", 30)]) for _ in range(100)]
        self.assertEqual((picks.count("a"), picks.count("b")), (70, 30))

    def test_a_reward_range_pays_its_middle_and_excludes_its_upper_bound(self):
        rewards = player_extras.Rewards([{"reward_ID": "1", "reward_info": "1:1:300|601", "reward_weight": "100"},
                                         {"reward_ID": "2", "reward_info": "1:2:5", "reward_weight": "100"}])
        robin = player_extras.RoundRobin()
        self.assertEqual(rewards.roll(1, robin), (1, 1, 450.0))
        self.assertEqual(rewards.roll(2, robin), (1, 2, 5.0))

    def test_the_speed_up_doubles_laps_for_the_session_and_pays_its_chest_once_a_day(self):
        p = self.player()
        player_extras.start_session(p, 8 * 3600.0)
        # Four videos fill the whole session (a spin may add more speed-up time).
        self.assertGreaterEqual(p.extras.speed_end, 8 * 3600.0 + 600)
        self.assertGreaterEqual(p.extras.lap_factor(8 * 3600.0 + 599), 2.0)
        chest = p.earned["chests"]
        self.assertGreater(chest, 0)
        player_extras.start_session(p, 11.5 * 3600.0)
        self.assertEqual(p.earned["chests"], chest)
        player_extras.start_session(p, 32 * 3600.0)
        self.assertEqual(p.earned["chests"], 2 * chest)

    def test_spin_speed_up_time_stops_at_the_cap(self):
        p = self.player()
        p.extras.speed_end = 1000.0 + player_extras.SPEED_UP_CAP - 10
        p.extras.t.spins = [{"reward_type": "3", "reward_num": "150", "weight_normal": "1"}]
        try:
            player_extras.spin(p, 1000.0)
        finally:
            p.extras.t.spins = player_extras.read_rows(
                os.path.join(generate_tables.CSV_ROOT, "Main", "slots.csv"))
        self.assertEqual(p.extras.speed_end, 1000.0 + player_extras.SPEED_UP_CAP)

    def test_a_player_without_videos_takes_no_video_reward(self):
        p = self.player(videos=False)
        player_extras.start_session(p, 8 * 3600.0)
        for source in ("chests", "spins", "bonus"):
            self.assertEqual(p.earned[source], 0.0, source)
        self.assertEqual(p.extras.lap_factor(8 * 3600.0 + 1), 1.0)
        self.assertEqual(player_extras.free_upgrade(p, 10, 8 * 3600.0), 0)

    def test_free_upgrades_keep_their_interval_and_daily_count(self):
        p = self.player()
        p.extras.upgrade_credit = 1.0
        self.assertEqual(player_extras.free_upgrade(p, 9, 1000.0), 1)
        p.extras.upgrade_credit = 1.0
        self.assertEqual(player_extras.free_upgrade(p, 9, 1000.0 + player_extras.FREE_UPGRADE_INTERVAL - 1), 0)
        for k in range(player_extras.FREE_UPGRADES_A_DAY - 1):
            p.extras.upgrade_credit = 1.0
            self.assertEqual(player_extras.free_upgrade(p, 9, 2000.0 + 400 * k), 1)
        p.extras.upgrade_credit = 1.0
        self.assertEqual(player_extras.free_upgrade(p, 9, 9000.0), 0, "a sixth upgrade in a day")

    def test_the_offline_card_lengthens_the_offline_cap(self):
        p = self.player(videos=False)
        away = 10 * 3600.0
        before = self.tables.paid_offline_seconds(away, p.extras.offline_cap_hours(0.0))
        _, _, cards, medals = self.tables.extra.offline_card[0]
        p.extras.cards, p.extras.medals = cards - 1, medals
        player_extras.level_offline_card(p)
        self.assertEqual(p.extras.card_level, 0, "a card short")
        p.extras.cards += 1
        player_extras.level_offline_card(p)
        self.assertEqual(p.extras.card_level, 1)
        after = self.tables.paid_offline_seconds(away, p.extras.offline_cap_hours(0.0))
        self.assertEqual(after - before, 3600.0 * self.tables.extra.offline_card[0][1])

    def test_a_gold_box_waits_for_free_cells(self):
        p = self.player(planes=tuple(range(20, 20 - self.tables.cells[8] + 1, -1)))
        player_extras.gold_box(p)
        self.assertEqual(len(p.planes), p.cells())
        self.assertEqual(len(p.extras.gold_waiting), player_extras.GOLD_BOX_PLANES - 1)


if __name__ == "__main__":
    unittest.main()
