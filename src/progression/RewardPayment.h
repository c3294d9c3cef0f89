#pragma once

// Puts a reward just credited on the disk at once: the coin gain the ledger's
// throttle still holds back is written, then the save store is flushed (it
// would otherwise wait for its 20 s rhythm), so a killed process keeps it.
void SaveRewardToDisk();
