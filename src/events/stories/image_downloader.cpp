/*
 * Turns a picture's address into a server path and a cache path, and delivers the picture from the
 * cache or the network. Download refuses unfit addresses and tries the cache at once; only when
 * that yields no picture does it start Fetch in the background. Fetch waits for the answer,
 * decodes it, delivers the picture and then stores it for the next visit.
 */
#include "events/stories/image_downloader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tasks/task.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace screens {

namespace {

constexpr std::string_view kCacheFolder = "imgcash/";
constexpr int kTimeoutSeconds = 20;

// Plain char may be signed: without the cast, the bytes of UTF-8 letters would be negative and
// pass for control characters.
bool IsControl(char letter) {
  const auto code = static_cast<unsigned char>(letter);
  return code < 0x20 || code == 0x7f;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  });
  return lower;
}

/// The scheme in lower case, or "" when the address has none.
std::string SchemeOf(std::string_view url) {
  const std::size_t end = url.find("://");
  return end == std::string_view::npos ? std::string() : Lower(url.substr(0, end));
}

}  // namespace

// Only the file part is searched, so dots in the host or folder do not count: "cat" becomes
// "cat.jpg" and "cat.png" stays.
std::string ImageAddress::ServerPath() const {
  return base + folder + file + (file.find('.') == std::string::npos ? ".jpg" : "");
}

std::string ImageAddress::CachePath() const { return std::string(kCacheFolder) + file; }

// CachePath appends the name straight to the folder, so a separator or ".." would lead to another
// place.
bool IsCacheableName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::ranges::none_of(
      name, [](char letter) { return letter == '/' || letter == '\\' || IsControl(letter); });
}

bool IsWebLink(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https") return false;
  // The 3 skips "://". A rest that starts with "/" has no host.
  const std::string_view rest = url.substr(scheme.size() + 3);
  return !rest.empty() && rest.front() != '/' && std::ranges::none_of(url, IsControl);
}

std::optional<ImageAddress> SplitImageUrl(std::string_view url) {
  if (!IsWebLink(url)) return std::nullopt;
  // IsWebLink has already found "://", so this search cannot fail.
  const std::size_t host_start = url.find("://") + 3;
  const std::size_t path_start = url.find('/', host_start);
  if (path_start == std::string_view::npos) return std::nullopt;
  const std::string_view host = url.substr(host_start, path_start - host_start);
  // Letters that would change which server is asked have no place in a picture's host.
  if (host.find_first_of("@\\?# ") != std::string_view::npos) return std::nullopt;
  const std::string_view path = url.substr(path_start);
  // The path starts with "/", so one is always found. "/a/b/cat.png" gives the folder "/a/b/" and
  // the file "cat.png"; a path ending in "/" gives an empty file, which is refused below.
  const std::size_t last_slash = path.rfind('/');
  ImageAddress address{std::string(url.substr(0, path_start)), std::string(path.substr(0, last_slash + 1)),
                       std::string(path.substr(last_slash + 1))};
  if (!IsCacheableName(address.file)) return std::nullopt;
  return address;
}

// For a refused address or a cached picture the delivery runs before this returns; otherwise it
// comes later from Fetch.
void ImageDownloader::Download(const std::string& url, Delivery delivery) {
  if (url.empty()) return engine::Call(delivery, nullptr);
  std::optional<ImageAddress> address = SplitImageUrl(url);
  if (!address) {
    engine::LogWarning("Story picture refused: {}", url);
    return engine::Call(delivery, nullptr);
  }
  assetAddress = address->base;
  // A cached file that does not decode falls through to the download, which writes over it.
  if (auto cached = platform::CurrentDevice().files->Read(address->CachePath())) {
    if (engine::ImagePtr picture = engine::Image::Decode(*cached)) {
      engine::LogInfo("Story picture {} read from the cache", address->file);
      return engine::Call(delivery, picture);
    }
  }
  owner_.StartBackgroundTask(Fetch(std::move(*address), std::move(delivery)));
}

// The address and delivery are taken by value, since the coroutine runs on after Download has
// returned.
engine::Task ImageDownloader::Fetch(ImageAddress address, Delivery delivery) {
  const std::string path = address.ServerPath();
  engine::LogInfo("Story picture {} downloading", path);
  platform::HttpRequest request;
  request.url = path;
  request.timeout_seconds = kTimeoutSeconds;
  const auto call = platform::CurrentDevice().http->Send(request);
  co_await engine::Until([&] { return call->Poll() != nullptr; });
  const platform::HttpAnswer& answer = *call->Poll();
  // Only a picture is kept: an error page or anything else would be read back as one on every later visit.
  engine::ImagePtr picture = answer.status == 200 ? engine::Image::Decode(answer.body) : nullptr;
  if (!picture) {
    engine::LogWarning("{} {}/   {}", answer.status, answer.error, path);
    co_return engine::Call(delivery, nullptr);
  }
  // Delivered before it is stored, so a failed write costs only another download next time. The
  // cache holds PNG whatever format the server sent.
  engine::Call(delivery, picture);
  if (!platform::CurrentDevice().files->Write(address.CachePath(), picture->EncodePng()))
    engine::LogWarning("Story picture {} could not be cached", address.file);
}

}  // namespace screens
