/*
 * Holds named clips and feeds frame time to a single ClipPlayback. Play hands it the wanted clip
 * and registers the component with AnimationSystem, whose frame pass then calls Animate. That
 * system drops disabled components, so enabling registers again.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Props.h"

namespace engine {

// FrameAnimated is built fresh, not copied, so the copy does not count as already registered with
// AnimationSystem.
Animation::Animation(const Animation& other)
    : Component(other),
      FrameAnimated(),
      clips_(other.clips_),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      speed_(other.speed_) {}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->Name();
  // The first clip added becomes the default when none is set.
  if (defaultClip_.empty()) defaultClip_ = name;
  for (auto& entry : clips_) {
    if (entry.name == name) {
      entry.clip = std::move(clip);
      return;
    }
  }
  clips_.push_back({std::move(name), std::move(clip)});
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const auto& entry : clips_) {
    if (entry.name == name) return entry.clip;
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  const std::string wanted(name.empty() ? std::string_view(defaultClip_) : name);
  auto clip = GetClip(wanted);
  // An unknown name returns before the playback is touched, so a clip already playing goes on.
  if (!clip) {
    Log::Warning("Animation on '" + gameObject().Name() + "' has no clip '" + wanted + "'");
    return false;
  }
  playingName_ = wanted;
  playback_.Start(std::move(clip), gameObject());
  AnimationSystem::Add(*this);
  return true;
}

void Animation::Stop() {
  playback_.Clear();
  playingName_.clear();
}

// playingName_ stays set after a clip runs out, so the name alone does not prove it is playing.
bool Animation::IsPlaying(std::string_view name) const { return IsPlaying() && playingName_ == name; }

void Animation::SetTime(float seconds) {
  if (!playback_.Active()) return;
  auto clip = playback_.Clip();
  playback_.Start(clip, gameObject(), seconds);
  playback_.SampleAt(seconds);
}

void Animation::OnEnable() {
  // Needed even without automatic play: a clip under way when the component was disabled goes on
  // from where it was.
  AnimationSystem::Add(*this);
  if (playAutomatically_ && !defaultClip_.empty()) Play();
}

void Animation::Animate(float deltaTime) {
  if (!playback_.Active() || playback_.Ended()) return;
  playback_.Advance(deltaTime * speed_);
}

void Animation::ReadProperties(const Json& props) {
  if (auto it = props.find("clips"); it != props.end() && it->is_array()) {
    for (const auto& path : *it) {
      if (path.is_string()) AddClip(AnimationClip::Load(path.get<std::string>()));
    }
  }
  // Read after the clips, so a name given here replaces the one AddClip took from the first clip.
  props::Read(props, "clip", defaultClip_);
  props::Read(props, "playAutomatically", playAutomatically_);
  float speed = speed_;
  if (props::Read(props, "speed", speed)) SetSpeed(speed);
}

}  // namespace engine
