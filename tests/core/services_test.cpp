/*
 * Exercises the services around the game: clock, analytics, ads, reminders, sound, music and the
 * switch between menus and match. Each test acts through a service's shared instance or static
 * calls and then reads what the fake device recorded. The scene tests extend the same fixture and
 * play the part of the match themselves, so they can observe the state at the moment they are
 * called.
 */
#include <gmock/gmock.h>

#include "core/services/ads_handler.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/music_menu_handler.h"
#include "core/services/notification_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "tests/support/core_world.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Services : testing::Test {
  test::CoreWorld world;
  test::FakeAnalytics& analytics = world.fakes.analytics;
  test::FakeAudio& audio = world.fakes.audio;
};

TEST_F(Services, TheClockFollowsRealTimeAndDoesNotWrap) {
  UnixTimeCtrl& clock = *UnixTimeCtrl::ins;
  // Game time stands still for the whole test, so the clock can advance only by real time.
  world.SetTimeScale(0);
  world.Tick(10.9f);
  clock.SetUnix();
  // Time that passes before the server's time is known must not count.
  EXPECT_EQ(clock.Now_unix, 0);
  clock.init(
      engine::json::Read<TimeDataResponse>(R"({"week_day":"Friday","now_second":86399,"now_unix":1000})"));
  EXPECT_EQ(clock.Now_unix, 1000);
  // The 1.5 seconds move both counters by 2. The second of the day goes from 86399 to 86401, past
  // the 86400 of a full day, without starting again at 0.
  world.Tick(1.5f);
  EXPECT_EQ(clock.Now_unix, 1002);
  EXPECT_EQ(clock.Now_second, 86401);
  // A second init replaces the earlier base: 50 plus 3 seconds gives 53, with nothing left over
  // from before.
  clock.init({.now_unix = 50});
  world.Tick(3);
  EXPECT_EQ(clock.Now_unix, 53);
}

TEST_F(Services, DesignEventsAreCopiedUnderTheActiveTest) {
  struct InTest : ActiveTestSource {
    std::string ActiveTest() const override { return "T"; }
  } in_test;
  GameAnalyticsHandler::SendEvent("Before");
  world.Provide<ActiveTestSource>(in_test);
  GameAnalyticsHandler::SendEvent("E", 2);
  GameAnalyticsHandler::SendDirectEvent("Direct");
  // Without a test source an event is sent once. With one, a copy follows under the test's name
  // and carries the same value, while a direct event gets no copy.
  EXPECT_THAT(analytics.Names(), ElementsAre("Before", "E", "T:E", "Direct"));
  EXPECT_EQ(analytics.events[2].value, 2);

  GameAnalyticsHandler::SetDemensionTestName("T");
  GameAnalyticsHandler::SetDemensionBuyer(false);
  const std::string store = engine::EnumName(world.settings.ApkName);
  EXPECT_EQ(analytics.dimensions, (std::map<int, std::string>{{1, store}, {2, "T"}, {3, "False"}}));
}

TEST_F(Services, EachLoggedErrorIsSentOnceEvenByAServiceThatLogs) {
  struct Grumbling : test::FakeAnalytics {
    void Error(const platform::ErrorEvent& event) override {
      errors.push_back(event);
      // Logging from inside the error call would send another error, and so on without end, if
      // errors logged during sending were sent as well.
      engine::LogError("the queue is full");
    }
  };
  // After a second start the error must still arrive only once, and the warning not at all.
  world.Restart();
  engine::LogWarning("careful");
  GameAnalyticsHandler::SendError(Severity::Critical, "LoginAsGuest", "e");
  ASSERT_EQ(analytics.errors.size(), 1u);
  EXPECT_EQ(analytics.errors[0].fields.at("error"), "e");

  const auto grumbling = std::make_shared<Grumbling>();
  // Replaced without a restart, so the next error has to go to the service that is set at that
  // moment.
  world.fakes.device.analytics = grumbling;
  engine::LogError("broken");
  ASSERT_EQ(grumbling->errors.size(), 1u);
  EXPECT_EQ(grumbling->errors[0].text, "broken  stackTrace:");
}

TEST_F(Services, ItemsBecomeResourceEvents) {
  struct Item {
    SoundEffects type;
    int amount;
  };
  const std::vector<Item> items{{SoundEffects::Coin, 5}, {SoundEffects::Gem, 2}};
  GameAnalyticsHandler::SourceChange(items, "Shop", "Pack1");
  GameAnalyticsHandler::SyncChange(items, "Shop", "Pack1");
  // Two items in two directions make four events, the sources first, so the last one is the second
  // item as a sink.
  ASSERT_EQ(analytics.resources.size(), 4u);
  EXPECT_THAT(analytics.resources[0],
              testing::FieldsAre(platform::ResourceFlow::Source, "Coin", 5, "Shop", "Pack1"));
  EXPECT_THAT(analytics.resources[3],
              testing::FieldsAre(platform::ResourceFlow::Sink, "Gem", 2, "Shop", "Pack1"));
}

