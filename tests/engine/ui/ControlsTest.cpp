/*
 * Exercises buttons, toggles, sliders, progress bars, input fields and drop-downs by feeding
 * pointer and key events to a headless host. The fixture puts a panel under the UI root, and
 * Make() adds a control of a given type to it; At() turns positions on that panel into the screen
 * points the host expects. Raw events such as PointerDown or TypeText are followed by host.Step()
 * before their effect is checked, while Tap and Drag can be checked directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "support/Fixtures.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// The panel's origin lies at screen point (540, 960), so a control made at (0, 200) is pressed
// with At(0, 200).
Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

struct Controls : testing::Test {
  engine::HeadlessHost host;
  GameObject* panel = GameObject::Create("Panel", &engine::UIRoot::Ensure());
  // Runs after the member initialisers, so the panel object exists by then.
  Controls() { panel->AddComponent<engine::Panel>(); }

  // A 200x100 sprite with a collider at a local position.
  template <typename T>
  T* Make(const char* name, Vec2 at = {}) {
    // The control component is added last, when the sprite and collider it works with are already
    // on the object.
    GameObject* o = GameObject::Create(name, panel);
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::Sprite>()->SetSize({200, 100});
    o->AddComponent<engine::Collider>();
    return o->AddComponent<T>();
  }
};

TEST_F(Controls, AButtonShowsItsStatesAndGrowsWhilePressed) {
  auto* button = Make<engine::Button>("Buy");
  button->SetStateSprite(engine::ButtonState::Normal, "btn");
  button->SetStateSprite(engine::ButtonState::Pressed, "btn_down");
  button->SetStateSprite(engine::ButtonState::Disabled, "btn_grey");
  auto* sprite = button->gameObject().GetComponent<engine::Sprite>();
  // Setting the normal sprite shows it at once, without a frame.
  EXPECT_EQ(sprite->SpriteName(), "btn");

  host.PointerDown(At(0, 0));
  host.Step();
  EXPECT_EQ(sprite->SpriteName(), "btn_down");
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 1.1f);
  host.PointerUp(At(0, 0));
  host.Step();
  EXPECT_EQ(sprite->SpriteName(), "btn");
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 1.0f);

  // With the scaling off, the same press must leave the scale at 1.
  button->SetPressScaleEnabled(false);
  host.PointerDown(At(0, 0));
  host.Step();
  EXPECT_FLOAT_EQ(button->transform().LocalScale().x, 1.0f);
  host.PointerUp(At(0, 0));
  host.Step();
}

TEST_F(Controls, ClickHandlersCanBeAddedReplacedAndCleared) {
  auto* button = Make<engine::Button>("Ok");
  std::vector<std::string> calls;
  (void)button->OnClicked().Add([&](GameObject&) { calls.push_back("a"); });
  (void)button->OnClicked().Add([&](GameObject&) { calls.push_back("b"); });
  host.Tap(At(0, 0));
  // Assign drops both handlers added before it, so the second tap adds only "c"; after Clear the
  // third adds nothing.
  button->OnClicked().Assign([&](GameObject&) { calls.push_back("c"); });
  host.Tap(At(0, 0));
  button->OnClicked().Clear();
  host.Tap(At(0, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Controls, ADisabledButtonTakesNoTouchesAndLooksDisabled) {
  auto* button = Make<engine::Button>("Ok");
  button->SetStateSprite(engine::ButtonState::Disabled, "grey");
  int clicks = 0;
  (void)button->OnClicked().Add([&](GameObject&) { ++clicks; });
  // Disabling swaps the sprite and blocks clicks; the handler stays attached, so enabling the
  // button again is enough for the next tap to count.
  button->SetIsEnabled(false);
  host.Tap(At(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->gameObject().GetComponent<engine::Sprite>()->SpriteName(), "grey");
  button->SetIsEnabled(true);
  host.Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AClickPlaysTheButtonsSoundThroughTheInstalledPlayer) {
  std::vector<std::string> played;
  engine::Button::SetSoundPlayer([&](const std::string& name) { played.push_back(name); });
  auto* button = Make<engine::Button>("Ok");
  button->SetClickSound("button_click");
  host.Tap(At(0, 0));
  // Far outside the 200x100 button, so no second sound is expected.
  host.Tap(At(500, 500));
  EXPECT_EQ(played, std::vector<std::string>{"button_click"});
  // The player is static and outlives this test, while its lambda refers to the local list; it has
  // to be removed before that list goes away. The next test also relies on no player being
  // installed.
  engine::Button::SetSoundPlayer(nullptr);
}

TEST_F(Controls, WithoutAPlayerTheClickSoundIsAOneShotOfTheEngineAudio) {
  engine::Resources::SetRoot(testing_support::FixturesRoot() / "ui");
  engine::AudioClipTable clips;
  ASSERT_TRUE(clips.Add("click", "Sound/click"));
  engine::Audio::SetClips(clips);
  // Shared with the engine, so the test can still read what was played.
  auto recorder = std::make_shared<engine::RecordingAudioBackend>();
  engine::Audio::UseBackend(recorder);
  Make<engine::Button>("Ok")->SetClickSound("click");
  host.Tap(At(0, 0));
  EXPECT_EQ(recorder->OneShots(), std::vector<std::string>{"click"});
}

TEST_F(Controls, TogglesOfAGroupAreRadioButtons) {
  auto* music = Make<engine::Toggle>("Music", {0, 0});
  auto* sound = Make<engine::Toggle>("Sound", {0, 200});
  auto* check = GameObject::Create("Check", &music->gameObject())->AddComponent<engine::Sprite>();
  music->SetCheckmark(check);
  // Group membership is what ties the two toggles together; switching one on switches the other
  // off.
  music->SetGroup(1);
  sound->SetGroup(1);
  std::vector<bool> changes;
  (void)music->onChange.Add([&](bool on) { changes.push_back(on); });

  host.Tap(At(0, 0));
  EXPECT_TRUE(music->Value());
  EXPECT_FLOAT_EQ(check->Alpha(), 1.0f);
  host.Tap(At(0, 0));  // the one that is on stays on
  EXPECT_TRUE(music->Value());
  host.Tap(At(0, 200));
  EXPECT_TRUE(sound->Value());
  EXPECT_FALSE(music->Value());
  EXPECT_FLOAT_EQ(check->Alpha(), 0.0f);
  EXPECT_EQ(engine::Toggle::ActiveOfGroup(1), sound);
  // One change when it was switched on and one when the other toggle took over. The repeated tap
  // in between reports nothing.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Controls, ASliderFollowsThePointerAndMovesItsThumb) {
  auto* slider = Make<engine::Slider>("Volume");
  GameObject* thumb = GameObject::Create("Thumb", &slider->gameObject());
  slider->SetThumb(thumb);
  // The track is the control's 200 units, from -100 to 100, so a value of 0.5 puts the thumb at 0.
  slider->SetValue(0.5f);
  EXPECT_NEAR(thumb->transform().LocalPosition().x, 0, 1e-3);
  host.Drag(At(-50, 0), At(150, 0), 4);  // past the right end
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_NEAR(thumb->transform().LocalPosition().x, 100, 1e-3);
  // (-50 + 100) / 200 = 0.25; the height of the tap within the control does not matter.
  host.Tap(At(-50, 10));
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-5);
}

TEST_F(Controls, AProgressBarSizesItsForegroundOrFillsItsSprite) {
  GameObject* bar = GameObject::Create("Exp", panel);
  auto* progress = bar->AddComponent<engine::ProgressBar>();
  auto* fg = GameObject::Create("Fg", bar)->AddComponent<engine::Sprite>();
  // The width of 400 stands for a full bar, so a value of 0.25 leaves 100. A filled sprite takes
  // the value as its fill amount instead.
  fg->SetSize({400, 20});
  progress->SetForeground(fg);
  progress->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fg->Width(), 100);
  fg->SetType(engine::SpriteType::Filled);
  progress->SetValue(0.75f);
  EXPECT_FLOAT_EQ(fg->FillAmount(), 0.75f);
  // Values above 1 are clamped.
  progress->SetValue(3);
  EXPECT_FLOAT_EQ(progress->Value(), 1);
}

TEST_F(Controls, AnInputFieldTakesTypedTextWithinItsRules) {
  auto* field = Make<engine::InputField>("Name");
  auto* label = GameObject::Create("Label", &field->gameObject())->AddComponent<engine::Label>();
  field->SetLabel(label);
  field->SetDefaultText("Enter a name");
  field->SetMaxLength(6);
  field->SetValidation(engine::InputValidation::Alphanumeric);
  std::vector<std::string> submitted;
  (void)field->onSubmit.Add([&](const std::string& v) { submitted.push_back(v); });
  host.Step();
  // The default text appears in the label while the field is empty.
  EXPECT_EQ(label->Text(), "Enter a name");

  host.TypeText("ignored");  // not selected yet
  // This frame uses up the typed text before the field is selected; otherwise it could still be
  // pending when the tap selects it.
  host.Step();
  host.Tap(At(0, 0));
  EXPECT_TRUE(field->IsSelected());
  host.TypeText("Ab c!d12345");
  host.Step();
  // The space and the exclamation mark are dropped before the limit applies: "Abcd12345" is cut to
  // six characters. Rejected characters do not use up room.
  EXPECT_EQ(field->Value(), "Abcd12");
  host.KeyDown(engine::Key::Backspace);
  host.Step();
  EXPECT_EQ(field->Value(), "Abcd1");
  host.KeyDown(engine::Key::Return);
  host.Step();
  EXPECT_EQ(submitted, std::vector<std::string>{"Abcd1"});
  EXPECT_EQ(label->Text(), "Abcd1");

  host.Tap(At(400, 400));  // elsewhere
  EXPECT_FALSE(field->IsSelected());
}

// A quick click, its press and release within one frame, as a mouse or a
// fast finger gives, selects the field as a slower tap does.
TEST_F(Controls, AClickWithinOneFrameSelectsAnInputField) {
  auto* field = Make<engine::InputField>("Level");
  host.Step();
  host.PointerDown(At(0, 0));
  host.PointerUp(At(0, 0));
  // The press and the release are both handled in this single frame.
  host.Step();
  ASSERT_TRUE(field->IsSelected());
  host.TypeText("5");
  host.Step();
  EXPECT_EQ(field->Value(), "5");

  host.PointerDown(At(400, 400));  // elsewhere, just as quick
  host.PointerUp(At(400, 400));
  host.Step();
  EXPECT_FALSE(field->IsSelected());
}

TEST_F(Controls, InputFieldsCountCharactersNotBytes) {
  auto* field = Make<engine::InputField>("Nick");
  field->SetMaxLength(3);
  // Five characters of three UTF-8 bytes each. The limit of 3 keeps three whole characters, where
  // a limit in bytes would keep just one.
  field->SetValue("日本語です");
  EXPECT_EQ(field->Value(), "日本語");
  field->SetAllowedCharacters("0123456789");
  // Values set from code pass the same filter as typed ones.
  field->SetValue("a1b2");
  EXPECT_EQ(field->Value(), "12");
}

TEST_F(Controls, TheChineseModeTakesIdeographsAsciiLettersAndDigitsOnly) {
  auto* field = Make<engine::InputField>("Nick");
  field->SetValidation(engine::InputValidation::Chinese);
  // U+4E00 and U+9FA5 are the range's ends; U+4DFF, U+9FA6, kana, a
  // full-width letter, a 4-byte ideograph, spaces and signs stay out.
  field->SetValue("\u4E00a\u4DFF1 \u9FA5\u9FA6\u3042\uFF21\U00020000_Z!");
  EXPECT_EQ(field->Value(), "\u4E00a1\u9FA5Z");
}

TEST_F(Controls, ADropDownOpensItsListAndReportsTheChoice) {
  auto* drop = Make<engine::DropDown>("Server");
  drop->SetOptions({"Release", "Test", "Local"});
  auto* label = GameObject::Create("Label", &drop->gameObject())->AddComponent<engine::Label>();
  drop->SetLabel(label);
  std::vector<std::pair<int, std::string>> changes;
  (void)drop->onChange.Add([&](int i, const std::string& v) { changes.emplace_back(i, v); });

  host.Tap(At(0, 0));
  ASSERT_TRUE(drop->IsOpen());
  // Rows hang below the control: 60 high each, from its bottom edge (y -50).
  host.Tap(At(0, -50 - 60 - 30));
  // The tap was at y -140: the bottom edge at -50, less one whole row of 60 and half of the next.
  // That is the middle of the second row, index 1.
  EXPECT_FALSE(drop->IsOpen());
  EXPECT_EQ(drop->Index(), 1);
  EXPECT_EQ(drop->Value(), "Test");
  EXPECT_EQ(label->Text(), "Test");
  EXPECT_EQ(changes, (std::vector<std::pair<int, std::string>>{{1, "Test"}}));

  // Opened a second time to show that it can close without a choice.
  host.Tap(At(0, 0));
  host.Tap(At(450, 700));  // a press elsewhere closes it
  EXPECT_FALSE(drop->IsOpen());
  // The list object is looked for only after a further frame, which gives its removal time to take
  // effect.
  host.Step();
  EXPECT_EQ(drop->gameObject().transform().Find(engine::DropDown::kListName), nullptr);
}

}  // namespace
