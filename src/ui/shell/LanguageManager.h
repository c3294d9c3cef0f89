#pragma once

#include "engine/core/Component.h"
#include "ui/LanguageList.h"

// Chooses the UI's language when start-up attaches it under the "Manager"
// root: the device's language as the game names it, set once per process.
// It also points the game state's language queries at the UI's current
// language and lets the localisation remember its choice in the preference
// store. From then on labels in the English font draw in the language's
// font, whatever code set their text.
class LanguageManager : public engine::Component {
 public:
  // Kept for the editor; the choice does not consult it.
  LanguageList _Language = LanguageList::English;

  // Wires the game state's language queries to the UI's current language,
  // and the labels' font to each language change.
  static void WireLanguageQueries();

  // "_Language": a LanguageList name
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
};
