#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "rewards/AirdropRewardInfo.h"
#include "rewards/InfoAnimCtr.h"
#include "rewards/OpenBoxCardPosListModel.h"
#include "rewards/OpenBoxModels.h"
#include "ui/WindowBase.h"

// The reward box window (WindowID_OpenBoxView, shown at once): a box opens,
// each tap on the background deals the next reward card with a counter from
// the player's amount to the amount after it, and after the last card a tap
// lays every reward out as a small card at the positions of the layout asset
// for that many rewards ("Config/OpenBoxCard/<n>"), one every 0.1 s. Laying a
// small card out is what grants its reward; dealing only shows amounts. A
// last tap, or the close button that the layout shows, closes it.
//
// The box is paid from its pending-reward record (OpenBoxModels'
// pendingRewardId): each grant removes its reward from the record in the
// same flush, and a window destroyed before the layout ended pays what is
// left at once. Opened without rewards it closes after 0.1 s.
//
// Objects by name: "BgTexture" (the tap target), "BoxAnima" (the Animation
// with the three clips and the OpenBoxAnim), "BoxSprite", "CardAnima" (the
// dealt card, a CardAnimCtr) with "CardSprite", "CardShowRoom", "InfoAnima"
// (an InfoAnimCtr) with "CurrencyInfoObj", "CardInfoObj", "CurrencySpr",
// "RewardNumLabel", "RewardDisLabel", "ArrowObj", "LevelObj", "FullObj",
// "UnFullObj", "LevelLabel"; "LeftCardNumLabel" (cards left, its "Label"),
// "CloseBtn".
class OpenBoxView : public WindowBase {
 public:
  static constexpr const char* REWARD_DISCRIP_KEY = "OpenBoxView_";
  static constexpr const char* BOX_CLIP = "AirdropBoxAnima";
  static constexpr const char* CARD_CLIP = "AirdropRewardCardAnim";
  static constexpr const char* MOVE_CLIP = "AirdropBoxMoveAnim";
  static constexpr const char* CARD_TEMPLATE = "Item/OpenBoxCard";
  static constexpr const char* LAYOUT_PATH = "Config/OpenBoxCard/";
  static constexpr float BOX_SECONDS = 1.0f;
  static constexpr float LAY_OUT_STEP = 0.1f;

  void ClickBg();
  void CloseView();

  bool IsShowCardAnim() const { return isShowCardAnim; }
  bool IsShowdCardDisplayAnim() const { return isShowdCardDisplayAnim; }
  int CurRewardCardNum() const { return curRewardCardNum; }
  const AirdropRewardInfo& RewardInfo() const { return rewardInfo; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  void BindWidgets();
  void InitData();
  void InitView();
  engine::Routine PlayBoxAnim();
  engine::Routine PlayCardAnim();
  void ShowCardInfo(const MSRewardInfoModel& reward);
  void ShowCurrencyInfo(const MSRewardInfoModel& reward);
  engine::Routine PlayCardDiaplayAnim();
  void TrackEvent();
  // Lays out and grants reward `index`, removing it from the record.
  void LayOut(std::size_t index);
  engine::Routine DelayClose();
  void ShowInfo(bool shown);
  void SetDescription(const std::string& name);

  std::shared_ptr<OpenBoxModels> openBoxModels;
  std::shared_ptr<const OpenBoxCardPosListModel> openBoxCardPosList;
  std::shared_ptr<const engine::ObjectTemplate> _CardPosobj;
  float waitForSeconds = 0.4f;
  float closeTime = 0.1f;
  bool isShowCardAnim = false;
  bool isShowdCardDisplayAnim = false;
  int curRewardCardNum = 0;
  AirdropRewardInfo rewardInfo;
  std::size_t granted = 0;
  bool closing = false;

  engine::Ref<engine::Animation> _BoxAnima;
  engine::Ref<engine::GameObject> _CardAnima;
  engine::Ref<engine::GameObject> _CardShowRoom;
  engine::Ref<engine::Sprite> _CardSprite;
  engine::Ref<engine::Sprite> _BoxSprite;
  engine::Ref<engine::TextureWidget> _BgTexture;
  engine::Ref<engine::Label> _CardNumLabel;
  engine::Ref<engine::GameObject> _CloseBtn;
  engine::Ref<InfoAnimCtr> _InfoAnima;
  engine::Ref<engine::Sprite> _CurrencySpr;
  engine::Ref<engine::Label> _RewardNumLabel;
  engine::Ref<engine::Label> _RewardDisLabel;
  engine::Ref<engine::GameObject> _ArrowObj;
  engine::Ref<engine::GameObject> _LevelObj;
  engine::Ref<engine::GameObject> _FullObj;
  engine::Ref<engine::GameObject> _UnFullObj;
  engine::Ref<engine::Label> _LevelLabel;
  engine::Ref<engine::GameObject> _CurrencyInfoObj;
  engine::Ref<engine::GameObject> _CardInfoObj;
};
