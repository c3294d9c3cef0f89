/*
 * Fills a card about one player from a leaderboard record: profile, earnings, top three planes and
 * the two equipment cards. InitWindow takes the record and goes on to the drawing only if there is
 * one, because the update methods read it unchecked. Plane and equipment levels come from the
 * record, so they are held against this game's own tables before use.
 */
#include "social/CaptainInfoView.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/FacebookHeadManager.h"
#include "progression/EquipmentManager.h"
#include "social/CaptainInfoViewModel.h"
#include "social/SocialUi.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"

namespace {

using engine::Vec2;
using Varkel::WindowID;

// Accepts null, so the result of a lookup by name can be passed straight in.
template <typename T>
T* PartOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The slot of a top plane: the parent of its sprite.
engine::GameObject* SlotOf(engine::GameObject* sprite) {
  engine::Transform* parent = sprite != nullptr ? sprite->transform().Parent() : nullptr;
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

}  // namespace

// A given name wins; otherwise the part of the id after its first '_' and up to the next one is
// used. For "ab_123_x" the cuts are at 2 and 6, so 6 - 2 - 1 = 3 characters give "Captain_123". An
// id without '_' gives no name, and the label keeps its text.
std::optional<std::string> CaptainInfoView::ShownName(const std::string& userName, const std::string& userId) {
  if (!userName.empty()) return userName;
  const auto cut = userId.find('_');
  if (cut == std::string::npos) return std::nullopt;
  const auto next = userId.find('_', cut + 1);
  return "Captain_" + userId.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
}

std::string CaptainInfoView::PercentText(float value) {
  char text[32];
  // Seven significant digits hide float noise, and %g drops trailing zeros: 0.125 becomes "12.5%"
  // and 1 becomes "100%".
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(value * 100.0f));
  return text;
}

void CaptainInfoView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  InitData(contextData);
  // Without a record the close is already scheduled, and drawing would dereference null.
  if (!leadPlayerInfoModel) return;
  InitView();
}

void CaptainInfoView::InitData(const std::shared_ptr<BaseWindowContextData>& contextData) {
  // A context of another type counts as no record, just like a null one.
  if (auto model = std::dynamic_pointer_cast<CaptainInfoViewModel>(contextData)) {
    leadPlayerInfoModel = model->leadboardPlayerInfoModel;
    rank = model->rank;
  }
  // Nothing to show: the card goes at once (from the next frame, since a
  // close from inside the opening would be lost).
  if (!leadPlayerInfoModel) StartRoutine(SocialUi::CloseAtNextFrame(WindowID::WindowID_CaptainInfoView));
}

// The atlas is set before UpdateView, which picks the pictures by sprite name.
void CaptainInfoView::InitView() {
  InitAtlasBySceneLevel();
  InitBtnClick();
  UpdateView();
}

void CaptainInfoView::InitAtlasBySceneLevel() {
  for (const char* name : {"_CardBg", "_PlaneEquipSprite", "_TrackEquipSprite", "_FirstSprite", "_SecondSprite",
                           "_ThirdSprite"}) {
    if (auto* sprite = PartOf<engine::Sprite>(GetObject(name))) ResourcePool::Instance().SetAtlas(*sprite);
  }
}

void CaptainInfoView::InitBtnClick() {
  engine::Ref<CaptainInfoView> self(this);
  SocialUi::OnTap(GetObject("_CloseBtn"), [self] {
    if (CaptainInfoView* view = self.Get()) view->CloseView();
  });
}

void CaptainInfoView::CloseView() {
  // Closes only while the window is shown, so a second tap sends no second close.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_CaptainInfoView)) {
    GameUIUtils::OnCloseWindow(WindowID::WindowID_CaptainInfoView);
  }
}

void CaptainInfoView::UpdateView() {
  if (!leadPlayerInfoModel) return;
  UpdateProfile();
  UpdateCaptainInfo();
  UpdateTop3Plane();
  UpdateEquipments();
}

