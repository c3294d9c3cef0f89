#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/WindowBase.h"

class ExchangeStarManager;

// The star window (50): coins exchanged for event stars. It shows the price
// of one star, the count about to be exchanged and its price; plus, minus,
// max and min buttons and a typed count set the count, and holding plus or
// minus steps faster the longer it is held (one step per 0.1 s of game time
// at most, 10 stars a step from the 20th step, 100 from the 30th). Opened
// with fewer coins than the price, it gives the player 11,000 coins. An
// exchange sends a badge along the scene's star path.
class StarView : public WindowBase {
 public:
  static constexpr float REVOLUTION_STAR_SIZE = 80.0f;
  static constexpr float longClickDuration = 0.1f;
  static constexpr double GIFT_COINS = 11000.0;

  // The count typed in the input field: digits only (the field takes no
  // other characters); text that is still not a number counts as 0.
  static double ParseCount(const std::string& text);

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void BindObjects();
  void BindInput();
  void UpdateButtonState();
  void UpdateLabels();
  void UpdateDiscount();
  void OnExchange();
  void OnCancel();
  void OnPlus();
  void OnMinus();
  void OnMax();
  void OnMin();
  void OnInputChange(const std::string& text);
  void PressPlus(bool pressed);
  void PressMinus(bool pressed);
  void StartPartiMove();
  engine::Routine PartiMove();
  engine::Routine RedrawButtonNextFrame();
  static ExchangeStarManager& Stars();
  static double Now();

  engine::Ref<engine::Label> _RateLabel;
  engine::Ref<engine::Label> _PriceLabel;
  engine::Ref<engine::Label> _ExchangeLabel;
  engine::Ref<engine::GameObject> _ExchangeBtn;
  engine::Ref<engine::GameObject> _CancelBtn;
  engine::Ref<engine::GameObject> _PlusButton;
  engine::Ref<engine::GameObject> _MinusButton;
  engine::Ref<engine::GameObject> _MaxButton;
  engine::Ref<engine::GameObject> _MinButton;
  engine::Ref<engine::InputField> _InputField;
  engine::Ref<engine::Animator> _BageAnimator;
  engine::Ref<engine::ParticleSystem> _Particle;
  engine::Ref<engine::ParticleSystem> _StarBlow;
  engine::Ref<engine::TextureWidget> _Mask;
  engine::Ref<engine::Sprite> _DiscountSprite;
  engine::Ref<engine::Label> _DiscountLabel;
  engine::Ref<engine::Sprite> _Star_Big;
  engine::Ref<engine::Sprite> _Star_Little;
  std::vector<engine::Ref<engine::Sprite>> _SprList;
  std::vector<engine::Vec2> path;
  double lastPress = 0.0;
  bool isPressPlus = false;
  bool isPressMinus = false;
  int pressTime = 0;
};
