/// Tries out one technique at a time in a scene of its own: the serialisation callbacks, a plain web
/// request, two asset loads awaited together, and a picture download with a disk cache.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}

namespace devtools {

class CheckTask : public engine::Component {
 public:
  using Delivery = std::function<void(engine::ImagePtr)>;

  /// GET /V1/GetProfiles/ on the test server of the build settings.
  void SendRequest();
  /// Both loads, then both again, with a log line after each pair.
  void wit();
  /// The season banner, cached.
  void test();
  /// From (data folder)/`Folder`/`patch` when it is there, else from "rtd/" + `patch` on the web host of the
  /// build settings, written there afterwards when `isCach`. A `patch` or `Folder` that is not one plain name
  /// (a separator, "." or "..", a control character) and an address that is not http or https are refused;
  /// a redirect is not followed. `result` gets null when there is no picture.
  void DownloadImage(const std::string& patch, const std::string& Folder, bool isCach, Delivery result);

  std::vector<engine::Node*> cubes;
  ui::Image* sp = nullptr;
  /// What `AnAsyncMethod` loads.
  std::string TextureKey = "Crowd";
  std::string ModelKey = "Net";

 protected:
  void Start() override;

 private:
  engine::Task Wit();
  engine::Task AnAsyncMethod();
  engine::Task AnAsyncMethod2() { return AnAsyncMethod(); }
  engine::Task DownloadImageCoro(std::string patch, std::string Folder, Delivery result, bool isCash);
};

}  // namespace devtools
