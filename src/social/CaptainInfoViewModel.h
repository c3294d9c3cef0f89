#pragma once

#include <cstdint>

#include "online/LeadboardPlayerInfoModel.h"
#include "ui/BaseWindowContextData.h"

// What the captain card of a board player opens with: the player's info in
// the event and the rank the row showed.
class CaptainInfoViewModel : public BaseWindowContextData {
 public:
  CaptainInfoViewModel(OrvoNetwork::LeadboardPlayerInfoModel info, std::int32_t rank)
      : leadboardPlayerInfoModel(std::move(info)), rank(rank) {}

  OrvoNetwork::LeadboardPlayerInfoModel leadboardPlayerInfoModel;
  std::int32_t rank = 0;
};
