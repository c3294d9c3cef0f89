/*
 * Pins how UILocalize turns a table key into what is shown: text and font on a label, a sprite
 * name on a sprite, the default text of an input field. The fixture loads one small table; a test
 * then picks a language, builds objects under the UI root and steps the host, since localising
 * first happens in an object's first frame. After that frame a language switch reaches the objects
 * without another step. The current language lives in the static Localization, so a test whose
 * result depends on it sets it before building anything.
 */
#include "ui/UILocalize.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resource/ResourcePool.h"

namespace {
using engine::GameObject;
using engine::Label;
using engine::Localization;

// The rows are chosen for their edge cases. Win/Icon has an empty Japanese cell, which falls back
// to the first language, and the key Play is also a text that a label can already show.
constexpr const char* kTable =
    "KEY,English,Chinese,Japanese\n"
    "Win/Title,Hello,你好,こんにちは\n"
    "Win/Icon,icon_en,icon_cn,\n"
    "SplitStr/Count,# planes,#架飞机,\n"
    "Play,Play,开始,\n";

class UILocalizeTest : public testing::Test {
 protected:
  // EXPECT and not ASSERT, because a fatal assertion returns from its function and so does not
  // compile in a constructor.
  UILocalizeTest() { EXPECT_TRUE(Localization::LoadCsv(kTable)); }

  // A label with a localiser, started by one frame.
  Label* MakeLabel(const std::string& key, int fontSize = 30, const std::string& text = "") {
    GameObject* object = GameObject::Create("Label", &engine::UIRoot::Ensure());
    // The tests measure every shift from this place: x must stay 10, and y leaves 100 only for
    // large Chinese text.
    object->transform().SetLocalPosition({10, 100});
    Label* label = object->AddComponent<Label>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    // Setting the key after adding the component is early enough, because the localiser first
    // reads it in the next frame.
    object->AddComponent<UILocalize>()->key = key;
    return label;
  }

  // Localises again the way a re-shown window does.
  static void Reshow(GameObject& object) {
    // The object has to go off first, as switching on an object that is already active would be no
    // change.
    object.SetActive(false);
    object.SetActive(true);
  }

