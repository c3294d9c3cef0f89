#include "foundation/save/SaveFlushHold.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "foundation/save/CustomPlayerPrefs.h"

SaveFlushHold::SaveFlushHold() { CustomPlayerPrefs::Instance().BeginFlushHold(); }

SaveFlushHold::~SaveFlushHold() {
  // The scope may be left by an exception: nothing may escape from here.
  try {
    CustomPlayerPrefs::Instance().EndFlushHold();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The flush at the end of a save hold failed: ") + error.what());
  }
}
