/*
 * Answers from the override when one is set, otherwise from a fresh look at the system's
 * interfaces on each call, with nothing cached. The override is one atomic for the process, so
 * threads may set and read it without a lock.
 */
#include "engine/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

// -1: no override; otherwise the Reachability value.
std::atomic<int> g_override{-1};

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before its family is
    // read below.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) {
      continue;
    }
    up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
  }
  ::freeifaddrs(list);
  return up;
}

}  // namespace

Reachability NetworkReachability::Current() {
  const int forced = g_override.load();
  if (forced >= 0) return static_cast<Reachability>(forced);
  return AnyInterfaceUp() ? Reachability::LocalNetwork : Reachability::None;
}

void NetworkReachability::SetOverride(std::optional<Reachability> reachability) {
  g_override = reachability ? static_cast<int>(*reachability) : -1;
}

}  // namespace engine
