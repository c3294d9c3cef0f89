#pragma once

// Whether the opening tutorial is over: the HUD's buttons and badges that
// wait for it show from then on.
bool TutorialDone();
