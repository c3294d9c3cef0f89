#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// The platform's asynchronous advertising-id request. The desktop answers
// after a short delay from a worker thread, through the main-thread
// dispatcher, with an id made at random once per installation and kept in
// the data folder (never derived from the hardware), tracking allowed and
// no error. A setting (and tests) can make it refuse requests or never
// answer, as some devices do.
class AdvertisingIdRequest {
 public:
  enum class Behaviour { Answer, Refuse, NeverAnswer };
  using Answer = std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

  // False when the platform refuses (the callback never runs); otherwise the
  // answer comes on the main thread on a later frame, or never.
  static bool Request(Answer answer);

  static void SetBehaviour(Behaviour behaviour);
  static Behaviour CurrentBehaviour();
  // "answer", "refuse" or "never" (the setting's words); false for another word.
  static bool SetBehaviourByName(const std::string& name);
  static void SetDelay(std::chrono::milliseconds delay);
};

}  // namespace platform