TEST_F(Services, OnlyTheLastRequesterOfAnAdIsAnswered) {
  test::FakeAds& ads = world.fakes.ads;
  std::vector<bool> answers;
  const auto record = [&](bool rewarded) { answers.push_back(rewarded); };
  // An ad closing before anyone has asked must be harmless and leaves no answer behind.
  ads.closed.Raise(true);
  ads.in_stock = false;
  // Nothing is shown as none is in stock, but the click is counted. The next request replaces this
  // callback, which must never run.
  AdsHandler::ins->show(AdsType::DoublePoint, [](bool) { FAIL(); });
  ads.in_stock = true;
  AdsHandler::ins->show(AdsType::MoreBallBacket, record);
  EXPECT_THAT(ads.shown, ElementsAre(world.settings.Ads.Placements.at(AdsType::MoreBallBacket)));
  ads.closed.Raise(true);
  // The requester stays registered after the close, so the failure reaches it too and adds the
  // false.
  ads.failed.Raise("no fill");
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(analytics.Names(), ElementsAre("Ads:Click:DoublePoint", "Ads:Click:MoreBallBacket"));
  EXPECT_THAT(analytics.errors, IsEmpty());

  world.settings.Development = true;
  // In development the reward is granted at once, and the number of ads shown stays at 1.
  AdsHandler::ins->show(AdsType::DoubleCoin, record);
  EXPECT_TRUE(answers.at(2));
  EXPECT_EQ(ads.shown.size(), 1u);
}

TEST_F(Services, RemindersAreRebuiltInLocalTimeAtEveryStart) {
  constexpr int kHour = 3600;
  // Midnight of the fake clock's first day, which starts at 10 o'clock. The expected hours below
  // count from here.
  const std::int64_t wednesday = world.fakes.info.unix_seconds - 10 * kHour;
  const auto fire_hours_when_started_at = [&](int hour) {
    world.fakes.info.unix_seconds = wednesday + std::int64_t{hour} * kHour;
    world.Restart();
    std::vector<double> hours;
    for (const auto& reminder : world.fakes.notifications.scheduled)
      hours.push_back(double(reminder.fire_unix - wednesday) / kHour);
    return hours;
  };
  EXPECT_THAT(fire_hours_when_started_at(1), ElementsAre(11, 21, 48 + 11, 24));
  // At 12 the 11 o'clock reminder has passed for today and moves to 24 + 11 = 35. Friday's stays
  // at 48 + 11 = 59.
  EXPECT_THAT(fire_hours_when_started_at(12), ElementsAre(24 + 11, 21, 48 + 11, 24));
  EXPECT_THAT(fire_hours_when_started_at(48 + 22), ElementsAre(72 + 11, 48 + 21, 48 + 11, 72)) << "Friday";
  // Friday is over, so its reminder moves on a week: 216 hours are nine days after Wednesday,
  // again a Friday.
  EXPECT_THAT(fire_hours_when_started_at(72), ElementsAre(72 + 11, 72 + 21, 216 + 11, 96)) << "Saturday";
  world.settings.NotificationTest = true;
  EXPECT_THAT(fire_hours_when_started_at(1), ElementsAre(1.0 / kHour, 21, 1.0 / kHour, 24));

  NotificationHandler::Instance->ChallengeEndNotification(777, "نوروز");
  // The four reminders made at the start come first, so the added one is at index 4.
  EXPECT_THAT(world.fakes.notifications.scheduled.at(4),
              testing::FieldsAre("Return", "چالش نوروز به اتمام رسید", testing::_, 777, true));
}

TEST_F(Services, EveryEffectHasASoundAndObeysItsOwnSetting) {
  // Runs over the enum itself, so an effect added later without a sound fails here.
  for (const auto& effect : engine::kEnumMembers<SoundEffects>) {
    PlaySound(effect.value);
    EXPECT_EQ(audio.Count(std::string(effect.name)), 1) << effect.name;
  }
  world.options().MenuSound = false;
  PlaySound(SoundEffects::Button);
  PlaySound(SoundEffects::Yes, false, 0.3f);
  // The loop already played each effect once: Button stays at 1 because it is muted, while Yes,
  // called with false, reaches 2.
  EXPECT_EQ(audio.Count("Button"), 1);
  EXPECT_EQ(audio.Count("Yes"), 2);
  EXPECT_EQ(audio.sounds.back().volume, 0.3f);
}

