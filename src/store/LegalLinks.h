#pragma once

#include <string>

// The addresses of the game's legal documents, from [links] of
// "Config/app_config": "terms_of_use" and "privacy_policy" (the consent
// dialog links the same privacy policy). A missing key gives "" (logged).
class LegalLinks {
 public:
  static std::string TermsOfUse();
  static std::string PrivacyPolicy();
};
