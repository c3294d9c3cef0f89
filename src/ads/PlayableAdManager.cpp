/*
 * Decides at each shop close whether an interstitial follows, and moves through the configured
 * order one slot at a time. Init must have loaded a configuration, or RefreshConfig replaced it,
 * before PlayShopPlayableItem can show anything. A close then passes the level gate, the daily
 * limit and its slot's entry in turn. The two counters live in the save data, not in this object,
 * so the position in the order survives a restart.
 */
#include "ads/PlayableAdManager.h"

#include <exception>

#include "ads/InterstitialAdManager.h"
#include "board/UserDataManager.h"
#ifdef GAME_DEV_TOOLS
#include "devtools/Debugger.h"
#endif
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"

namespace {

// An empty callback is allowed; calling an empty std::function would throw.
void Answer(const PlayableAdManager::OnPlayableItemPlayed& callback, AdResult result, const std::string& name) {
  if (callback) callback(result, name);
}

}  // namespace

void PlayableAdManager::Init() {
  std::string text = CommonDataManager::Instance().GetPlayableConfig(SHOP);
  // If the shipped asset is missing too, the text stays empty, parsing throws, and the catch
  // leaves the shop without a configuration.
  if (text.empty()) text = engine::Resources::LoadText(kDefaultConfigAsset).value_or("");
  try {
    shopDisplayConfig = AdDisplayConfig::FromJsonData(engine::Json::parse(text));
  } catch (const std::exception& error) {
    shopDisplayConfig.reset();
#ifdef GAME_DEV_TOOLS
    // The developer build's interstitial trace.
    Debugger::LogInterError(std::string("PlayableAdManager init interstitial error :  ") + error.what());
#endif
    engine::Log::Warning(std::string("the plane shop's interstitial configuration does not read; the shop shows "
                                     "none until the server sends another: ") +
                         error.what());
  }
}

void PlayableAdManager::RefreshConfig(const std::string& config) {
  engine::Json parsed;
  try {
    parsed = engine::Json::parse(config);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("the remote ad display configuration does not read; the one in force stays: ") +
                         error.what());
    return;
  }
  if (!parsed.is_object() || !parsed.contains(SHOP)) return;
  const engine::Json& shop = parsed[SHOP];
  if (shop.is_null()) return;
  // Written back the same way every time, so an unchanged one compares equal.
  const std::string text = engine::JsonText::Write(shop);
  CommonDataManager& saved = CommonDataManager::Instance();
  // Compared with the saved text, not the configuration in force: while nothing is saved, a remote
  // one equal to the shipped default still counts as changed.
  if (text == saved.GetPlayableConfig(SHOP)) return;
  saved.SetPlayableConfig(SHOP, text);
  shopDisplayConfig = AdDisplayConfig::FromJsonData(shop);
  ResetDailyPlayableCount();
}

bool PlayableAdManager::PassesLevelGate(const AdDisplayConfig& config) {
  // The level counts in the main scene alone; in other scenes the gate is open.
  if (!LevelManager::Instance().IsMainScene()) return true;
  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Without a plane manager the level comes from the save data, so the gate still works.
  const int level =
      planes != nullptr ? planes->MaxPlaneLevel() : CommonDataManager::Instance().MaxPlaneLevelInMainScene();
  return level >= config.startShowLevel;
}

void PlayableAdManager::PlayShopPlayableItem(OnPlayableItemPlayed playCallback) {
  // A close refused here or by the next check uses no slot: both return before AddPlayableCount.
  if (!shopDisplayConfig || !PassesLevelGate(*shopDisplayConfig)) {
    Answer(playCallback, AdResult::AD_FAILED, kNoAd);
    return;
  }
  const AdDisplayConfig& config = *shopDisplayConfig;
  // With a playLimit of 3, the fourth close of the day that could show one is refused. The
  // empty-order test also keeps the modulo below from dividing by zero.
  if (AdPlayableDailyCount(SHOP) >= config.playLimit || config.display_order.empty()) {
    Answer(playCallback, AdResult::AD_FAILED, kNoAd);
    return;
  }
  const auto slots = static_cast<std::int32_t>(config.display_order.size());
  // Wraps the running count into the order: with 3 slots a count of 7 gives slot 1. The second
  // step keeps a negative count in range: -1 gives -1, then 2, then 2. The signed slot count
  // matters, as size() itself would turn the sum unsigned.
  const std::int32_t index = ((AdPlayableIndex(SHOP) % slots) + slots) % slots;
  InterstitialAdManager& interstitials = InterstitialAdManager::Instance();
  if (config.display_order[static_cast<std::size_t>(index)] == AD_TYPE_INTERSTITIAL &&
      interstitials.CanShowInterstitialAd()) {
    // The callback is captured by copy because the result may arrive after this method has
    // returned.
    interstitials.ShowInterstitalAD(kShopPlace, [playCallback](AdResult result, const std::string& placementId) {
      Answer(playCallback, result, placementId);
    });
    // Counted when the interstitial is asked for, whatever result it later reports.
    AddPlayableDailyCount(SHOP);
  } else {
    Answer(playCallback, AdResult::AD_FAILED, kNoAd);
  }
  // The slot is used up even when its entry is of another type or no interstitial was ready, so
  // the next close moves on to the following entry.
  AddPlayableCount(SHOP);
}

void PlayableAdManager::ResetDailyPlayableCount() {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableCount(SHOP, 0);
  data.SetPlayableDailyCount(SHOP, 0);
}

std::int32_t PlayableAdManager::AdPlayableDailyCount(const std::string& place) const {
  return CommonDataManager::Instance().GetPlayableDailyCount(place);
}

std::int32_t PlayableAdManager::AdPlayableIndex(const std::string& place) const {
  return CommonDataManager::Instance().GetPlayableCount(place);
}

void PlayableAdManager::AddPlayableCount(const std::string& place) {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableCount(place, data.GetPlayableCount(place) + 1);
}

void PlayableAdManager::AddPlayableDailyCount(const std::string& place) {
  CommonDataManager& data = CommonDataManager::Instance();
  data.SetPlayableDailyCount(place, data.GetPlayableDailyCount(place) + 1);
}
