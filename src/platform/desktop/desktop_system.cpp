/*
 * Supplies the device's identity, clock, clipboard and link opener on a desktop.
 * `AddSystemServices` puts them into the `Device` and needs its `files` to be set already, because
 * the identifier is loaded from there or made and saved. Links go through `SafeLink` before SDL
 * sees them, which limits the schemes and escapes unusual characters.
 */
#include "platform/desktop/desktop_system.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "engine/base/log.h"
#include "engine/json/enum_names.h"
#include "platform/random_id.h"

namespace platform {
namespace {

constexpr const char* kIdFile = "device-id";

std::string LoadOrMakeId(Files& files) {
  std::string id = files.Read(kIdFile).value_or("");
  // Anything but hexadecimal digits, even a trailing line break, makes the saved identifier
  // invalid, and a new one replaces it. The `unsigned char` matters: `isxdigit` is undefined for
  // negative values.
  if (!id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c); })) return id;
  id = RandomId();
  // The new identifier still serves this run when it cannot be saved.
  if (!files.Write(kIdFile, id)) engine::LogWarning("The device's identifier could not be saved");
  return id;
}

class DesktopInfo : public DeviceInfo {
 public:
  DesktopInfo(std::string version, std::string id) : version_(std::move(version)), id_(std::move(id)) {}

  std::string AppVersion() const override { return version_; }
  std::string UniqueId() const override { return id_; }

  std::int64_t UnixMilliseconds() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }

  // Gives the offset at that moment, daylight saving included, in seconds east of UTC: two hours
  // ahead is 7200. A time that cannot be converted gives 0.
  int UtcOffsetSeconds(std::int64_t unix_seconds) const override {
    const auto time = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  }

 private:
  std::string version_;
  std::string id_;
};

class DesktopClipboard : public Clipboard {
 public:
  std::string Text() const override {
    // SDL allocates the text, and it must be released with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetText(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::LogWarning("No clipboard: {}", SDL_GetError());
  }
};

class DesktopUrlOpener : public UrlOpener {
 public:
  // SDL hands the link to xdg-open as one argument, without a shell.
  void Open(const std::string& url) override {
    const auto link = SafeLink(url);
    if (!link) return engine::LogWarning("Not a web or mail link: {}", url);
    if (SDL_OpenURL(link->c_str()) != 0) engine::LogWarning("Cannot open {}: {}", url, SDL_GetError());
  }
  // The package has no use here, so the link opens like any other.
  void View(const std::string& url, const std::string& /*package*/) override { Open(url); }
};

}  // namespace

std::optional<std::string> SafeLink(std::string_view url) {
  const auto has_scheme = [url](std::string_view scheme) {
    return engine::EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
  };
  if (!has_scheme("https://") && !has_scheme("http://") && !has_scheme("mailto:")) return std::nullopt;
  constexpr std::string_view kNeverInLinks = "\"<>\\^`{|}";
  std::string link;
  for (const char c : url) {
    // "%" counts as plain, so "%20" is not escaped twice. A space becomes "%20", and each byte of
    // a UTF-8 letter is escaped by itself: "é" becomes "%C3%A9".
    const bool plain = c > ' ' && c <= '~' && kNeverInLinks.find(c) == std::string_view::npos;
    link += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return link;
}

void AddSystemServices(Device& device, const std::string& app_version) {
  device.info = std::make_shared<DesktopInfo>(app_version, LoadOrMakeId(*device.files));
  device.clipboard = std::make_shared<DesktopClipboard>();
  device.urls = std::make_shared<DesktopUrlOpener>();
}

}  // namespace platform
