#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace OrvoNetwork {

// The body of a backend request. The envelope ("client_name",
// "client_version", "timestamp") is read anew each time it is asked for.
// The default ToJson writes the envelope followed by the input's own fields
// (WriteFields); inputs that send a nested model write only that model, and
// GET inputs write "" (a GET carries no body).
class APIInput {
 public:
  virtual ~APIInput() = default;

  static std::string client_name();
  static std::string client_version();
  // Milliseconds since 1970-01-01 UTC by the device clock.
  static std::int64_t timestamp();

  virtual std::string ToJson() const;

 protected:
  // The envelope as an object, its three keys in order.
  static engine::Json Envelope();
  virtual void WriteFields(engine::Json& /*body*/) const {}
};

// The input of a GET: no body at all.
class GetInput : public APIInput {
 public:
  std::string ToJson() const override { return ""; }
};

}  // namespace OrvoNetwork
