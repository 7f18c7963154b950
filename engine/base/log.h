// One-line messages at three levels. Warnings and errors always go to standard error, so that no
// failure passes unseen; information does too when VLMR_LOG=info. Any thread may log.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace vlmr {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While any listener lives, listeners get every message in place of standard error, information
// included.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Callback _callback;
};

// Runs game code on the engine's behalf. A failure is logged, and the rest of the frame goes on.
template <typename Step>
void RunGuarded(std::string_view place, Step&& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    LogError("[{}] {}", place, failure.what());
  }
}

}  // namespace vlmr
