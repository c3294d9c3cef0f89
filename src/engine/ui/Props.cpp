/*
 * Copies single values out of a JSON object when the key exists and its value has the expected
 * type. Each overload looks the key up through Find, and on failure returns false with the output
 * untouched, so callers can pass a field that already holds its default.
 */
#include "engine/ui/Props.h"

namespace engine::props {
namespace {
// The result points into props, so it is valid only while props lives unchanged.
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& props, const char* key) {
  if (!props.is_object()) return nullptr;
  auto it = props.find(key);
  return it == props.end() ? nullptr : &*it;
}
}  // namespace

bool Read(const nlohmann::ordered_json& props, const char* key, bool& out) {
  const auto* v = Find(props, key);
  if (!v || !v->is_boolean()) return false;
  out = v->get<bool>();
  return true;
}

bool Read(const nlohmann::ordered_json& props, const char* key, int& out) {
  const auto* v = Find(props, key);
  // Fractions pass this test too and lose their decimals: 2.7 reads as 2.
  if (!v || !v->is_number()) return false;
  out = v->get<int>();
  return true;
}

bool Read(const nlohmann::ordered_json& props, const char* key, float& out) {
  const auto* v = Find(props, key);
  if (!v || !v->is_number()) return false;
  out = v->get<float>();
  return true;
}

bool Read(const nlohmann::ordered_json& props, const char* key, std::string& out) {
  const auto* v = Find(props, key);
  if (!v || !v->is_string()) return false;
  out = v->get<std::string>();
  return true;
}

bool Read(const nlohmann::ordered_json& props, const char* key, Vec2& out) {
  const auto* v = Find(props, key);
  // The size is tested before the elements are indexed; elements after the second are ignored.
  if (!v || !v->is_array() || v->size() < 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return false;
  out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
  return true;
}

bool Read(const nlohmann::ordered_json& props, const char* key, Color& out) {
  const auto* v = Find(props, key);
  if (!v) return false;
  if (v->is_string()) {
    auto c = Color::FromHex(v->get<std::string>());
    if (c) out = *c;
    return c.has_value();
  }
  if (!v->is_array() || (v->size() != 3 && v->size() != 4)) return false;
  // Checks the channels before writing, so one bad entry cannot leave a half-changed colour. Three
  // channels get alpha 1.
  for (const auto& channel : *v) {
    if (!channel.is_number()) return false;
  }
  out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
  return true;
}

}  // namespace engine::props
