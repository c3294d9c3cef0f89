#pragma once

#include <cstdint>

// The kind of a free bonus, saved as its number. Scoped: the board's own box
// kinds are other numbers and never meet these.
enum class FreeBonusType : std::int32_t { InvalidType = -1, ProfitType = 1, BoxType = 2 };
