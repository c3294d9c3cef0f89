#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "engine/core/Delegate.h"

namespace ads_testing {

// One timeline of everything the mediation did, in order: the analytics
// records it queued ("qo ..."), its debug log entries ("debug ..."), the
// scripted adapters' loads and shows, and what the game was told ("game
// ..."). Analytics records are pulled in before every other entry, so their
// place among the others is exact.
class MediationJournal {
 public:
  void Add(const std::string& entry);
  // Pulls in the analytics records queued since the last entry.
  void Sync();
  // Everything since the last Take (and empties it).
  std::vector<std::string> Take();
  // Only the entries that start with the prefix, since the last Take.
  std::vector<std::string> With(const std::string& prefix);

 private:
  std::vector<std::string> entries;
  std::int64_t lastRecordId = 0;
};

// An adapter under the test's control: it takes loads up to its limit of
// loads in flight and reports each at once as started; the test then fills
// or fails it. Shows are written down and answered by the test.
class ScriptedTurk : public OrvoAdTurk {
 public:
  ScriptedTurk(std::string name, MediationJournal& journal) : name(std::move(name)), journal(journal) {}

  std::string Platform() const override { return name; }
  void InitVideo(const OrvoVideoInitializationSDK&, const std::vector<std::string>&) override {}
  void InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel&, const std::vector<std::string>&) override {}
  bool CanExplicitLoadVideo(const std::string& placement) override { return CanLoad(placement); }
  void LoadVideo(const std::string& placement) override;
  bool CanPlayVideo(const std::string& placement) override { return !unplayable.contains(placement); }
  void PlayVideo(const std::string& placement) override;
  bool CanExplicitLoadInterstitial(const std::string& placement) override { return CanLoad(placement); }
  void LoadInterstitial(const std::string& placement) override;
  bool CanShowInterstitial(const std::string& placement) override { return !unplayable.contains(placement); }
  void ShowInterstitial(const std::string& placement) override;

  // The outcome of a load of the id, reported to the mediator it loads for.
  void Fill(const std::string& placement);
  void Fail(const std::string& placement, const std::string& error = "no fill");

  std::string name;
  // Loads accepted at once; 0: a network whose SDK loads by itself.
  std::size_t maxLoads = 1;
  std::set<std::string> unplayable;
  std::set<std::string> inFlight;
  int loads = 0;

 private:
  bool CanLoad(const std::string& placement) const {
    return inFlight.size() < maxLoads && !inFlight.contains(placement);
  }
  MediationJournal& journal;
  // An id never loaded (a network that loads by itself) reports as a video.
  std::map<std::string, bool> loadedForInterstitial;
};

// Both mediators fresh, scripted adapters under every network name, the
// analytics tracker recording ad events (nothing is sent) and the debug log
// on; the journal sees all of it and the game's handlers.
class MediationFixture : public AdsFixture {
 protected:
  MediationFixture();
  ~MediationFixture() override;

  ScriptedTurk& Turk(const std::string& name) { return *turks.at(name); }

  // An expected journal as this build writes it: without developer tools
  // the debug log records nothing, so its lines drop out.
  static std::vector<std::string> Golden(std::vector<std::string> lines);

  // A video model: rows "network:id:cap" of the global list (and of the
  // negative one), settings for every network named.
  static OrvoVideoInitializationModel Video(const std::vector<std::string>& global,
                                            const std::vector<std::string>& negative = {},
                                            std::optional<int> capResetInterval = std::nullopt,
                                            const OrvoVideoSingleSDKConfig& settings = {});
  // The server's interstitial text, parsed.
  static OrvoInterstitialConfigModel Interstitial(const std::string& json);

  // The video facade with its front, the game's three handlers and the
  // status observer writing to the journal, started with the model.
  void StartVideo(const OrvoVideoInitializationModel& model);
  // The interstitial facade with its front, the game's handlers writing to
  // the journal, started with the configuration.
  void StartInterstitial(const OrvoInterstitialConfigModel& config);

  MediationJournal journal;
  std::map<std::string, std::shared_ptr<ScriptedTurk>> turks;

 private:
  engine::DelegateToken videoLogToken{};
  engine::DelegateToken interstitialLogToken{};
};

}  // namespace ads_testing
