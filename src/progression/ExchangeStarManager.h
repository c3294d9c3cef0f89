#pragma once

// The exchange of planes for event stars on a board. One per board, in the
// board's container; the exchange itself comes with the star feature.
class ExchangeStarManager {};
