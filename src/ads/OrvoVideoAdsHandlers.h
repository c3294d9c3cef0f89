#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/OrvoVideoAdType.h"

// What the game hands the rewarded-video mediation to hear from it. An
// empty function is no handler.
using OrvoVideoStatusDidUpdateHandler = std::function<void(const std::string& placementKey, bool ready)>;
// Error empty or none: the show started; else why nothing is shown.
using OrvoVideoWillPlayHandler = std::function<void(OrvoVideoAdType platform, const std::string& placementId,
                                                    const std::optional<std::string>& error)>;
using OrvoVideoDidFinishHandler =
    std::function<void(OrvoVideoAdType platform, const std::string& placementId, bool receivedReward)>;
