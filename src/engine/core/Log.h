#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// The numbers are part of what the exception upload and the log console read.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

// The engine's log. Every message is printed to stderr (unless a LogCapture
// is active) and raised synchronously on the main thread as OnMessage.
// Secrets, tokens and request bodies are never passed here.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Assert(std::string_view message);
  static void Exception(std::string_view message, std::string_view stack);
  static void Write(LogType type, std::string_view message, std::string_view stack = {});

  // (type, message, stack text)
  static Delegate<void(LogType, const std::string&, const std::string&)>& OnMessage();

  // The current call stack as text, one frame a line.
  static std::string StackText(int skipFrames = 1);
  // Inside a catch block: the stack text of where the exception being
  // handled was thrown (the current stack where that is not known). What an
  // exception is logged with.
  static std::string ThrownStackText();
};

// Records every message while it lives and keeps them off stderr; tests use it
// for errors they expect.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string message;
    std::string stack;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(LogType type, std::string_view fragment) const;
  int Count(LogType type) const;

 private:
  std::vector<Entry> entries_;
  DelegateToken token_;
};

// Holds back what the thread that creates it logs while it lives: nothing
// is printed or raised then. Work done on a worker thread for the main
// thread keeps its messages this way and hands them over, and the main
// thread logs them with Replay when it takes the work's result, so that
// listeners see them in order, on the main thread, beside that result.
class HeldLog {
 public:
  HeldLog();
  ~HeldLog();
  HeldLog(const HeldLog&) = delete;
  HeldLog& operator=(const HeldLog&) = delete;

  // What was held back so far; the hold goes on.
  std::vector<LogCapture::Entry> Take() { return std::exchange(entries_, {}); }
  // Logs the entries now, from the calling thread, as if they were logged here.
  static void Replay(const std::vector<LogCapture::Entry>& entries);

 private:
  friend class Log;
  std::vector<LogCapture::Entry> entries_;
  HeldLog* outer_;
};

}  // namespace engine
