#pragma once

// The languages as numbers, an editor setting of LanguageManager that the
// language choice does not consult.
enum class LanguageList { English = 0, Chinese = 1, French = 2, German = 3, Japanese = 4 };
