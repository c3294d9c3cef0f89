/*
 * Sends every message through one function, which either stores it in the calling thread's
 * innermost hold or prints it and raises it to listeners, crossing to the main thread first when
 * needed. A capture is itself a listener that also silences printing through a shared depth count.
 * Holds form a per-thread chain, so they must end in the reverse order of their creation, on the
 * thread that made them. The stack helpers turn raw frame addresses into readable lines for
 * exception messages.
 */
#include "engine/core/Log.h"

#include "engine/core/ThrowSite.h"
#include "engine/routine/MainThread.h"

#include <execinfo.h>

#include <cstdio>
#include <cxxabi.h>
#include <memory>

namespace engine {
namespace {
int g_captureDepth = 0;
// The innermost hold of this thread's messages, if any.
thread_local HeldLog* t_heldLog = nullptr;
}

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

Delegate<void(LogType, const std::string&, const std::string&)>& Log::OnMessage() {
  static Delegate<void(LogType, const std::string&, const std::string&)> event;
  return event;
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }
void Log::Exception(std::string_view message, std::string_view stack) {
  Write(LogType::Exception, message, stack);
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
  // A hold comes before everything else, so held messages reach neither stderr nor a capture until
  // they are replayed.
  if (t_heldLog) {
    t_heldLog->entries_.push_back({type, std::string(message), std::string(stack)});
    return;
  }
  if (g_captureDepth == 0) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()),
                 LogTypeName(type).data(), static_cast<int>(message.size()), message.data());
    if (!stack.empty() && type == LogType::Exception) {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(stack.size()), stack.data());
    }
  }
  // The views are copied into the task because the caller's text may be gone by the time it runs.
  if (!MainThread::IsMainThread()) {
    // Listeners run on the main thread only.
    MainThread::Post([type, m = std::string(message), st = std::string(stack)] { OnMessage().Invoke(type, m, st); });
    return;
  }
  OnMessage().Invoke(type, std::string(message), std::string(stack));
}

namespace {
std::string FramesText(void* const* frames, int count, int skipFrames) {
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  std::string text;
  // backtrace_symbols returns null when it runs out of memory; the loop condition then gives an
  // empty text.
  for (int i = skipFrames; i < count && symbols; ++i) {
    std::string line = symbols.get()[i];
    // Demangle "binary(_ZN...+0x12)" where possible.
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // For app(_Z3Foov+0x12) the bracket is at 3 and the plus at 11, so 7 characters are cut out
    // and the line becomes Foo(). A frame without a symbol name, such as app(+0x12), keeps its raw
    // line.
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
      const std::string mangled = line.substr(open + 1, plus - open - 1);
      int status = 0;
      std::unique_ptr<char, void (*)(void*)> demangled(
          abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
      if (status == 0 && demangled) line = demangled.get();
    }
    text += line;
    text += '\n';
  }
  return text;
}
}  // namespace

std::string Log::StackText(int skipFrames) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  return FramesText(frames, count, skipFrames);
}

std::string Log::ThrownStackText() {
  const std::vector<void*> frames = ThrowSite::FramesOfCurrentException();
  // Skips two frames, StackText and this function, so the text begins at the caller.
  if (frames.empty()) return StackText(2);
  return FramesText(frames.data(), static_cast<int>(frames.size()), 0);
}

LogCapture::LogCapture() {
  ++g_captureDepth;
  // The listener captures this, so the destructor must remove it before entries_ goes.
  token_ = Log::OnMessage().Add([this](LogType type, const std::string& message, const std::string& stack) {
    entries_.push_back({type, message, stack});
  });
}

LogCapture::~LogCapture() {
  Log::OnMessage().Remove(token_);
  --g_captureDepth;
}

HeldLog::HeldLog() : outer_(t_heldLog) { t_heldLog = this; }

HeldLog::~HeldLog() { t_heldLog = outer_; }

void HeldLog::Replay(const std::vector<LogCapture::Entry>& entries) {
  // Going through Write means that a hold active on the calling thread takes the entries again.
  for (const LogCapture::Entry& entry : entries) Log::Write(entry.type, entry.message, entry.stack);
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  for (const auto& e : entries_) {
    if (e.type == type && e.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (const auto& e : entries_) n += e.type == type ? 1 : 0;
  return n;
}

}  // namespace engine
