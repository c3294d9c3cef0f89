/*
 * Takes the club button out of the main window's template and checks its pop-in animation without
 * opening that window. Tests send the notification that an unlock tip has closed, then read the
 * scale of the inner object and its tween.
 */
#include "social/ClubContent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <string>
#include <vector>

#include "SocialWindowFixture.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/tween/TweenScale.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The club button as the main window carries it.
class ClubContentTest : public social_testing::SocialWindowFixture {
 protected:
  // Stays null if the template has no such child, so a test must check button before calling
  // Scale, which dereferences it.
  ClubContentTest() {
    auto main = engine::Resources::LoadTemplate("Prefabs/Main/PlaneMainView");
    for (const auto& child : main->root["children"]) {
      if (child["name"] == "ClubContent") button = engine::Instantiate(engine::ObjectTemplate{"ClubContent", child});
    }
    Host().Step();
  }
  engine::GameObject* Scale() const { return &button->transform().FindDeep("ClubScale")->gameObject(); }
  void TipClosed(const std::string& type) {
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCKED_TIP_VIEW,
                                                                std::vector<std::any>{type});
  }
  engine::GameObject* button = nullptr;
};

TEST_F(ClubContentTest, OnlyTheClubsTipPopsTheButtonIn) {
  ASSERT_NE(button, nullptr);
  TipClosed("unlock_spin");
  EXPECT_EQ(Scale()->transform().LocalScale().x, 1.0f);
  EXPECT_FALSE(Scale()->GetComponent<engine::TweenScale>()->Enabled());
  TipClosed("unlock_club");
  // The scale drops to 0 while the notification is being sent, before any frame runs; the tween
  // then brings it back to 1 within a second.
  EXPECT_EQ(Scale()->transform().LocalScale().x, 0.0f);
  Host().RunFor(1.0);
  EXPECT_FLOAT_EQ(Scale()->transform().LocalScale().x, 1.0f);
}

}  // namespace
