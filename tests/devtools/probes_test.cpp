#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/config/build_settings.h"
#include "devtools/probes/check_task.h"
#include "devtools/probes/probe_scenes.h"
#include "devtools/probes/serialization_probe.h"
#include "devtools/probes/small_probes.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "model/player/player_appearance.h"
#include "tests/support/loopback_server.h"
#include "tools/drive/probe.h"

namespace devtools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Errors(const std::vector<std::string>& lines) {
  std::vector<std::string> errors;
  for (const std::string& line : lines) {
    if (line.starts_with("error: ") || line.starts_with("warning: ")) errors.push_back(line);
  }
  return errors;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::ranges::find(lines, line) != lines.end();
}

// Each probe's scene starts and runs without a fault, on its own.
TEST(Probes, EachRunsWithoutFaults) {
  for (const std::string_view name : kProbeNames) {
    test::LoopbackServer host;
    host.Reply(200, "{}");
    test::FakeDevice device;
    const auto lines = drive::RunProbe(
        {.name = std::string(name), .test_server = host.Address(), .web_host = host.Address()}, device);
    if (name != "image") EXPECT_THAT(Errors(lines), IsEmpty()) << name;
  }
  test::FakeDevice device;
  EXPECT_THROW(drive::RunProbe({.name = "nothing"}, device), std::runtime_error);
}

// Writing runs a callback before and after, and leaves the object cleared; the unwritten member stays out.
TEST(Probes, SerialisationCallbacksComeInOrder) {
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  SerializationEventTestObject object;
  const std::string text = WriteWithCallbacks(object);
  EXPECT_EQ(text,
            "{\n  \"Member1\": 11,\n  \"Member2\": \"This value went into the data file during "
            "serialization.\"\n}");
  EXPECT_EQ(object.Member1, 0);
  EXPECT_TRUE(object.Member2.empty() && object.Member3.empty() && !object.Member4);
  SerializationEventTestObject read;
  ReadWithCallbacks(text, read);
  EXPECT_EQ(read.Member1, 11);
  EXPECT_EQ(read.Member3, "This value was set during deserialization");
  EXPECT_EQ(read.Member4, "This value was set after deserialization.");
  EXPECT_THAT(lines, ElementsAre("OnSerializingMethod", "OnSerializedMethod", "OnDeserializingMethod",
                                 "OnDeserializedMethod"));
}

// The plain request reports the body, or says which kind of failure it met.
TEST(Probes, RequestReportsBodyOrFailure) {
  struct Case {
    int status;
    std::string expected;
  };
  for (const Case& line :
       {Case{200, "Received: {\"a\":1}"}, Case{503, ": HTTP Error: 503"}, Case{204, ": Error: 204"}}) {
    test::LoopbackServer host;
    host.Reply(line.status, line.status == 204 ? "" : "{\"a\":1}");
    test::FakeDevice device;
    const auto lines = drive::RunProbe({.name = "request", .test_server = host.Address()}, device);
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& seen) {
      return seen.find(line.expected) != std::string::npos;
    })) << line.status;
    ASSERT_EQ(host.Requests().size(), 1u);
    EXPECT_THAT(host.Requests().front(), HasSubstr("GET /V1/GetProfiles/ HTTP/1.1"));
  }
  test::LoopbackServer gone;
  gone.Stop();
  test::FakeDevice device;
  EXPECT_THAT(Errors(drive::RunProbe({.name = "request", .test_server = gone.Address()}, device)),
              ElementsAre(HasSubstr(": ConnectionError: ")));
}

// Both loads are awaited before each line.
TEST(Probes, AssetLoadsAreAwaitedInTurn) {
  test::FakeDevice device;
  std::vector<std::string> lines = drive::RunProbe({.name = "assets"}, device);
  std::erase_if(lines, [](const std::string& line) {
    return line.find("Method") != std::string::npos || line.starts_with("{");
  });
  EXPECT_THAT(lines, ElementsAre("start", "end1", "end2"));
}

// The picture is fetched once and then read from its folder; only web addresses are asked.
TEST(Probes, PictureIsCachedUnderItsOwnName) {
  const std::string png =
      engine::ReadFile(std::string(engine::InstallFolder()) + "/resources/textures/arena/Seat.png");
  test::LoopbackServer host;
  host.Reply(200, png);
  test::FakeDevice device;
  EXPECT_THAT(Errors(drive::RunProbe({.name = "image", .web_host = host.Address()}, device)), IsEmpty());
  ASSERT_EQ(host.Requests().size(), 1u);
  EXPECT_THAT(host.Requests().front(), HasSubstr("GET /rtd/SeasonBaner.png HTTP/1.1"));
  ASSERT_TRUE(device.files.values.contains("IMG/SeasonBaner.png"));
  host.Stop();
  const auto again = drive::RunProbe({.name = "image", .web_host = host.Address()}, device);
  EXPECT_THAT(Errors(again), IsEmpty());
  EXPECT_TRUE(Has(again, "SeasonBaner.png read from IMG"));

  test::FakeDevice other;
  const auto refused = drive::RunProbe({.name = "image", .web_host = "file:///etc"}, other);
  EXPECT_THAT(Errors(refused), ElementsAre(HasSubstr("Refused")));
  EXPECT_TRUE(other.files.values.empty());
}

