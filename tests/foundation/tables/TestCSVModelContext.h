/*
 * Answers the CSVModelContext queries from plain public fields, so a test picks scene, flags and
 * equipment levels without saved data or a loaded scene. Make sets the six scene and flag values;
 * the two equipment levels keep their default of 1 until a test changes them on the returned
 * object. The overrides read the fields at each call, so a change made through the shared pointer
 * shows at the next query.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/tables/CSVModelContext.h"

// A fixed scene and fixed flags for the table catalogue's tests.
struct TestCSVModelContext : CSVModelContext {
  std::int32_t level = 1;
  bool numerical176 = false;
  bool numerical177 = false;
  std::int32_t group = 0;
  bool newOffline = false;
  bool medalSystem = false;
  std::int32_t trackEquipLevel = 1;
  std::int32_t planeEquipLevel = 1;

  // medal comes before newOffline here, the reverse of the field order. Both are bool, so swapped
  // arguments would still compile.
  static std::shared_ptr<TestCSVModelContext> Make(std::int32_t level, bool numerical176, bool numerical177,
                                                   std::int32_t group, bool medal, bool newOffline) {
    auto context = std::make_shared<TestCSVModelContext>();
    context->level = level;
    context->numerical176 = numerical176;
    context->numerical177 = numerical177;
    context->group = group;
    context->medalSystem = medal;
    context->newOffline = newOffline;
    return context;
  }

  std::int32_t CurrentLevel() const override { return level; }
  bool NewNumerical176() const override { return numerical176; }
  bool NewNumerical177() const override { return numerical177; }
  std::int32_t UserGroup() const override { return group; }
  bool UseNewOffline() const override { return newOffline; }
  bool UseMedalSystem() const override { return medalSystem; }
  std::int32_t CanBuyTrackEquipLevel() const override { return trackEquipLevel; }
  std::int32_t CanBuyPlaneEquipLevel() const override { return planeEquipLevel; }
};
