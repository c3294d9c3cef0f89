#pragma once

#include <vector>

#include "engine/anim/ColorGradient.h"
#include "engine/anim/FrameAnimated.h"
#include "engine/render/DrawableRenderer.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

// A fading trail behind its moving object, in scaled time: the object's world
// position is recorded every frame it has moved, and each point lives
// `time` seconds, its colour going from the start colour (new) to the end
// colour (old). Disabling it hides the trail and forgets its points; while
// `emitting` is off no new points are added. Draws at its sorting order
// (windows do not shift trails). Template fields: "time", "startColor",
// "endColor", "startWidth", "endWidth", "minVertexDistance", "emitting",
// "sortingOrder".
class TrailRenderer : public SortedRenderer, public FrameAnimated, public DrawableRenderer {
 public:
  struct Point {
    Vec2 position;
    // Seconds since it was recorded.
    float age;
  };

  TrailRenderer() : SortedRenderer(RendererKind::Trail) {}
  // A copy has the settings but no points.
  TrailRenderer(const TrailRenderer& other);

  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
  ColorGradient Colors() const { return colors_; }
  void SetColors(Color start, Color end) { colors_ = {start, end}; }
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }
  void SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }

  // Oldest first.
  const std::vector<Point>& Points() const { return points_; }
  // The colour of a point of that age (start colour when the trail has no time).
  Color ColorAt(float age) const { return colors_.Evaluate(time_ > 0.0f ? age / time_ : 0.0f); }
  void Clear() { points_.clear(); }
  // Width (world units) of a point of that age: start width new, end width old.
  float WidthAt(float age) const;

  // One quad per stretch between two points, oldest first, each in the
  // colour of its newer end.
  std::vector<RenderQuad> Quads() const override;

  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Animate(float deltaTime) override;

 private:
  float time_ = 5.0f;
  ColorGradient colors_;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  float minVertexDistance_ = 0.0f;
  bool emitting_ = true;
  std::vector<Point> points_;
};

}  // namespace engine
