/*
 * Holds fixed message texts that serve both as what the player reads and as lookup keys. Changing
 * a single character, spelling and punctuation included, makes a different key, so the
 * localisation table has to change with it or the translations are lost.
 */
#pragma once

// The standard toast messages. Each text is also its own localisation key,
// so a language without a translation shows it as written here.
struct ToastConst {
  static constexpr const char* NO_MORE_SPACE = "No More Parking Apron";
  static constexpr const char* NO_MORE_TRACK = "No Room On The Airline";
  static constexpr const char* GUIDE_REMIND = "Wait For The Plane To Finish";
  static constexpr const char* NO_VIDEO = "No Video, Please Try Later";
  static constexpr const char* PURCHASE_FAIL = "Network Is Not Well, Please Try Later";
  // The figure is part of the text and not a placeholder, so another threshold needs a new text
  // and a new key.
  static constexpr const char* RANK_LIST_REACH = "Require The Rank List Reached 10,000";
  static constexpr const char* CLICK_ACTIVITY_NOT_OPEN = "Coming Soon!";
  // {0} stands for the level and belongs to the key. Look the text up first and fill in the number
  // afterwards: with 7 it reads "Unlock When The Lv.7 Plane Unlocked", which is no longer this
  // key.
  static constexpr const char* UNLOCK_LEVEL_N = "Unlock When The Lv.{0} Plane Unlocked";
  static constexpr const char* CLUB_FULL_DES = "The club is full, please try another one";
  static constexpr const char* THE_BOX_IS_HELPED = "You have helped this person. Please choose someone else";
  static constexpr const char* THE_BOX_IS_MAX_HELPED =
      "The number of times the box has been helped has reached the upper limit";
  static constexpr const char* CAN_NOT_REQUEST_HELPED_BOX = "You can't make a request. Please be patient";
  static constexpr const char* REQUEST_HELP_BOX_NUM_TODAY_LIMIT =
      "The number of boxes you open today has reached the upper limit";
  static constexpr const char* CHANGE_NAME_SUCCEEDED = "Change succeeded.";
  static constexpr const char* CHANGE_NAME_FAILED = "Change failed.";
  static constexpr const char* CHANGE_NAME_SENSITIVE = "No sensitive words shall be included in the name.";
  static constexpr const char* YOUR_FB_ID_HAS_BONDED = "Your fb account has been bound to other ID";
  static constexpr const char* UNLOCK_EQUIP_LEVEL_TIP = "Unclock When You Get One Level 10 Plane";
  static constexpr const char* UNLOCK_RANK_LEVEL_TIP = "Get Lv.7 plane to unclock";
  static constexpr const char* USER_ID_COPY_SUCCESSED = "Copied To The Paste Board";
  // The line break and the spaces on both sides of it are part of the key, so a table entry must
  // contain them too.
  static constexpr const char* NO_HIGH_LEVEL_PLANE = "No Higher-level Planes \n More In Future Versions";
  static constexpr const char* NOT_ENOUGH_CARD_TO_LEVEL_UP = "Not enough cards or materials";
  static constexpr const char* PAYMENT_DECLINED = "Payment declined: nothing was bought";
  static constexpr const char* PAYMENT_PENDING = "Payment pending: your purchase arrives once it is paid";
};
