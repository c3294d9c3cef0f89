/*
 * Applies the help-box rules to one shared output model, which this controller fills from the data
 * source and the page reads. The player's actions first pass a rule check and then go to a request
 * method; that method updates the model, posts its notification and calls back, in this order, so
 * listeners find the new state. The player's own box is the list entry whose id equals the user
 * id.
 */
#include "social/HelpBoxController.h"

#include <algorithm>
#include <any>
#include <vector>

#include "board/CurrencyManager.h"
#include "foundation/save/CommonDataManager.h"
#include "social/BoxNetworkTestManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {
void Post(std::uint32_t id, std::vector<std::any> param = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, param);
}
}  // namespace

// The model is filled before anything is announced. The callback runs inside the constructor, so
// it cannot yet reach this object through a pointer that its creator assigns from the result.
HelpBoxController::HelpBoxController(const StatusCallback& callback)
    : userID(CommonDataManager::Instance().UserID()), helpBoxOutputModel(std::make_shared<HelpBoxOutputModel>()) {
  const Network_Model_HelpBox answer = BoxNetworkTestManager::GetHelpBoxOutputModel(userID);
  helpBoxOutputModel->SetHelpBoxModel(&answer);
  Post(NotifyConst::CMD_LOADED_HELP_BOX_VIEW_INFO);
  if (callback) callback(true);
}

HelpBoxOutputModel::BoxInfo* HelpBoxController::GetBoxInfo(const std::string& id) {
  auto& boxes = helpBoxOutputModel->BoxInfoList;
  // Searches from the end, so of two boxes with one id the later is returned. The pointer goes
  // into the list and is invalid once RequestBox or RequestOpenBox changes it.
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    if (it->BoxID == id) return &*it;
  }
  return nullptr;
}

const HelpBoxOutputModel::BoxInfo* HelpBoxController::OwnBox() const {
  for (const auto& box : helpBoxOutputModel->BoxInfoList) {
    if (box.BoxID == userID) return &box;
  }
  return nullptr;
}

bool HelpBoxController::isUserHelpBoxInShow() const { return OwnBox() != nullptr; }

bool HelpBoxController::isUserHelpBoxCanOpen() const {
  const auto* own = OwnBox();
  return own != nullptr && own->HelpTimes >= helpBoxOutputModel->MaxHelpTimes;
}

bool HelpBoxController::isUserHelpBoxCanAsk(std::int64_t msec) const {
  // While the own box is listed only the waiting time counts: with 5000 remaining, an msec of 6000
  // allows asking and 5000 does not. Without a listed box only IsNoMoreBox decides.
  if (isUserHelpBoxInShow()) return helpBoxOutputModel->UserOwnBox.RemainTimestampForAskBox < msec;
  return !helpBoxOutputModel->UserOwnBox.IsNoMoreBox;
}

void HelpBoxController::ClickToHelpBox(const std::string& id) {
  const HelpBoxOutputModel::BoxInfo* box = GetBoxInfo(id);
  // An unknown id or a box already helped sends no request, so a repeated tap does not ask for the
  // same help twice.
  if (box != nullptr && !box->IsHelped) RequestUpdateBoxList(id);
}

void HelpBoxController::RequestUpdateBoxList(const std::string& id, const StatusCallback& callback) {
  helpBoxOutputModel->SetBoxList(BoxNetworkTestManager::GetBoxList({id}));
  Post(NotifyConst::CMD_REFRESH_HELP_BOX_LIST, {std::vector<std::string>{id}});
  if (callback) callback(true);
}

void HelpBoxController::AskUserHelpBox(std::int64_t msec) {
  if (isUserHelpBoxCanAsk(msec)) RequestBox();
}

void HelpBoxController::RequestBox(const StatusCallback& callback) {
  helpBoxOutputModel->SetUserOwnBoxStatus(BoxNetworkTestManager::GetAskBoxResponse(userID));
  auto& boxes = helpBoxOutputModel->BoxInfoList;
  const auto own = std::find_if(boxes.begin(), boxes.end(), [this](const auto& box) { return box.BoxID == userID; });
  if (own != boxes.end()) {
    // The asked box goes to the end of the list, as a new request would.
    const HelpBoxOutputModel::BoxInfo copy = *own;
    // Erasing ends the life of the element behind the iterator, so the box is copied first. The
    // copy keeps its help count and flags, while a newly listed box starts at zero.
    boxes.erase(own);
    boxes.push_back(copy);
  } else {
    boxes.push_back({userID, CommonDataManager::Instance().UserName(), 0, false, false});
  }
  Post(NotifyConst::CMD_USER_REQUEST_HELP_BOX);
  if (callback) callback(true);
}

void HelpBoxController::OpenBox() {
  if (isUserHelpBoxCanOpen()) RequestOpenBox();
}

void HelpBoxController::RequestOpenBox(const StatusCallback& callback) {
  helpBoxOutputModel->SetOpenBoxStatus(BoxNetworkTestManager::GetOpenBoxResponse(userID));
  auto& boxes = helpBoxOutputModel->BoxInfoList;
  // Once removed, the box is no longer in show, so the next ask depends on IsNoMoreBox as the open
  // answer has just set it.
  std::erase_if(boxes, [this](const auto& box) { return box.BoxID == userID; });
  Post(NotifyConst::CMD_USER_OPENED_HELP_BOX);
  if (callback) callback(true);
}

void HelpBoxController::AddDiamondByHelp(const std::string& id) {
  for (auto& box : helpBoxOutputModel->BoxInfoList) {
    if (box.BoxID != id || !box.IsCanReward) continue;
    CurrencyManager::Instance().AddUserDiamond(HELP_DIAMOND_REASON, 1, "");
    // Clearing the flag makes the payment happen once per granted reward; a second call for the
    // same id finds nothing due until SetBoxList sets it again.
    box.IsCanReward = false;
  }
}
