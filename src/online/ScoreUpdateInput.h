#pragma once

#include <string>

#include "foundation/BigNumber.h"
#include "engine/json/JsonText.h"
#include "online/APIInput.h"
#include "online/NetworkBaseModel.h"

namespace OrvoNetwork {

// The score upload's body: the envelope, the event, the player's money
// below 1000 per unit, the three best plane levels with their counts, the
// earnings per second, and the owned equipment levels (null when none).
struct Model_PostScore : NetworkBaseModel {
  std::string event_id;
  std::string score_number_part;
  std::string score_unit_part;
  std::string top_plane1 = "0#0";
  std::string top_plane2 = "0#0";
  std::string top_plane3 = "0#0";
  std::string earning_per_second_number_part;
  std::string earning_per_second_unit_part;
  std::optional<std::string> airline_id;
  std::optional<std::string> discount_id;

 protected:
  void WriteFields(engine::Json& body) const override;
};

// Made with the board on screen as it is: its planes, its income and its
// equipment (a missing board gives no planes, no income, no equipment).
class ScoreUpdateInput : public APIInput {
 public:
  ScoreUpdateInput();
  Model_PostScore model;
  // How many of the three top-plane keys are filled.
  int topTimes = 0;

  // The money as sent: copied and reduced below 1000 per unit.
  void SetScore(const BigNumber& currentUserMoney);
  // The best level below maxEndLevel and its count, into the next top-plane
  // key; then again below that level, until three keys are filled.
  void GetMaxPlaneLevelAndNum(int maxEndLevel);

  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

}  // namespace OrvoNetwork
