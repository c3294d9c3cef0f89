/*
 * Turns the saved coin forecasts and the reminder texts into scheduled notifications when the app
 * is paused. OnApplicationPause cancels what is pending, then runs one of the two offline builders
 * and the free-spin builder, each inside Guarded. Both offline builders call LoadForecasts, walk
 * the main board's forecast by hours and hand their texts to Schedule. The place in each template
 * list is saved, so the next departure goes on with the next text.
 */
#include "ui/shell/LocalNotificationManager.h"

#include <exception>
#include <stdexcept>

#include "foundation/BigNumber.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/text/Placeholders.h"
#include "engine/text/Utf8.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "rewards/SpinDataManager.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "ui/shell/LocalNotificationHelper.h"

namespace {

constexpr std::int64_t kMillisPerHour = 3600LL * 1000LL;

// Strictly above: zero coins give false, and the builders then pass that forecast point over.
bool AboveZero(const BigNumber& coins) {
  BigNumber value = coins;
  BigNumber zero(0.0, 0);
  return value.IsBiggerAndNotEquals(zero);
}

std::string CoinText(const BigNumber& coins) {
  BigNumber value = coins;
  return value.ToString();
}

bool TimedEventRuns() {
  return GameEventHelper::Instance().IsShouldEnterEvent(RankType::Timed) &&
         EventManager::Instance().IsRankOngoing(RankType::Timed);
}

// A missing list ends the offline step through this exception, which Guarded logs. An empty list
// gets past here and makes the builders' templates.at(0) throw instead.
const std::vector<OfflineRewardUiItem>& OfflineTemplates() {
  const auto& templates = LocalNotificationHelper::Instance().LocalNotificationUiConfig().new_offline_reward;
  if (!templates) throw std::runtime_error("the offline reminder texts hold no template list");
  return *templates;
}

}  // namespace

void LocalNotificationManager::OnApplicationPause(bool paused) {
  const GameStateManager& state = GameStateManager::Instance();
  const int mode = state.LocalNotificationIndex;
  if (mode == CLOSE_LOCAL_NOTIFICATION_INDEX) return;
  PlatformHepler& bridge = PlatformHepler::Instance();
  // Cancelling comes before the pause test because a return must clear the reminders too, and a
  // new departure must not add to the old ones.
  bridge.CancelAllLocalNotifications();
  if (!paused || state.IsInAd) return;

  Guarded("offline reminders", [&] {
    // Any mode other than 0 and 2 takes the old style.
    if (mode == USE_NEW_LOCAL_NOTIFICATION_INDEX) {
      BuildNewOfflineNotification();
    } else {
      BuildOfflineNotification();
    }
  });
  if (state.IsSpinUnlocked()) Guarded("free-spin reminder", [&] { BuildEnoughSpinPlayTimesNotification(); });
}

bool LocalNotificationManager::LoadForecasts() {
  OfflineNotificationModel& model = LocalNotificationHelper::Instance().OfflineNotificationModel();
  CommonDataManager& saved = CommonDataManager::Instance();
  // While the event runs, a saved forecast replaces the one in memory. Once it is over, both are
  // cleared, so a later event doesn't start with old figures.
  if (TimedEventRuns()) {
    const std::string eventForecast = saved.EventSceneOfflineNotification();
    if (!eventForecast.empty()) model.EventSceneRewardDic = OfflineNotificationModel::JsonToRewardDic(eventForecast);
  } else {
    model.EventSceneRewardDic.reset();
    saved.SetEventSceneOfflineNotification("");
  }
  const bool inMainScene = LevelManager::Instance().GetCurrentLevel() == LevelManager::LevelId::level_1;
  const std::string mainForecast = saved.MainSceneOfflineNotification();
  // The saved text is read when memory holds no forecast or the main board is on screen; on
  // another board the forecast in memory stays. An empty saved text changes nothing.
  if ((!model.MainSceneRewardDic || inMainScene) && !mainForecast.empty()) {
    model.MainSceneRewardDic = OfflineNotificationModel::JsonToRewardDic(mainForecast);
  }
  return model.MainSceneRewardDic.has_value();
}

// A true result also means that the event forecast has an entry for these hours, which
// BuildOfflineNotification then reads with At.
bool LocalNotificationManager::EventBoardEarnsWithin(int hours) const {
  const OfflineNotificationModel& model = LocalNotificationHelper::Instance().OfflineNotificationModel();
  if (!model.EventSceneRewardDic) return false;
  const BigNumber* eventCoins = model.EventSceneRewardDic->Find(hours);
  if (eventCoins == nullptr) return false;
  const auto event = EventManager::Instance().GetCurrentEventModel(RankType::Timed);
  if (!event) return false;
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  // For 6 hours, now + 21600 must lie before the deadline; an event ending at that very second
  // doesn't count.
  return now + std::int64_t{hours} * 3600 < event->DeadlineTimestamp && AboveZero(*eventCoins);
}

std::string LocalNotificationManager::EventNameForReminder() {
  switch (EventManager::Instance().ShowTimedEventType()) {
    case TimedEventType::War:
      return "War Thunder";
    case TimedEventType::Revolution:
      return "Revolution";
    case TimedEventType::Space:
    // Without a valid event type the name falls back to that of the space event.
    case TimedEventType::Invalid:
      break;
  }
  return "Space Trek";
}

