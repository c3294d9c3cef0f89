/*
 * Fills the update bodies from the game's current state while they are constructed.
 */
#include "online/UserUpdateInputs.h"

#include "board/ExpManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"

namespace OrvoNetwork {

Network_ChangeName::Network_ChangeName() : user_name(CommonDataManager::Instance().UserName()) {}

Model_UpdateLevel::Model_UpdateLevel() {
  const ::ExpManager* experience = InstanceManager::Instance().ExpManager();
  // The live manager's level is preferred; the saved one serves when there is no manager.
  user_level = experience ? experience->UserLevel() : NativeDataManager::Instance().UserLevel();
}

}  // namespace OrvoNetwork
