#pragma once

#include <string>

#include "engine/json/JsonText.h"
#include "online/APIInput.h"
#include "online/CurrencyModel.h"
#include "online/NetworkBaseModel.h"

namespace OrvoNetwork {

// The record of an exception the game caught.
struct ExceptionModel {
  std::string log_type = "exception";
  // UTC "yyyy-MM-dd hh:mm:ss" with the hour on the 12-hour clock (01 to 12)
  // and no AM/PM marker, as the backend has always received it.
  std::string app_timestamp;
  std::string log_string;
  std::string stack_trace;
  std::string catch_log_type;

  // The stamp of a UTC instant in milliseconds.
  static std::string StampOf(std::int64_t utcMillis);
  engine::Json ToJson() const;
};

// The envelope and "data": the exception.
struct Model_BossLog : NetworkBaseModel {
  ExceptionModel data;

 protected:
  void WriteFields(engine::Json& body) const override { body["data"] = data.ToJson(); }
};

// The envelope and "data": the diamond change log.
struct Model_CurrencyLog : NetworkBaseModel {
  CurrencyModel data;

 protected:
  void WriteFields(engine::Json& body) const override { body["data"] = data.ToJson(); }
};

class BossLogInput : public APIInput {
 public:
  BossLogInput();
  Model_BossLog model;
  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

class CurrencyLogInput : public APIInput {
 public:
  Model_CurrencyLog model;
  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

}  // namespace OrvoNetwork
