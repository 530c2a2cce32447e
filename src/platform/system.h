/// The small things the operating system offers: its identity and clock, the clipboard, links and sharing.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual std::string AppVersion() const = 0;
  virtual std::string UniqueId() const = 0;
  /// The device's own clock, which its owner can set to anything.
  virtual std::int64_t UnixMilliseconds() const = 0;
  /// How far the local time is ahead of UTC at that moment.
  virtual int UtcOffsetSeconds(std::int64_t unix_seconds) const = 0;

  std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  /// A web or mail link; blanks and Persian letters need no escaping.
  virtual void Open(const std::string& url) = 0;
  /// A view intent, limited to one application unless `package` is empty.
  virtual void View(const std::string& url, const std::string& package) = 0;
};

struct Share {
  std::string subject;
  std::string text;
  /// A path of `Files`; may be empty.
  std::string file;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Open(const Share& share) = 0;
};

}  // namespace platform
