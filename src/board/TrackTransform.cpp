/*
 * Turns the track asset's points into scene nodes and hands their scaled world positions to the
 * current board as its path. If the asset, the UI root or a usable scale is missing, Start leaves
 * before creating anything and the board's path stays as it was.
 */
#include "board/TrackTransform.h"

#include <vector>

#include "board/CurrentBoard.h"
#include "board/PathPointListModel.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resource/ResourcePool.h"

void TrackTransform::Start() {
  auto node = ResourcePool::Instance().LoadPrefab(TRACK_NODE_PREFAB);
  auto points = PathPointListModel::Load();
  engine::GameObject* uiRoot = engine::GameObject::Find(engine::UIRoot::kObjectName);
  if (!points || uiRoot == nullptr) {
    engine::Log::Error("The track cannot be built: no track path asset or no UI root");
    return;
  }
  const float s = uiRoot->transform().LocalScale().x;
  // The scale is a divisor below, so zero has to stop here.
  if (s == 0.0f) return;

  // The track object lives in the frame of the screen's pixels (outside the
  // UI root's scale), centred where this marker sits on screen.
  engine::GameObject* track = engine::GameObject::Create(TRACK_OBJECT_NAME);
  track->transform().SetWorldPosition(transform().WorldPosition() / s);
  trackObject = track;

  std::vector<engine::Vec2> path;
  path.reserve(points->pathPointList.size());
  for (const engine::Vec2& point : points->pathPointList) {
    engine::GameObject* child = node ? engine::Instantiate(node, track) : engine::GameObject::Create("TrackNode", track);
    if (child == nullptr) child = engine::GameObject::Create("TrackNode", track);
    child->transform().SetLocalPosition(point);
    // Multiplying undoes the division above: at scale 0.005 a marker at x = 1.5 puts the track at
    // 300, a point 100 to its right lies at 400, and the path gets 2.0.
    path.push_back(child->transform().WorldPosition() * s);
  }
  CurrentBoard::Planes().TrackPath = std::move(path);
}

engine::GameObject* TrackTransform::TrackObject() const { return trackObject.Get(); }

void TrackTransform::OnDestroy() {
  // The track was created without a parent, so it must be destroyed explicitly.
  if (engine::GameObject* track = trackObject.Get()) engine::Destroy(*track);
}
