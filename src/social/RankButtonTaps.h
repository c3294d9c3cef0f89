#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "social/RankType.h"

// What the two board buttons share: the rank label and the tap that opens
// the intro card the first time, the board afterwards.
namespace rank_button {

// The held board's rank, or "--" without a board or a rank above 0.
std::string RankText(RankType type);
void ShowRank(engine::GameObject* label, RankType type);
// Opens the board once the intro card was shown, else the intro card and
// runs `onFirstShow` (which records it); then closes the settings window when
// it shows and logs the tap.
void OpenBoard(bool showedEnterView, const std::function<void()>& onFirstShow);

}  // namespace rank_button
