/*
 * Takes the time out of the answer's JSON, with 0 standing for no usable time.
 */
#include "online/SyncTimeOutput.h"

#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

namespace OrvoNetwork {

std::int64_t SyncTimeOutput::CurrentUtcTime() const {
  const auto json = engine::JsonText::TryParse(output);
  if (!json || !json->is_object()) return 0;
  const auto field = json->find("utc_time");
  if (field == json->end() || !field->is_number_integer()) return 0;
  // Whole-number division: 5999 gives 5.
  return engine::JsonRead::As<std::int64_t>(*field) / 1000;
}

}  // namespace OrvoNetwork
