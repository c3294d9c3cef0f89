#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/ItemViewBase.h"

// The event-star counter of the older generation: the stars held, shown on
// the event boards, and on the main board past plane level 9 or after the
// tutorial. A tap opens the star window over the shops.
class StarBtn : public ItemViewBase {
 public:
  static constexpr float REVOLUTION_STAR_SIZE = 80.0f;
  static constexpr int MAIN_SCENE_LEVEL = 9;

  void OnClickStar();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateVisibility();
  void UpdateCount();

  engine::Ref<engine::GameObject> _StarBG;
  engine::Ref<engine::Label> _StarNum;
};
