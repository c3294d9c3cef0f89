/*
 * Fills the level-up window from a freshly built LevelUpController, pops the rewards in one by one
 * and reports when the player closes it. InitWindow collects the reward objects and lays out the
 * milestone bar while the rewards are still hidden; RewardAnima later shows them, started by the
 * opening animation or, without one, by InitWindow itself. The layout sums are static functions
 * that touch no widgets. The level shown last is kept outside the window, so that MainView can
 * tell whether a newer level is still owed.
 */
#include "progression/LevelUpView.h"

#include <string>

#include "board/GameStateManager.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WindowTweenAnim.h"

namespace {

// A function-local static outlives the window, so the value can still be read after it has closed.
// It stays 0 until the first InitWindow.
int& LastLevel() {
  static int level = 0;
  return level;
}

// A key without a translation is shown as it is, which is why the keys used here are readable
// English.
std::string Localized(const char* key) {
  return engine::Localization::Exists(key) ? engine::Localization::Get(key) : std::string(key);
}

}  // namespace

int LevelUpView::LastShownLevel() { return LastLevel(); }

// Each row is centred on 0: two rewards stand 350 apart, three 320 and four 260. Any other count
// gives an empty list, and RewardAnima then places nothing.
std::vector<float> LevelUpView::RewardPositions(std::size_t count) {
  switch (count) {
    case 1:
      return {0.0f};
    case 2:
      return {-175.0f, 175.0f};
    case 3:
      return {-320.0f, 0.0f, 320.0f};
    case 4:
      return {-390.0f, -130.0f, 130.0f, 390.0f};
    default:
      return {};
  }
}

// The button starts one 0.2 s step after the last reward: with three rewards they start at 0.2,
// 0.4 and 0.6 s and the button at 0.8 s. No reward at all waits as long as one.
float LevelUpView::CloseButtonDelay(std::size_t count) {
  switch (count) {
    case 0:
    case 1:
      return 0.4f;
    case 2:
      return 0.6f;
    case 3:
      return 0.8f;
    default:
      return 1.0f;
  }
}

// The leading 1 gives the bar a starting point even though that level need not pay diamonds.
// LayOutMilestones takes the first group that reaches the level, so it relies on the table listing
// levels in rising order.
std::vector<int> LevelUpView::RewardDiamondLevels(CSVModelManager& tables) {
  std::vector<int> levels{1};
  for (const auto& row : tables.UserLevelDataList()) {
    if (row->RewardDiamondNum > 0) levels.push_back(row->UserLevel);
  }
  return levels;
}

void LevelUpView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // Built again here so that the rewards are those of the level saved when the window opens, not
  // when the view object was created. The steps below read it and level, so both must be set
  // first.
  levelUpController = LevelUpController();
  level = levelUpController.UserLevel();
  LastLevel() = level;
  InitToShowList();
  // Must come before InitView: it may hide LevelProcess, and InitView reads that object's active
  // state to decide whether the bar stays.
  InitRewardDiamondList();
  InitView();
  if (auto* close = GetObject(CLOSE_BUTTON) != nullptr ? GetObject(CLOSE_BUTTON)->GetComponent<engine::Button>()
                                                       : nullptr) {
    engine::Ref<LevelUpView> self(this);
    (void)close->OnClicked().Add([self](engine::GameObject&) {
      if (LevelUpView* view = self.Get()) view->OnClickClose();
    });
  }
  SetLabel("LevelLabel", std::to_string(level));
  // Without an opening animation nothing would start the pop-in.
  if (!IsNeedWindowAnima || gameObject().GetComponent<WindowTweenAnim>() == nullptr) RewardAnima();
}

