/*
 * Acts out the phone's native services on the desktop over one process-wide state. Bridge calls
 * are noted in the journal, and notifications, clipboard text and vibrations also change their own
 * part of that state. A scheduled notification waits in the pending list until
 * DeliverDueNotifications moves it to the delivered list and shows it. The schedule, cancel and
 * done calls run that step before their own work, and the ticker component repeats it on its
 * updates, which is why scheduling makes sure a ticker exists.
 */
#include "platform/native/NativeBridge.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/Application.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "engine/time/DeviceClock.h"
#include "platform/native/NativeBridgeTicker.h"
#include "platform/native/NotificationBanner.h"

namespace platform {
namespace {

struct BridgeState {
  std::vector<NativeCall> journal;
  std::vector<NativeBridge::PendingNotification> pending;
  std::vector<NativeBridge::PendingNotification> delivered;
  std::vector<std::int64_t> vibrations;
  std::string clipboard;
  // Set when a delivery happens in the background and cleared only by Reset, so one such delivery
  // answers all later IsLocalNotificationDone calls with true.
  bool openedFromNotification = false;
};

// Built on first use, so it is ready whichever caller comes first. The read accessors return
// references into it, and Reset empties what they refer to.
BridgeState& State() {
  static BridgeState state;
  return state;
}

void Note(std::string method, std::vector<std::string> args = {}) {
  State().journal.push_back({std::move(method), std::move(args)});
}

// A paused runtime counts as background at once. Otherwise the ticker's own flag decides, which
// stays set during a resume until the ticker has delivered what came due meanwhile. Without a
// runtime or a ticker the answer is foreground.
bool InBackground() {
  if (!engine::Runtime::HasCurrent()) return false;
  if (engine::Runtime::Current().IsPaused()) return true;
  const NativeBridgeTicker* ticker = engine::GameObject::FindObjectOfType<NativeBridgeTicker>();
  return ticker != nullptr && ticker->InBackground();
}

}  // namespace

void NativeBridge::Init(const std::string& clientName, const std::string& serverAddress) {
  Note("init", {clientName, serverAddress});
  NativeBridgeTicker::Ensure();
}

void NativeBridge::ScheduleLocalNotification(std::int32_t id, std::int64_t delayMs, const std::string& title,
                                             const std::string& content) {
  // Runs before the replacement below, so a notification already due under this id is still shown
  // instead of being erased unseen.
  DeliverDueNotifications();
  Note("ScheduleLocalNotification", {std::to_string(id), std::to_string(delayMs), title, content});
  auto& pending = State().pending;
  std::erase_if(pending, [id](const PendingNotification& n) { return n.id == id; });
  // A negative delay counts as zero. With the clock at 5000, a delay of 300 is due at 5300 and one
  // of -200 at 5000; even the latter waits for the next delivery and is not shown within this
  // call.
  pending.push_back({id, engine::DeviceClock::Current().UtcMillis() + std::max<std::int64_t>(delayMs, 0), title,
                     content});
  NativeBridgeTicker::Ensure();
}

void NativeBridge::CancelLocalNotification(std::int32_t id) {
  // What is already due goes out first, so a cancel withdraws only a notification that is still
  // waiting. An unknown id changes nothing but the journal.
  DeliverDueNotifications();
  Note("CancelLocalNotification", {std::to_string(id)});
  std::erase_if(State().pending, [id](const PendingNotification& n) { return n.id == id; });
}

bool NativeBridge::IsLocalNotificationDone() {
  // The flag may depend on a notification that came due but has not been handled yet, so delivery
  // has to precede the read.
  DeliverDueNotifications();
  Note("IsLocalNotificationDone");
  return State().openedFromNotification;
}

void NativeBridge::ShowNativeAd(const std::string& displayJson) { Note("showNativeAd", {displayJson}); }

void NativeBridge::InitNativeAds(const std::string& config) { Note("initNativeAds", {config}); }

bool NativeBridge::IsNativeAdFilled(const std::string& placementKey) {
  Note("IsNativeAdFilled", {placementKey});
  return false;
}

void NativeBridge::DismissNativeAdDialog() { Note("DismissNativeAdDialog"); }

void NativeBridge::CopyTextToClipboard(const std::string& text) {
  Note("CopyTextToClipboard", {text});
  State().clipboard = text;
  // The in-memory copy is set before SDL is asked, so ClipboardText gives the last text even when
  // the desktop refuses it or no video is running.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning(std::string("The clipboard refused the text: ") + SDL_GetError());
  }
}

void NativeBridge::Vibrate(std::int64_t milliseconds) {
  Note("vibrate", {std::to_string(milliseconds)});
  State().vibrations.push_back(milliseconds);
  // Ensure gives null without a runtime; the vibration is then recorded but shakes nothing.
  if (NativeBridgeTicker* ticker = NativeBridgeTicker::Ensure()) ticker->StartShake(milliseconds);
}

void NativeBridge::goToGooglePlayStore() {
  Note("goToGooglePlayStore", {});
  // A config that cannot be loaded is parsed as empty text, so it ends in the same logged error as
  // a missing setting.
  const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
  const std::string page = ini.GetOr("links", "store_page", "");
  if (page.empty()) {
    engine::Log::Error("Config/app_config has no [links] store_page");
    return;
  }
  engine::Application::OpenUrl(page);
}

void NativeBridge::DeliverDueNotifications() {
  auto& state = State();
  if (state.pending.empty()) return;
  const std::int64_t now = engine::DeviceClock::Current().UtcMillis();
  std::vector<PendingNotification> due;
  // Due entries leave the pending list before any is shown. The limit is inclusive: at 5000, an
  // entry due at 5000 is taken and one due at 5001 stays.
  std::erase_if(state.pending, [&](const PendingNotification& n) {
    if (n.dueUtcMillis > now) return false;
    due.push_back(n);
    return true;
  });
  if (due.empty()) return;
  // The pending list is in scheduling order, so it is sorted by due time here; the stable sort
  // keeps scheduling order for equal times. As each banner replaces the one before, the latest due
  // stays on screen.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.dueUtcMillis < b.dueUtcMillis; });
  const bool background = InBackground();
  for (const auto& notification : due) {
    engine::Log::Info("Local notification " + std::to_string(notification.id) + ": " + notification.title + " - " +
                      notification.content);
    NotificationBanner::Show(notification.title, notification.content);
    state.delivered.push_back(notification);
    if (background) state.openedFromNotification = true;
  }
}

const std::vector<NativeBridge::PendingNotification>& NativeBridge::Pending() { return State().pending; }
const std::vector<NativeBridge::PendingNotification>& NativeBridge::Delivered() { return State().delivered; }
const std::vector<NativeCall>& NativeBridge::Journal() { return State().journal; }
const std::string& NativeBridge::ClipboardText() { return State().clipboard; }
const std::vector<std::int64_t>& NativeBridge::Vibrations() { return State().vibrations; }

// Replaces only the bridge's state. A ticker already made lives on, and a shake under way runs to
// its end.
void NativeBridge::Reset() { State() = BridgeState{}; }

}  // namespace platform
