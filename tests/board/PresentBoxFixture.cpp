/*
 * Prepares a board on which present boxes can drop under control of the test. The constructor
 * marks the tutorial done and writes the random plane table; SelectBoard then builds the board and
 * puts the fixture's managers into the container. Tests can afterwards script the drop intervals
 * or fill the cells.
 */
#include "PresentBoxFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "board/GameStateManager.h"
#include "board/PresentBoxManager.h"
#include "engine/resource/Resources.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "support/TutorialDone.h"

namespace board_testing {
namespace {

// A manager the fixture owns, lent to the container.
template <typename T>
std::shared_ptr<T> Borrow(T& manager) {
  // The empty deleter leaves ownership with the fixture, so the manager must outlive every pointer
  // lent here.
  return std::shared_ptr<T>(&manager, [](T*) {});
}

}  // namespace

PresentBoxFixture::PresentBoxFixture() {
  // Boxes drop only once the opening tutorial is over.
  testing_support::MarkTutorialDone();
  // In the row for level 4, 2#3 with 1#1 gives two candidate levels, 2 and 3, of equal weight.
  WriteRandomPlanes({"1,1,1", "2,1,1", "3,2,1", "4,2#3,1#1", "5,3,1", "6,4,1", "7,5,1", "8,6,1"});
}

void PresentBoxFixture::WriteRandomPlanes(const std::vector<std::string>& rows) {
  const std::filesystem::path file = engine::Resources::Root() / "CsvData" / "Main" / "RandomPlane.csv";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << "plane_level,random_level,random_weight\nint,text,text\n";
  for (const std::string& row : rows) out << row << "\n";
}

void PresentBoxFixture::SelectBoard() {
  BuildBoard();
  InstanceManager::ManagerFactories board;
  board.csvModelManager = [this] { return Borrow(Tables()); };
  board.moneyDataManager = [this] { return Borrow(Money()); };
  board.positionManager = [this] { return Borrow(Positions()); };
  board.expManager = [this] { return Borrow(Exp()); };
  board.userDataManager = [this] { return Borrow(Inventory()); };
  // The factories must be in place before InitGameData.
  InstanceManager::Factories() = board;
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
  // The container points the top level at the shipped plane table; this
  // board's tables are the fixture's.
  GameStateManager::SetMaxPlaneLevelSource([this] { return static_cast<int>(Tables().PlanesDataList().size()); });
}

void PresentBoxFixture::ScriptIntervals(std::deque<int> intervals) {
  // The draw outlives this function, so it shares ownership of the queue. Once the script runs
  // out, every further interval is 15.
  auto script = std::make_shared<std::deque<int>>(std::move(intervals));
  PresentBoxManager::Instance().Controller().SetIntervalDraw([script] {
    if (script->empty()) return 15;
    const int next = script->front();
    script->pop_front();
    return next;
  });
}

void PresentBoxFixture::FillApron(int keepFree) {
  // Works on a copy, so cells taken by AddPlane cannot shift the indexes. With twelve free cells
  // and keepFree 2, entries 2 to 11 are filled.
  std::vector<int> free = Positions().EmptyPositionList();
  for (std::size_t i = static_cast<std::size_t>(keepFree); i < free.size(); ++i) {
    Inventory().AddPlane(1, BoxType::NoBoxType, false, free[i], false);
  }
  ClearJournal();
}

}  // namespace board_testing
