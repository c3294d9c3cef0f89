#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "social/HelpBoxOutputModel.h"

// The help-box rules over the data source: who may ask for a box, help one,
// open the own box; each change is announced on the bus (CMD_..._HELP_BOX*).
class HelpBoxController {
 public:
  using StatusCallback = std::function<void(bool)>;
  static constexpr const char* HELP_DIAMOND_REASON = "Click Help Box Button";

  // Reads the boxes, posts CMD_LOADED_HELP_BOX_VIEW_INFO and calls back.
  explicit HelpBoxController(const StatusCallback& callback);

  HelpBoxOutputModel::BoxInfo* GetBoxInfo(const std::string& id);
  bool isUserHelpBoxInShow() const;
  bool isUserHelpBoxCanOpen() const;
  bool isUserHelpBoxCanAsk(std::int64_t msec) const;
  void ClickToHelpBox(const std::string& id);
  void RequestUpdateBoxList(const std::string& id, const StatusCallback& callback = nullptr);
  void AskUserHelpBox(std::int64_t msec);
  void RequestBox(const StatusCallback& callback = nullptr);
  void OpenBox();
  void RequestOpenBox(const StatusCallback& callback = nullptr);
  void AddDiamondByHelp(const std::string& id);

  const std::shared_ptr<HelpBoxOutputModel>& GetHelpBoxOutputModel() const { return helpBoxOutputModel; }
  const std::string& UserID() const { return userID; }

 private:
  const HelpBoxOutputModel::BoxInfo* OwnBox() const;

  std::string userID;
  std::shared_ptr<HelpBoxOutputModel> helpBoxOutputModel;
};
