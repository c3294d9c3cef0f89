/*
 * Builds request bodies as JSON text, with the shared envelope first and the input's own fields
 * after it.
 */
#include "online/APIInput.h"

#include "engine/host/Application.h"
#include "engine/json/JsonText.h"
#include "engine/time/DeviceClock.h"
#include "online/APIInfo.h"

namespace OrvoNetwork {

// A missing client name becomes "", so the key is still sent.
std::string APIInput::client_name() { return APIInfo::client_name().value_or(""); }

std::string APIInput::client_version() { return engine::Application::Version(); }

std::int64_t APIInput::timestamp() { return engine::DeviceClock::Current().UtcMillis(); }

engine::Json APIInput::Envelope() {
  engine::Json body = engine::Json::object();
  body["client_name"] = client_name();
  body["client_version"] = client_version();
  body["timestamp"] = timestamp();
  return body;
}

std::string APIInput::ToJson() const {
  engine::Json body = Envelope();
  // Runs after the envelope is filled, so a field with an envelope key's name would replace its
  // value.
  WriteFields(body);
  return engine::JsonText::Write(body);
}

}  // namespace OrvoNetwork
