#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/host/HeadlessHost.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/LanguageConst.h"
#include "ui/UILocalize.h"

namespace {

struct Language {
  const char* name;
  const char* font;
};

constexpr Language kLanguages[] = {
    {LanguageConst::English, ResourcePool::ENGLISH_FONT_PATH}, {LanguageConst::Chinese, ResourcePool::CHINESE_FONT_PATH},
    {LanguageConst::French, ResourcePool::ENGLISH_FONT_PATH},  {LanguageConst::German, ResourcePool::ENGLISH_FONT_PATH},
    {LanguageConst::Japanese, ResourcePool::JAPANESE_FONT_PATH}};

std::string TextOf(const engine::Json& object, const char* field) {
  const auto it = object.find(field);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Every label of the shipped templates that shows a text of the table, laid
// out in each language with that language's font as the game does; one text
// per label that loses lines, does not fit its box or breaks a word.
class LabelFitCheck {
 public:
  std::vector<std::string> problems;

  void Template(const std::filesystem::path& file) {
    std::ifstream in(file);
    const engine::Json root = engine::Json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("name")) return;
    Walk(root, "", file.filename().string());
  }

 private:
  void Walk(const engine::Json& object, const std::string& parent, const std::string& file) {
    if (!object.is_object()) return;
    const std::string path = (parent.empty() ? "" : parent + "/") + TextOf(object, "name");
    const engine::Json* label = nullptr;
    const engine::Json* localize = nullptr;
    static const engine::Json kNone = engine::Json::array();
    const auto components = object.find("components");
    const engine::Json& list = components != object.end() && components->is_array() ? *components : kNone;
    for (const auto& component : list) {
      if (!component.is_object()) continue;
      if (TextOf(component, "type") == "Label") label = &component;
      if (TextOf(component, "type") == "UILocalize") localize = &component;
    }
    if (label && localize) {
      std::string key = TextOf(*localize, "key");
      if (key.empty()) key = TextOf(*label, "text");
      // Keys of texts that code completes are laid out where they are used.
      if (engine::Localization::Exists(key) && key.find(UILocalize::SPLIT_STR) == std::string::npos) {
        for (const Language& language : kLanguages) Check(*label, key, language, file + " " + path);
      }
    }
    const auto children = object.find("children");
    if (children != object.end() && children->is_array()) {
      for (const auto& child : *children) Walk(child, path, file);
    }
  }

  void Check(const engine::Json& props, const std::string& key, const Language& language, const std::string& where) {
    engine::Localization::SetLanguage(language.name);
    engine::GameObject* object = engine::GameObject::Create("Label", &engine::UIRoot::Ensure());
    auto* label = object->AddComponent<engine::Label>();
    label->ReadProperties(props);
    label->SetFontName(language.font);
    label->SetText(engine::Localization::Get(key));
    const engine::TextLayout& layout = label->Layout();
    if (!layout.fits || layout.splitWord) {
      problems.push_back(where + " in " + language.name + ": \"" + label->Text() + "\"" +
                         (layout.fits ? " breaks a word" : " does not fit") + " at size " +
                         std::to_string(layout.fontSize));
    }
    engine::Runtime::Current().DestroyImmediate(*object);
  }
};

TEST(LocalizedLabels, EveryShippedLabelFitsItsBoxInEveryLanguageWithoutBreakingAWord) {
  engine::HeadlessHost host;
  LabelFitCheck check;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Prefabs")) {
    if (entry.path().extension() == ".json") check.Template(entry.path());
  }
  EXPECT_TRUE(check.problems.empty()) << [&] {
    std::string all;
    for (const auto& p : check.problems) all += p + "\n";
    return all;
  }();
}

}  // namespace
