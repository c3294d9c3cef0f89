#pragma once

#include <optional>
#include <vector>

#include "online/BonusFeedOutputModel.h"

// What the backend last said about the HUD's buttons that wait for it: the
// subscription switch of the remote configuration (the membership button,
// the apron's membership cell) and the server mails of the last feed (the
// mail icon). It is kept across starts under a save key of its own
// (account-wide), so a returning player's HUD shows those buttons in its
// first frame, offline too, instead of when the sign-in and the feed
// answer some seconds later. Every fresh answer replaces what is kept and
// decides what shows from then on: a switch turned off remotely hides its
// button when the answer comes.
//
// Nothing kept (a fresh player) leaves everything as the answers have it. A
// kept record that does not read is logged as a warning and counts as
// nothing kept: it is only a copy of what the backend sends again, so the
// player is not told of it as of damage to the save.
//
// Kill safety: the record is written into the save store, not flushed; a
// kill before the next flush leaves the record before it, which the next
// answer corrects. The mail icon leaves out a kept mail that was paid since
// (the paid list is flushed with the payment), so a kill never offers a
// paid mail again.
class LastKnownRemoteState {
 public:
  // At start, before the sign-in: the kept subscription switch becomes
  // GameStateManager::isSubOpen. No notification is sent; the HUD reads
  // the switch as it is built.
  static void Restore();
  static void KeepSubOpen(bool open);

  // The server mails of the last feed as kept; absent when none was kept.
  static std::optional<std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>> Mails();
  static void KeepMails(const std::vector<OrvoNetwork::BonusFeed::BonusFeedItem>& mails);
};
