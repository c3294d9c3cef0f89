#include "support/FullBoardScene.h"

#include <filesystem>

#include "engine/net/HttpClient.h"
#include "support/FullBoardGame.h"

namespace bench_support {

FullBoardScene& FullBoardScene::Get() {
  // The game still sends when it quits at the process's exit: the HTTP
  // client is made first, so that it is torn down after the game.
  engine::HttpClient::Instance();
  static FullBoardScene scene;
  return scene;
}

FullBoardScene::FullBoardScene() {
  const auto dir = std::filesystem::temp_directory_path() / "skyport-bench-main-scene";
  std::filesystem::create_directories(dir);
  PrepareGame(host.runtime().Scenes(), Board::Full, dir.string());
  host.Boot("MainScene");
  host.RunFor(5.0);  // the loading screen gone, the planes out on the track
}

}  // namespace bench_support
