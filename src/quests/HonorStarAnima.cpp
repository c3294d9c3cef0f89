/*
 * Lights pairs of stars one after another, switching the old pair off and the next one on without
 * a wait between, so no dark gap shows. Nothing is hidden before the first wait, so the stars must
 * start hidden in the template.
 */
#include "quests/HonorStarAnima.h"

#include "ui/WidgetParts.h"

void HonorStarAnima::Show(const char* first, const char* second, bool shown) {
  widgets::Show(widgets::Object(transform(), first), shown);
  widgets::Show(widgets::Object(transform(), second), shown);
}

engine::Routine HonorStarAnima::Play() {
  co_await engine::WaitForSeconds{0.4f};
  Show("_LeftStarOne", "_RightStarOne", true);
  co_await engine::WaitForSeconds{0.05f};
  Show("_LeftStarOne", "_RightStarOne", false);
  Show("_LeftStarTwo", "_RightStarTwo", true);
  co_await engine::WaitForSeconds{0.05f};
  Show("_LeftStarTwo", "_RightStarTwo", false);
  Show("_LeftStarThree", "_RightStarThree", true);
  co_await engine::WaitForSeconds{0.05f};
  Show("_LeftStarThree", "_RightStarThree", false);
  Show("_PlaneStarOne", "_PlaneStarTwo", true);
}
