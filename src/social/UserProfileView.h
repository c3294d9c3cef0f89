#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/PlayerOwnPlane.h"
#include "engine/resource/Texture.h"
#include "online/PlayerNetworkData.h"
#include "ui/WindowBase.h"

// A player's profile (WindowID_UserProfileView, template "PlayerProfileView"):
// level, stars, merges, income per second, VIP mark, picture, name and a
// small airport with the player's parked planes. It waits for
// CMD_USER_PROFILE_SHOW with the user id: the own id shows this board's
// values at once; another player's shows the cached download, then the fresh
// one (never an older one than shown).
//
// Objects by name: "_ContentView", "_LoadingView", "_CloseBtn", "_Airport"
// (parent of the cells), "_Avator" (picture), "_DefalutAvator", "_Level",
// "_Star", "_TotalMergeCount", "_ProfitPerSec", "_UserName", "_VipIcon".
class UserProfileView : public WindowBase {
 public:
  static constexpr const char* AIRPORT_LAYOUT = "Config/Airport/15";
  static constexpr const char* CELL_PREFAB = "Item/AirportItem";
  static constexpr const char* PLANE_PREFAB = "Item/PlaneProfileItem";

  // Another player's name: the record's name, else the captain id of the
  // user id; none keeps the template's text.
  static std::optional<std::string> OtherPlayersName(const OrvoNetwork::PlayerNetworkData& record);

  void ShowLoadingView(bool show);
  void CloseWindow();
  void LoadLocalUserData();
  void RequestNetworkData(const std::string& userId);
  void ShowProfileView(const std::optional<OrvoNetwork::PlayerNetworkData>& record);
  void UpdateAirport(const std::vector<PlayerOwnPlane>& planes);

  const std::string& ViewUserId() const { return viewUserID; }
  const std::optional<OrvoNetwork::PlayerNetworkData>& PlayerData() const { return playerData; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void ShowPicture(const std::shared_ptr<const engine::Texture>& picture);

  std::optional<OrvoNetwork::PlayerNetworkData> playerData;
  std::string viewUserID;
};
