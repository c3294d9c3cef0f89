/*
 * Receives encrypted analytics uploads, checks them and hands their records to the state.
 * KindOfRoute names the kind for a path; Handle then decrypts the body, checks the members of the
 * batch and of each event, and stores the records in one call. The helpers report a bad batch by
 * throwing BadBatch, which Handle turns into a 400. FailFor and Handle share the scripted failure
 * under mutex_, and Records reads the stored records back for inspection.
 */
#include "StubAnalytics.h"

#include <array>
#include <cstdint>
#include <span>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/json/JsonText.h"

namespace stub_backend {
namespace {

using engine::Json;

// Why a batch is refused.
struct BadBatch {
  // Sent to the client as "msg", so it names the member or event at fault.
  std::string why;
};

// http is the code of the response line and status the one inside the body: a refused batch has
// 400 and 1, an accepted one 200 and 0.
HttpResponseOut Status(int http, int status, const std::string& message) {
  return {http, engine::JsonText::Write(Json{{"status", status}, {"msg", message}}), false};
}

// The common members every batch carries, "wifi" being the one boolean.
constexpr std::array<const char*, 21> kCommonMembers = {
    "ad_sdk_version", "country", "bundle_id", "app_name", "platform", "app_version", "os_version",
    "wifi", "country_code", "user_id", "customer_user_id", "appsflyer_device_id", "user_group", "device_type",
    "idfv", "idfa", "android_id", "gaid", "session", "init_time", "time"};

// Throws at the first problem found. Handle reads "session", "user_id" and "events" without
// further checks, so it relies on this having passed.
void CheckCommonMembers(const Json& batch) {
  if (!batch.is_object()) throw BadBatch{"the batch is not a JSON object"};
  for (const char* member : kCommonMembers) {
    if (!batch.contains(member)) throw BadBatch{std::string("the batch has no \"") + member + "\""};
    // string_view compares the characters; comparing the bare pointers would not.
    const bool wifi = std::string_view(member) == "wifi";
    if (wifi ? !batch[member].is_boolean() : !batch[member].is_string()) {
      throw BadBatch{std::string("\"") + member + "\" must be " + (wifi ? "a boolean" : "a text")};
    }
  }
  if (batch["session"].get<std::string>().empty()) throw BadBatch{"\"session\" is empty"};
  if (!batch.contains("events") || !batch["events"].is_array()) throw BadBatch{"\"events\" must be a list"};
}

// Behaviour batches come without the members that hold nothing, so a
// session's first millisecond may lack "milisecs_in_session".
void CheckRecord(const Json& record, std::size_t index, bool trimmed) {
  // The index counts from 0, so the second event is reported as "events[1]".
  const std::string at = "events[" + std::to_string(index) + "]";
  if (!record.is_object()) throw BadBatch{at + " is not an object"};
  if (!record.contains("event_name") || !record["event_name"].is_string() ||
      record["event_name"].get<std::string>().empty()) {
    throw BadBatch{at + " has no \"event_name\""};
  }
  if (!record.contains("time") || !record["time"].is_string()) throw BadBatch{at + " has no \"time\""};
  if (!record.contains("custom_local_event_id") || !record["custom_local_event_id"].is_number_integer()) {
    throw BadBatch{at + " has no integer \"custom_local_event_id\""};
  }
  const bool hasMillis = record.contains("milisecs_in_session");
  // A member that is present must be an integer, trimmed or not; an absent one passes only when
  // trimmed is true. So a behaviour record without it is accepted, and one with "5" as text is
  // refused.
  if ((hasMillis || !trimmed) && !(hasMillis && record["milisecs_in_session"].is_number_integer())) {
    throw BadBatch{at + " has no integer \"milisecs_in_session\""};
  }
}

}  // namespace

// Only a reference to state is kept, so it must outlive this object.
StubAnalytics::StubAnalytics(std::string payloadKey, StubState& state) : key_(std::move(payloadKey)), state_(state) {}

std::optional<std::string> StubAnalytics::KindOfRoute(const std::string& path) {
  if (path == "/v2/in-app-liquidate") return "monetization";
  // Handle compares with this exact text to allow trimmed records, so both places must change
  // together.
  if (path == "/v2/in-app-behavior") return "behavior";
  if (path == "/v2/in-app-ad") return "ad_sdk";
  return std::nullopt;
}

Json StubAnalytics::Decrypt(const std::string& body) const {
  const auto parsed = engine::JsonText::TryParse(body);
  if (!parsed || !parsed->is_object()) throw BadBatch{"the body is not a JSON object"};
  if (!parsed->contains("data") || !(*parsed)["data"].is_string()) throw BadBatch{"the body has no text \"data\""};
  std::string plain;
  // A CryptoError from either the Base64 or the AES step becomes one BadBatch, so the client gets
  // a 400 and not the server's 500 for a failed handler.
  try {
    const engine::Bytes cipher = engine::Base64::Decode((*parsed)["data"].get<std::string>());
    const engine::Bytes bytes = engine::Aes::EcbPkcs7Decrypt(
        cipher, std::span(reinterpret_cast<const std::uint8_t*>(key_.data()), key_.size()));
    plain.assign(bytes.begin(), bytes.end());
  } catch (const engine::CryptoError&) {
    throw BadBatch{"\"data\" does not decrypt with the payload key"};
  }
  const auto batch = engine::JsonText::TryParse(plain);
  // A wrong key can leave valid padding by chance, so text that decrypted may still fail here.
  if (!batch) throw BadBatch{"the decrypted batch is not JSON"};
  return *batch;
}

HttpResponseOut StubAnalytics::Handle(const std::string& kind, const HttpRequestIn& request) {
  // The checks run from cheap to costly: method, key, scripted failure, then the body. A scripted
  // failure therefore answers before the body is looked at.
  if (request.method != "POST") return Status(405, 1, request.path + " takes POST, not " + request.method);
  if (key_.empty()) return Status(503, 1, "the stub's app configuration has no [analytics] payload_key");
  {
    // Held only for this check, so uploads are decrypted and checked side by side.
    std::lock_guard lock(mutex_);
    if (std::chrono::steady_clock::now() < failUntil_) return Status(failStatus_, 1, "a scripted failure");
  }
  try {
    const Json batch = Decrypt(request.body);
    CheckCommonMembers(batch);
    const Json& events = batch["events"];
    // Every event is checked before anything is stored, so one bad event refuses the whole batch
    // and leaves no part of it behind. An empty list passes.
    for (std::size_t i = 0; i < events.size(); ++i) CheckRecord(events[i], i, kind == "behavior");
    std::vector<AnalyticsRecord> records;
    for (const Json& event : events) {
      // Session and user come from the batch and are repeated on each record. The whole event is
      // kept as text too, so members not checked here are not lost.
      records.push_back({kind, batch["session"].get<std::string>(), batch["user_id"].get<std::string>(),
                         event["event_name"].get<std::string>(), event["custom_local_event_id"].get<std::int64_t>(),
                         event["time"].get<std::string>(), engine::JsonText::Write(event), 0});
    }
    // A copy of records already held is answered as a success: the sender
    // only learns that they arrived.
    state_.AddAnalyticsBatch(records);
    return Status(200, 0, "ok");
  } catch (const BadBatch& bad) {
    return Status(400, 1, bad.why);
  }
}

void StubAnalytics::FailFor(int seconds, int status) {
  std::lock_guard lock(mutex_);
  // Deadline and status change under one lock, so Handle cannot pair a new deadline with an old
  // status. With 0 seconds the deadline is now, which a later upload no longer precedes.
  failUntil_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  failStatus_ = status;
}

Json StubAnalytics::Records(const std::string& kind, const std::string& eventName) {
  Json list = Json::array();
  for (const AnalyticsRecord& record : state_.AnalyticsRecords(kind)) {
    // The state selects by kind and the event name is filtered here; an empty name takes all of
    // them.
    if (!eventName.empty() && record.eventName != eventName) continue;
    list.push_back({{"kind", record.kind},
                    {"session", record.session},
                    {"user_id", record.userId},
                    {"event_name", record.eventName},
                    {"custom_local_event_id", record.localId},
                    {"time", record.time},
                    {"batch", record.batch},
                    {"record", engine::JsonText::Parse(record.json)}});
  }
  return list;
}

}  // namespace stub_backend
