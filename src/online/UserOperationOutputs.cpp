/*
 * Reads the answers of the user operations from the response text, and only when an accessor is
 * called. Text that does not parse leads to an empty result instead of an exception for the
 * caller.
 */
#include "online/UserOperationOutputs.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "online/GraphPicture.h"

namespace OrvoNetwork {

Network_ChangeNameOutputModel ChangeNameOutput::User() const {
  Network_ChangeNameOutputModel model;
  if (output.empty()) return model;
  const auto json = engine::JsonText::TryParse(output);
  if (!json || !json->is_object()) return model;
  const auto user = json->find("user");
  if (user == json->end() || !user->is_object()) return model;
  if (const auto name = user->find("user_name"); name != user->end() && name->is_string()) {
    model.user.user_name = name->get<std::string>();
  }
  return model;
}

// Parses twice: first the answer, then the text inside "sns_profile". The name is stored before
// the id is handled, so a failure on the id still leaves the name set.
void BindSnsOutput::Read() const {
  try {
    const engine::Json json = engine::JsonText::Parse(output);
    if (!json.is_object() || !json.contains("user") || !json["user"].is_object() ||
        !json["user"].contains("sns_profile")) {
      // An answer without a profile returns quietly; only a profile or answer that fails to read
      // logs a warning.
      return;
    }
    const std::string text = engine::JsonRead::As<std::string>(json["user"]["sns_profile"]);
    const engine::Json profile = engine::JsonText::Parse(text);
    if (!profile.is_object()) throw engine::JsonError("the social profile is not an object");
    if (profile.contains("name")) name = engine::JsonRead::As<std::string>(profile["name"]);
    if (profile.contains("id")) {
      const engine::Json& id = profile["id"];
      // An id that is not a string is written out as JSON, so the number 123 gives "123".
      url = GraphPicture::LargeUrl(id.is_string() ? id.get<std::string>() : engine::JsonText::Write(id));
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string(e.what()) + "\n" + engine::Log::StackText());
  }
}

std::optional<std::string> BindSnsOutput::Name() const {
  // Only a found value is kept: while the name is absent, each call parses again.
  if (!name) Read();
  return name;
}

std::optional<std::string> BindSnsOutput::Url() const {
  if (!url) Read();
  return url;
}

std::optional<PlayerNetworkData> PlayerDataDownloadOutput::data() const {
  try {
    const engine::Json json = engine::JsonText::Parse(output);
    if (!json.is_object()) return std::nullopt;
    // Inside the try as well, so an exception from a field also becomes nullopt.
    return PlayerNetworkData::FromJson(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace OrvoNetwork
