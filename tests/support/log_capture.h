// Collects the log for as long as it lives, in place of standard error.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace vlmr {

class LogCapture {
 public:
  LogCapture();

  std::vector<std::string> Infos() const { return At(LogLevel::Info); }
  std::vector<std::string> Warnings() const { return At(LogLevel::Warning); }
  std::vector<std::string> Errors() const { return At(LogLevel::Error); }
  // Answers the errors and forgets them, for a test that expects some.
  std::vector<std::string> TakeErrors();
  // Messages of any level that contain the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  std::vector<std::string> At(LogLevel level) const;

  mutable std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _messages;
  LogListener _listener;
};

}  // namespace vlmr
