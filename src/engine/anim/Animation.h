#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/anim/FrameAnimated.h"
#include "engine/core/Component.h"

namespace engine {

// Plays named clips on its object's tree, one at a time, in scaled time. A
// clip that does not loop stops at its end and leaves the tree as its end
// shows it. Template fields: "clips" (asset paths; a clip is named after
// its file), "clip" (the default clip's name), "playAutomatically" (plays the
// default clip whenever the component is enabled), "speed".
class Animation : public Component, public FrameAnimated {
 public:
  Animation() = default;
  // A copy has the clips but plays nothing.
  Animation(const Animation& other);

  // Adds (or replaces) a clip under a name (the clip's own by default).
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
  std::size_t ClipCount() const { return clips_.size(); }

  // Plays a clip from its start (the default clip when no name is given);
  // false when there is no such clip.
  bool Play(std::string_view name = {});
  void Stop();
  bool IsPlaying() const { return playback_.Active() && !playback_.Ended(); }
  bool IsPlaying(std::string_view name) const;
  // The name of the clip playing, or "".
  const std::string& PlayingClip() const { return playingName_; }
  // Jumps the playing clip to a time (no events on the way).
  void SetTime(float seconds);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
  bool PlaysAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
  const std::string& DefaultClip() const { return defaultClip_; }
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override;
  void Animate(float deltaTime) override;

 private:
  struct NamedClip {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  std::vector<NamedClip> clips_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  float speed_ = 1.0f;
  ClipPlayback playback_;
  std::string playingName_;
};

}  // namespace engine
