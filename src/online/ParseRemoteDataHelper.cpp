/*
 * Spreads the values of a sign-in answer over the singletons that own them. FromJson parses the
 * text and runs the section steps in a fixed order inside one try block. A step looks for its
 * section, converts the values and writes each to its owner at once, so there is nothing to roll
 * back. The steps share currentKey, which is noted ahead of conversions so that the catch can name
 * the place. A thrown conversion error skips the remaining steps, and the closing notification
 * still goes out.
 */
#include "online/ParseRemoteDataHelper.h"

#include <algorithm>
#include <cctype>

#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "devtools/DebugManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/CommonExtensions.h"
#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/GraphPicture.h"
#include "online/LastKnownRemoteState.h"
#include "online/RemoteConst.h"
#include "online/RemoteDataManager.h"
#include "online/VarkelUserModel.h"
#include "rewards/FreeDiamondManager.h"
#include "social/GameEventHelper.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/shell/LocalNotificationHelper.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;
using engine::JsonRead;

// A remote value of the wrong kind: stops the parse like a type error.
class RemoteValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives the value as JSON text, in which a string keeps its quotes. Code that needs the bare
// string reads it directly, as ListText does.
std::string TextOf(const Json& value) { return engine::JsonText::Write(value); }

// A group list or count list: a text, or a JSON number taken as its decimal
// text.
std::string ListText(const Json& value) {
  // A list of one group may come as a number: 12 and "12" both give the text 12.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return engine::JsonText::Write(value);
  // A boolean, null, list or object ends here and stops the whole parse.
  throw RemoteValueError("expected a text or a number, got " + JsonRead::TypeName(value));
}

bool InGroup(const Json& value) { return CommonExtensions::IsInGroup(ListText(value)); }

std::string Lower(std::string text) {
  // The parameter is unsigned char because tolower is undefined for negative values, which plain
  // char can hold for non-ASCII bytes.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void Post(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

// The answer's verdict on the subscription offer: it replaces the value the
// last start kept, and is kept for the next start.
void ApplySubscriptionSwitch(bool open) {
  GameStateManager& state = GameStateManager::Instance();
  // Read before the overwrite, since the notification depends on both values. Only closed before
  // and closed now posts nothing.
  const bool wasOpen = state.isSubOpen;
  state.isSubOpen = open;
  LastKnownRemoteState::KeepSubOpen(open);
  // An offer kept open from the last start and now closed hides its
  // buttons through the same notification that shows them.
  if (open || wasOpen) Post(NotifyConst::CMD_VIP_STATUS_CHANGE);
}

}  // namespace

bool ParseRemoteDataHelper::JsonDataContainsKey(const Json& node, const std::string& key) {
  // A node that is no object counts as lacking the key, so a section sent as a list or text is
  // skipped like a missing one. A key whose value is null still counts as present.
  return node.is_object() && node.contains(key);
}

