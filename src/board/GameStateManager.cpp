/*
 * Serves the shared game state mostly by passing calls on: the save of the board on screen, the
 * account-wide save and the configuration hooks hold the values. The object itself keeps just a
 * few, such as the free bonus and the waiting boxes; their setters change the copy in memory first
 * and then hand JSON text to the save. The unlock queries compare the main scene's top level with
 * the header's constants, some of them also with the flag that switches between the two quest
 * systems.
 */
#include "board/GameStateManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/ConfigTableHooks.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The static sits inside the function so that it is built on first use; a source can then be set
// from any start-up code, whatever the initialisation order.
std::function<std::string()>& UiLanguageSource() {
  static std::function<std::string()> source;
  return source;
}

// The source is asked again on each query, so a language switch shows at once. Calling an empty
// std::function would throw, hence the fallback.
std::string UiLanguage() { return UiLanguageSource() ? UiLanguageSource()() : "English"; }

}  // namespace

int GameStateManager::MaxPlaneLevel() const { return ConfigTableHooks::MaxPlaneLevel(); }

void GameStateManager::SetMaxPlaneLevelSource(std::function<int()> source) {
  ConfigTableHooks::SetMaxPlaneLevelSource(std::move(source));
}

void GameStateManager::SetCurrentFreeBonus(const FreeBonusSaveModel& bonus) {
  currentFreeBonus = bonus;
  NativeDataManager::Instance().SetCurrentFreeBonus(bonus.ToJson().dump());
}

void GameStateManager::SetWaitToPresentBox(std::optional<std::vector<int>> levels) {
  waitToPresentBox = std::move(levels);
  if (!waitToPresentBox) throw std::invalid_argument("WaitToPresentBox can not be null");
  // An empty list is saved as an empty text, not as "[]", because CouldAddBoxUFO tests the saved
  // text for emptiness. Levels 3 and 5 are saved as "[3,5]".
  const std::string text = waitToPresentBox->empty() ? std::string() : nlohmann::ordered_json(*waitToPresentBox).dump();
  NativeDataManager::Instance().SetWaitToPresentPlane(text);
}

// Asks the save rather than waitToPresentBox, so the answer does not depend on the list having
// been loaded or on ClearDataForScene.
bool GameStateManager::CouldAddBoxUFO() const { return NativeDataManager::Instance().WaitToPresentPlane().empty(); }

int GameStateManager::FreePlaneLevel() const { return NativeDataManager::Instance().FreePlaneLevel(); }

void GameStateManager::SetFreePlaneLevel(int level) {
  // The level goes to the save before the notification, so a handler that reads FreePlaneLevel
  // gets the new one.
  NativeDataManager::Instance().SetFreePlaneLevel(level);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FREE_PLANE_STATE_CHANGE);
}

bool GameStateManager::UseNewQuestAndUpgradeVersion() const {
  return CommonDataManager::Instance().UseNewUpgradeCardRule();
}

void GameStateManager::SetUseNewQuestAndUpgradeVersion(bool value) {
  CommonDataManager::Instance().SetUseNewUpgradeCardRule(value);
}

bool GameStateManager::IsNewTypeUser() const { return CommonDataManager::Instance().IsNewTypeUser(); }

int GameStateManager::MainSceneMaxPlaneLevel() { return CommonDataManager::Instance().MaxPlaneLevelInMainScene(); }

bool GameStateManager::UnlockMainBottomContent() const { return MainSceneMaxPlaneLevel() >= UNLOCK_BOTTOM_LEVEL; }

// The flag makes this and IsNewMSTaskUnlocked exclude each other. At level 9 the quests are open
// with the flag off; with it on neither is, until level 10 opens the new tasks.
bool GameStateManager::IsQuestsUnlocked() const {
  return MainSceneMaxPlaneLevel() >= LEVEL_UNLOCK_QUESTS && !UseNewQuestAndUpgradeVersion();
}

bool GameStateManager::IsNewMSTaskUnlocked() const {
  return MainSceneMaxPlaneLevel() >= LEVEL_UNLOCK_NEW_TASK && UseNewQuestAndUpgradeVersion();
}

bool GameStateManager::IsSpinUnlocked() const { return MainSceneMaxPlaneLevel() >= LEVEL_UNLOCK_SPIN; }

bool GameStateManager::IsSuppliesUnlocked() const {
  return MainSceneMaxPlaneLevel() >= LEVEL_UNLOCK_SUPPLIES_GUIDE && UseNewQuestAndUpgradeVersion();
}

std::string GameStateManager::CurrentLanguage() { return LanguageForSystemLanguage(engine::Application::SystemLanguage()); }

// The names must match exactly, including case. The three Chinese variants become one; "Spanish",
// for example, falls through to "English".
std::string GameStateManager::LanguageForSystemLanguage(const std::string& systemLanguage) {
  if (systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional" || systemLanguage == "Chinese") {
    return "Chinese";
  }
  if (systemLanguage == "Japanese" || systemLanguage == "German" || systemLanguage == "French") return systemLanguage;
  return "English";
}

// These three test the language the UI shows, not the device's. With a German UI all of them are
// false.
bool GameStateManager::IsUseChineseLanguage() const { return UiLanguage() == "Chinese"; }
bool GameStateManager::IsUseJapaneseLanguage() const { return UiLanguage() == "Japanese"; }
bool GameStateManager::IsUseEnglishLan() const { return UiLanguage() == "English"; }

void GameStateManager::SetUiLanguageSource(std::function<std::string()> source) { UiLanguageSource() = std::move(source); }

void GameStateManager::ClearDataForScene() {
  // Assigned directly, not through SetCurrentFreeBonus, which would overwrite the board's saved
  // bonus with the neutral one.
  currentFreeBonus = FreeBonusSaveModel{};
  waitToPresentBox.reset();
}
