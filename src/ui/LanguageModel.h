#pragma once

#include <string>

// One row of a two-language text table: its key and the English and Chinese
// texts. Kept for the table's shape; nothing fills or reads it.
struct LanguageModel {
  std::string KEY;
  std::string English;
  std::string Chinese;
};
