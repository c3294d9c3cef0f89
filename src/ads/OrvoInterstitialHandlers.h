#pragma once

#include <functional>
#include <string>

// What the game hands the interstitial mediation to hear from it. The
// network comes as its name ("admob"); a refused or impossible show is a
// dismissal with the network "unknown" and the reason in the placement id.
// An empty function is no handler.
using OrvoInterstitialStatusDidUpdateHandler = std::function<void(const std::string& placementKey, bool ready)>;
using OrvoInterstitialDidImpressionHandler =
    std::function<void(const std::string& platform, const std::string& placementKey, const std::string& placementId)>;
using OrvoInterstitialDidClickHandler = OrvoInterstitialDidImpressionHandler;
using OrvoInterstitialDidDismissHandler = OrvoInterstitialDidImpressionHandler;
