/*
 * Runs one Dear ImGui pass per OnRender for the registered components and keeps the result as
 * plain vertices, indices and commands. A pass feeds the pointer, calls each active component's
 * OnGUI, renders, and copies the draw data into frame_. The window rectangles of the finished pass
 * go to lastWindows_, which CapturesPointer tests. The object has its own ImGui context, makes it
 * current for the pass and then gives back the one that was current before, if there was one.
 */
#include "engine/gui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gui/GuiComponent.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/resource/Fonts.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"

namespace engine::gui {
namespace {

// Target pixels: the console reads at about the size of the game's small
// print once the window scales the target down.
constexpr float kFontPixels = 22.0f;

// Adds one font per call, the built-in one if the file is missing or cannot be loaded. The
// constructor's order, regular then bold, therefore gives the indices 0 and 1 that the controls
// use.
void AddFont(ImFontAtlas& fonts, const std::string& file) {
  ImFontConfig config;
  config.OversampleH = 1;
  config.OversampleV = 1;
  if (!file.empty() && fonts.AddFontFromFileTTF(file.c_str(), kFontPixels, &config) != nullptr) return;
  config.SizePixels = kFontPixels;
  fonts.AddFontDefault(&config);
}

void ApplyStyle() {
  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsDark(&style);
  style.WindowRounding = 4.0f;
  style.FrameRounding = 3.0f;
  style.WindowPadding = ImVec2(6.0f, 4.0f);
  style.ItemSpacing = ImVec2(6.0f, 4.0f);
  style.ScrollbarSize = 22.0f;
  style.Colors[ImGuiCol_WindowBg].w = 0.88f;
}

// Flips y, which grows upwards in the input and downwards in the GUI: at a screen height of 1000,
// y 900 becomes 100.
Vec2 ToGui(Vec2 target) { return {target.x, Screen::Height() - target.y}; }

}  // namespace

ImmediateGui::ImmediateGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  AddFont(*io.Fonts, Fonts::DefaultFile(false));
  AddFont(*io.Fonts, Fonts::DefaultFile(true));
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  atlas_.width = width;
  atlas_.height = height;
  // The pixels belong to ImGui's atlas, so they are copied for the renderer to upload later.
  atlas_.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
  ApplyStyle();
  ImGui::SetCurrentContext(previous != nullptr ? previous : context_);
}

ImmediateGui::~ImmediateGui() {
  if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
  ImGui::DestroyContext(context_);
}

ImmediateGui* ImmediateGui::Current() {
  if (!Runtime::HasCurrent()) return nullptr;
  return Runtime::Current().GetSystem<ImmediateGui>();
}

void ImmediateGui::Add(GuiComponent& component) {
  // A component added twice would have its OnGUI run twice in a pass.
  for (const auto& held : components_) {
    if (held.Get() == &component) return;
  }
  components_.emplace_back(&component);
}

void ImmediateGui::Remove(GuiComponent& component) {
  std::erase_if(components_, [&](const Ref<GuiComponent>& held) { return held.Get() == &component; });
  // With nothing left to draw the last picture goes at once, not a frame later.
  if (components_.empty()) {
    frame_ = {};
    lastWindows_.clear();
  }
}

bool ImmediateGui::CapturesPointer(Vec2 targetPoint) const {
  const Vec2 point = ToGui(targetPoint);
  return std::any_of(lastWindows_.begin(), lastWindows_.end(), [&](const Rect& r) { return r.Contains(point); });
}

void ImmediateGui::OnPause(bool paused) {
  // Events queued before the pause are dropped and the button is let go, so no press is left
  // hanging on resume.
  if (!paused) return;
  pending_.clear();
  held_ = false;
}

