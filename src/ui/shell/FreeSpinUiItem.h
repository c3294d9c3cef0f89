#pragma once

#include <string>

// One free-spin reminder template; {0} in the content is the number of free
// spins.
struct FreeSpinUiItem {
  std::string notification_content;
  std::string notification_title;
};
