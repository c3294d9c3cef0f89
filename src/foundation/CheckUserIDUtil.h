#pragma once

// The backend client's guard: no request goes out before the backend gave
// this player an id.
class CheckUserIDUtil {
 public:
  // True while the saved backend user id is empty.
  static bool IsUserIDInValid();
};
