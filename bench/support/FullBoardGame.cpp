/*
 * Sets up the game's saves before a host boots and reads the process's memory from /proc.
 * PrepareGame redirects storage first, then registers the scenes, and writes a board only for Full
 * and Parked; both memory readers share one lookup by field name.
 */
#include "support/FullBoardGame.h"

#include <fstream>
#include <string>

#include "game/GameManager.h"
#include "game/GameScenes.h"
#include "board/UserOwnedPlane.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/DataFolder.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"

namespace bench_support {
namespace {
double StatusMb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The colon keeps a longer field name from matching; stod skips the padding and stops at the
    // unit, so "VmRSS: 204800 kB" gives 200.0.
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return -1.0;
}
}  // namespace

void PrepareGame(engine::SceneManager& scenes, Board board, const std::string& dataDir) {
  engine::DataFolder::SetRoot(dataDir);
  engine::Prefs::UseMemory();
  GameScenes::Register(scenes);
  GameManager::SetLoginClient([](const std::string&, auto, auto) {});
  // A first launch must find nothing saved, so this leaves before the setters run.
  if (board == Board::NewPlayer) return;
  NativeDataManager& saves = NativeDataManager::Instance();
  engine::Json planes = engine::Json::object();
  const int count = board == Board::Full ? 16 : 3;
  if (board == Board::Full) saves.SetUserLevel(40);
  for (int cell = 0; cell < count; ++cell) {
    UserOwnedPlane plane;
    // Levels wrap after 12: cell 11 gets 12, cell 12 gets 1.
    plane.OwnedPlaneLevel = 1 + cell % 12;
    plane.OwnedPlanePos = cell;
    plane.IsInPlay = board == Board::Full && cell < 10;
    planes[std::to_string(cell)] = plane.ToJson();
  }
  saves.SetUserOwnedPlaneDic(engine::JsonText::Write(planes));
  // A player past the tutorial: its overlay would cover the board and, with
  // its animated mask, draw every frame.
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetGuideHadShow(true);
  common.SetInitGuideHadShow(true);
}

double ResidentMb() { return StatusMb("VmRSS"); }
double PrivateResidentMb() { return StatusMb("RssAnon"); }

}  // namespace bench_support
