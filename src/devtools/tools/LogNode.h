#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"

// One message the log console holds.
class LogNode {
 public:
  LogNode(std::uint64_t id, engine::CivilTime logTime, engine::LogType logType, std::string logMessage,
          std::string stackTrack, bool isEvent)
      : m_Id(id),
        m_LogTime(logTime),
        m_LogType(logType),
        m_LogMessage(std::move(logMessage)),
        m_StackTrack(std::move(stackTrack)),
        m_IsEvent(isEvent) {}

  // Tells nodes apart when the list drops old ones (selection follows it).
  std::uint64_t Id() const { return m_Id; }
  // The device's local time when the message arrived.
  const engine::CivilTime& LogTime() const { return m_LogTime; }
  engine::LogType LogType() const { return m_LogType; }
  const std::string& LogMessage() const { return m_LogMessage; }
  const std::string& StackTrack() const { return m_StackTrack; }
  bool IsEvent() const { return m_IsEvent; }

 private:
  std::uint64_t m_Id;
  engine::CivilTime m_LogTime;
  engine::LogType m_LogType;
  std::string m_LogMessage;
  std::string m_StackTrack;
  bool m_IsEvent;
};
