#pragma once

// The names of the easing curves in the curves asset (AnimCurveUtil).
struct AnimCurveType {
  static constexpr const char* Bomb = "Bomb";
  static constexpr const char* Line = "Line";
  static constexpr const char* Spin = "Spin";
  static constexpr const char* Bomb2 = "Bomb2";
  static constexpr const char* Bomb3 = "Bomb3";
};