void LevelUpView::SetLabel(const char* name, const std::string& text) {
  engine::GameObject* object = GetObject(name);
  if (auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

void LevelUpView::Show(const char* name, bool shown) {
  if (engine::GameObject* object = GetObject(name)) object->SetActive(shown);
}

void LevelUpView::InitToShowList() {
  const LevelUpRewardModel& model = levelUpController.RewardModel();
  rewardListGo.clear();
  auto add = [this](const char* name) {
    if (engine::GameObject* reward = GetObject(name)) rewardListGo.emplace_back(reward);
  };
  if (model.HasCoins()) {
    BigNumber coins = model.rewardCoins;
    SetLabel("RewardMoneyLabel", coins.ToString());
    add(REWARD_MONEY);
  }
  if (model.rewardParking) {
    if (GameStateManager::Instance().IsNewTypeUser()) {
      engine::GameObject* icon = GetObject("RewardParkingIcon");
      if (auto* sprite = icon != nullptr ? icon->GetComponent<engine::Sprite>() : nullptr) {
        sprite->SetSpriteName("parking_new");
      }
    }
    add(REWARD_PARKING);
  }
  if (model.rewardTrack) add(REWARD_TRACK);
  if (model.rewardDiamond > 0) {
    SetLabel("RewardDiamondLabel", "+" + std::to_string(model.rewardDiamond));
    add(REWARD_DIAMOND);
  }
  // Hides the listed rewards too; RewardAnima switches those back on one by one. The order in
  // which they were added above is both their left-to-right order and their pop-in order.
  for (const char* name : {REWARD_MONEY, REWARD_PARKING, REWARD_TRACK, REWARD_DIAMOND}) Show(name, false);
}

void LevelUpView::InitRewardDiamondList() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  // Without tables the list holds a single milestone, too few for a group of four, so the bar is
  // not laid out.
  rewardDiamondLevel = tables != nullptr ? RewardDiamondLevels(*tables) : std::vector<int>{1};
  InitPointLabel();
}

void LevelUpView::InitView() {
  if (engine::GameObject* background = GetObject("BackGround")) {
    if (auto* texture = background->GetComponent<engine::TextureWidget>()) {
      ResourcePool::Instance().SetBgTexture(*texture);
    }
  }
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  // With no table rows is 0, which no level lies below, so the bar is hidden. It is hidden at the
  // top level as well, where level equals rows.
  const int rows = tables != nullptr ? static_cast<int>(tables->UserLevelDataList().size()) : 0;
  engine::GameObject* process = GetObject("LevelProcess");
  if (process != nullptr) {
    // The bar stays hidden where the milestone lookup found no group.
    const bool shown = !LevelManager::Instance().IsEventScene() && level < rows && process->ActiveSelf();
    process->SetActive(shown);
  }
  const LevelUpRewardModel& model = levelUpController.RewardModel();
  // "Get New" is the caption when the level brings neither coins nor diamonds, only a cell or a
  // track slot.
  SetLabel("GetLabel", Localized(model.rewardDiamond <= 0 && !model.HasCoins() ? "Get New" : "Get"));
  // Every level pays coins, so every window's button claims them.
  SetLabel("CloseLabel", Localized(CLOSE_LABEL));
}

// Picks the four milestones around the level and places them on the bar. With milestones 1, 5, 10,
// 15 and level 12 the span is 14, the inner points land at about -193 and 129, both count as
// claimed, and the value is 11/14, about 0.79.
LevelUpView::MilestoneBar LevelUpView::LayOutMilestones(const std::vector<int>& m, int level, int rows) {
  MilestoneBar bar;
  if (level == rows) {
    bar.setsValue = true;
    return bar;
  }
  if (m.size() < 4) return bar;
  std::size_t start = 0;
  bool found = false;
  // Steps by three because neighbouring groups share a milestone: the last point of one is the
  // first of the next. With 1, 5, 10, 15, 20, 25, 30, level 15 still belongs to the first group
  // and level 16 opens the one starting at 15.
  for (std::size_t s = 0; s + 3 < m.size(); s += 3) {
    if (m[s + 3] >= level) {
      start = s;
      found = true;
      break;
    }
  }
  if (!found) {
    bar.shown = false;
    return bar;
  }
  bar.laidOut = true;
  for (std::size_t k = 0; k < 4; ++k) bar.labels.push_back(LEVEL + std::to_string(m[start + k]));
  // Both the positions and the value divide by this, so the milestones of a group must rise.
  const float span = static_cast<float>(m[start + 3] - m[start]);
  // Maps the first milestone to -450 and the fourth to 450, spreading the group over a bar 900
  // units wide.
  auto x = [&](int milestone) { return static_cast<float>(milestone - m[start]) / span * 900.0f - 450.0f; };
  bar.point2X = x(m[start + 1]);
  bar.point3X = x(m[start + 2]);
  bar.claimed2 = m[start + 1] < level;
  bar.claimed3 = m[start + 2] < level;
  bar.current2 = level == m[start + 1];
  bar.current3 = level == m[start + 2];
  bar.current4 = level == m[start + 3];
  bar.value = static_cast<float>(level - m[start]) / span;
  bar.setsValue = true;
  return bar;
}

void LevelUpView::InitPointLabel() {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  const int rows = tables != nullptr ? static_cast<int>(tables->UserLevelDataList().size()) : 0;
  engine::GameObject* sliderObject = GetObject("LevelSlider");
  auto* slider = sliderObject != nullptr ? sliderObject->GetComponent<engine::ProgressBar>() : nullptr;
  engine::GameObject* fill = GetObject("LevelSliderForeground");
  // The foreground is attached before the value is set at the end, so the slider has the widget it
  // fills by then.
  if (slider != nullptr && fill != nullptr) slider->SetForeground(fill->GetComponent<engine::Widget>());
  const MilestoneBar bar = LayOutMilestones(rewardDiamondLevel, level, rows);
  if (!bar.shown) Show("LevelProcess", false);
  if (bar.laidOut) {
    const char* points[] = {"Point1Label", "Point2Label", "Point3Label", "Point4Label"};
    for (std::size_t k = 0; k < 4; ++k) SetLabel(points[k], bar.labels[k]);
    if (engine::GameObject* point = GetObject("RewardPoint2")) point->transform().SetLocalPosition({bar.point2X, 0.0f});
    if (engine::GameObject* point = GetObject("RewardPoint3")) point->transform().SetLocalPosition({bar.point3X, 0.0f});
    // These marks are only ever switched on.
    if (bar.claimed2) Show("ClaimDiamond2", true);
    if (bar.claimed3) Show("ClaimDiamond3", true);
    if (bar.current2) Show("CurrenLevelGo2", true);
    if (bar.current3) Show("CurrenLevelGo3", true);
    if (bar.current4) Show("CurrenLevelGo4", true);
  }
  if (bar.setsValue && slider != nullptr) slider->SetValue(bar.value);
}

void LevelUpView::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  auto* anim = gameObject().GetComponent<WindowTweenAnim>();
  if (anim == nullptr) return;
  if (engine::GameObject* close = GetObject(CLOSE_BUTTON)) close->transform().SetLocalScale({0.0f, 0.0f});
  engine::Ref<LevelUpView> self(this);
  // Registered before the base call below, so the callback is in place when the opening animation
  // is requested. The early returns above match the cases in which InitWindow has already started
  // the rewards.
  anim->SetAnimaCallBakcByIndex(kOpenTweenIndexOfRewards, [self] {
    if (LevelUpView* view = self.Get()) view->RewardAnima();
  });
  WindowBase::ShowOpenWindowAnima();
}

