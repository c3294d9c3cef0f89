/*
 * Reads the shipped JSON templates and reports labels whose text would not sit properly in its
 * box. One test compares title widths with the ribbon they lie on, using only the numbers in the
 * JSON. The other walks each template's object tree, picks labels that carry a localize component,
 * and lays their text out with a real label in five languages. Both gather problems as strings and
 * assert at the end, so one run lists what it found instead of stopping at the first.
 */
#include <gtest/gtest.h>

#include <cmath>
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

// Pairs a language with the font its labels are laid out in. Glyph widths differ between fonts, so
// a text measured in the wrong one would say nothing about the game.
struct Language {
  const char* name;
  const char* font;
};

constexpr Language kLanguages[] = {
    {LanguageConst::English, ResourcePool::ENGLISH_FONT_PATH}, {LanguageConst::Chinese, ResourcePool::CHINESE_FONT_PATH},
    {LanguageConst::French, ResourcePool::ENGLISH_FONT_PATH},  {LanguageConst::German, ResourcePool::ENGLISH_FONT_PATH},
    {LanguageConst::Japanese, ResourcePool::JAPANESE_FONT_PATH}};

// A missing field and one that is not a string both read as empty, so callers can compare the
// result without testing the type first.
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
    // Parsing runs without exceptions. A file that fails to parse yields a value that is not an
    // object and is left out by the next line, as is an object without a name.
    const engine::Json root = engine::Json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("name")) return;
    Walk(root, "", file.filename().string());
  }

 private:
  // Visits an object and then its children, depth first. The path grows with each level, so a
  // child "Title" of "Window" is reported as "Window/Title".
  void Walk(const engine::Json& object, const std::string& parent, const std::string& file) {
    if (!object.is_object()) return;
    const std::string path = (parent.empty() ? "" : parent + "/") + TextOf(object, "name");
    const engine::Json* label = nullptr;
    const engine::Json* localize = nullptr;
    // Lives as long as the program, so the reference below has an empty list to bind to when an
    // object has no components.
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
      // A localize component without a key of its own uses the label's text from the template as
      // the key.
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

  // Builds a label from the template's properties, lays it out once and removes it again. The
  // language is set before the lookup, since the same key gives a different text in each.
  void Check(const engine::Json& props, const std::string& key, const Language& language, const std::string& where) {
    engine::Localization::SetLanguage(language.name);
    engine::GameObject* object = engine::GameObject::Create("Label", &engine::UIRoot::Ensure());
    auto* label = object->AddComponent<engine::Label>();
    // The properties come first because they bring the template's own text; the font and the
    // translated text then replace what was read.
    label->ReadProperties(props);
    label->SetFontName(language.font);
    label->SetText(engine::Localization::Get(key));
    const engine::TextLayout& layout = label->Layout();
    // A text can fit its box and still be faulted for splitting a word. If both go wrong, the
    // message names only the fit.
    if (!layout.fits || layout.splitWord) {
      problems.push_back(where + " in " + language.name + ": \"" + label->Text() + "\"" +
                         (layout.fits ? " breaks a word" : " does not fit") + " at size " +
                         std::to_string(layout.fontSize));
    }
    // Removed at once, so labels do not pile up under the root. The layout is a reference obtained
    // from the label, so its last use has to stay above this line.
    engine::Runtime::Current().DestroyImmediate(*object);
  }
};

// The title ribbon's plate leaves 44 units of folded ends on each side of the
// ribbon's width; a title keeps 6 more inside the plate's outline.
constexpr float kRibbonEnds = 50.0f;

// Checks labels that are direct children of an object with a ribbon sprite. With a ribbon 600
// wide, half is 300 and the limit is 250: a label 480 wide at x 0 reaches 240 and passes, while at
// x 20 it reaches 260 and is reported. Reaching the limit exactly passes.
void CollectRibbonTitleProblems(const engine::Json& object, const std::string& parent, std::vector<std::string>& out) {
  if (!object.is_object()) return;
  const std::string path = (parent.empty() ? "" : parent + "/") + TextOf(object, "name");
  static const engine::Json kNone = engine::Json::array();
  const auto listOf = [&](const engine::Json& o, const char* field) -> const engine::Json& {
    const auto it = o.find(field);
    return it != o.end() && it->is_array() ? *it : kNone;
  };
  // Zero stands for no ribbon on this object, and its children are then only searched further, not
  // measured.
  float ribbon = 0.0f;
  for (const auto& c : listOf(object, "components")) {
    if (c.is_object() && TextOf(c, "type") == "Sprite" && TextOf(c, "sprite") == "title_ribbon") ribbon = c.value("width", 0.0f);
  }
  for (const auto& child : listOf(object, "children")) {
    if (!child.is_object()) continue;
    if (ribbon > 0.0f) {
      const auto position = child.find("position");
      // The absolute value treats a shift to the left like one to the right, and a child without a
      // position counts as centred.
      const float x = position != child.end() && position->is_array() ? std::abs(position->at(0).get<float>()) : 0.0f;
      for (const auto& c : listOf(child, "components")) {
        if (!c.is_object() || TextOf(c, "type") != "Label") continue;
        if (x + c.value("width", 0.0f) / 2.0f > ribbon / 2.0f - kRibbonEnds) {
          out.push_back(path + "/" + TextOf(child, "name") + " is wider than its ribbon's plate");
        }
      }
    }
    // Recurses whether or not there is a ribbon here, since one may sit deeper. The ribbon's width
    // is not handed down, so a grandchild is measured only against its own parent.
    CollectRibbonTitleProblems(child, path, out);
  }
}

TEST(LocalizedLabels, ATitleOnARibbonStaysOnTheRibbonsPlate) {
  std::vector<std::string> problems;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Prefabs")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    CollectRibbonTitleProblems(engine::Json::parse(in, nullptr, false), "", problems);
  }
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

TEST(LocalizedLabels, EveryShippedLabelFitsItsBoxInEveryLanguageWithoutBreakingAWord) {
  // The host is created before the walk because the check creates game objects and uses the
  // current runtime.
  engine::HeadlessHost host;
  LabelFitCheck check;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Prefabs")) {
    if (entry.path().extension() == ".json") check.Template(entry.path());
  }
  // The lambda joins the problems into one message, and it runs only when the expectation fails.
  EXPECT_TRUE(check.problems.empty()) << [&] {
    std::string all;
    for (const auto& p : check.problems) all += p + "\n";
    return all;
  }();
}

}  // namespace
