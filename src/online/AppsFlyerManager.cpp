/*
 * Keeps the accepted conversion data in memory and in the save, and decides whether a delivery is
 * new enough to upload. The constructor restores the record from the saved text, a changed
 * delivery replaces both copies, and the sender reports back through UploadSucceeded.
 */
#include "online/AppsFlyerManager.h"

#include "foundation/save/CommonDataManager.h"

namespace OrvoNetwork {
namespace {

std::optional<std::string> Saved() {
  std::string saved = CommonDataManager::Instance().AppflyerInfo();
  if (saved.empty()) return std::nullopt;
  return saved;
}

}  // namespace

AppsFlyerManager::AppsFlyerManager() : conversionInfo(AppsFlyerConversionInfo::Build(Saved())) {}

void AppsFlyerManager::OnConversionDataReceived(const std::string& conversionData) {
  const AppsFlyerConversionInfo received = AppsFlyerConversionInfo::Build(conversionData);
  const bool nothingSaved = !Saved().has_value();
  const bool newCategory = !received.UserCategory.empty() && received.UserCategory != conversionInfo.UserCategory;
  const bool newChannel = !received.AFChannel.empty() && received.AFChannel != conversionInfo.AFChannel;
  // Assigned, not accumulated: an unchanged delivery sets it back to false, and the saved pending
  // flag alone then keeps an unfinished upload due.
  needUpdate = nothingSaved || newCategory || newChannel;
  if (!needUpdate) return;
  conversionInfo = received;
  ++generation;
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetAppflyerInfo(conversionData);
  saved.SetAppflyerUploadPending(true);
  // Raised last, because a listener may start the upload at once and reads the new record,
  // generation and flag.
  AppflyerInfoUpdated.Invoke();
}

bool AppsFlyerManager::UploadDue() const { return needUpdate || CommonDataManager::Instance().AppflyerUploadPending(); }

void AppsFlyerManager::UploadSucceeded(int sentGeneration) {
  // An upload sent at generation 1 that succeeds after a delivery raised it to 2 must leave the
  // flag set, since the newer data is still unsent.
  if (sentGeneration == generation) CommonDataManager::Instance().SetAppflyerUploadPending(false);
}

}  // namespace OrvoNetwork
