#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "online/APIInfo.h"
#include "online/ClientRequestCore.h"
#include "online/OrvoAPI.h"
#include "online/RequestCallbacks.h"

namespace OrvoNetwork {

// One typed backend request. Making it makes its three parts and sets the
// common headers. Request sends it: a POST (method text "POST" exactly) is
// signed over the exact body text sent and loses any query of its route; a
// GET keeps its query and has no body. The base address is chosen anew for
// every request.
template <typename TOperation, typename TInput, typename TOutput>
class OrvoClientRequest {
 public:
  using Api = OrvoAPI<TOperation, TInput, TOutput>;

  OrvoClientRequest() : API(std::make_unique<Api>()) { configHttpHeader(); }

  // Returns the request's tag. Throws std::logic_error, before anything is
  // sent, when there is no API or no client name configured.
  std::string Request(RequestSuccess<TOutput> onSuccess, RequestFail onFail) {
    if (!API) throw std::logic_error("OrvoNewwork: OrvoAPI is a must before sending request");
    ClientRequestCore::CheckClientName();
    return API->operation.method == "POST" ? PostRequst(std::move(onSuccess), std::move(onFail))
                                           : GetRequst(std::move(onSuccess), std::move(onFail));
  }

  // The base address followed by the route; nullopt when the address in
  // force may not be used.
  std::optional<std::string> path() const {
    const std::optional<std::string> domain = apiDomain();
    if (!domain) return std::nullopt;
    return *domain + API->operation.Route();
  }
  static std::optional<std::string> apiDomain() { return APIInfo::ApiDomain(); }

  std::unique_ptr<Api> API;

 private:
  std::string PostRequst(RequestSuccess<TOutput> onSuccess, RequestFail onFail) {
    const std::string body = API->input.ToJson();
    const std::optional<std::string> url = path();
    if (!url) return ClientRequestCore::RefuseAddress(FailureWrapper(std::move(onFail)));
    return ClientRequestCore::Post(*url, body, SuccessWrapper(std::move(onSuccess)),
                                   FailureWrapper(std::move(onFail)));
  }

  std::string GetRequst(RequestSuccess<TOutput> onSuccess, RequestFail onFail) {
    const std::optional<std::string> url = path();
    if (!url) return ClientRequestCore::RefuseAddress(FailureWrapper(std::move(onFail)));
    return ClientRequestCore::Get(*url, SuccessWrapper(std::move(onSuccess)), FailureWrapper(std::move(onFail)));
  }

  static void configHttpHeader() { ClientRequestCore::ConfigHttpHeader(); }

  static NetworkManager::Success SuccessWrapper(RequestSuccess<TOutput> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const std::string& answer) {
      if (!onSuccess) return;
      TOutput output;
      output.output = answer;
      onSuccess(output);
    };
  }

  static NetworkManager::Failure FailureWrapper(RequestFail onFail) {
    return [onFail = std::move(onFail)](const NetworkError& error) {
      if (onFail) onFail(error.state, error.code, error.message);
    };
  }
};

}  // namespace OrvoNetwork
