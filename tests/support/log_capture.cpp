/*
 * Keeps each log message with its level in one list, which the listener fills and the queries copy
 * from or count under the same mutex.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace vlmr {

LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view message) {
        const std::lock_guard lock(_mutex);
        _messages.emplace_back(level, message);
      }) {}

std::vector<std::string> LogCapture::TakeErrors() {
  // Called before the lock is taken, because it locks the same mutex, which a thread cannot lock
  // twice.
  std::vector<std::string> errors = Errors();
  const std::lock_guard lock(_mutex);
  std::erase_if(_messages, [](const auto& message) { return message.first == LogLevel::Error; });
  return errors;
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(std::ranges::count_if(_messages, [text](const auto& message) {
    return message.second.find(text) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(_mutex);
  _messages.clear();
}

std::vector<std::string> LogCapture::At(LogLevel level) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> texts;
  for (const auto& [itsLevel, text] : _messages) {
    if (itsLevel == level) texts.push_back(text);
  }
  return texts;
}

}  // namespace vlmr