void CaptainInfoView::UpdateProfile() {
  const auto& info = *leadPlayerInfoModel;
  engine::GameObject* head = GetObject("_HeadIcon");
  if (auto* texture = PartOf<engine::TextureWidget>(head)) {
    // Emptied first, so a player without a picture does not show the one set before. The icon is
    // switched on only when a picture is found.
    texture->SetTexture(nullptr);
    if (auto picture = FacebookHeadManager::Instance().GetFBHead(info.UserId)) {
      texture->SetTexture(picture);
      head->SetActive(true);
    }
  }
  SocialUi::SetActive(GetObject("_VipIcon"), info.IsVIP);
  SocialUi::SetText(GetObject("_CaptainLevelLabel"), std::to_string(info.UserLevel));
  // Names come from other players: plain text.
  if (auto name = ShownName(info.UserName, info.UserId)) SocialUi::SetText(GetObject("_CaptainNameLabel"), *name, true);
  SocialUi::SetText(GetObject("_CaptainRankLabel"), std::to_string(rank));
}

void CaptainInfoView::UpdateCaptainInfo() {
  BigNumber perSecond = leadPlayerInfoModel->ProfitPerSec;
  BigNumber total = leadPlayerInfoModel->TotalEarningMoney;
  SocialUi::SetText(GetObject("_EarningsPerSec"), perSecond.ToString());
  SocialUi::SetText(GetObject("_TotalEarnings"), total.ToString());
  for (const char* name : {"_EarningsPerSec", "_TotalEarnings"}) {
    if (auto* label = PartOf<engine::Label>(GetObject(name))) FunctionColorUtil::SetSettingInfoColor(*label);
  }
}

// Valid levels run from 1 to the number of rows in the plane table. With 40 rows, 40 counts and 0
// or 41 does not; without a table no plane counts.
bool CaptainInfoView::IsHadPlane(std::int32_t level) const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  const auto rows = tables != nullptr ? static_cast<std::int32_t>(tables->PlanesDataList().size()) : 0;
  return level > 0 && level <= rows;
}

bool CaptainInfoView::IsNoPlane() const {
  const auto& info = *leadPlayerInfoModel;
  return !IsHadPlane(info.TopPlaneLevel1) && !IsHadPlane(info.TopPlaneLevel2) && !IsHadPlane(info.TopPlaneLevel3);
}

// The three layout tests accept only slots filled from the front without gaps, so at most one of
// them holds.
bool CaptainInfoView::IsHadTop1Plane() const {
  const auto& info = *leadPlayerInfoModel;
  return IsHadPlane(info.TopPlaneLevel1) && !IsHadPlane(info.TopPlaneLevel2) && !IsHadPlane(info.TopPlaneLevel3);
}

bool CaptainInfoView::IsHadTop2Plane() const {
  const auto& info = *leadPlayerInfoModel;
  return IsHadPlane(info.TopPlaneLevel1) && IsHadPlane(info.TopPlaneLevel2) && !IsHadPlane(info.TopPlaneLevel3);
}

bool CaptainInfoView::IsHadTop3Plane() const {
  const auto& info = *leadPlayerInfoModel;
  return IsHadPlane(info.TopPlaneLevel1) && IsHadPlane(info.TopPlaneLevel2) && IsHadPlane(info.TopPlaneLevel3);
}