TEST_F(Services, MusicPausesResumesAndMutesWithoutStopping) {
  MusicMenuHandler& music = *MusicMenuHandler::Instance;
  EXPECT_THAT(audio.sounds, IsEmpty());
  world.options().UIData.backgroundMusic = 1;
  music.init();
  // Pretends that the track has played this far. Resuming starts a second sound, which must begin
  // at the same position.
  audio.sounds.at(0).start_seconds = 42.5f;
  music.StopMusic();
  EXPECT_FALSE(audio.sounds[0].playing);
  music.ResumeMusic();
  EXPECT_EQ(std::tie(audio.sounds.at(1).key, audio.sounds[1].start_seconds, audio.sounds[1].volume),
            std::tuple("Menu_1", 42.5f, 0.5f));

  world.options().MenuSound = false;
  music.ChangeSetting();
  // Muting sets the volume to 0 but lets the track run on, so it keeps its place.
  EXPECT_TRUE(audio.sounds[1].playing);
  EXPECT_EQ(audio.sounds[1].volume, 0);

  music.x = 1;
  music.next();
  EXPECT_EQ(audio.sounds.at(2).key, "Menu_0");
  music.PlayRandomMusic(7);
  music.MusicCollection.clear();
  music.next();
  // Starting, resuming, next and the random choice make 4 sounds; next on an empty collection adds
  // none.
  EXPECT_EQ(audio.sounds.size(), 4u);
}

struct Scenes : Services, MatchStarter, MatchResults {
  Scenes() {
    world.Provide<MatchStarter>(*this);
    world.Provide<MatchResults>(*this);
    // The court starts inactive, and StartMatch finds it active, so the scene's objects must be
    // switched on before the match begins.
    world.RegisterScene(kMatchScene, [](engine::Node& scene) { scene.AddChild("Court", false); });
    world.options().Quality = 1;
    world.options().TimeScale = 1.25f;
    MusicMenuHandler::Instance->init();
  }

  void StartMatch(cameraType camera, ContollType controls) override {
    ++starts;
    EXPECT_TRUE(camera == cameraType::Land && controls == ContollType::button);
    EXPECT_TRUE(scenes.GameScene->Child(0).ActiveInHierarchy());
  }
  void OnReturnToMenu() override {
    // Stored here because EndMatch calls this before it restores the time scale: the test sees 0
    // here and 1.25 once EndMatch has returned.
    time_scale_on_return = world.TimeScale();
    EXPECT_TRUE(home.ActiveInHierarchy());
  }

  ScenesManager& scenes = *ScenesManager::Instance;
  engine::Node& home = world.menu().AddChild("Home");
  int starts = 0;
  float time_scale_on_return = -1;
};

TEST_F(Scenes, AMatchHidesTheMenusAndItsEndBringsThemBack) {
  scenes.clickCam(1);
  scenes.GoGamePlay();
  // A second request while the first is loading must not start another match.
  scenes.GoGamePlay();
  world.Run(0.2f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(home.ActiveInHierarchy());
  // The client stays active while the menus are hidden, since it is needed during the match too.
  EXPECT_TRUE(world.client().ActiveInHierarchy());
  EXPECT_FALSE(audio.sounds.back().playing);
  EXPECT_EQ(world.ActiveScene()->Name(), kMatchScene);
  EXPECT_EQ(world.display().quality_level, 1);

  world.SetTimeScale(0);
  scenes.EndMatch();
  EXPECT_EQ(time_scale_on_return, 0);
  EXPECT_EQ(world.TimeScale(), 1.25f);
  EXPECT_EQ(world.FindScene(kMatchScene), nullptr);
  EXPECT_EQ(world.ActiveScene(), &world.menu());
  EXPECT_EQ(world.display().quality_level, 2);
  EXPECT_TRUE(audio.sounds.back().playing);

  // Starting again shows that ending a match leaves nothing behind that blocks the next one.
  scenes.GoGamePlay();
  world.Run(0.2f);
  EXPECT_EQ(starts, 2);
}

TEST_F(Scenes, LeavingWhileTheMatchLoadsStaysInTheMenus) {
  scenes.GoGamePlay();
  // Long enough to begin loading but not to finish, so the return to the menu comes in between.
  world.Run(0.02f);
  scenes.GoToMenu();
  world.Run(0.2f);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(home.ActiveInHierarchy());
  // The chosen speed of 1.25 is not applied, because no match was started.
  EXPECT_EQ(world.TimeScale(), 1);
}

}  // namespace
}  // namespace core
