/*
 * Does the part of a request that needs no input or output type, and passes it on to the shared
 * NetworkManager. A POST is signed first and goes to the signed URL; a GET keeps its path.
 * Refusals also go through NetworkManager, so callers get their failure by the same route as for a
 * sent request.
 */
#include "online/ClientRequestCore.h"

#include <stdexcept>

#include "engine/host/Application.h"
#include "online/APIInfo.h"
#include "online/NetworkExtensions.h"

namespace OrvoNetwork {

void ClientRequestCore::ConfigHttpHeader() {
  // An unset client name is sent as an empty header here; CheckClientName is what turns it into an
  // exception.
  NetworkManager::Instance().ConfigHTTPHeader(NetworkManager::HeaderMap{
      {"Content-Type", "application/json"},
      {"Client-Name", APIInfo::client_name().value_or("")},
      {"Client-Version", engine::Application::Version()}});
}

void ClientRequestCore::CheckClientName() {
  if (!APIInfo::client_name()) throw std::logic_error("OrvoNewwork: Client Name must be configured");
}

std::string ClientRequestCore::Post(const std::string& path, const std::string& body,
                                    NetworkManager::Success onSuccess, NetworkManager::Failure onFail) {
  // The signature covers this exact body, so the same string must be posted below; changing it in
  // between would break the match. No URL comes back without a salt, and nothing is sent then.
  const std::optional<std::string> url = NetworkExtensions::Encrpt(path, body);
  if (!url) return NetworkManager::Instance().Refuse("the backend signing salt is not configured", std::move(onFail));
  return NetworkManager::Instance().Post(*url, body, std::move(onSuccess), std::move(onFail));
}

std::string ClientRequestCore::Get(const std::string& path, NetworkManager::Success onSuccess,
                                   NetworkManager::Failure onFail) {
  return NetworkManager::Instance().Get(path, std::move(onSuccess), std::move(onFail));
}

std::string ClientRequestCore::RefuseAddress(NetworkManager::Failure onFail) {
  return NetworkManager::Instance().Refuse("the backend address may not be used", std::move(onFail));
}

}  // namespace OrvoNetwork
