/*
 * Checks which scene a held timed event stands for, and how an event record turns its status text
 * into a status value. Each parameterised case hands one event to the EventManager singleton and
 * then asks for the type, while the plain test begins with nothing held and works on a record of
 * its own.
 */
#include "social/EventManager.h"

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"

namespace {

// Both texts are matched case-sensitively: "war" with "ongoing" gives Invalid, and so does "War"
// with "Ongoing".
struct TimedEventCase {
  const char* title;
  const char* status;
  TimedEventType type;
};

class TimedEventTypeTest : public testing::TestWithParam<TimedEventCase> {
 protected:
  engine::HeadlessHost host;
};

TEST_P(TimedEventTypeTest, TheTitlesFirstLetterNamesTheSceneOfAnOngoingEvent) {
  auto event = std::make_shared<EventOutputModel>();
  event->Title = GetParam().title;
  event->Status = GetParam().status;
  EventManager::Instance().HoldEventForTesting(RankType::Timed, event);

  EXPECT_EQ(EventManager::Instance().ShowTimedEventType(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TimedEventTypeTest,
    testing::Values(TimedEventCase{"War of the Skies", "ongoing", TimedEventType::War},
                    TimedEventCase{"Space Race", "ongoing", TimedEventType::Space},
                    TimedEventCase{"Revolution", "ongoing", TimedEventType::Revolution},
                    TimedEventCase{"war", "ongoing", TimedEventType::Invalid},
                    TimedEventCase{"", "ongoing", TimedEventType::Invalid},
                    TimedEventCase{"War", "waiting", TimedEventType::Invalid},
                    TimedEventCase{"War", "Ongoing", TimedEventType::Invalid}));

TEST(EventManager, NoHeldEventIsOngoingAndAStatusTextKeepsTheLastKnownStatus) {
  engine::HeadlessHost host;
  EventManager& events = EventManager::Instance();
  EXPECT_FALSE(events.IsRankOngoing(RankType::Timed));
  EXPECT_EQ(events.ShowTimedEventType(), TimedEventType::Invalid);

  EventOutputModel event;
  EXPECT_EQ(event.CurrentStatus(), EventStatus::Waiting);
  event.Status = "finished";
  EXPECT_EQ(event.CurrentStatus(), EventStatus::Finished);
  // The read with "finished" in place comes first; "unknown" then matches no status and leaves
  // that earlier result standing.
  event.Status = "unknown";
  EXPECT_EQ(event.CurrentStatus(), EventStatus::Finished);
}

}  // namespace
