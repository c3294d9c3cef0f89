/*
 * Works out the event calendar, the boards and the fixture players' records from the clock and
 * from hashes of ids. A time becomes a period index, TimedEvent turns the index into an event and
 * lays moved times over it, and Board joins fixture rows with account scores before ranking them.
 * The two move maps and the seeded scores are shared state under mutex_. TimedEvent takes that
 * non-recursive mutex itself, so StartNow and EndNow look their event up before they lock.
 */
#include "StubEvents.h"

#include "StubPictures.h"

#include <algorithm>
#include <array>

namespace stub_backend {
namespace {

using engine::Json;

struct Theme {
  const char* title;
  const char* desc;
};
// The game finds an event's scene by its title's first letter.
constexpr std::array<Theme, 3> kThemes{{{"War of the Skies", "Win the air war: earn the most coins"},
                                        {"Space Race", "Fly beyond the clouds and earn the most coins"},
                                        {"Revolution Rally", "Lead the revolution of flight"}}};

// Fixture players' names: a given name and a family name chosen by the
// player's index, so no two players of a board share a name. Every eighth
// player has none and shows as the game's default captain.
constexpr std::array<const char*, 25> kGivenNames{
    "Rita",  "Tomasz", "Aiko",  "Jonas", "Chloé", "明",    "Sakura", "Léa",   "Ömer",
    "Pedro", "Анна",   "芳",    "Hans",  "Yuki",  "Marie", "Kwame",  "Sofia", "민준",
    "Élodie", "Lukas", "Nadia", "Mateo", "Ingrid", "Arjun", "Zara"};
constexpr std::array<const char*, 8> kFamilyNames{"Alvarez", "Nowak", "Tanaka", "Weber",
                                                  "Dubois", "Costa", "Rossi", "Haddad"};
// 25 given names times 8 family names make 200 pairs, just enough for 200 players. With more
// players or fewer names the pairs would repeat, so the build stops here instead.
static_assert(kGivenNames.size() * kFamilyNames.size() >= StubEvents::kFixturePlayers);

// The given name changes with each index and the family name once every 25. Index 28 gives 28 % 25
// = 3 and 28 / 25 = 1, which is "Jonas Nowak".
std::string FixtureName(int index) {
  if (index % 8 == 3) return "";
  const auto i = static_cast<std::size_t>(index);
  return std::string(kGivenNames[i % kGivenNames.size()]) + " " +
         kFamilyNames[(i / kGivenNames.size()) % kFamilyNames.size()];
}

// Bands: best rank, worst rank, diamonds for a timed event and for the season.
struct Band {
  // Both ends belong to the band, and upper is the smaller number: ranks 4 to 10 have upper 4 and
  // floor 10.
  std::int32_t upper;
  std::int32_t floor;
  int timedDiamonds;
  int seasonDiamonds;
};
// The bands join without a gap from rank 1 to 200. Accounts come on top of the 200 fixture
// players, so a rank of 201 or more is possible and lies in no band.
constexpr std::array<Band, 6> kBands{{{1, 1, 500, 1000},
                                      {2, 2, 300, 600},
                                      {3, 3, 200, 400},
                                      {4, 10, 100, 200},
                                      {11, 50, 50, 100},
                                      {51, 200, 20, 40}}};

// Sorts best first. Units outweigh the number, so 2 units with 1.5 beat 1 unit with 999.99. Equal
// scores give false both ways, which the sort needs. The update_score route compares by the same
// order, so a change here belongs there too.
bool Better(const BoardRow& a, const BoardRow& b) {
  if (a.units != b.units) return a.units > b.units;
  return a.number > b.number;
}

// Index 0 is "pilot_9001" and index 199 is "pilot_9200"; FixtureIndex turns the id back.
std::string FixtureId(int index) { return "pilot_" + std::to_string(9001 + index); }

// Gives the index only for ids within the fixture range: "pilot_9005" gives 4, while "pilot_9201"
// would be index 200 and gives none.
std::optional<int> FixtureIndex(const std::string& userId) {
  if (!userId.starts_with("pilot_")) return std::nullopt;
  const std::string digits = userId.substr(6);
  // Digits only, and at most six of them, so std::stoi below can neither throw nor overflow.
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int index = std::stoi(digits) - 9001;
  if (index < 0 || index >= StubEvents::kFixturePlayers) return std::nullopt;
  return index;
}

// Goes through the JSON writer so that a score in a player's record reads the same as on the
// board, where RowJson writes its number in this way too.
std::string Decimal(double value) {
  Json number = value;
  std::string text = number.dump();
  return text;
}

}  // namespace

// Mixes in one byte at a time by xor and multiplication, wrapping at 64 bits. The result depends
// on the bytes alone, so fixture players keep their values over restarts; another constant would
// change them. The unsigned char keeps bytes above 127 from being sign-extended.
std::uint64_t StubEvents::Hash(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

StubEvent StubEvents::TimedEvent(std::int64_t index) {
  // The remainder of a negative index is negative in C++, so 3 is added before the second one:
  // index -1 gives 2, the last theme, and not a huge array index.
  const Theme& theme = kThemes[static_cast<std::size_t>(((index % 3) + 3) % 3)];
  StubEvent event;
  event.id = "timed_" + std::to_string(index);
  event.title = std::string(theme.title) + " #" + std::to_string(index);
  event.desc = theme.desc;
  // Each period is 102 hours long. Index 0 waits for hours 0 to 6, runs until hour 78 and is shown
  // as finished until hour 102, when index 1 begins.
  event.startMs = kEpochMs + index * kPeriodMs + kWaitingHours * kHourMs;
  event.deadlineMs = event.startMs + kOngoingHours * kHourMs;
  std::lock_guard lock(mutex_);
  // A move holds an absolute time that replaces the computed one. The deadline was taken from the
  // unmoved start, so moving only the start would not carry it along.
  if (auto move = startMoves_.find(index); move != startMoves_.end()) event.startMs = move->second;
  if (auto move = deadlineMoves_.find(index); move != deadlineMoves_.end()) event.deadlineMs = move->second;
  return event;
}

StubEvent StubEvents::TimedEventAt(std::int64_t nowMs) {
  const std::int64_t elapsed = nowMs - kEpochMs;
  // Rounds down for times before the epoch as well. One millisecond before it gives -1, where
  // plain division would give 0 and put it into the first period.
  const std::int64_t index = elapsed >= 0 ? elapsed / kPeriodMs : -((-elapsed + kPeriodMs - 1) / kPeriodMs);
  return TimedEvent(index);
}

std::optional<StubEvent> StubEvents::Find(const std::string& eventId, std::int64_t nowMs) {
  if (eventId == kPermanentEventId) {
    // The season is built from constants: it starts at the epoch, lasts 365 days and takes no
    // moves from the control routes.
    StubEvent season;
    season.id = kPermanentEventId;
    season.title = "Skyport Season";
    season.desc = "The long season of every captain";
    season.startMs = kEpochMs;
    season.deadlineMs = kEpochMs + 365 * 24 * kHourMs;
    season.permanent = true;
    return season;
  }
  if (!eventId.starts_with("timed_")) return std::nullopt;
  const std::string digits = eventId.substr(6);
  // Nine digits at most keep the index times the period length well inside 64 bits, and a minus
  // sign is refused with the other non-digits.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::int64_t index = std::stoll(digits);
  // Only events the calendar has reached exist.
  if (TimedEventAt(nowMs).id != eventId && TimedEvent(index).startMs - kWaitingHours * kHourMs > nowMs) {
    // For an unmoved event, the start less the waiting hours is the first moment of its period.
    // The event of the current period passes by its id, even when its start was moved more than
    // six hours ahead.
    return std::nullopt;
  }
  return TimedEvent(index);
}

// The start is compared in milliseconds but the end in whole seconds: with a deadline of 10500 an
// event is finished from 10000 on.
std::string StubEvents::StatusAt(const StubEvent& event, std::int64_t nowMs) {
  if (nowMs < event.startMs) return "waiting";
  if (!HasEnded(event, nowMs)) return "ongoing";
  return "finished";
}

Json StubEvents::EventJson(const StubEvent& event, std::int64_t nowMs) {
  Json bands = Json::array();
  for (const Band& band : kBands) {
    // RewardOfRank makes the same choice between the two amounts. They have to agree, or a claim
    // would pay something other than the event announced.
    const int diamonds = event.permanent ? band.seasonDiamonds : band.timedDiamonds;
    bands.push_back({{"floor_rank", band.floor},
                     {"upper_rank", band.upper},
                     {"reward", Json::array({{{"reward_type", "diamond"}, {"reward_detail", std::to_string(diamonds)}}})}});
  }
  return {{"event_id", event.id},       {"start_timestamp", event.startMs},
          {"deadline_timestamp", event.deadlineMs}, {"reward_config", {{"reward_list", bands}}},
          {"title", event.title},       {"desc", event.desc},
          {"status", StatusAt(event, nowMs)}};
}

// Answers with one of the two keys. A waiting event counts as current, and the season does not
// appear here.
Json StubEvents::Feed(std::int64_t nowMs) {
  const StubEvent event = TimedEventAt(nowMs);
  Json feed = Json::object();
  if (!HasEnded(event, nowMs)) {
    feed["current_event"] = EventJson(event, nowMs);
  } else {
    feed["finished_event"] = EventJson(event, nowMs);
  }
  return feed;
}

std::optional<BoardRow> StubEvents::FixturePlayer(const std::string& userId, const StubEvent& event) {
  const auto index = FixtureIndex(userId);
  if (!index) return std::nullopt;
  const std::uint64_t seed = Hash(userId);
  // The first hash takes the id alone, so social id and VIP flag stay the same in every event.
  // This one adds the event id, so the score differs from event to event.
  const std::uint64_t eventSeed = Hash(userId + "@" + event.id);
  BoardRow row;
  row.userId = userId;
  row.userName = FixtureName(*index);
  // The first fixture players are the friends of the simulated social accounts.
  if (static_cast<std::size_t>(*index) < socialIds_.size()) {
    // FixtureOfSocialId searches the same list by position, so both depend on one unchanged order.
    row.snsId = socialIds_[static_cast<std::size_t>(*index)];
  } else if (seed % 3 == 0) {
    row.snsId = "facebook_" + std::to_string(100000 + seed % 900000);
  } else if (seed % 3 == 1) {
    // A remainder of 2 leaves the social id empty, and FixturePlayerData then sends a null icon.
    row.snsId = std::to_string(200000 + seed % 800000);
  }
  row.vip = seed % 10 == 0 ? 1 : 0;
  row.units = 1 + static_cast<std::int64_t>(eventSeed % 4);
  // Gives 1.00 to 999.99 in steps of a hundredth; a remainder of 12345 makes 124.45.
  row.number = 1.0 + static_cast<double>(eventSeed % 99900) / 100.0;
  std::lock_guard lock(mutex_);
  // Seeded scores come last so that they replace the hashed ones. The rank stays 0 until Board
  // sets it.
  if (auto seeded = seeds_.find({event.id, userId}); seeded != seeds_.end()) {
    row.number = seeded->second.first;
    row.units = seeded->second.second;
  }
  return row;
}

std::optional<std::string> StubEvents::FixtureOfSocialId(const std::string& socialId) {
  // Stops at the number of fixture players, since a social id beyond it belongs to none. The id at
  // position 2 gives "pilot_9003".
  for (std::size_t i = 0; i < socialIds_.size() && i < static_cast<std::size_t>(kFixturePlayers); ++i) {
    if (socialIds_[i] == socialId) return FixtureId(static_cast<int>(i));
  }
  return std::nullopt;
}

std::vector<BoardRow> StubEvents::Board(const StubEvent& event, StubState& state) {
  std::vector<BoardRow> rows;
  // The dereference holds because FixtureId of 0 to 199 is accepted by FixtureIndex again.
  for (int i = 0; i < kFixturePlayers; ++i) rows.push_back(*FixturePlayer(FixtureId(i), event));
  for (const Score& score : state.ScoresOfEvent(event.id)) {
    BoardRow row;
    row.userId = score.userId;
    // A score without an account still gets its row and rank, with empty name and social id.
    if (const auto account = state.FindAccount(score.userId)) {
      row.userName = account->userName;
      row.snsId = account->snsId;
      row.vip = account->vip;
    }
    row.number = score.number;
    row.units = score.units;
    rows.push_back(row);
  }
  // Equal scores keep their order of insertion, so a fixture player stands before an account with
  // the same score, and the order does not change between calls.
  std::stable_sort(rows.begin(), rows.end(), Better);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int32_t>(i + 1);
  return rows;
}

// Rank 7 falls into the band of 4 to 10 and gets 100 diamonds in a timed event, 200 in the season.
// Rank 0, which callers pass for a player not on the board, matches no band.
Json StubEvents::RewardOfRank(const StubEvent& event, std::int32_t rank) {
  for (const Band& band : kBands) {
    if (rank >= band.upper && rank <= band.floor) {
      const int diamonds = event.permanent ? band.seasonDiamonds : band.timedDiamonds;
      return Json::array({{{"reward_type", "diamond"}, {"reward_detail", std::to_string(diamonds)}}});
    }
  }
  return Json::array();
}

Json StubEvents::FixtureRecord(const std::string& userId, const StubEvent& event) {
  // The id must be a fixture player's, since the result is used unchecked; GameEvent asks
  // FixturePlayer first.
  const BoardRow row = *FixturePlayer(userId, event);
  const std::uint64_t seed = Hash(userId + "#planes@" + event.id);
  const int top = event.permanent ? 60 : 16;
  // The best plane is of level 56 to 60 in the season and 12 to 16 in a timed event, and the next
  // two are one and two levels lower.
  const int level1 = top - static_cast<int>(seed % 5);
  // Writes a plane as level, "#" and a count of 1 to 4: level 14 with count 6 becomes "14#3".
  auto plane = [&](int level, std::uint64_t count) {
    return std::to_string(std::max(level, 1)) + "#" + std::to_string(1 + count % 4);
  };
  const std::array<const char*, 8> countries{"US", "DE", "FR", "JP", "CN", "BR", "TR", "KR"};
  return {{"specific_user",
           {{"user_id", userId},
            {"vip_user", row.vip},
            {"user_name", row.userName},
            {"user_level", static_cast<int>(5 + seed % 40)},
            {"country_code", countries[seed % countries.size()]}}},
          {"user_record",
           {{"user_id", userId},
            {"event_id", event.id},
            {"score_number_part", Decimal(row.number)},
            {"score_unit_part", std::to_string(row.units)},
            {"top_plane1", plane(level1, seed)},
            {"top_plane2", plane(level1 - 1, seed >> 3)},
            {"top_plane3", plane(level1 - 2, seed >> 6)},
            {"earning_per_second_number_part", Decimal(1.0 + static_cast<double>(seed % 900))},
            {"earning_per_second_unit_part", std::to_string(row.units > 0 ? row.units - 1 : 0)},
            {"airline_id", seed % 4 == 0 ? "" : std::to_string(1 + seed % 9)},
            {"discount_id", seed % 5 == 0 ? "" : std::to_string(1 + seed % 7)}}}};
}

std::optional<Json> StubEvents::FixturePlayerData(const std::string& userId, const std::string& host,
                                                  std::int64_t nowMs) {
  StubEvent season;
  // The id is enough here, because FixturePlayer reads nothing else of the event.
  season.id = kPermanentEventId;
  const auto row = FixturePlayer(userId, season);
  if (!row) return std::nullopt;
  const std::uint64_t seed = Hash(userId + "#board");
  const int top = 20 + static_cast<int>(seed % 41);  // the main board's levels run to 60
  Json planes = Json::array();
  for (int cell = 0; cell < 12; ++cell) {
    // Shifting the hash by the cell number gives each cell its own drop of 0 to 5 levels below the
    // top.
    const int level = std::max(1, top - static_cast<int>((seed >> cell) % 6));
    planes.push_back({{"OwnedPlaneLevel", level}, {"OwnedPlanePos", cell}, {"IsInPlay", cell < 4}, {"TmpSpeed", "1"}});
  }
  return Json{{"user_id", userId},
              {"career", {{"merge_count", static_cast<int>(50 + seed % 5000)}, {"profit_per_sec", std::to_string(10 + seed % 990) + "K"}}},
              {"player_info",
               {{"icon_url", row->snsId.empty() ? Json(nullptr) : Json(StubPictures::UrlOf(host, userId))},
                {"name", row->userName},
                {"level", static_cast<int>(5 + seed % 40)},
                {"isVip", row->vip == 1}}},
              {"player_record", {{"owned_planes", planes}, {"star_count", static_cast<int>(seed % 3000)}, {"rank", 4}}},
              {"lastupdate_time", nowMs / 1000 - static_cast<std::int64_t>(seed % 86400)}};
}

void StubEvents::StartNow(std::int64_t nowMs, std::int64_t startsInMs, std::optional<std::int64_t> endsInMs) {
  // This call takes and frees mutex_; with the lock below already held it would block forever.
  const StubEvent event = TimedEventAt(nowMs);
  const std::int64_t index = std::stoll(event.id.substr(6));
  std::lock_guard lock(mutex_);
  // The event of this period runs from now (a second ago, so that it is on
  // at once) or from the chosen start, for the usual three days unless an
  // end is chosen.
  const std::int64_t start = startsInMs > 0 ? nowMs + startsInMs : nowMs - 1000;
  startMoves_[index] = start;
  // A chosen end counts from now and not from the start: starting in one hour and ending in two
  // leaves one hour of play.
  deadlineMoves_[index] = endsInMs ? nowMs + *endsInMs : start + kOngoingHours * kHourMs;
}

void StubEvents::EndNow(std::int64_t nowMs) {
  const StubEvent event = TimedEventAt(nowMs);
  const std::int64_t index = std::stoll(event.id.substr(6));
  std::lock_guard lock(mutex_);
  // A start already moved into the past is kept. Otherwise the event gets a start at least two
  // seconds ago, so that it lies before the deadline set below.
  if (!startMoves_.contains(index) || startMoves_[index] >= nowMs) startMoves_[index] = std::min(event.startMs, nowMs - 2000);
  deadlineMoves_[index] = nowMs - 1000;
}

// Returns the times in force, moved or not, so it is called after StartNow or EndNow to get what
// should be stored.
EventMove StubEvents::MoveAt(std::int64_t nowMs) {
  const StubEvent event = TimedEventAt(nowMs);
  return {std::stoll(event.id.substr(6)), event.startMs, event.deadlineMs};
}

void StubEvents::LoadMoves(const std::vector<EventMove>& moves) {
  std::lock_guard lock(mutex_);
  // Moves are stored by period, so an old one touches only its own event. For a period named twice
  // the later entry wins.
  for (const EventMove& move : moves) {
    startMoves_[move.period] = move.startMs;
    deadlineMoves_[move.period] = move.deadlineMs;
  }
}

// Stores without checking event or player; the control route does that first. A second call for
// the same pair replaces the score.
void StubEvents::Seed(const std::string& eventId, const std::string& userId, double number, std::int64_t units) {
  std::lock_guard lock(mutex_);
  seeds_[{eventId, userId}] = {number, units};
}

}  // namespace stub_backend