  engine::HeadlessHost host;
  // Expected font names are read from the pool, so the tests hold whatever fonts it names.
  const ResourcePool& pool = ResourcePool::Instance();
};

TEST_F(UILocalizeTest, ShowsTheTextAndFontOfTheLanguageAtItsFirstFrame) {
  Localization::SetLanguage("Chinese");
  Label* label = MakeLabel("Win/Title");
  EXPECT_EQ(label->Text(), "");  // not before its first frame
  host.Step();
  EXPECT_EQ(label->Text(), "你好");
  EXPECT_EQ(label->FontName(), pool.GetChineseFont());

  // No step from here on: a label that has had its first frame follows the switch at once.
  Localization::SetLanguage("Japanese");
  EXPECT_EQ(label->Text(), "こんにちは");
  EXPECT_EQ(label->FontName(), pool.GetJapaneseFont());

  Localization::SetLanguage("English");
  EXPECT_EQ(label->Text(), "Hello");
  EXPECT_EQ(label->FontName(), pool.GetEnglishFont());
}

// The label's text "Play" serves as the key and is stored in the component. Without storing it,
// the next switch would look up the translated "开始", which is no key of the table.
TEST_F(UILocalizeTest, AnEmptyKeyTakesTheLabelsOwnText) {
  Localization::SetLanguage("Chinese");
  Label* label = MakeLabel("", 30, "Play");
  host.Step();
  EXPECT_EQ(label->Text(), "开始");
  EXPECT_EQ(label->gameObject().GetComponent<UILocalize>()->key, "Play");
}

TEST_F(UILocalizeTest, AKeyNotInTheTableChangesNothing) {
  Localization::SetLanguage("Chinese");
  // Size 80 would raise a Chinese title by 4, so the unchanged position shows that a missing key
  // stops the shift as well as the text and font.
  Label* label = MakeLabel("No/Such/Key", 80, "as made");
  label->SetFontName("Custom");
  host.Step();
  EXPECT_EQ(label->Text(), "as made");
  EXPECT_EQ(label->FontName(), "Custom");
  EXPECT_EQ(label->transform().LocalPosition(), engine::Vec2(10, 100));
}

// The table does have a Chinese text for this key, yet the label keeps its "3 planes", which
// already has the number filled in.
TEST_F(UILocalizeTest, ASplitKeyChangesTheFontButNotTheText) {
  Localization::SetLanguage("Chinese");
  Label* label = MakeLabel("SplitStr/Count", 30, "3 planes");
  host.Step();
  EXPECT_EQ(label->Text(), "3 planes");
  EXPECT_EQ(label->FontName(), pool.GetChineseFont());
}

// Only Chinese text moves, by 2 for each full ten of font size above 60. Size 69 has no full ten
// and stays at 100, 75 has one and gives 102, 89 has two and gives 104.
TEST_F(UILocalizeTest, ChineseTitlesSitHigherByTheirSizeWithoutCreeping) {
  const struct {
    const char* language;
    int fontSize;
    float y;
  } cases[] = {
      {"Chinese", 59, 100}, {"Chinese", 60, 100}, {"Chinese", 69, 100}, {"Chinese", 70, 102},
      {"Chinese", 75, 102}, {"Chinese", 89, 104}, {"Japanese", 75, 100}, {"English", 89, 100},
  };
  for (const auto& c : cases) {
    Localization::SetLanguage(c.language);
    Label* label = MakeLabel("Win/Title", c.fontSize);
    host.Step();
    EXPECT_FLOAT_EQ(label->transform().LocalPosition().y, c.y) << c.language << " " << c.fontSize;
    // Two more rounds catch a shift that is added to the current place instead of the original
    // one: at size 75 that would go from 102 to 104 and 106.
    Reshow(label->gameObject());
    Reshow(label->gameObject());
    EXPECT_FLOAT_EQ(label->transform().LocalPosition().y, c.y) << c.language << " " << c.fontSize << " reshown";
    EXPECT_FLOAT_EQ(label->transform().LocalPosition().x, 10);
  }
}

// The shift of 4 for size 80 is taken back on the switch, so it has to be worked out from the
// original place.
TEST_F(UILocalizeTest, ATitleReturnsToItsPlaceWhenTheLanguageLeavesChinese) {
  Localization::SetLanguage("Chinese");
  Label* label = MakeLabel("Win/Title", 80);
  host.Step();
  EXPECT_FLOAT_EQ(label->transform().LocalPosition().y, 104);
  Localization::SetLanguage("English");
  EXPECT_FLOAT_EQ(label->transform().LocalPosition().y, 100);
}

TEST_F(UILocalizeTest, OnASpriteTheTextNamesTheSpriteAndTheButtonsNormalLook) {
  Localization::SetLanguage("Chinese");
  GameObject* buttonObject = GameObject::Create("Btn", &engine::UIRoot::Ensure());
  auto* button = buttonObject->AddComponent<engine::Button>();
  auto* sprite = buttonObject->AddComponent<engine::Sprite>();
  buttonObject->AddComponent<UILocalize>()->key = "Win/Icon";

  GameObject* child = GameObject::Create("Badge", buttonObject);
  auto* badge = child->AddComponent<engine::Sprite>();
  child->AddComponent<UILocalize>()->key = "Win/Icon";
  host.Step();

  EXPECT_EQ(sprite->SpriteName(), "icon_cn");
  EXPECT_EQ(button->StateSprite(engine::ButtonState::Normal), "icon_cn");
  EXPECT_EQ(badge->SpriteName(), "icon_cn");  // the button animates its own object, not the badge

  Localization::SetLanguage("Japanese");  // empty cell: the first language's text
  EXPECT_EQ(sprite->SpriteName(), "icon_en");
}

// The localiser sits on the child label, but the text must arrive in the field that names this
// label as its own through SetLabel.
TEST_F(UILocalizeTest, TheLabelOfAnInputFieldGetsTheFieldsDefaultText) {
  Localization::SetLanguage("Chinese");
  GameObject* fieldObject = GameObject::Create("Input", &engine::UIRoot::Ensure());
  auto* field = fieldObject->AddComponent<engine::InputField>();
  GameObject* labelObject = GameObject::Create("Label", fieldObject);
  auto* label = labelObject->AddComponent<Label>();
  field->SetLabel(label);
  labelObject->AddComponent<UILocalize>()->key = "Win/Title";
  host.Step();
  EXPECT_EQ(field->DefaultText(), "你好");
}

// Calls SetValue directly, so neither a frame nor a language is needed; an empty value must not
// wipe the text.
TEST_F(UILocalizeTest, AnEmptyValueChangesNothing) {
  Label* label = MakeLabel("", 30, "kept");
  label->gameObject().GetComponent<UILocalize>()->SetValue("");
  EXPECT_EQ(label->Text(), "kept");
}

}  // namespace
