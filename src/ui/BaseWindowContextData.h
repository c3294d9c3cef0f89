#pragma once

// The base of the records a window is opened with (a toast's text, the reward
// a window shows). Each window that takes open parameters derives its own and
// casts the record it receives; a window may be opened without one. Records
// are shared: the pop-up queue keeps a queued request's record alive until
// the request leaves the queue.
class BaseWindowContextData {
 public:
  virtual ~BaseWindowContextData() = default;
};
