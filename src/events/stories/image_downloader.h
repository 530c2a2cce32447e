/// Story pictures, downloaded once and then read from the "imgcash" folder of the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/image.h"
#include "engine/scene/component.h"

namespace screens {

/// Where a picture's address leads, and the name it is cached under.
struct ImageAddress {
  /// Scheme, "://" and host, with the port if it has one.
  std::string base;
  /// The path up to and including its last "/".
  std::string folder;
  std::string file;

  /// A name without a dot is asked for as a JPEG.
  std::string ServerPath() const;
  /// Equal names from different folders share one entry.
  std::string CachePath() const;
};

/// Nothing unless the address is http or https with a host, and names a file that is safe to cache.
std::optional<ImageAddress> SplitImageUrl(std::string_view url);
/// Not empty, "." or "..", and without separators or control characters.
bool IsCacheableName(std::string_view name);
/// Only web links may leave the game for the browser.
bool IsWebLink(std::string_view url);

class ImageDownloader {
 public:
  using Delivery = std::function<void(engine::ImagePtr)>;

  /// The downloads run on `owner` and end with it; `delivery` gets null when there is no picture.
  explicit ImageDownloader(engine::Component& owner) : owner_(owner) {}

  void Download(const std::string& url, Delivery delivery);

  /// The host of the last download's address.
  std::string assetAddress;

 private:
  engine::Task Fetch(ImageAddress address, Delivery delivery);

  engine::Component& owner_;
};

}  // namespace screens
