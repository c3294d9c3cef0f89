/*
 * Goes through the JSON templates under the Prefabs folder and collects the label texts that would
 * stay untranslated. The test hands each file to TemplateTextCheck, whose Walk descends the object
 * tree and whose Check judges one label. Findings gather in `problems` and exceptions that were
 * needed in `allowanceUsed`, so the test fails on a text without a valid key and also on an
 * exception that no longer applies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/json/Json.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Localization.h"

namespace {

// A field that is missing or not a string reads as empty text, so callers can compare the result
// without testing first.
std::string TextOf(const engine::Json& object, const char* field) {
  const auto it = object.find(field);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The developer windows speak English only: they exist in developer builds.
const std::set<std::string> kDeveloperTemplates = {"Ads/DebugEventLogView.json", "Main/ConfigView.json",
                                                   "Main/DebugView.json"};

// Labels whose template text is a stand-in that code replaces before the
// window shows (a player's or club's name, a plane or quest name, a text
// picked by code from the table): "template path" -> label path.
const std::set<std::string> kReplacedByCode = {
    "Main/AdLoadingView.json AdLoadingView/Content/loadingLabel",
    "Main/CaptainInfoView.json CaptainInfoView/Content/_CaptainNameLabel",
    "Main/ClubInfoView.json ClubInfoView/Content/ClubName",
    "Main/ClubView.json ClubView/Content/BoxListView/MyClubHeader/MyClubName",
    "Main/Item/BoostsItem.json BoostsItem/Bg/ClockSpr/_TimeLabel",
    "Main/Item/BoostsItem.json BoostsItem/Bg/_DiscripLabel",
    "Main/Item/ClubItem.json ClubItem/ClubName",
    "Main/Item/ClubUserItem.json ClubUserItem/UserName",
    "Main/Item/HelpBoxItem.json HelpBoxItem/HelpInfoTrs/UserNameLabel",
    "Main/Item/MSTaskItem.json MSTaskItem/_TaskName",
    "Main/Item/RankItem.json RankItem/_NameLabel",
    "Main/LevelUpView.json LevelUpView/WindowAnim/GetLabel",
    "Main/LevelUpView.json LevelUpView/WindowAnim/CloseButton/CloseLabel",
    "Main/MainSettingView.json MainSettingView/WindowAnima/Data/UserNameLabel",
    "Main/PlaneMainView.json PlaneMainView/Userid/UseridLabel",
    "Main/PlayerProfileView.json PlayerProfileView/Content/_ContentView/_UserName",
    "Main/QuestView.json QuestView/WindowAnima/_TaskView/Templates/TaskItemView/_taskNameLabel",
    "Main/QuestView.json QuestView/WindowAnima/_TaskView/Templates/TitleContainer/_titleNameLabel",
    "Main/SettingView.json SettingView/WindowAnima/UserName",
    "Main/UnlockView.json UnlockView/WindowAnim/PlaneData/PlaneName",
};

// Marks that read the same in every language: multipliers and counts
// ("x2", "X0"), levels ("Lv.1") and the top level's "MAX".
bool IsMark(const std::string& text) {
  // The whole text has to match: "x2" and "Lv.1" are marks, while "x2 coins" is not and needs a
  // key.
  static const std::regex kMark(R"(^([xX][0-9.,]+|[Ll]v\..*|MAX)$)");
  return std::regex_match(text, kMark);
}

bool HasLetter(const std::string& text) {
  for (char32_t c : engine::Utf8::Decode(text)) {
    // Code points from 0xC0 up count as letters, which takes in accented Latin and Chinese; a text
    // such as "1,000" has none and needs no key.
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c >= 0xC0) return true;
  }
  return false;
}

// Every label of a template whose text a player reads and that is not
// looked up by a key of the table.
class TemplateTextCheck {
 public:
  std::vector<std::string> problems;
  std::set<std::string> allowanceUsed;

  void Template(const std::filesystem::path& file, const std::string& name) {
    if (kDeveloperTemplates.count(name) != 0) return;
    std::ifstream in(file);
    // With exceptions turned off, a parse error gives a discarded value, which is not an object,
    // so Walk is not called for it.
    const engine::Json root = engine::Json::parse(in, nullptr, false);
    if (root.is_object()) Walk(root, "", name);
  }

 private:
  void Walk(const engine::Json& object, const std::string& parent, const std::string& file) {
    if (!object.is_object()) return;
    // The names join to a slash path: "ClubItem" at the root, then "ClubItem/ClubName" for its
    // child. With the file name in front this is the form of the entries in kReplacedByCode.
    const std::string path = (parent.empty() ? "" : parent + "/") + TextOf(object, "name");
    const engine::Json* label = nullptr;
    const engine::Json* localize = nullptr;
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
      for (const auto& component : *components) {
        if (!component.is_object()) continue;
        // The pointers refer into the parsed tree, which Template keeps alive during the walk. If
        // a type occurs twice, the last one counts.
        if (TextOf(component, "type") == "Label") label = &component;
        if (TextOf(component, "type") == "UILocalize") localize = &component;
      }
    }
    if (label != nullptr) Check(*label, localize, file + " " + path);
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
      for (const auto& child : *children) Walk(child, path, file);
    }
  }

  void Check(const engine::Json& label, const engine::Json* localize, const std::string& where) {
    const std::string text = TextOf(label, "text");
    // This test comes before the allowance, so an entry whose label now holds only digits or a
    // mark is not recorded as used and gets reported.
    if (!HasLetter(text) || IsMark(text)) return;
    if (kReplacedByCode.count(where) != 0) {
      allowanceUsed.insert(where);
      return;
    }
    if (localize == nullptr) {
      problems.push_back(where + ": \"" + text + "\" has no key");
      return;
    }
    std::string key = TextOf(*localize, "key");
    // Without a key of its own, the component is checked with the label's text as the key.
    if (key.empty()) key = text;
    if (!engine::Localization::Exists(key)) problems.push_back(where + ": the key \"" + key + "\" is not in the table");
  }
};

TEST(TemplateTexts, EveryTextAPlayerReadsInATemplateIsLookedUpByAKeyOfTheTable) {
  engine::HeadlessHost host;
  const std::filesystem::path prefabs = std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Prefabs";
  TemplateTextCheck check;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefabs)) {
    if (entry.path().extension() != ".json") continue;
    // The relative path with forward slashes, such as "Main/Item/ClubItem.json", matches the names
    // in both lists on each platform.
    check.Template(entry.path(), entry.path().lexically_relative(prefabs).generic_string());
  }
  // Joined into one string, so a single failure prints all the problems at once.
  std::string all;
  for (const auto& p : check.problems) all += p + "\n";
  EXPECT_EQ(all, "");
  for (const auto& allowed : kReplacedByCode) {
    EXPECT_EQ(check.allowanceUsed.count(allowed), 1u) << allowed << " is allowed but no longer a label's stand-in";
  }
}

}  // namespace
