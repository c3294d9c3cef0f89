#pragma once

// The ad networks of rewarded-video mediation. The enumerator's name is the
// adapter registry's key and the name analytics knows the network by; the
// numbers are this enumeration's own (analytics numbers its networks
// differently), so conversions go by name. `count` is no network.
enum class OrvoVideoAdType {
  vungle = 0,
  applovin = 1,
  adcolony = 2,
  ironsource = 3,
  fyber = 4,
  vendorads = 5,
  admob = 6,
  fb_an = 7,
  chartboost = 8,
  bytedance_union = 9,
  count = 10,
};
