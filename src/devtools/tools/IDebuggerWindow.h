#pragma once

// What a debugging window does over its life.
class IDebuggerWindow {
 public:
  virtual ~IDebuggerWindow() = default;
  virtual void Initialize() = 0;
  virtual void Shutdown() = 0;
  virtual void OnEnter() = 0;
  virtual void OnLeave() = 0;
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void OnDraw() = 0;
};
