#pragma once

#include <string>

// Sharing through the platform's own share chooser (text, subject and an
// optional attachment), apart from the social SDK's link post. No game
// feature uses it yet.
class NativeShareUtils {
 public:
  static void Share(const std::string& body, const std::string& filePath, const std::string& url,
                    const std::string& subject, const std::string& mimeType, const std::string& chooserText);
  // The attachment is the url when there is one, else the file when it
  // exists. A platform error reaches the caller.
  static void ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                           const std::string& filePath, const std::string& mimeType, const std::string& chooserText);
};
