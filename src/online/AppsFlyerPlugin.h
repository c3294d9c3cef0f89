#pragma once

// The attribution service's start-up. Nothing to start until it is wired in.
class AppsFlyerPlugin {
 public:
  void Init();
};
