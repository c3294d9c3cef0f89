#pragma once

// The player's answer to the ads consent question. Players who never
// refused are treated as consenting, as the networks' set-ups declare; a
// refusal (the consent dialog's Cancel) is kept account-wide and from then
// on the networks that declare consent are told it is refused, at once and
// at every later start. Main thread only.
class OrvoAdConsent {
 public:
  static bool IsRefused();
  // Keeps the refusal and tells every adapter now.
  static void Refuse();
};
