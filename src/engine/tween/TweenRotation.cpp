#include "engine/tween/TweenRotation.h"

namespace engine {
namespace {
// Degrees, or the z of Euler angles [x, y, z].
bool ReadDegrees(const Json& props, const char* field, float& out) {
  if (props::Read(props, field, out)) return true;
  auto it = props.find(field);
  if (it == props.end() || !it->is_array() || it->size() != 3 || !(*it)[2].is_number()) return false;
  out = (*it)[2].get<float>();
  return true;
}
}  // namespace

void TweenRotation::ReadTweenProperties(const Json& props) {
  float degrees = 0.0f;
  if (ReadDegrees(props, "from", degrees)) SetFrom(degrees);
  if (ReadDegrees(props, "to", degrees)) SetTo(degrees);
}

}  // namespace engine
