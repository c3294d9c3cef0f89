/*
 * Builds a sorted list of frame names from the sprite's atlas and steps through it by collected
 * real time. Start or a new prefix fills the list, Update moves frameIndex along it, and ShowFrame
 * puts the name on the sprite. An empty list is allowed and simply shows nothing new.
 */
#include "ui/UICustomSpriteAnimation.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Props.h"

namespace {

// Text order the way people read it: letters compare without case first, a
// lower-case letter goes before its capital on a tie.
bool ReadingOrder(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int la = std::tolower(static_cast<unsigned char>(a[i]));
    const int lb = std::tolower(static_cast<unsigned char>(b[i]));
    if (la != lb) return la < lb;
  }
  // When one name begins the other, the shorter goes first: "fx_1" comes before "fx_10".
  if (a.size() != b.size()) return a.size() < b.size();
  // Only names that differ in nothing but case get this far, and the first differing letter
  // decides: "fx_a" comes before "fx_A".
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  }
  return false;
}

}  // namespace

void UICustomSpriteAnimation::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "fps", mFPS);
  engine::props::Read(props, "prefix", mPrefix);
  engine::props::Read(props, "loop", mLoop);
  engine::props::Read(props, "snap", mSnap);
}

void UICustomSpriteAnimation::setNamePrefix(const std::string& prefix) {
  if (prefix == mPrefix) return;
  mPrefix = prefix;
  RebuildSpriteList();
}

void UICustomSpriteAnimation::RebuildSpriteList() {
  if (mSprite.IsNull()) mSprite = gameObject().GetComponent<engine::Sprite>();
  mSpriteNames.clear();
  engine::Sprite* sprite = mSprite.Get();
  if (sprite == nullptr || sprite->GetAtlas() == nullptr) return;
  for (const engine::SpriteData& data : sprite->GetAtlas()->Sprites()) {
    // An empty prefix matches every sprite in the atlas.
    if (data.name.starts_with(mPrefix)) mSpriteNames.push_back(data.name);
  }
  std::stable_sort(mSpriteNames.begin(), mSpriteNames.end(), ReadingOrder);
}

void UICustomSpriteAnimation::ResetToBeginning() {
  mActive = true;
  frameIndex = 0;
  if (mSprite && !mSpriteNames.empty()) ShowFrame(mSpriteNames[static_cast<std::size_t>(frameIndex)]);
}

void UICustomSpriteAnimation::ShowFrame(const std::string& name) {
  mSprite->SetSpriteName(name);
  if (mSnap) mSprite->Snap();
}

void UICustomSpriteAnimation::Update() {
  // With fewer than two frames nothing steps, so a non-looping animation of one sprite never
  // reaches the end that removes its object.
  if (!mActive || mSpriteNames.size() <= 1 || mFPS <= 0 || mSprite.IsNull()) return;
  mDelta += std::min(1.0f, engine::Time::UnscaledDeltaTime());
  const float rate = 1.0f / static_cast<float>(mFPS);
  // Time left over stays in mDelta for the next frame. At 30 frames per second a step lasts about
  // 0.033 s, so 0.05 s makes one step and leaves about 0.017 s.
  while (mDelta > rate) {
    mDelta -= rate;
    ++frameIndex;
    // The test also catches an index left beyond the end by a rebuild that shortened the list.
    if (frameIndex >= frames()) {
      frameIndex = 0;
      mActive = mLoop;
      if (!mLoop) {
        ShowFrame(mSpriteNames.back());
        SetEnabled(false);
        engine::Destroy(gameObject());
        return;
      }
    }
    ShowFrame(mSpriteNames[static_cast<std::size_t>(frameIndex)]);
  }
}
