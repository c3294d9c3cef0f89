/*
 * Asks CommonDataManager for the user id on each call and keeps no copy.
 */
#include "foundation/CheckUserIDUtil.h"

#include "foundation/save/CommonDataManager.h"

bool CheckUserIDUtil::IsUserIDInValid() { return CommonDataManager::Instance().UserID().empty(); }
