/*
 * Pins down the contract of the notification bus: who is called for an id, in what order, with
 * which record, and what adding or removing listeners does at various moments. Listeners write to
 * a shared journal, so a single ordered list shows both who ran and when. The bus is one shared
 * instance while the journal and listeners belong to the fixture, and the expectations assume an
 * id has no listeners when a test begins. Removal works by comparing delegates, which is why
 * handlers can be rebuilt instead of kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using testing::ElementsAre;
using Varkel::Notification;
using Varkel::NotificationController;
using Varkel::NotificationDelegate;

namespace {

// A subscriber that notes every notification it handles in a shared journal.
class Listener {
 public:
  // Holds the journal by reference, so it has to outlive the listener. Entries look like "a:7",
  // the listener's name and the id sent.
  Listener(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void HandleNoti(const Notification& n) { journal_.push_back(name_ + ":" + std::to_string(n.name)); }
  void Other(const Notification&) { journal_.push_back(name_ + ":other"); }
  // Builds a new delegate on each call. Two calls on the same listener still compare equal,
  // because target and method match, and the removal tests depend on that.
  NotificationDelegate Handler() { return NotificationDelegate::Bind(*this, &Listener::HandleNoti); }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

class NotificationBus : public testing::Test {
 protected:
  NotificationController& bus = NotificationController::Instance();
  // Declared ahead of the listeners, which keep a reference to it.
  std::vector<std::string> journal;
  Listener a{journal, "a"};
  Listener b{journal, "b"};
  Listener c{journal, "c"};
};

TEST_F(NotificationBus, ListenersRunInRegistrationOrderWithOneSharedRecord) {
  // Keeps addresses only, to be compared after the send. The record itself is not read once its
  // handler has returned.
  std::vector<const Notification*> records;
  std::vector<std::any>* seenPayload = nullptr;
  bus.RegisterNotify(7, a.Handler());
  bus.RegisterNotify(7, NotificationDelegate([&](const Notification& n) {
                       records.push_back(&n);
                       // The address is compared with the sender's vector below, which shows that
                       // listeners see the payload itself and not a copy.
                       seenPayload = &n.param;
                       EXPECT_EQ(n.Param<int>(0), 3);
                       EXPECT_TRUE(n.sender.IsNull());
                     }));
  bus.RegisterNotify(7, NotificationDelegate([&](const Notification& n) { records.push_back(&n); }));
  bus.RegisterNotify(7, b.Handler());
  // Registered for another id, so its absence from the journal shows that ids are kept apart.
  bus.RegisterNotify(8, c.Handler());

  std::vector<std::any> payload{std::any(3)};
  bus.SendNotification(7, payload);

  EXPECT_THAT(journal, ElementsAre("a:7", "b:7"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], records[1]);
  EXPECT_EQ(seenPayload, &payload);
}

TEST_F(NotificationBus, ASendWithoutListenersIsDroppedForGood) {
  bus.SendNotification(NotifyConst::CMD_MONEY_CHANGED);
  EXPECT_FALSE(bus.HasEventListener(NotifyConst::CMD_MONEY_CHANGED));
  bus.RegisterNotify(NotifyConst::CMD_MONEY_CHANGED, a.Handler());
  // The earlier send was not stored, so registering afterwards brings nothing; the next send is
  // the first one the listener sees.
  EXPECT_TRUE(journal.empty());
  bus.SendNotification(NotifyConst::CMD_MONEY_CHANGED);
  EXPECT_THAT(journal, ElementsAre("a:0"));
}

TEST_F(NotificationBus, RemovalTakesTheLastEqualRegistration) {
  bus.RegisterNotify(5, a.Handler());
  bus.RegisterNotify(5, b.Handler());
  bus.RegisterNotify(5, a.Handler());
  bus.SendNotification(5);
  EXPECT_THAT(journal, ElementsAre("a:5", "b:5", "a:5"));

  journal.clear();
  // With a, b, a registered, taking out the first a would leave "b:5", "a:5". The expected "a:5",
  // "b:5" shows that the search takes the last match and removes just one.
  bus.RemoveEventListener(5, NotificationDelegate::Bind(a, &Listener::HandleNoti));  // built anew, still equal
  bus.SendNotification(5);
  EXPECT_THAT(journal, ElementsAre("a:5", "b:5"));
  EXPECT_TRUE(bus.HasEventListener(5));
}

// A delegate has to match in both target and method to be removed. Four near misses are tried, and
// the one real registration survives them. Removing from an id that has no entry is harmless and
// creates none.
TEST_F(NotificationBus, RemovingWhatIsNotRegisteredChangesNothing) {
  bus.RegisterNotify(5, a.Handler());
  bus.RemoveEventListener(5, b.Handler());                                        // other target
  bus.RemoveEventListener(5, NotificationDelegate::Bind(a, &Listener::Other));    // other method
  bus.RemoveEventListener(5, NotificationDelegate([](const Notification&) {}));   // plain callable
  bus.RemoveEventListener(6, a.Handler());                                        // id without entry
  bus.SendNotification(5);
  EXPECT_THAT(journal, ElementsAre("a:5"));
  EXPECT_FALSE(bus.HasEventListener(6));
}

TEST_F(NotificationBus, AnIdLosesItsEntryWithItsLastListener) {
  bus.RegisterNotify(5, a.Handler());
  bus.RegisterNotify(5, b.Handler());
  bus.RemoveEventListener(5, a.Handler());
  EXPECT_TRUE(bus.HasEventListener(5));
  bus.RemoveEventListener(5, b.Handler());
  EXPECT_FALSE(bus.HasEventListener(5));

  bus.RegisterNotify(9, a.Handler());
  bus.RegisterNotify(9, b.Handler());
  // Without a delegate, removal drops the id's listeners together.
  bus.RemoveEventListener(9);
  EXPECT_FALSE(bus.HasEventListener(9));
  bus.SendNotification(9);
  EXPECT_TRUE(journal.empty());
}

// Changes made during a send apply from the next one. b still runs although it has just been
// removed, and c stays silent although it has just been added.
TEST_F(NotificationBus, ASendKeepsTheListenersItStartedWith) {
  // The first listener adds c and removes b, both for the id being sent.
  bus.RegisterNotify(4, NotificationDelegate([&](const Notification&) {
                       journal.push_back("changer");
                       bus.RegisterNotify(4, c.Handler());
                       bus.RemoveEventListener(4, b.Handler());
                     }));
  bus.RegisterNotify(4, b.Handler());
  bus.SendNotification(4);
  EXPECT_THAT(journal, ElementsAre("changer", "b:4"));

  journal.clear();
  // Clears the id first, because the changer would otherwise run again and register c once more.
  bus.RemoveEventListener(4);
  bus.RegisterNotify(4, c.Handler());
  bus.SendNotification(4);
  EXPECT_THAT(journal, ElementsAre("c:4"));
}

// A nested send finishes before the outer one moves on. So b's entry for id 2 lands between
// "outer" and a's entry for id 1 instead of being queued behind it.
TEST_F(NotificationBus, ASendFromAListenerRunsDepthFirst) {
  bus.RegisterNotify(1, NotificationDelegate([&](const Notification&) {
                       journal.push_back("outer");
                       bus.SendNotification(2);
                     }));
  bus.RegisterNotify(1, a.Handler());
  bus.RegisterNotify(2, b.Handler());
  bus.SendNotification(1);
  EXPECT_THAT(journal, ElementsAre("outer", "b:2", "a:1"));
}

// The exception passes through the bus to the caller. a has already run, b is not reached, and the
// registrations stay in place.
TEST_F(NotificationBus, AThrowingListenerStopsTheRestAndReachesTheSender) {
  bus.RegisterNotify(3, a.Handler());
  bus.RegisterNotify(3, NotificationDelegate([](const Notification&) { throw std::runtime_error("listener failed"); }));
  bus.RegisterNotify(3, b.Handler());
  EXPECT_THROW(bus.SendNotification(3), std::runtime_error);
  EXPECT_THAT(journal, ElementsAre("a:3"));
  EXPECT_TRUE(bus.HasEventListener(3));
}

// The form with a sender packs the arguments object as the single payload element. The value 11 is
// therefore found through Args() and not directly in the payload.
TEST_F(NotificationBus, TheSenderFormWrapsItsArguments) {
  engine::HeadlessHost host;
  engine::GameObject* sender = engine::GameObject::Create("Sender");
  bus.RegisterNotify(6, NotificationDelegate([&](const Notification& n) {
                       EXPECT_EQ(n.sender.Get(), sender);
                       ASSERT_EQ(n.param.size(), 1u);
                       EXPECT_EQ(std::any_cast<int>(n.Args().ParamArray.at(0)), 11);
                       journal.push_back("got");
                     }));
  bus.SendNotification(6, sender, Varkel::NotiEventArgs{{std::any(11)}});
  EXPECT_THAT(journal, ElementsAre("got"));
}

// Neither a payload holding a string nor an empty one contains an arguments object. Comparing
// addresses proves that both get the one shared empty instance, so handlers can call Args()
// without checking the payload first.
TEST_F(NotificationBus, ArgsFallsBackToTheSharedEmptyArguments) {
  bus.RegisterNotify(6, NotificationDelegate([&](const Notification& n) {
                       EXPECT_EQ(&n.Args(), &Varkel::NotiEventArgs::Empty());
                       journal.push_back("got");
                     }));
  bus.SendNotification(6, {std::any(std::string("text"))});
  bus.SendNotification(6);
  EXPECT_THAT(journal, ElementsAre("got", "got"));
}

// A component that subscribes for its own lifetime.
class Subscriber : public engine::Component {
 public:
  // A pointer and not a constructor argument, because AddComponent is called without arguments; it
  // has to be set before the first send.
  std::vector<std::string>* journal = nullptr;
  void HandleNoti(const Notification& n) { journal->push_back(gameObject().Name() + ":" + std::to_string(n.name)); }
};

// Both components bind the same method, so only the object tells their delegates apart. The dead
// one is skipped on a send but still occupies its registration.
TEST_F(NotificationBus, ComponentListenersAreIdentifiedByObjectAndIgnoredOnceDestroyed) {
  engine::HeadlessHost host;
  auto* first = engine::GameObject::Create("First")->AddComponent<Subscriber>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Subscriber>();
  first->journal = second->journal = &journal;
  bus.RegisterNotify(2, NotificationDelegate::Bind(*first, &Subscriber::HandleNoti));
  bus.RegisterNotify(2, NotificationDelegate::Bind(*second, &Subscriber::HandleNoti));
  bus.SendNotification(2);
  EXPECT_THAT(journal, ElementsAre("First:2", "Second:2"));

  journal.clear();
  engine::Destroy(first->gameObject());
  // A frame runs between the destroy call and the send, so the listener is tested once its object
  // is really gone.
  host.Step();
  bus.SendNotification(2);
  EXPECT_THAT(journal, ElementsAre("Second:2"));
  bus.RemoveEventListener(2, NotificationDelegate::Bind(*second, &Subscriber::HandleNoti));
  EXPECT_TRUE(bus.HasEventListener(2));  // the dead first one is still registered
}

}  // namespace