void CaptainInfoView::UpdateTop3Plane() {
  const auto& info = *leadPlayerInfoModel;
  struct Top {
    const char* sprite;
    const char* label;
    std::int32_t level;
    std::int32_t count;
  };
  const Top tops[] = {{"_FirstSprite", "_FirstLabel", info.TopPlaneLevel1, info.TopPlaneNum1},
                      {"_SecondSprite", "_SecondLabel", info.TopPlaneLevel2, info.TopPlaneNum2},
                      {"_ThirdSprite", "_ThirdLabel", info.TopPlaneLevel3, info.TopPlaneNum3}};
  engine::GameObject* slots[3] = {};
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* sprite = GetObject(tops[k].sprite);
    // Picture and count are set even for a level that does not count; hiding the slot below keeps
    // them out of sight.
    SocialUi::SetSprite(sprite, PLANE + std::to_string(tops[k].level));
    SocialUi::SetText(GetObject(tops[k].label), std::to_string(tops[k].count));
    // The slot, not the sprite, is hidden and moved, so that everything under it goes along.
    slots[k] = SlotOf(sprite);
    SocialUi::SetActive(slots[k], IsHadPlane(tops[k].level));
  }
  SocialUi::SetActive(GetObject("_NoPlane"), IsNoPlane());
  auto place = [&slots](int k, float x) {
    if (slots[k] != nullptr) slots[k]->transform().SetLocalPosition({x, -4.0f});
  };
  // Centres the visible slots: one in the middle, two at 160 either side, three at 253 either side
  // of the middle one. A mix with a gap, such as a second plane without a first, moves nothing.
  if (IsHadTop1Plane()) {
    place(0, 0.0f);
  } else if (IsHadTop2Plane()) {
    place(0, -160.0f);
    place(1, 160.0f);
  } else if (IsHadTop3Plane()) {
    place(0, -253.0f);
    place(1, 0.0f);
    place(2, 253.0f);
  }
}

void CaptainInfoView::UpdateEquipments() {
  ::EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  if (equipment == nullptr) return;
  const auto& info = *leadPlayerInfoModel;
  // DiscountId serves as the plane card's level and AirlineId as the track card's. With a maximum
  // of 10, a level of 14 shows as 10 and -3 as 0. The inner max keeps the upper bound from falling
  // below 0, which std::clamp does not allow.
  const std::int32_t planeLevel = std::clamp(info.DiscountId, 0, std::max(0, equipment->MaxPlaneEquipLevel()));
  const std::int32_t trackLevel = std::clamp(info.AirlineId, 0, std::max(0, equipment->MaxTrackEquipLevel()));

  // Level 0 means no card: the block is skipped and the "_PlusCard" object stays as it was.
  // Otherwise the card replaces it.
  if (const auto card = planeLevel > 0 ? equipment->GetPlaneEquipModelByLevel(planeLevel) : nullptr) {
    SocialUi::SetActive(GetObject("_PlusCard"), false);
    SocialUi::SetSprite(GetObject("_PlaneEquipSprite"), "card_" + std::to_string(card->EquipLevel));
    SocialUi::SetActive(GetObject("_PlaneEquipSprite"), true);
    SocialUi::SetActive(GetObject("_PlaneEquipLabel"), true);
    const std::string percent = PercentText(card->EquipValue);
    // Both labels keep their own wording and take the percentage into their pattern.
    for (const char* name : {"_PlaneEquipLabel", "_PlaneEquipDiscountNumber"}) SocialUi::SetPatternText(GetObject(name), percent);
    SocialUi::SetText(GetObject("_PlaneEquipLevel"), "Lv." + std::to_string(card->EquipLevel));
  }
  // The same steps for the track card, with its percentage going into a single label.
  if (const auto track = trackLevel > 0 ? equipment->GetTrackEquipModelByLevel(trackLevel) : nullptr) {
    SocialUi::SetActive(GetObject("_PlusTrack"), false);
    SocialUi::SetSprite(GetObject("_TrackEquipSprite"), "track_" + std::to_string(track->EquipLevel));
    SocialUi::SetActive(GetObject("_TrackEquipSprite"), true);
    SocialUi::SetActive(GetObject("_TrackEquipLabel"), true);
    SocialUi::SetText(GetObject("_TrackEquipLevel"), "Lv." + std::to_string(track->EquipLevel));
    SocialUi::SetPatternText(GetObject("_TrackEquipLabel"), PercentText(track->EquipValue));
  }
}
