#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "foundation/Singleton.h"
#include "online/AppsFlyerConversionInfo.h"

namespace OrvoNetwork {

using OnAppflyerInfoUpdate = engine::Delegate<void()>;

// The install's attribution as the game keeps it: the last conversion data
// the SDK delivered (saved as its raw text) and whether the backend still has
// to hear of it. Data that changed (nothing saved yet, or a new non-empty
// category or channel) replaces the saved copy and raises
// AppflyerInfoUpdated; anything else changes nothing.
//
// A due upload is not lost: besides NeedUpdate of the run, an account-wide
// pending flag stays set from the moment an update is due until both posts
// have succeeded, so a failed post, a quit before the sign-in, or a
// re-delivery of unchanged data leaves it due. Main thread only.
class AppsFlyerManager : public Singleton<AppsFlyerManager> {
 public:
  void OnConversionDataReceived(const std::string& conversionData);

  OnAppflyerInfoUpdate AppflyerInfoUpdated;

  const std::string& UserCategory() const { return conversionInfo.UserCategory; }
  const std::string& AFChannel() const { return conversionInfo.AFChannel; }
  const std::string& CampaignID() const { return conversionInfo.CampaignID; }
  const std::string& Campaign() const { return conversionInfo.Campaign; }
  const std::string& MediaSource() const { return conversionInfo.MediaSource; }
  const std::string& AFSiteId() const { return conversionInfo.AFSiteId; }
  bool IsFirstLaunch() const { return conversionInfo.IsFirstLaunch == "true"; }

  bool NeedUpdate() const { return needUpdate; }
  void SetNeedUpdate(bool value) { needUpdate = value; }
  // This run's NeedUpdate or an upload still pending from before.
  bool UploadDue() const;
  // Both posts of the upload started at `generation` succeeded.
  void UploadSucceeded(int generation);
  // Raised by every update that became due; an upload remembers the one it sent.
  int Generation() const { return generation; }

 private:
  friend class foundation::BasicSingleton<AppsFlyerManager, foundation::GameSingletonFamily>;
  AppsFlyerManager();

  AppsFlyerConversionInfo conversionInfo;
  bool needUpdate = false;
  int generation = 0;
};

}  // namespace OrvoNetwork