void LevelUpView::RewardAnima() {
  // Keeps a second call from placing the rewards and starting their routines again.
  if (rewardsShown) return;
  rewardsShown = true;
  const std::vector<float> xs = RewardPositions(rewardListGo.size());
  for (std::size_t k = 0; k < rewardListGo.size() && k < xs.size(); ++k) {
    engine::GameObject* reward = rewardListGo[k].Get();
    if (reward == nullptr) continue;
    reward->transform().SetLocalPosition({xs[k], 0.0f});
    reward->SetActive(true);
    StartRoutine(PopIn(rewardListGo[k], static_cast<float>(k + 1) * ScaleAnimaDelay));
  }
  if (engine::GameObject* close = GetObject(CLOSE_BUTTON)) {
    StartRoutine(PopIn(engine::Ref<engine::GameObject>(close), CloseButtonDelay(rewardListGo.size())));
  }
}

// The target is passed by value because the routine outlives the call that starts it. It is looked
// up again after the wait, since the object may have gone meanwhile. An object without a scale
// tween is set to full size, which the close button needs after ShowOpenWindowAnima shrank it to
// 0.
engine::Routine LevelUpView::PopIn(engine::Ref<engine::GameObject> target, float delay) {
  if (engine::GameObject* object = target.Get()) {
    if (auto* tween = object->GetComponent<engine::TweenScale>()) tween->SetFactor(0.0f);
  }
  co_await engine::WaitForSeconds{delay};
  engine::GameObject* object = target.Get();
  if (object == nullptr) co_return;
  if (auto* tween = object->GetComponent<engine::TweenScale>()) {
    tween->PlayForward();
  } else {
    object->transform().SetLocalScale({1.0f, 1.0f});
  }
}

void LevelUpView::OnClickClose() {
  // A second tap before the window is gone would otherwise play the showers and post the
  // notification twice.
  if (closed) return;
  closed = true;
  SoundManager::Instance().PlayButtonClip();
  const LevelUpRewardModel& model = levelUpController.RewardModel();
  if (model.HasCoins()) GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_CoinsAnimaView);
  if (model.rewardDiamond > 0) GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DiamondAnimaView);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW);
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LevelUpView);
}
