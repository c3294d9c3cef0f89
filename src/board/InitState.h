#pragma once

namespace Orvo::Tarrow::Execute {

// Marks that the start-up controller has run in this process, so a start
// scene loaded again builds nothing a second time.
class InitState {
 public:
  static inline bool IsInit = false;
};

}  // namespace Orvo::Tarrow::Execute
