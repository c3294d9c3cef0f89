/*
 * Packs the text, the subject and at most one attachment into a send intent and opens the system
 * chooser with it. Share only reorders its arguments for ShareAndroid.
 */
#include "online/NativeShareUtils.h"

#include <filesystem>

#include "platform/native/ShareSheet.h"

void NativeShareUtils::Share(const std::string& body, const std::string& filePath, const std::string& url,
                             const std::string& subject, const std::string& mimeType, const std::string& chooserText) {
  ShareAndroid(body, subject, url, filePath, mimeType, chooserText);
}

void NativeShareUtils::ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                                    const std::string& filePath, const std::string& mimeType,
                                    const std::string& chooserText) {
  platform::ShareSheet::Intent intent{platform::ShareSheet::ACTION_SEND, mimeType, subject, body, std::nullopt};
  // A url wins over a file: with both given, the file is not looked at.
  if (!url.empty()) {
    intent.stream = url;
  } else if (!filePath.empty()) {
    const std::filesystem::path file = std::filesystem::absolute(filePath);
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing; a file not
    // found leaves the stream unset and the text is still shared.
    if (std::filesystem::exists(file, error)) intent.stream = "file://" + file.generic_string();
  }
  platform::ShareSheet::StartChooser(intent, chooserText);
}
