/*
 * Runs four small experiments and reports on them in the log: a record written as JSON, a GET
 * request, a pair of asset loads awaited twice, and a picture fetched through a disk cache. The
 * first starts by itself with the component; the others wait for a caller. Slow work is written as
 * coroutines that suspend until a condition holds, and what they need is handed over as
 * parameters, which live in the coroutine's own frame. The picture's path goes from the address
 * checks to the cache and then to the network, and each way out calls the delivery callback once.
 */
#include "devtools/probes/check_task.h"

#include "core/config/build_settings.h"
#include "devtools/probes/serialization_probe.h"
#include "engine/assets/assets.h"
#include "engine/assets/model_instance.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/ui/graphics/image.h"
#include "events/stories/image_downloader.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace devtools {

namespace {

constexpr std::string_view kProfilesPath = "/V1/GetProfiles/";
constexpr std::string_view kPicturesPath = "/rtd/";

// The path constants begin with a slash, so all trailing ones go first: "host//" becomes "host",
// and the joined text "host/rtd/" has a single slash at the seam.
std::string WithoutFinalSlash(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

void CheckTask::Start() {
  // A local is enough, since the text is complete when the call returns; the after-writing
  // callback has blanked the object by then.
  SerializationEventTestObject object;
  engine::LogInfo("{}", WriteWithCallbacks(object));
}

void CheckTask::SendRequest() {
  engine::LogInfo("start");
  const std::string url =
      WithoutFinalSlash(core::Settings().RemoteServerTestAddress) + std::string(kProfilesPath);
  if (!screens::IsWebLink(url)) return engine::LogError("{}: Error: not a web address", url);
  platform::HttpRequest request;
  request.url = url;
  // The request is a parameter and not a capture: the lambda object dies at the end of this
  // statement, while a coroutine's by-value parameters are kept in its frame across the wait.
  StartBackgroundTask([](platform::HttpRequest request) -> engine::Task {
    const auto call = platform::CurrentDevice().http->Send(request);
    co_await engine::Until([&] { return call->Poll() != nullptr; });
    const platform::HttpAnswer& answer = *call->Poll();
    // Status 0 stands for a request that got no HTTP answer, so the error text is logged instead
    // of a code. Of the rest, 404 takes the second branch, 204 or 302 the third, and only 200 logs
    // the body.
    if (answer.status == 0) {
      engine::LogError("{}: ConnectionError: {}", request.url, answer.error);
    } else if (answer.status >= 400) {
      engine::LogError("{}: HTTP Error: {}", request.url, answer.status);
    } else if (answer.status != 200) {
      engine::LogError("{}: Error: {}", request.url, answer.status);
    } else {
      engine::LogInfo("Received: {}", answer.body);
    }
  }(request));
}

void CheckTask::wit() { StartTask(Wit()); }

engine::Task CheckTask::Wit() {
  engine::LogInfo("start");
  // Waiting on the handle keeps the pairs in sequence: the second pair is not started until both
  // loads of the first have finished.
  co_await engine::Finished(StartTask(AnAsyncMethod()));
  engine::LogInfo("end1");
  co_await engine::Finished(StartTask(AnAsyncMethod2()));
  engine::LogInfo("end2");
}

engine::Task CheckTask::AnAsyncMethod() {
  // Assets load where they are asked for; the two loads still each run as a task, and the method waits
  // for both, whichever ends first.
  engine::ImagePtr texture;
  bool model_done = false;
  // The references point at locals of the waiting coroutine. They stay valid because that frame
  // does not get past the two waits below until both tasks are done.
  const engine::TaskHandle first = StartTask([](CheckTask& self, engine::ImagePtr& into) -> engine::Task {
    into = self.world().assets().FindTexture(self.TextureKey);
    // The texture is shown on the first cube alone, and a scene without cubes still counts as a
    // successful texture load.
    if (!self.cubes.empty() && self.cubes.front()) {
      if (auto* renderer = self.cubes.front()->GetInChildren<engine::MeshRenderer>())
        renderer->material.main_texture = into;
    }
    co_return;
  }(*this, texture));
  const engine::TaskHandle second = StartTask([](CheckTask& self, bool& done) -> engine::Task {
    if (!engine::InstantiateModel(self.node(), self.ModelKey))
      engine::LogWarning("No model {}", self.ModelKey);
    done = true;
    co_return;
  }(*this, model_done));
  co_await engine::Finished(first);
  co_await engine::Finished(second);
  if (!texture || !model_done) engine::LogWarning("A load of {} or {} failed", TextureKey, ModelKey);
}

void CheckTask::test() {
  DownloadImage("SeasonBaner.png", "IMG", true, [this](const engine::ImagePtr& picture) {
    // The picture field is looked at when the answer arrives, not when the download starts. A
    // failed download hands null on to the sprite.
    if (sp) sp->SetSprite(picture);
  });
}

void CheckTask::DownloadImage(const std::string& patch, const std::string& Folder, bool isCach,
                              Delivery result) {
  StartBackgroundTask(DownloadImageCoro(patch, Folder, std::move(result), isCach));
}

// The strings are taken by value because the caller's references may be gone by the time the
// coroutine resumes after the request.
engine::Task CheckTask::DownloadImageCoro(std::string patch, std::string Folder, Delivery result,
                                          bool isCash) {
  // The same care as the stories' cache: one plain name in one plain folder, and only a web address. The
  // name is checked itself, since the cache path is made of it.
  const std::string url =
      WithoutFinalSlash(core::Settings().AssetAddress) + std::string(kPicturesPath) + patch;
  const std::optional<screens::ImageAddress> address = screens::SplitImageUrl(url);
  // All three checks come before the first file or network access, so a refused name touches
  // neither the disk nor the host.
  if (!screens::IsCacheableName(Folder) || !screens::IsCacheableName(patch) || !address) {
    engine::LogError("Refused: {} in {} at {}", patch, Folder, url);
    co_return engine::Call(result, nullptr);
  }
  const std::string cached = Folder + "/" + patch;
  // The cache is read whatever the caching flag says; the flag governs the writing alone. A file
  // that does not decode falls through to the download, which can then replace it.
  if (const auto bytes = platform::CurrentDevice().files->Read(cached)) {
    if (engine::ImagePtr picture = engine::Image::Decode(*bytes)) {
      engine::LogInfo("{} read from {}", patch, Folder);
      co_return engine::Call(result, picture);
    }
  }
  platform::HttpRequest request;
  // Like the stories' download, no redirect is followed: it could lead away from the checked host.
  request.url = url;
  const auto call = platform::CurrentDevice().http->Send(request);
  co_await engine::Until([&] { return call->Poll() != nullptr; });
  const platform::HttpAnswer& answer = *call->Poll();
  // A body is decoded only for status 200, so an error page or a redirect ends up as a missing
  // picture, just like a body that is no image.
  engine::ImagePtr picture = answer.status == 200 ? engine::Image::Decode(answer.body) : nullptr;
  if (!picture) {
    engine::LogError("{} {} {}", answer.status, answer.error, url);
    co_return engine::Call(result, nullptr);
  }
  // Delivery comes before the write, so a full disk costs a warning and not the picture. What is
  // stored is the picture encoded anew as PNG, not the bytes received.
  engine::Call(result, picture);
  if (isCash && !platform::CurrentDevice().files->Write(cached, picture->EncodePng()))
    engine::LogWarning("{} could not be cached", cached);
}

}  // namespace devtools
