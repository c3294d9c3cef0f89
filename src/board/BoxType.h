#pragma once

// How a new plane arrives on the board; the board view picks the arrival
// (a plain plane or a box to tap open) from it.
enum class BoxType : int {
  // Quick buy with coins, tutorial purchase.
  NoBoxType = 99,
  // Normal present box, tutorial box.
  NormalType = 111,
  // High-level box from the waiting list.
  HighLevelType = 222,
  // Plane shop with coins or diamonds, free plane after a video, free upgrade.
  BuyPlaneType = 333,
  // Ad box, made by the plane item itself.
  AdType = 444,
};
