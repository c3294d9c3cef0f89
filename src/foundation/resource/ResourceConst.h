/*
 * Keeps the asset names as compile-time text without their root folder, because ResourcePool puts
 * the event or common folder in front when it loads.
 */
#pragma once

// Names of shared art that windows and items hand to the resource pool.
class ResourceConst {
 public:
  // SetBgTexture hands this one to LoadTexture, which looks for "Atlas/Texture/Common/backGround"
  // in the main scene.
  static constexpr const char* TEXTURE_POP_UP_BG = "backGround";
  static constexpr const char* TEXTURE_ACTIVITY_BG = "ActivityBg";
  static constexpr const char* TEXTURE_ACTIVITY_TOP_BG = "activity";
  static constexpr const char* TEXTURE_QUEST_UP_BG = "quest_bg_top";
  static constexpr const char* TEXTURE_POP_UP_LITTLE_BG = "pop_up_bg";
  static constexpr const char* TEXTURE_DIAMONDBTN = "diamond_btn";

  // Material names go under another folder than textures: LoadMaterial turns "coins" into
  // "Atlas/Material/Common/coins" in the main scene.
  static constexpr const char* MATERIAL_COINS = "coins";
  static constexpr const char* MATERIAL_DIAMOND_BTN = "diamond_btn_1";

  static constexpr const char* SUPPLIES_ATLAS = "SuppliesAtlas";
  static constexpr const char* OBTAIN_ATLAS = "ObtainAtlas";
  static constexpr const char* OPEN_BOX_DIFF_ATLAS = "OpenBoxDiffAtlas";
  static constexpr const char* OPEN_BOX_ATLAS = "OpenBoxViewAtlas";
  static constexpr const char* BADGE_ATLAS = "BadgeAtlas";
  static constexpr const char* DIAMOND_SHOP_ATLAS = "DiamondShopAtlas";
  static constexpr const char* COMMON_SLICED_ATLAS = "CommonSlicedAtlas";
  static constexpr const char* SETTING_ATLAS = "SettingAtlas";
  static constexpr const char* SHADE_PLANES_ATLAS = "ShadePlaneAtlas";
  static constexpr const char* PLANES_ATLAS = "PlaneAtlas";
  static constexpr const char* ATLAS_PATH_NEW_TYPE = "NewTypeAtlas";

  // The subfolder is part of the name: given to LoadPrefab in the main scene, "Item/ClubItem" is
  // looked up as "Prefabs/Main/Item/ClubItem".
  static constexpr const char* MEMBER_SHIP_ITEM = "Item/MemberItem";
  static constexpr const char* BOOST_SHOP_ITEM = "Item/BoostsItem";
  static constexpr const char* CLUB_ITEM = "Item/ClubItem";
  static constexpr const char* CLUB_USER_ITEM = "Item/ClubUserItem";
  static constexpr const char* SPIN_ITEM = "Item/SpinItem";
};
