/*
 * Sends each line to the sinks of one shared logger, then to the registered hooks. The logger is
 * built on first use, so logging needs no setup call. Sink 0 is the console and an opened log file
 * follows it.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace engine {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;

struct Log {
  Log() {
    logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.sinks()[0]->set_level(spdlog::level::warn);
    logger.sinks()[0]->set_pattern("%l: %v");
    logger.flush_on(spdlog::level::warn);
  }

  spdlog::logger logger{"velmora"};
  std::vector<const LogHook::Callback*> hooks;
  bool inside_hook = false;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum Severity(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  log.logger.log(Severity(level), line);
  // A line written by a hook still reaches the sinks but goes no further, or the hook would call
  // itself endlessly.
  if (log.inside_hook) return;
  log.inside_hook = true;
  // Goes by index because a hook may register another, which can move the vector's storage.
  for (std::size_t i = 0; i < log.hooks.size(); ++i) Protect([&] { (*log.hooks[i])(level, line); });
  log.inside_hook = false;
}

void SetConsoleLogLevel(LogLevel level) { TheLog().logger.sinks()[0]->set_level(Severity(level)); }

void OpenLogFile(const std::string& path) {
  auto& sinks = TheLog().logger.sinks();
  // Keeps the console and drops a file opened earlier.
  sinks.resize(1);
  sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kLogFileBytes, 1));
}

// The list holds the address of `callback_`, so the destructor must take it out.
LogHook::LogHook(Callback callback) : callback_(std::move(callback)) { TheLog().hooks.push_back(&callback_); }

LogHook::~LogHook() { std::erase(TheLog().hooks, &callback_); }

}  // namespace engine
