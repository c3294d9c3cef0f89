#pragma once

#include <cstdint>

// The state of a board's free airdrop box.
enum class FreeAirdropStatus : std::int32_t { free_to_claim = 0, ad_to_claim = 1, countdown = 2 };
