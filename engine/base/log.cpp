#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/base/log_verbosity.h"

namespace vlmr {
namespace {

// The log belongs to the process, as standard error does: it must work before and after an Engine.
struct Outlet {
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> listeners;
};

Outlet& TheOutlet() {
  static Outlet outlet;
  return outlet;
}

}  // namespace

bool IsLogVerbose() {
  const char* level = std::getenv("VLMR_LOG");
  return level && std::string_view(level) == "info";
}

void Log(LogLevel level, std::string_view message) {
  static constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};
  Outlet& outlet = TheOutlet();
  const std::lock_guard lock(outlet.mutex);
  for (const auto* listener : outlet.listeners) (*listener)(level, message);
  if (!outlet.listeners.empty()) return;
  if (level == LogLevel::Info && !IsLogVerbose()) return;
  // Not fmt::print, which throws when standard error is closed or full.
  std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message).c_str(),
             stderr);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  const std::lock_guard lock(TheOutlet().mutex);
  TheOutlet().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(TheOutlet().mutex);
  std::erase(TheOutlet().listeners, &_callback);
}

}  // namespace vlmr
