#pragma once

// The airdrop boxes of a board. One per board, in the board's container; the
// drops themselves come with the airdrop feature.
class AirdropManager {};
