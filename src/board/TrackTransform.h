#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Builds the board's track path when the track is created (at its first
// frame, once its screen sits in the UI): one node per point of the track
// asset, under a track object outside the UI root, in pixels around the
// runway's centre (this component's object marks it), and the nodes' world
// positions times the UI root's scale as the path every flying plane follows
// (UserDataManager::TrackPath). The track object goes with this component.
class TrackTransform : public engine::Component {
 public:
  static constexpr const char* TRACK_NODE_PREFAB = "Item/TrackNode";
  static constexpr const char* TRACK_OBJECT_NAME = "TrackPath";

  engine::GameObject* TrackObject() const;

 protected:
  // At the first frame, once the screen that holds the marker sits in the UI.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> trackObject;
};
