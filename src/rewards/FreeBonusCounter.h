#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"
#include "rewards/FreeBonusCounterHelper.h"
#include "ui/ItemViewBase.h"

class FreeBonusItem;

// The flying free bonus's clock, on the main window's root object. Once a
// second it ends a running profit bonus whose time is over and, when the
// wait has passed and a video is ready for the free bonus, sends a flying
// bonus across the top of the screen (not while gold-box planes wait and a
// profit bonus runs: then either offer would be refused). In the main scene
// it waits until the tutorial's own flying bonus has been sent and the board
// has a plane of level 5. While a profit bonus runs, coins fall over the
// screen (window 19).
class FreeBonusCounter : public ItemViewBase {
 public:
  static constexpr float UPDATE_INTERVAL = 1.0f;
  static constexpr int GUIDE_PLANE_LEVEL = 5;
  static constexpr const char* FREE_BONUS_ITEM_PREFAB = "Item/FreeBonusItem";

  // The tutorial's flying bonus, once per install: it comes at once.
  void GuideFreeBonus();

  bool IsGuideShowedFreeBonus() const { return isGuideShowedFreeBonus; }
  void SetIsGuideShowedFreeBonus(bool shown) { isGuideShowedFreeBonus = shown; }
  bool IsFreeBonusShow() const { return isFreeBonusShow; }
  const FreeBonusCounterHelper* Helper() const { return freeBonusHelper.get(); }
  // The flying bonus out now, if any.
  FreeBonusItem* FlyingItem() const;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void CheckShow();
  void CreateFreeBonusItem();
  void UpdateCoinDownState();
  static void ShowCoinDownView();
  static void DestoryCoinDownView();
  static double Now();

  double lastShowFreeBonusTime = 0.0;
  std::shared_ptr<const engine::ObjectTemplate> _FreeBounsItem;
  bool isFreeBonusShow = false;
  double lastUpdateTime = 0.0;
  std::shared_ptr<FreeBonusCounterHelper> freeBonusHelper;
  bool isGuideShowedFreeBonus = false;
  bool started = false;
  engine::Ref<FreeBonusItem> flyingItem;
};
