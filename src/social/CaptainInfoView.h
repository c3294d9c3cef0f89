#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/LeadboardPlayerInfoModel.h"
#include "ui/WindowBase.h"

// The captain card of a leaderboard player (WindowID_CaptainInfoView): the
// player's picture, VIP mark, level, name, rank, income per second and total
// earnings, the three plane levels the player owns most of and the two
// equipment cards. Opened by a leaderboard row with the player's info; opened
// without one it closes itself at once.
//
// Objects by name: "_HeadIcon", "_VipIcon", "_CaptainLevelLabel",
// "_CaptainNameLabel", "_CaptainRankLabel", "_EarningsPerSec",
// "_TotalEarnings"; "_FirstSprite"/"_FirstLabel", "_SecondSprite"/
// "_SecondLabel", "_ThirdSprite"/"_ThirdLabel" (each pair in its slot, the
// sprite's parent), "_NoPlane"; "_PlaneEquipSprite", "_PlaneEquipLabel",
// "_PlaneEquipDiscountNumber", "_PlaneEquipLevel", "_PlusCard";
// "_TrackEquipSprite", "_TrackEquipLabel", "_TrackEquipLevel", "_PlusTrack";
// "_CloseBtn".
class CaptainInfoView : public WindowBase {
 public:
  static constexpr const char* PLANE = "plane";

  // The shown name: the player's name, else "Captain_" and the second part
  // of the id; none (the template's text stays) for an id of one part.
  static std::optional<std::string> ShownName(const std::string& userName, const std::string& userId);
  // "{0}%" of value x 100, as a float with at most 7 significant digits.
  static std::string PercentText(float value);

  void InitData(const std::shared_ptr<BaseWindowContextData>& contextData);
  void InitView();
  void CloseView();
  void UpdateView();

  bool IsHadPlane(std::int32_t level) const;
  bool IsNoPlane() const;
  bool IsHadTop1Plane() const;
  bool IsHadTop2Plane() const;
  bool IsHadTop3Plane() const;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void InitAtlasBySceneLevel();
  void InitBtnClick();
  void UpdateProfile();
  void UpdateCaptainInfo();
  void UpdateTop3Plane();
  void UpdateEquipments();

  std::optional<OrvoNetwork::LeadboardPlayerInfoModel> leadPlayerInfoModel;
  std::int32_t rank = 0;
};
