#pragma once

#include <cstdint>

#include "progression/PropType.h"
#include "ui/BaseWindowContextData.h"

// The opening record of the card level-up window: the kind and the levels
// it goes from and to.
class CardLevelUpViewModel : public BaseWindowContextData {
 public:
  CardLevelUpViewModel(::PropType type, std::int32_t startLevel, std::int32_t targetLevel)
      : m_startLevel(startLevel), m_targetLevel(targetLevel), m_propType(type) {}

  std::int32_t StartLevel() const { return m_startLevel; }
  std::int32_t TargetLevel() const { return m_targetLevel; }
  ::PropType PropType() const { return m_propType; }

 private:
  std::int32_t m_startLevel;
  std::int32_t m_targetLevel;
  ::PropType m_propType;
};
