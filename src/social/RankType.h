#pragma once

// The two kinds of leaderboard event the backend runs.
enum class RankType : int { Permanent = 1, Timed = 2 };
