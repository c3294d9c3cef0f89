#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "rewards/AirdropId.h"

class AirdropManager;

// What the box cards of the airdrop page share.
namespace airdrop_card {

// The board's airdrop manager; null before a board is built.
AirdropManager* Manager();
// Reads "free_box", "diamond_box_1", "diamond_box_2" (or the number) of a
// template property into `id`; anything else leaves it.
void ReadAirdropId(const engine::Json& props, const char* key, AirdropId& id);
// The title's outline in the colour of the board on screen.
void ColourTitle(engine::Label* title);
// An earning label's text with its number put in.
void SetEarning(engine::Label* label, const std::string& number);
// "open_different_airdrop" with the box id followed by `suffix`.
void LogOpened(AirdropId id, const char* suffix);

}  // namespace airdrop_card
