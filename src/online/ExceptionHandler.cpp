#include "online/ExceptionHandler.h"

#include "foundation/save/CustomPlayerPrefs.h"
#include "online/Client.h"

namespace {

// Set while an upload is being handed over or answered. What is logged
// then (a refused address, a failing answer) is not uploaded again, or an
// upload failing offline could start the next one for as long as the
// network stays down.
int uploadDepth = 0;

struct UploadScope {
  UploadScope() { ++uploadDepth; }
  ~UploadScope() { --uploadDepth; }
  UploadScope(const UploadScope&) = delete;
  UploadScope& operator=(const UploadScope&) = delete;
};

}  // namespace

void ExceptionHandler::Awake() {
  if (!IsHandler || subscription) return;
  subscription = engine::Log::OnMessage().Add(
      [this](engine::LogType type, const std::string& message, const std::string& stack) {
        Handler(message, stack, type);
      });
}

void ExceptionHandler::OnDestroy() {
  if (subscription) engine::Log::OnMessage().Remove(subscription);
  subscription = {};
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  if (uploadDepth == 0) {
    UploadScope scope;
    OrvoNetwork::Client::UploadExceptionLog(
        std::string(engine::LogTypeName(type)), logString, stackTrace,
        [](const OrvoNetwork::BossLogOutput&) {}, nullptr);
  }
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}
