#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "devtools/tools/IDebuggerWindow.h"
#include "devtools/tools/LogNode.h"
#include "engine/core/Delegate.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiComponent.h"

// The on-screen log console of developer builds: a small draggable button
// showing the frame rate in the colour of the worst message seen; tapped, a
// large window with the last 300 messages, type filters, the selected
// message's stack and a copy button.
class DebuggerWindow : public engine::gui::GuiComponent, public IDebuggerWindow {
 public:
  struct Colour32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };

  static constexpr engine::gui::Rect DefaultIconRect{10.0f, 10.0f, 100.0f, 80.0f};
  static constexpr engine::gui::Rect DefaultWindowRect{10.0f, 10.0f, 900.0f, 1600.0f};

  void Start() override { Initialize(); }
  void Update() override;
  void OnDestroy() override { Shutdown(); }
  void OnGUI() override;

  void Initialize() override;
  void Shutdown() override;
  void OnEnter() override {}
  void OnLeave() override {}
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDraw() override;
  void Clear();

  // The log's callback.
  void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, engine::LogType type);
  void RefreshCount();

  Colour32 GetLogStringColor(engine::LogType type, bool isEvent) const;
  // "<color=#rrggbbaa>[HH:mm:ss.fff] message</color>"
  std::string GetLogString(const LogNode& node) const;
  // Whether the full window lists the node under the filters.
  bool IsListed(const LogNode& node) const;
  // The colour of the button: that of the worst type present.
  Colour32 IconColor() const;
  std::string IconText() const;
  // The text COPY puts on the clipboard for the selected node.
  std::string CopyText() const;

  static std::string Hex(Colour32 colour);

  int WarningCount() const { return m_WarningCount; }
  int ErrorCount() const { return m_ErrorCount; }
  int FatalCount() const { return m_FatalCount; }
  int EventCount() const { return m_EventLogCount; }
  int InfoCount() const { return m_InfoCount; }
  const std::list<LogNode>& Logs() const { return m_Logs; }
  const LogNode* SelectedNode() const;
  float FPS() const { return m_FPS; }
  bool ShowingFullWindow() const { return m_ShowFullWindow; }

  bool m_InfoFilter = true;
  bool m_WarningFilter = true;
  bool m_ErrorFilter = true;
  bool m_FatalFilter = true;
  bool m_EventLogFilter = true;
  bool m_LockScroll = false;

  // Selects the node (the detail pane returns to its top), or none.
  void Select(std::optional<std::uint64_t> nodeId);

 private:
  void DrawIconWindow();
  void DrawFullWindow();

  engine::gui::Rect m_DragRect{0.0f, 0.0f, engine::gui::kLargest, 25.0f};
  engine::gui::Rect m_IconRect = DefaultIconRect;
  engine::gui::Rect m_WindowRect = DefaultWindowRect;
  bool m_ShowFullWindow = false;
  std::list<LogNode> m_Logs;
  std::uint64_t m_NextNodeId = 1;
  engine::Vec2 m_LogScrollPosition{};
  engine::Vec2 m_StackScrollPosition{};
  int m_InfoCount = 0;
  int m_WarningCount = 0;
  int m_ErrorCount = 0;
  int m_FatalCount = 0;
  int m_EventLogCount = 0;
  std::optional<std::uint64_t> m_SelectedNode;
  int m_MaxLine = 300;
  std::string m_DateTimeFormat = "[HH:mm:ss.fff] ";
  Colour32 m_InfoColor{255, 255, 255, 255};
  Colour32 m_WarningColor{255, 235, 4, 255};
  Colour32 m_ErrorColor{255, 0, 0, 255};
  Colour32 m_EventLogColor{255, 235, 4, 255};
  Colour32 m_FatalColor{179, 51, 51, 255};
  float fpsMeasuringDelta = 2.0f;
  float timePassed = 0.0f;
  int m_FrameCount = 0;
  float m_FPS = 0.0f;
  engine::DelegateToken subscription;
};