void ImmediateGui::FeedPointer() {
  if (const InputSystem* input = InputSystem::Current()) {
    for (const PointerEvent& e : input->PointerEvents()) {
      // A move may skip the queue only when nothing waits in it; otherwise it would overtake an
      // earlier press or release.
      if (e.phase == PointerPhase::Move && pending_.empty()) {
        position_ = ToGui(e.position);
      } else {
        pending_.push_back(e);
      }
    }
  }
  // Takes one event per pass, because ImGui sees only the button's state at each frame. A press
  // and a release arriving together become held in this pass and released in the next, where they
  // would otherwise cancel out and the click would be lost.
  if (!pending_.empty()) {
    const PointerEvent e = pending_.front();
    pending_.pop_front();
    position_ = ToGui(e.position);
    if (e.phase == PointerPhase::Down) held_ = true;
    if (e.phase == PointerPhase::Up) held_ = false;
  } else if (Input::PointerHeld()) {
    position_ = ToGui(Input::PointerPosition());
  }
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(position_.x, position_.y);
  io.MouseDown[0] = held_;
}

void ImmediateGui::OnRender() {
  std::erase_if(components_, [](const Ref<GuiComponent>& held) { return held.Get() == nullptr; });
  if (components_.empty()) {
    frame_ = {};
    lastWindows_.clear();
    return;
  }
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
  // ImGui requires a time step above zero, and the unscaled time may be zero.
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0e-4f);
  FeedPointer();
  ImGui::NewFrame();
  windows_.clear();
  inPass_ = true;
  // A copy: OnGUI may disable or destroy components.
  const std::vector<Ref<GuiComponent>> drawing = components_;
  for (const auto& held : drawing) {
    GuiComponent* component = held.Get();
    // Checked at each component's turn, since an earlier OnGUI in this pass may have disabled or
    // destroyed it.
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    try {
      component->OnGUI();
    } catch (const std::exception& e) {
      // An exception can leave ImGui windows and pushed ids open. ImGui's stacks are unwound here
      // so that the frame can still be ended and rendered.
      ImGui::ErrorCheckEndFrameRecover(nullptr);
      Log::Exception(e.what(), Log::ThrownStackText());
    }
  }
  inPass_ = false;
  ImGui::Render();
  CopyDrawData();
  // Replaced only once the pass is over, so a pointer test made during a pass sees the complete
  // set from the one before.
  lastWindows_ = windows_;
  ImGui::SetCurrentContext(previous != nullptr ? previous : context_);
}

void ImmediateGui::CopyDrawData() {
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.commands.clear();
  const ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr) return;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    // Each draw list numbers its vertices from zero. This is where the list starts in the merged
    // array: after a first list of 100 vertices, index 5 of the second becomes 105, plus the
    // command's own vertex offset.
    const std::size_t base = frame_.vertices.size();
    for (const ImDrawVert& v : list->VtxBuffer) {
      GuiVertex out;
      out.x = v.pos.x - data->DisplayPos.x;
      out.y = v.pos.y - data->DisplayPos.y;
      out.u = v.uv.x;
      out.v = v.uv.y;
      out.r = static_cast<std::uint8_t>(v.col >> IM_COL32_R_SHIFT);
      out.g = static_cast<std::uint8_t>(v.col >> IM_COL32_G_SHIFT);
      out.b = static_cast<std::uint8_t>(v.col >> IM_COL32_B_SHIFT);
      out.a = static_cast<std::uint8_t>(v.col >> IM_COL32_A_SHIFT);
      frame_.vertices.push_back(out);
    }
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Only triangles can be carried over, so callback entries and empty commands are passed by.
      if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) continue;
      GuiDrawCommand out;
      out.clipX0 = cmd.ClipRect.x - data->DisplayPos.x;
      out.clipY0 = cmd.ClipRect.y - data->DisplayPos.y;
      out.clipX1 = cmd.ClipRect.z - data->DisplayPos.x;
      out.clipY1 = cmd.ClipRect.w - data->DisplayPos.y;
      // Taken before the indices are appended, so it marks where this command's own range begins.
      out.firstIndex = frame_.indices.size();
      out.indexCount = cmd.ElemCount;
      for (unsigned int i = 0; i < cmd.ElemCount; ++i) {
        frame_.indices.push_back(static_cast<int>(base + cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + i]));
      }
      frame_.commands.push_back(out);
    }
  }
}

}  // namespace engine::gui
