#pragma once

// Registers the reward windows' component types and puts their rewards in
// the pending-reward ledger: a reward-obtained or reward box request without
// a record gets one written when it is requested, and a reward-obtained
// request dropped from the queue pays its record at once.
void RegisterRewardComponentTypes();
