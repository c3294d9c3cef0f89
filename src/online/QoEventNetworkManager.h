#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/net/HttpResult.h"
#include "online/NetworkError.h"

namespace QoEventSystem {

// The analytics uploads' own connection pool (5 connections per server,
// 10 s to connect, 30 s in all) and register of pending posts. Any 2xx
// answer, whatever its body, is a success. Main thread only.
class QoEventNetworkManager {
 public:
  using Success = std::function<void(const std::string& answer)>;
  using Failure = std::function<void(const OrvoNetwork::NetworkError& error)>;

  static constexpr const char* kPool = "analytics";
  static constexpr int MaxConnectionPerServer = 5;
  static constexpr double RequestTimeout = 30.0;
  static constexpr double ConnectionTimeout = 10.0;

  static QoEventNetworkManager& Instance();

  // Returns the request's id: "postid_" + the analytics time + a counter,
  // so two posts in one millisecond never abort each other.
  std::string Post(const std::string& address, const std::string& body, Success onSuccess, Failure onFail);
  std::size_t PendingCount() const { return pending.size(); }

  static OrvoNetwork::NetworkError ErrorOf(const engine::HttpResult& result);

 private:
  QoEventNetworkManager();

  std::map<std::string, std::uint64_t> pending;
  std::uint64_t lastCounter = 0;
};

}  // namespace QoEventSystem
