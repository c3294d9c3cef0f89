/*
 * Checks when an item view starts and stops receiving notifications. CoinLabelItem writes its
 * callbacks into a journal owned by the test, and the tests send one notification at different
 * points of the item's life to see which sends arrive.
 */
#include "ui/ItemBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "ui/ItemViewBase.h"
#include "ui/NotificationController.h"

using testing::ElementsAre;

namespace {

constexpr std::uint32_t kCoins = 0;

class CoinLabelItem : public ItemViewBase {
 public:
  explicit CoinLabelItem(std::vector<std::string>* journal) : journal_(journal) {}

 protected:
  void OnItemStart() override { journal_->push_back("start"); }
  void OnItemDestroy() override { journal_->push_back("destroy"); }
  std::vector<std::uint32_t>& AddNotify() override {
    notifyList.push_back(kCoins);
    return notifyList;
  }
  void HandleNoti(const Varkel::Notification& notification) override {
    journal_->push_back("noti " + std::to_string(notification.name));
  }

 private:
  std::vector<std::string>* journal_;
};

void SendCoins() { Varkel::NotificationController::Instance().SendNotification(kCoins); }

TEST(ItemBase, SubscribesAtItsFirstFrameAndUnsubscribesWhenDestroyed) {
  engine::HeadlessHost host;
  std::vector<std::string> journal;
  auto* object = engine::GameObject::Create("CoinLabel");
  auto* item = object->AddComponent<CoinLabelItem>(&journal);
  SendCoins();
  host.Step();
  SendCoins();

  engine::Destroy(*object);
  host.Step();
  SendCoins();

  // Of the three sends only the second falls between the item's first frame and its destruction,
  // so the journal holds a single entry for it.
  EXPECT_THAT(journal, ElementsAre("start", "noti 0", "destroy"));
  EXPECT_FALSE(Varkel::NotificationController::Instance().HasEventListener(kCoins));
  (void)item;
}

TEST(ItemBase, AnItemNeverActivatedNeverSubscribes) {
  engine::HeadlessHost host;
  std::vector<std::string> journal;
  auto* object = engine::GameObject::Create("CoinLabel");
  // The object is made inactive before the component is added, so the item is not active in any of
  // the frames below.
  object->SetActive(false);
  object->AddComponent<CoinLabelItem>(&journal);
  host.Step(3);

  SendCoins();

  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Varkel::NotificationController::Instance().HasEventListener(kCoins));
}

}  // namespace
