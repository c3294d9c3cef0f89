#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The glory tab of the career window: one badge per sprite of its "Badges"
// row, earned ones in colour, the others greyed and leading to the quest
// window's badge list, and the count of earned badges out of the badges the
// row shows.
class GloryViewItem : public ItemViewBase {
 public:
  void UpdateBadges();
  void OnClickBadge();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}

 private:
  std::vector<engine::Ref<engine::Sprite>> _Badges;
  engine::Ref<engine::Label> _CollectLabel;
};
