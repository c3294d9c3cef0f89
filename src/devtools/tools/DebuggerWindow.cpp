/*
 * Collects log messages in a bounded list and draws them in an immediate-mode console. Initialize
 * subscribes to the log, after which each message reaches OnLogMessageReceived, which appends a
 * node and drops the oldest beyond the limit. OnGUI draws either the small button or the full
 * window, and both recount the nodes first, because the captions and the button's colour read
 * those counters. The selection is kept as a node id, not a pointer, so dropping a node cannot
 * leave it dangling. Shutdown must remove the subscription, since the callback captures this.
 */
#include "devtools/tools/DebuggerWindow.h"

#include <cstdio>

#include "engine/text/NumberFormat.h"
#include "engine/text/Placeholders.h"
#include "engine/time/Time.h"

namespace {

using engine::LogType;
namespace gui = engine::gui;

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The console's time pattern: HH, mm, ss and fff stand for the parts of the
// local time; everything else is copied.
std::string FormatTime(const std::string& pattern, const engine::CivilTime& time) {
  std::string out;
  // The loop header has no increment: each branch moves on by the length of what it consumed. With
  // "[HH:mm:ss.fff] " and 9:05:07 plus 42 ms the result is "[09:05:07.042] ".
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = std::string_view(pattern).substr(i);
    if (rest.starts_with("HH")) {
      out += TwoDigits(time.hour);
      i += 2;
    } else if (rest.starts_with("mm")) {
      out += TwoDigits(time.minute);
      i += 2;
    } else if (rest.starts_with("ss")) {
      out += TwoDigits(time.second);
      i += 2;
    } else if (rest.starts_with("fff")) {
      char text[8];
      std::snprintf(text, sizeof text, "%03d", time.millisecond);
      out += text;
      i += 3;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

// Opens the tag only; the caller has to append "</color>".
std::string ColourTag(const DebuggerWindow::Colour32& colour) {
  return "<color=#" + DebuggerWindow::Hex(colour) + ">";
}

}  // namespace

// Two lowercase digits per channel, alpha last: {255, 235, 4, 255} gives "ffeb04ff".
std::string DebuggerWindow::Hex(Colour32 colour) {
  char text[12];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", colour.r, colour.g, colour.b, colour.a);
  return text;
}

void DebuggerWindow::Initialize() {
  // A repeated call must not subscribe again, or each message would be listed twice. The filters
  // and the scroll lock are reset on every call.
  if (!subscription) {
    subscription = engine::Log::OnMessage().Add(
        [this](LogType type, const std::string& message, const std::string& stack) {
          OnLogMessageReceived(message, stack, type);
        });
  }
  m_LockScroll = false;
  m_InfoFilter = m_WarningFilter = m_ErrorFilter = m_FatalFilter = m_EventLogFilter = true;
}

void DebuggerWindow::Shutdown() {
  if (subscription) engine::Log::OnMessage().Remove(subscription);
  // Emptying the token makes a second Shutdown skip the removal and lets a later Initialize
  // subscribe again.
  subscription = {};
  Clear();
}

// The id counter keeps running, so an id from before the clear never matches a later node.
void DebuggerWindow::Clear() {
  m_Logs.clear();
  m_SelectedNode.reset();
}

void DebuggerWindow::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                                          LogType type) {
  // Events are recognised by their text alone, whatever type they were logged with.
  const bool isEvent = logMessage.find("eventName :") != std::string::npos;
  // Asserts are stored as errors, so they share the error count, colour and filter, and no stored
  // node has the Assert type.
  const LogType stored = type == LogType::Assert ? LogType::Error : type;
  m_Logs.emplace_back(m_NextNodeId++, engine::DeviceClock::Current().LocalNow(), stored, logMessage, stackTrace,
                      isEvent);
  // With the limit at 300, the 301st message pushes out the first. If that one was selected, the
  // selection goes with it.
  while (static_cast<int>(m_Logs.size()) > m_MaxLine) {
    if (m_SelectedNode == m_Logs.front().Id()) m_SelectedNode.reset();
    m_Logs.pop_front();
  }
}

void DebuggerWindow::Update() { OnUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime()); }

