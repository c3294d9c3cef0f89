#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiFrame.h"
#include "engine/input/InputEvents.h"

struct ImGuiContext;

namespace engine::gui {

class GuiComponent;

// The runtime's immediate-mode GUI: each frame, after LateUpdate, it feeds
// the pointer of the engine's input (so the headless host drives it the same
// way as the window), runs every enabled GuiComponent's OnGUI and keeps what
// they drew for the hosts to draw over the game.
class ImmediateGui : public EngineSystem {
 public:
  ImmediateGui();
  ~ImmediateGui() override;
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  // The current runtime's GUI, or null when nothing has drawn with it.
  static ImmediateGui* Current();

  void Add(GuiComponent& component);
  void Remove(GuiComponent& component);

  // Whether a GUI window drawn by the last pass lies under this point of the
  // target (pixels, origin bottom-left, as the engine's input gives them):
  // the game's UI then gets no press there.
  bool CapturesPointer(Vec2 targetPoint) const;

  const GuiFrame& LastFrame() const { return frame_; }
  const GuiAtlas& Atlas() const { return atlas_; }

  void OnRender() override;
  void OnPause(bool paused) override;

  // Used by the calls of Gui.h during a pass.
  void NoteWindow(Rect rect) { windows_.push_back(rect); }
  bool InPass() const { return inPass_; }

 private:
  void FeedPointer();
  void CopyDrawData();

  ImGuiContext* context_ = nullptr;
  std::vector<Ref<GuiComponent>> components_;
  std::vector<Rect> windows_;
  std::vector<Rect> lastWindows_;
  // Pointer transitions not yet shown to the GUI: it sees one a frame, so a
  // press and release within one frame still make a click.
  std::deque<PointerEvent> pending_;
  bool held_ = false;
  Vec2 position_{-1.0e6f, -1.0e6f};
  bool inPass_ = false;
  GuiFrame frame_;
  GuiAtlas atlas_;
};

}  // namespace engine::gui
