/*
 * Fetches each manager from InstanceManager anew on every call and turns a null pointer into an
 * exception, so callers get a reference they need not check. Nothing is cached here, so a call
 * follows whatever InstanceManager returns at that moment.
 */
#include "board/CurrentBoard.h"

#include <stdexcept>
#include <string>

#include "foundation/scene/InstanceManager.h"

namespace {
template <typename T>
T& Require(T* manager, const char* name) {
  // The name serves only the error text, which tells which manager was absent.
  if (manager == nullptr) throw std::logic_error(std::string("The board on screen has no ") + name);
  return *manager;
}
}  // namespace

CSVModelManager& CurrentBoard::Tables() {
  return Require(InstanceManager::Instance().CSVModelManager(), "CSVModelManager");
}
UserDataManager& CurrentBoard::Planes() {
  return Require(InstanceManager::Instance().UserDataManager(), "UserDataManager");
}
PositionManager& CurrentBoard::Positions() {
  return Require(InstanceManager::Instance().PositionManager(), "PositionManager");
}
MoneyManager& CurrentBoard::Money() {
  return Require(InstanceManager::Instance().MoneyDataManager(), "MoneyManager");
}
MakeUpTimeManager& CurrentBoard::SpeedUpTimer() {
  return Require(InstanceManager::Instance().MakeUpTimeManager(), "MakeUpTimeManager");
}
