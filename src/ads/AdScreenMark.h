#pragma once

// The app's "in an ad" mark (GameStateManager::IsInAd) around one show of a
// rewarded video or an interstitial. It is set when the show is asked for,
// since the ad's screen pauses the app before any report of the network can
// reach the game. The return check after that pause takes it; a show that
// ends without ever pausing the app (the network could not start the ad,
// there was no ad after all, the network's wait failed) clears it here, so
// the next real absence is treated as one.
namespace AdScreenMark {

// A show is asked for: its screen may pause the app from now on.
void ShowAsked();
// The network reported that no ad screen came.
void NothingShowed();
// The network reported the end of a show. While the app is still paused
// (a network reporting from inside its screen's close) the return check
// takes the mark; otherwise no pause is left to take it, so it goes now.
void ShowEnded();

}  // namespace AdScreenMark