void ParseRemoteDataHelper::FromJson(const std::string& answer) {
  try {
    // Set before parsing, so an answer that is no JSON is reported under this key.
    currentKey = RemoteConst::REMOTE_CONFIG;
    const Json root = engine::JsonText::Parse(answer);
    // Only presence is checked. If the value were 5, the steps that take config would find no
    // sections, and ApplySwitches would close the subscription offer.
    if (!JsonDataContainsKey(root, RemoteConst::REMOTE_CONFIG)) throw RemoteValueError("missing");
    const Json& config = root[RemoteConst::REMOTE_CONFIG];
    ApplyVideoAndDisplay(config);
    ApplyBonus(config);
    ApplyMisc(config);
    ApplyUiParams(config);
    // Takes the root because the user section sits beside the configuration, not inside it.
    ApplyUser(root);
    if (JsonDataContainsKey(config, RemoteConst::IAP_CONFIG)) {
      CommonDataManager::Instance().SetIapConfig(TextOf(config[RemoteConst::IAP_CONFIG]));
    }
    // An error in an earlier step means this one never runs, so the subscription offer then keeps
    // the value of the last start.
    ApplySwitches(config);
    ApplyHighEcpm(config);
  } catch (const std::exception&) {
    // The value itself may be anything the server sent; only its key is told.
    engine::Log::Error("The remote configuration stopped at \"" + currentKey +
                       "\": a missing section or a value of the wrong kind; later values were not applied");
  }
  Post(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
}

void ParseRemoteDataHelper::ApplyVideoAndDisplay(const Json& config) {
  RemoteDataManager& remote = RemoteDataManager::Instance();
  if (JsonDataContainsKey(config, RemoteConst::VIDEO_CONFIG)) {
    // Handed on as JSON text, with no check of its kind at this point.
    remote.AdsConfig = TextOf(config[RemoteConst::VIDEO_CONFIG]);
  }
  if (JsonDataContainsKey(config, RemoteConst::ADS_DISPLAY_CONFIG)) {
    PlayableAdManager::Instance().RefreshConfig(TextOf(config[RemoteConst::ADS_DISPLAY_CONFIG]));
  }
  if (JsonDataContainsKey(config, RemoteConst::INTERSTITIAL_ADS_CONFIG)) {
    remote.InterstitialAdsConfig = TextOf(config[RemoteConst::INTERSTITIAL_ADS_CONFIG]);
  }
}

void ParseRemoteDataHelper::ApplyBonus(const Json& config) {
  if (!JsonDataContainsKey(config, RemoteConst::BONUS_CONFIG)) return;
  currentKey = RemoteConst::BONUS_CONFIG;
  const Json& bonus = config[RemoteConst::BONUS_CONFIG];
  if (JsonDataContainsKey(bonus, "new_vip_bonus")) {
    PurchaseDataManager::Instance().ParseVipConfig(TextOf(bonus["new_vip_bonus"]));
  }
  // Written even when the key is missing, so a bonus text from an earlier answer does not linger.
  // A missing "new_vip_bonus", by contrast, leaves the VIP configuration alone.
  CommonDataManager::Instance().SetFreeDiamondBonusStr(
      JsonDataContainsKey(bonus, "free_diamond_bonus") ? TextOf(bonus["free_diamond_bonus"]) : "");
  // Comes after the bonus text is stored, and is skipped while there is no such manager.
  if (FreeDiamondManager* offer = InstanceManager::Instance().FreeDiamondManager()) offer->InitFreeDiamondManager();
}

void ParseRemoteDataHelper::ApplyMisc(const Json& config) {
  if (!JsonDataContainsKey(config, RemoteConst::MISC_CONFIG)) return;
  const Json& misc = config[RemoteConst::MISC_CONFIG];
  CommonDataManager& saved = CommonDataManager::Instance();
  // Notes the key as well as testing for it, so a conversion that throws in the same statement is
  // reported under the right name.
  auto has = [&](const char* key) {
    currentKey = key;
    return JsonDataContainsKey(misc, key);
  };
  if (has("isLady_user")) RemoteDataManager::Instance().SetIsLadyUser(JsonRead::As<bool>(misc["isLady_user"]));
  if (has("share_content")) saved.SetShareContent(TextOf(misc["share_content"]));
  if (has("offline_notify_internal")) saved.SetOfflineNotifyInternal(JsonRead::As<int>(misc["offline_notify_internal"]));
  if (has("game_event_config")) {
    GameEventHelper::Instance().SetGameEventConfig(GameEventConfig::FromJson(misc["game_event_config"]));
  }
  if (has("local_notification_index")) {
    GameStateManager::Instance().LocalNotificationIndex = JsonRead::As<int>(misc["local_notification_index"]);
  }
}

void ParseRemoteDataHelper::ApplyUiParams(const Json& config) {
  if (!JsonDataContainsKey(config, RemoteConst::UI_PARAMS_CONFIG)) return;
  currentKey = "local_notification";
  const Json& ui = config[RemoteConst::UI_PARAMS_CONFIG];
  if (!JsonDataContainsKey(ui, "local_notification")) return;
  LocalNotificationHelper::Instance().SetLocalNotificationUiConfig(
      LocalNotificationUiConfig::FromJson(ui["local_notification"]));
}

void ParseRemoteDataHelper::ApplyUser(const Json& root) {
  if (!JsonDataContainsKey(root, RemoteConst::USER_CONFIG)) return;
  currentKey = RemoteConst::USER_CONFIG;
  const std::optional<OrvoNetwork::VarkelUserModel> user =
      OrvoNetwork::VarkelUserModel::FromJson(root[RemoteConst::USER_CONFIG]);
  // Without a user model nothing in this step changes, including the money user flag.
  if (!user) return;
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetUserCountry(user->country_code);
  // The first id stays: a stored one is not replaced by a later answer, whereas the country above
  // is overwritten.
  if (saved.UserID().empty()) saved.SetUserID(user->user_id);
  // The name a bind gave the player (or one chosen since) stays: the
  // answer's user name is the account's own, from before the bind.
  const bool bound = user->sns_profile && !user->sns_profile->empty();
  // With a bound profile and a saved name "Ann", an answer naming "Guest7" changes nothing.
  // Without a saved name, or without a bind, "Guest7" is stored.
  if (!user->user_name.empty() && !(bound && saved.HasUserName())) saved.SetUserName(user->user_name);
  if (user->sns_profile) {
    currentKey = "sns_profile";
    // The profile is JSON carried inside a text, so it needs its own parse. If that fails, the
    // country, id and name are already saved, while the money user flag and all later steps are
    // not reached.
    const Json profile = engine::JsonText::Parse(*user->sns_profile);
    if (JsonDataContainsKey(profile, "id")) {
      const Json& id = profile["id"];
      // The id may be a text or a number; "123" and 123 give the same picture address.
      const std::string socialId = id.is_string() ? id.get<std::string>() : TextOf(id);
      if (!socialId.empty()) saved.SetFBHeadUrl(OrvoNetwork::GraphPicture::LargeUrl(socialId));
    }
  }
  RemoteDataManager& remote = RemoteDataManager::Instance();
  // Assigned for either outcome, so a later answer can also take the flag away.
  remote.IsMoneyUser = user->ut == MONEY_USER;
  // Must follow the assignment above, which would otherwise undo the override. It can only turn
  // the flag on.
  if (DebugManager::Instance().IsTestMoneyUser()) remote.IsMoneyUser = true;
}

void ParseRemoteDataHelper::ApplySwitches(const Json& config) {
  if (!JsonDataContainsKey(config, RemoteConst::SWITCH_CONFIG)) {
    // No switch lists the player's group: the offer is closed, whatever
    // the last start kept.
    ApplySubscriptionSwitch(false);
    return;
  }
  const Json& switches = config[RemoteConst::SWITCH_CONFIG];
  RemoteDataManager& remote = RemoteDataManager::Instance();
  GameStateManager& state = GameStateManager::Instance();
  CommonDataManager& saved = CommonDataManager::Instance();
  // As in ApplyMisc, testing a key also records it for the error message.
  auto has = [&](const char* key) {
    currentKey = key;
    return JsonDataContainsKey(switches, key);
  };
  if (has("qo_behavior_weight")) remote.QoBehaiviorWeight = JsonRead::As<int>(switches["qo_behavior_weight"]);
  if (has("diamond_hot_index")) saved.SetDiamondHotSellIndex(JsonRead::As<int>(switches["diamond_hot_index"]));
  if (has("open_privacy")) remote.PrivacyConfig = TextOf(switches["open_privacy"]);
  // A group match only turns this flag on. A missing key or an unlisted group leaves it as it was,
  // and the same holds for the limited offer, first launch and legal page switches below.
  if (has("spin_close_group") && InGroup(switches["spin_close_group"])) state.IsSpinClose = true;
  if (has("limited_offer_close_group") && InGroup(switches["limited_offer_close_group"])) {
    state.IsLimitedOfferClose = true;
  }
  if (has("permanent_event_show_level")) {
    // Converted before the saved check, so a value of the wrong kind stops the parse even when the
    // level is already fixed.
    const int level = JsonRead::As<int>(switches["permanent_event_show_level"]);
    // The first level received is kept: after 12 has been saved, an answer with 20 changes
    // nothing.
    if (!saved.PermanentEventLevelHadSaved()) {
      saved.SetPermanentEventShowLevel(level);
      saved.SetPermanentEventLevelHadSaved(true);
    }
  }
  // Called for either outcome, unlike the flags above: a missing key or an unlisted group closes
  // the offer.
  ApplySubscriptionSwitch(has("sub_open_group") && InGroup(switches["sub_open_group"]));
  if (has("first_launch_game_show_vip_group") && InGroup(switches["first_launch_game_show_vip_group"])) {
    MembershipManager::Instance().FirstToOpenMembershipView = true;
  }
  if (has("show_no_ads_time")) {
    const std::string counts = ListText(switches["show_no_ads_time"]);
    if (!counts.empty()) {
      // "30#60" adds 30 and then 60; an empty text adds none.
      for (std::string_view count : foundation::SplitText(counts, '#')) state.AddNoAdTimeItem(ConvertUtil::Str2Int(count));
    }
  }
  if (has("new_ui_is_open")) {
    const Json& value = switches["new_ui_is_open"];
    // Three outcomes are possible: open, closed, or unset when the text is empty.
    std::optional<bool> open;
    if (value.is_boolean()) {
      open = value.get<bool>();
    } else {
      // Case is ignored, so "True" passes as true, while a text such as "yes" stops the parse.
      const std::string text = Lower(JsonRead::As<std::string>(value));
      if (text == "true" || text == "false") {
        open = text == "true";
      } else if (!text.empty()) {
        throw RemoteValueError("neither true nor false");
      }
    }
    // When unset, the saved choice stays and no notification is sent.
    if (open) {
      saved.SetIsNewTypeUser(*open);
      Post(NotifyConst::CMD_UPDATE_PLANE_TRAIL_STATE);
    }
  }
  if (has("legal_vip_page") && InGroup(switches["legal_vip_page"])) state.IsLegalVipPageShow = true;
  if (has("legal_video_btn_group") && InGroup(switches["legal_video_btn_group"])) state.IsLegalVideoBtnShow = true;
  if (has("rate_us_close")) remote.IsRateUsClose = JsonRead::As<bool>(switches["rate_us_close"]);
  if (has("ads_sdk_log_weight")) remote.QoAdsInternalWeight = JsonRead::As<int>(switches["ads_sdk_log_weight"]);
  // Stores the result of the group test either way, so an unlisted group switches it off again;
  // only a missing key keeps the saved value.
  if (has("new_offline_open_group")) saved.SetIsUseNewOffline(InGroup(switches["new_offline_open_group"]));
  if (has("shake_sort_close")) remote.IsShakeSortClose = JsonRead::As<bool>(switches["shake_sort_close"]);
  if (has("currency_log_count_each_item")) {
    saved.SetCurrencyLogEachItemCount(JsonRead::As<int>(switches["currency_log_count_each_item"]));
  }
}

void ParseRemoteDataHelper::ApplyHighEcpm(const Json& config) {
  if (!JsonDataContainsKey(config, RemoteConst::MP_MEDIATION_VIDEO_CONFIG)) return;
  const Json& mediation = config[RemoteConst::MP_MEDIATION_VIDEO_CONFIG];
  currentKey = "mp_video_high_ecpm_id";
  if (!JsonDataContainsKey(mediation, "mp_video_high_ecpm_id")) return;
  const Json& ids = mediation["mp_video_high_ecpm_id"];
  if (!ids.is_array()) throw RemoteValueError("expected a list");
  // Collected apart and moved in at the end, so a bad entry stops the parse with the previous list
  // still whole.
  std::vector<HighEcpmIdModel> list;
  for (const Json& entry : ids) {
    if (!entry.is_object()) throw RemoteValueError("expected an object");
    // An entry without "id" is kept with an empty one, so the list has as many items as the
    // answer.
    list.push_back({JsonRead::FieldOr<std::string>(entry, "id", "")});
  }
  // Replaces the previous list outright; an empty array therefore clears it.
  RemoteDataManager::Instance().HighEcpmIdList = std::move(list);
}
