#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "rewards/OpenBoxCardPosInfoModel.h"

// A layout asset of the reward box window ("Config/OpenBoxCard/<n>" for n
// rewards): one position per reward, in dealing order. Loaded once per path
// and shared read-only.
struct OpenBoxCardPosListModel {
  static constexpr const char* PATH = "Config/OpenBoxCard/";

  std::vector<OpenBoxCardPosInfoModel> OpenBoxCardPosInfoList;

  // {"OpenBoxCardPosInfoList": [{"CardId", "PositonX", "PositonY"}, ...]};
  // nothing, with the reason in `error`, for any other shape.
  static std::optional<OpenBoxCardPosListModel> FromJson(const engine::Json& root, std::string* error);
  // The layout of `count` rewards; null (logged) when there is none.
  static std::shared_ptr<const OpenBoxCardPosListModel> Load(int count);
};
