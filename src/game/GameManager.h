#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "online/LoginAPOutput.h"
#include "online/RequestCallbacks.h"

class AppsFlyerPlugin;

// The game's one long-lived game object, attached by the start-up controller
// under "Manager". When it is created it prepares the saved user data (the
// first-install version and its A/B flags, the first start, the customer
// id), starts analytics, signs in to the backend, builds the boards'
// managers for the scene on screen and starts the tutorial and the quests.
// At its first frame it opens the splash and the main window; every frame it
// shows the next queued pop-up; it tells analytics and the ad SDKs about
// pauses, resumes and the quit.
//
// The sign-in answer arrives on a later frame, before or after the first
// frame. A successful one applies the remote configuration, starts the ads
// with it and begins the apron report every 300 s; a failed one leaves the
// game playable offline: ads start with their saved configuration, no remote
// configuration applies and CMD_SIGNUP_FINISH is not posted.
class GameManager : public engine::Component {
 public:
  using LoginClient = std::function<void(const std::string& userId,
                                         std::function<void(const OrvoNetwork::LoginAPOutput&)> onSuccess,
                                         OrvoNetwork::RequestFail onFail)>;

  GameManager();
  ~GameManager() override;

  std::unique_ptr<AppsFlyerPlugin> appsFlyer;
  bool hasInitTask = false;
  // No resume notice has been received yet: the one of the launch reports
  // nothing.
  bool isFirstEnterPauseMethod = true;
  float wait5Minuts = 300.0f;

  void InitUserData();
  void InitTaskSystem();
  void SignUpCallBack(const OrvoNetwork::LoginAPOutput& output);
  void SignUpCallBackError(OrvoNetwork::ErrorState state, std::int32_t code, const std::string& message);
  engine::Routine TrackArponStatus();

  // Test seam: the backend's sign-in call. None restores the default.
  static void SetLoginClient(LoginClient client);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SignIn();
  static void SetAbTestFlags(const std::string& firstInstallVersion);
};