// Measured over unscaled time, so a stopped game clock does not stop it.
void DebuggerWindow::OnUpdate(float, float realElapseSeconds) {
  ++m_FrameCount;
  timePassed += realElapseSeconds;
  // The rate is an average over a little more than two seconds: 121 frames in 2.01 s give about
  // 60.2. Until the first such span has passed it stays 0.
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    m_FrameCount = 0;
    timePassed = 0.0f;
  }
}

// Counts from zero each time, so dropping and clearing nodes need no bookkeeping of their own. An
// event is counted twice, once as an event and once under its type.
void DebuggerWindow::RefreshCount() {
  m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = m_EventLogCount = 0;
  for (const LogNode& node : m_Logs) {
    if (node.IsEvent()) ++m_EventLogCount;
    switch (node.LogType()) {
      case LogType::Error: ++m_ErrorCount; break;
      case LogType::Warning: ++m_WarningCount; break;
      case LogType::Log: ++m_InfoCount; break;
      case LogType::Exception: ++m_FatalCount; break;
      case LogType::Assert: break;
    }
  }
}

DebuggerWindow::Colour32 DebuggerWindow::GetLogStringColor(LogType type, bool isEvent) const {
  // The event colour takes precedence over the type, even for an event logged as an error.
  if (isEvent) return m_EventLogColor;
  switch (type) {
    case LogType::Error: return m_ErrorColor;
    case LogType::Warning: return m_WarningColor;
    case LogType::Log: return m_InfoColor;
    case LogType::Exception: return m_FatalColor;
    case LogType::Assert: break;
  }
  return Colour32{};
}

std::string DebuggerWindow::GetLogString(const LogNode& node) const {
  return ColourTag(GetLogStringColor(node.LogType(), node.IsEvent())) + FormatTime(m_DateTimeFormat, node.LogTime()) +
         node.LogMessage() + "</color>";
}

bool DebuggerWindow::IsListed(const LogNode& node) const {
  switch (node.LogType()) {
    case LogType::Error: return m_ErrorFilter;
    case LogType::Warning: return m_WarningFilter;
    case LogType::Exception: return m_FatalFilter;
    case LogType::Log: return m_InfoFilter || node.IsEvent();
    case LogType::Assert: break;
  }
  return true;
}

// The order of the tests is the ranking, with fatal first. It reads the counters, so RefreshCount
// has to run before it; the filters play no part.
DebuggerWindow::Colour32 DebuggerWindow::IconColor() const {
  if (m_FatalCount > 0) return m_FatalColor;
  if (m_ErrorCount > 0) return m_ErrorColor;
  if (m_WarningCount > 0) return m_WarningColor;
  return m_InfoColor;
}

std::string DebuggerWindow::IconText() const {
  return ColourTag(IconColor()) + "<b>FPS: " + engine::NumberFormat::Fixed(m_FPS, 2) + "</b></color>";
}

// Searches by id and gives null when nothing is selected or the node is gone. The pointer refers
// into the list, so it must not be kept past a Clear or a new message.
const LogNode* DebuggerWindow::SelectedNode() const {
  if (!m_SelectedNode) return nullptr;
  for (const LogNode& node : m_Logs) {
    if (node.Id() == *m_SelectedNode) return &node;
  }
  return nullptr;
}

std::string DebuggerWindow::CopyText() const {
  const LogNode* node = SelectedNode();
  if (node == nullptr) return {};
  return engine::Placeholders::Fill("{0}\n\n{1}", {node->LogMessage(), node->StackTrack()});
}

void DebuggerWindow::Select(std::optional<std::uint64_t> nodeId) {
  // DrawFullWindow calls this on every draw, so the stack pane returns to its top only when the
  // selection changes; otherwise it could not be scrolled.
  if (nodeId != m_SelectedNode) m_StackScrollPosition = {};
  m_SelectedNode = nodeId;
}

