/*
 * Sets and clears one shared flag; without a current runtime, ShowEnded counts the app as not
 * paused and clears it.
 */
#include "ads/AdScreenMark.h"

#include "board/GameStateManager.h"
#include "engine/core/Runtime.h"

namespace AdScreenMark {

void ShowAsked() { GameStateManager::Instance().IsInAd = true; }

void NothingShowed() { GameStateManager::Instance().IsInAd = false; }

void ShowEnded() {
  if (engine::Runtime::HasCurrent() && engine::Runtime::Current().IsPaused()) return;
  GameStateManager::Instance().IsInAd = false;
}

}  // namespace AdScreenMark
