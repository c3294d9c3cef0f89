#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "online/CurrencyModel.h"
#include "online/ErrorState.h"
#include "online/LoginAPOutput.h"
#include "online/NetworkError.h"
#include "online/SyncTimeOutput.h"

namespace OrvoNetwork {

// The game's backend operations. Each needs the stored user id: without one
// it returns at once and calls neither callback. Otherwise exactly one
// callback runs later, on the main thread; a missing callback is skipped.
class Client {
 public:
  using RequestFail = std::function<void(ErrorState state, std::int32_t code, const std::string& message)>;

  // GET "/kpx/sync_time/" + the user id (percent-encoded).
  static void SyncTime(std::function<void(const SyncTimeOutput&)> onSuccess, RequestFail onFail);

  // Sign-in is not offered by this backend client yet: it always fails, on a
  // later frame.
  static void Login(const std::string& userId, std::function<void(const LoginAPOutput&)> onSuccess,
                    std::function<void(const NetworkError&)> onFail);
  // The diamond change log: not uploaded yet; fails on a later frame.
  static void UploadCurrencyLog(CurrencyModel model, std::function<void(const APIOutput&)> onSuccess,
                                RequestFail onFail);
};

}  // namespace OrvoNetwork