void DebuggerWindow::OnGUI() {
  // The content may switch windows; the one drawn keeps where it was dragged.
  if (m_ShowFullWindow) {
    m_WindowRect = gui::Window(0, m_WindowRect, [this](int) { OnDraw(); }, "<b>DEBUGGER</b>");
  } else {
    m_IconRect = gui::Window(0, m_IconRect, [this](int) { DrawIconWindow(); }, "<b>DEBUGGER</b>");
  }
}

void DebuggerWindow::DrawIconWindow() {
  gui::DragWindow(m_DragRect);
  gui::Space(5.0f);
  // Must precede IconText, whose colour depends on the fresh counts.
  RefreshCount();
  if (gui::Button(IconText(), 100.0f, 60.0f)) m_ShowFullWindow = true;
}

void DebuggerWindow::OnDraw() { DrawFullWindow(); }

void DebuggerWindow::DrawFullWindow() {
  gui::DragWindow(m_DragRect);
  RefreshCount();

  gui::BeginHorizontal();
  // Clearing happens before the list is drawn, so the rows vanish in the same pass; the captions
  // below still show the counts taken above.
  if (gui::Button("Clear All", 150.0f, 30.0f)) Clear();
  gui::FlexibleSpace();
  if (gui::Button("Close", 150.0f, 30.0f)) m_ShowFullWindow = false;
  gui::EndHorizontal();

  gui::BeginHorizontal();
  m_LockScroll = gui::Toggle(m_LockScroll, "Lock Scroll", 120.0f);
  gui::FlexibleSpace();
  auto counted = [](const char* name, int count) {
    return engine::Placeholders::Fill(std::string(name) + " ({0})", {std::to_string(count)});
  };
  // Each toggle returns its new state, which is stored back at once, so the list below already
  // follows a filter changed in this pass.
  m_InfoFilter = gui::Toggle(m_InfoFilter, counted("Info", m_InfoCount), 120.0f, 30.0f);
  m_WarningFilter = gui::Toggle(m_WarningFilter, counted("Warning", m_WarningCount), 120.0f, 30.0f);
  m_ErrorFilter = gui::Toggle(m_ErrorFilter, counted("Error", m_ErrorCount), 120.0f, 30.0f);
  m_FatalFilter = gui::Toggle(m_FatalFilter, counted("Fatal", m_FatalCount), 120.0f, 30.0f);
  m_EventLogFilter = gui::Toggle(m_EventLogFilter, counted("EventLog", m_EventLogCount), 120.0f, 30.0f);
  gui::EndHorizontal();

  constexpr float kStackHeight = 200.0f;
  m_LogScrollPosition = gui::BeginScrollView(m_LogScrollPosition, -(kStackHeight + 8.0f));
  // Nothing stays selected once no listed line is on (tapped off, filtered
  // out or dropped); a newly tapped line wins.
  std::optional<std::uint64_t> next;
  for (const LogNode& node : m_Logs) {
    if (!IsListed(node)) continue;
    const bool on = m_SelectedNode == node.Id();
    const bool nowOn = gui::ToggleLine(on, GetLogString(node));
    if (nowOn && !on) next = node.Id();
    // Keeps the old selection unless a newly tapped line has claimed the place. With 5 selected
    // and 9 tapped, next becomes 5 and then 9; with 3 tapped, next is already 3 when 5 is reached
    // and stays so.
    if (nowOn && on && !next) next = node.Id();
  }
  gui::EndScrollView(m_LockScroll);
  // Applied after the loop, so every row was compared with the same selection, and before the
  // stack pane, which then shows the tapped message straight away.
  Select(next);

  m_StackScrollPosition = gui::BeginScrollView(m_StackScrollPosition, kStackHeight);
  if (const LogNode* node = SelectedNode()) {
    gui::BeginHorizontal();
    gui::Label(ColourTag(GetLogStringColor(node->LogType(), node->IsEvent())) + "<b>" + node->LogMessage() +
               "</b></color>");
    gui::FlexibleSpace();
    if (gui::Button("COPY", 60.0f, 30.0f)) gui::SetClipboardText(CopyText());
    gui::EndHorizontal();
    gui::Label(node->StackTrack());
  }
  gui::EndScrollView();
}
