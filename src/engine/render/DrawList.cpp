#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
void Collect(GameObject& object, std::vector<DrawItem>& out) {
  if (!object.ActiveSelf()) return;
  for (const auto& c : object.Components()) {
    if (!c->Enabled()) continue;
    if (auto* w = dynamic_cast<Widget*>(c.get())) {
      out.push_back({w->DrawOrder(), w, nullptr});
    } else if (auto* r = dynamic_cast<SortedRenderer*>(c.get())) {
      out.push_back({r->DrawOrder(), nullptr, r});
    }
  }
  for (const auto& child : object.Children()) Collect(*child, out);
}
}  // namespace

std::vector<DrawItem> CollectDrawList(const Runtime& runtime) {
  std::vector<DrawItem> items;
  for (const auto& root : runtime.Roots()) Collect(*root, items);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  return items;
}

}  // namespace engine
