#pragma once

// The device's analytics sampling bucket: behaviour events are sent only for
// buckets below the remote weight.
class QoEventPercent {
 public:
  // Once per device: while no bucket is stored and the device id is known,
  // stores the device id's MD5 number mod 100.
  static void InitQoNum();
};
