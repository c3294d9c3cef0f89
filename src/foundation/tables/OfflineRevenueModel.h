#pragma once


// A bracket of offline hours [TimeMin, TimeMax): the share of income paid for
// them and the multiplier a video offers.
// A read-only configuration row: built once by CSVModelManager and shared by
// every reader; a missing column leaves its field at zero (texts empty).
struct OfflineRevenueModel {
  float TimeMin = 0.0f;
  float TimeMax = 0.0f;
  float RevenuePercent = 0.0f;
  double VideoMultiple = 0.0;
};
