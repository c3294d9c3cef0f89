#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/OrvoAdTurk.h"

// The adapter of the engine vendor's own network, registered as
// "vendorads": rewarded video only, loaded by the SDK itself and reported
// as placements become ready. A video run to its end is rewarded, a skipped
// one is not, and a show the SDK could not make is a start error "show
// fail". Events come on the SDK's thread; the reports are queued.
class OrvoAdVendorAdsTurk : public OrvoAdTurk {
 public:
  static constexpr const char* kContentNotFound = "show ad placement content not found";

  ~OrvoAdVendorAdsTurk() override;

  std::string Platform() const override { return "vendorads"; }
  void InitVideo(const OrvoVideoInitializationSDK& videoConfig, const std::vector<std::string>& videoPlacementIds) override;
  bool CanPlayVideo(const std::string& placement) override;
  void PlayVideo(const std::string& placement) override;
  void DeclareConsent(bool given) override;

 private:
  bool IsOurs(const std::string& id) const;

  std::string mGameId;
  std::vector<std::string> mAllVideoPlacementIds;
  std::vector<std::function<void()>> subscriptions;
};
