/*
 * Turns the title into a localization key and writes its text at once, also handing the key to the
 * UILocalize on the same label; either component may be missing.
 */
#include "quests/TitleContainer.h"

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "ui/UILocalize.h"
#include "ui/WidgetParts.h"

namespace UI::View::Task {

void TitleContainer::Start() {
  const std::string key = KEY_ROOT + TitleName;
  if (auto localize = widgets::Part<UILocalize>(transform(), "_titleNameLabel"); UILocalize* l = localize.Get())
    l->key = key;
  if (auto label = widgets::Part<engine::Label>(transform(), "_titleNameLabel"); engine::Label* l = label.Get()) {
    l->SetText(engine::Localization::Get(key));
  }
}

}  // namespace UI::View::Task
