/// The game's log, and hooks that see every line of it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
/// Lines below this level stay off the console; warnings and errors show by default.
void SetConsoleLogLevel(LogLevel level);
/// Also writes every line to a file of bounded size.
void OpenLogFile(const std::string& path);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sees every line while it exists, except those written from inside a hook.
class LogHook {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogHook(Callback callback);
  LogHook(const LogHook&) = delete;
  LogHook& operator=(const LogHook&) = delete;
  ~LogHook();

 private:
  Callback callback_;
};

/// Runs game code so that an exception becomes a logged error and the frame goes on.
template <class Work>
void Protect(Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    WriteLog(LogLevel::Error, failure.what());
  }
}

}  // namespace engine