void LocalNotificationManager::BuildOfflineNotification() {
  if (!LoadForecasts()) return;
  const OfflineNotificationModel& model = LocalNotificationHelper::Instance().OfflineNotificationModel();
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::vector<OfflineRewardUiItem>& templates = OfflineTemplates();
  int index = saved.OfflineRewardNotificationTemplateIndex();
  std::int32_t n = 0;
  for (const auto& [hours, coins] : *model.MainSceneRewardDic) {
    // A point without coins uses up neither a template nor an id: if the first of four is zero,
    // the other three get ids 1001 to 1003.
    if (!AboveZero(coins)) continue;
    // The saved index can equal the list's size, or lie beyond it after a shorter list has come
    // in; with three templates, 3 becomes 0.
    if (index >= static_cast<int>(templates.size()) || index < 0) index = 0;
    const OfflineRewardUiItem& item = templates.at(static_cast<std::size_t>(index));
    ++index;
    // Saved before the text is built, so a failure further on doesn't bring the same template up
    // again.
    saved.SetOfflineRewardNotificationTemplateIndex(index);

    std::string text;
    if (item.is_common) {
      text = item.common_notification;
    } else if (EventBoardEarnsWithin(hours)) {
      // The values go in by position: main-board coins for {0}, event-board coins for {1}, event
      // name for {2}.
      text = engine::Placeholders::Fill(item.notification_content_with_event,
                                        {CoinText(coins), CoinText(model.EventSceneRewardDic->At(hours)),
                                         EventNameForReminder()});
    } else {
      text = engine::Placeholders::Fill(item.notification_content_without_event, {CoinText(coins)});
    }
    Schedule(OFFLINE_INCOME_LOCAL_NOTIFY_ID + n, std::int64_t{hours} * kMillisPerHour, item.notification_title, text);
    ++n;
  }
}

void LocalNotificationManager::BuildNewOfflineNotification() {
  if (!LoadForecasts()) return;
  const OfflineNotificationModel& model = LocalNotificationHelper::Instance().OfflineNotificationModel();
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::vector<OfflineRewardUiItem>& templates = OfflineTemplates();
  const int count = static_cast<int>(templates.size());
  const bool eventRuns = TimedEventRuns();
  int index = saved.OfflineRewardNotificationTemplateIndex();
  std::int32_t n = 0;
  for (const auto& [hours, coins] : *model.MainSceneRewardDic) {
    if (!AboveZero(coins)) continue;
    // Five templates run 0, 1, 2, 3, 4 and then 2, 3, 4 again, since the event templates sit at
    // the front. A list of one or two restarts at 0.
    if (index >= count || index < 0) index = count > NEW_STYLE_ROTATION_RESTART_INDEX ? NEW_STYLE_ROTATION_RESTART_INDEX : 0;
    // An event changes the template for this reminder alone; the rotation index still moves on by
    // one. The event indexes are fixed, so a list too short for one makes at() throw.
    int templateIndex = index;
    if (eventRuns && EventBoardEarnsWithin(hours)) {
      switch (EventManager::Instance().ShowTimedEventType()) {
        case TimedEventType::Revolution:
          templateIndex = REVOLUTION_EVENT_TEMPLATE_INDEX;
          break;
        case TimedEventType::War:
          templateIndex = WAR_EVENT_TEMPLATE_INDEX;
          break;
        case TimedEventType::Space:
          templateIndex = SPACE_EVENT_TEMPLATE_INDEX;
          break;
        case TimedEventType::Invalid:
          break;
      }
    }
    const OfflineRewardUiItem& item = templates.at(static_cast<std::size_t>(templateIndex));
    ++index;
    saved.SetOfflineRewardNotificationTemplateIndex(index);
    // The new style sends its text as written, with no placeholder filling, and takes it from this
    // field whether or not an event runs.
    const std::string& text = item.is_common ? item.common_notification : item.notification_content_with_event;
    Schedule(OFFLINE_INCOME_LOCAL_NOTIFY_ID + n, std::int64_t{hours} * kMillisPerHour, item.notification_title, text);
    ++n;
  }
}

void LocalNotificationManager::BuildEnoughSpinPlayTimesNotification() {
  const auto& templates = LocalNotificationHelper::Instance().LocalNotificationUiConfig().free_spin;
  // A missing or empty list just means no free-spin reminder, while the offline builders throw in
  // that case.
  if (!templates || templates->empty()) return;
  CommonDataManager& saved = CommonDataManager::Instance();
  int index = saved.FreeSpinNotificationTemplateIndex();
  if (index >= static_cast<int>(templates->size()) || index < 0) index = 0;
  const FreeSpinUiItem& item = templates->at(static_cast<std::size_t>(index));
  saved.SetFreeSpinNotificationTemplateIndex(index + 1);

  const SpinDataManager* spin = InstanceManager::Instance().SpinDataManager();
  if (spin == nullptr) throw std::runtime_error("no spin wheel on the board on screen");
  const std::string text = engine::Placeholders::Fill(item.notification_content, {std::to_string(DAILY_FREE_SPINS)});
  // Schedule takes milliseconds, so the cooldown counts as seconds here: 3600 becomes 3,600,000.
  Schedule(ENOUGH_SPIN_PLAY_TIMES_NOTIFY_ID, spin->RemainCooldownTime() * 1000, item.notification_title, text);
}

// The limit is in bytes, not characters: at three bytes each, 170 Chinese characters fill 510 of
// the 512.
void LocalNotificationManager::Schedule(std::int32_t id, std::int64_t delayMs, const std::string& title,
                                        const std::string& content) {
  PlatformHepler::Instance().ScheduleLocalNotification(id, delayMs,
                                                       std::string(engine::Utf8::TruncateBytes(title, MAX_TEXT_BYTES)),
                                                       std::string(engine::Utf8::TruncateBytes(content, MAX_TEXT_BYTES)));
}

// Reminders scheduled before the exception stay: if the third fails, the first two still stand.
// Only exceptions derived from std::exception are caught.
void LocalNotificationManager::Guarded(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Local notifications: the ") + what + " were not all scheduled: " + e.what());
  }
}