std::string SamplePicture() {
  return engine::ReadFile(std::string(engine::InstallFolder()) + "/resources/textures/arena/Seat.png");
}

/// Asks the probe's download for `patch` in "IMG" on a host whose every path answers with a picture.
/// Whether a picture came back.
bool DownloadAs(const std::string& patch, test::FakeDevice& device) {
  device.http.On("", 200, SamplePicture());
  engine::Assets assets;
  core::BuildSettings settings;
  settings.AssetAddress = "https://pictures.example";
  engine::World world(assets, 1);
  device.device.InstallIn(world);
  world.Provide<core::BuildSettings>(settings);
  world.RegisterScene("Download", [](engine::Node& scene) { scene.AddChild("CheckTask").Add<CheckTask>(); });
  world.LoadScene("Download");
  world.Tick(0.1f);
  bool delivered = false;
  world.FindScene("Download")
      ->GetInChildren<CheckTask>()
      ->DownloadImage(patch, "IMG", true,
                      [&delivered](const engine::ImagePtr& picture) { delivered = picture != nullptr; });
  for (int frame = 0; frame < 5; ++frame) world.Tick(0.1f);
  return delivered;
}

// The cache path is made of the name asked for, so a name that is not one plain file name is refused before
// anything is fetched or written.
TEST(Probes, PictureNamesThatCouldLeaveTheFolderAreRefused) {
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (const std::string patch : {"sub/x.png", "../x.png", "..", "a\\b.png", "x\n.png", "x\x01.png"}) {
    test::FakeDevice device;
    EXPECT_FALSE(DownloadAs(patch, device)) << patch;
    EXPECT_THAT(device.http.requests, IsEmpty()) << patch;
    EXPECT_THAT(device.files.values, IsEmpty()) << patch;
  }
  EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Refused"); }),
            6);
  test::FakeDevice device;
  EXPECT_TRUE(DownloadAs("x.png", device));
  EXPECT_TRUE(device.files.values.contains("IMG/x.png"));
}

// A redirect is not followed: it could lead the download to a host that was never checked.
TEST(Probes, PictureDownloadFollowsNoRedirect) {
  test::LoopbackServer elsewhere;
  elsewhere.Reply(200, SamplePicture());
  test::LoopbackServer host;
  host.Reply(302, "", "Location: " + elsewhere.Address() + "/rtd/SeasonBaner.png\r\n");
  test::FakeDevice device;
  const auto lines = drive::RunProbe({.name = "image", .web_host = host.Address()}, device);
  EXPECT_THAT(Errors(lines), ElementsAre(HasSubstr("302")));
  EXPECT_THAT(elsewhere.Requests(), IsEmpty());
  EXPECT_THAT(device.files.values, IsEmpty());
}

// The preview's looks follow the id lists, and the cursors stay inside them.
TEST(Probes, AppearancePreviewSteppsThroughTheLists) {
  RNDCharacterGenerator preview;
  EXPECT_EQ(preview.Look(0).Head, "Head_01");
  EXPECT_EQ(preview.Look(0).HeadColor, "");
  EXPECT_EQ(preview.Look(5).HeadColor, "HeadColor_BlackM");
  EXPECT_EQ(preview.Look(6).BodyColor, "BlackH");
  preview.ChangeH(20);
  preview.ChaneHairColor(1);
  preview.ChangeB(-3);
  EXPECT_EQ(preview.Look(2).Hair, "none");
  EXPECT_EQ(preview.Look(2).Beard, "B_01");
  EXPECT_EQ(preview.Look(2).BeardColor, "Brown");
  EXPECT_EQ(preview.Look(2).EyebrowColor, "Eyebrow_Brown");
}

// The parse keeps defaults for nulls; the turn stops within a degree, at no more than 200 degrees a second.
TEST(Probes, JsonParseAndTurn) {
  test::FakeDevice device;
  EXPECT_TRUE(Has(drive::RunProbe({.name = "json"}, device), "7"));
  const devtools::Test parsed =
      engine::json::Read<devtools::Test>(R"({"id": 3, "vector2": {"x": 1, "y": null}})");
  EXPECT_EQ(parsed.vector2.x, 1);
  EXPECT_EQ(parsed.vector2.y, 0);

  // The target lies 45 degrees off: at 30 frames a second that takes seven frames or eight.
  const auto turns = drive::RunProbe({.name = "rotate"}, device);
  EXPECT_GE(turns.size(), 6u);
  EXPECT_LE(turns.size(), 8u);
  EXPECT_FLOAT_EQ(HeadingGap(350, 10), 20);
  EXPECT_FLOAT_EQ(HeadingGap(10, 350), -20);
}

}  // namespace
}  // namespace devtools
