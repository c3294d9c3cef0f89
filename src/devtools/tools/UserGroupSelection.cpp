/*
 * Offers the user groups in a drop-down and writes the chosen one to the common data. Awake finds
 * the drop-down on the same object, Refresh fills it, and a later choice comes back through
 * OnChanged.
 */
#include "devtools/tools/UserGroupSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/text/NumberParse.h"
#include "foundation/save/CommonDataManager.h"

void UserGroupSelection::Awake() { mList = gameObject().GetComponent<engine::DropDown>(); }

void UserGroupSelection::Refresh() {
  engine::DropDown* list = mList.Get();
  if (list == nullptr) return;
  engine::Transform* labelAt = gameObject().transform().Find("Label");
  engine::Label* label = labelAt != nullptr ? labelAt->gameObject().GetComponent<engine::Label>() : nullptr;
  if (label != nullptr) list->SetLabel(label);
  list->SetOptions({"0", "1", "2", "3"});
  const std::string current = std::to_string(CommonDataManager::Instance().UserGroup());
  // "-1" (no group yet) is not an item: the label shows it until a choice.
  if (!list->SetValue(current) && label != nullptr) label->SetText(current);
  // The drop-down keeps the handler after this call, so it holds a Ref and checks it; a bare this
  // could dangle.
  engine::Ref<UserGroupSelection> self(this);
  list->onChange.Assign([self](int, const std::string& item) {
    if (UserGroupSelection* picker = self.Get()) picker->OnChanged(item);
  });
}

void UserGroupSelection::OnChanged(const std::string& item) {
  // Text that does not parse as a number leaves the stored group alone.
  if (auto group = engine::NumberParse::Int32(item)) CommonDataManager::Instance().SetUserGroup(*group);
}
