#include "events/stories/story_item_ui.h"

#include "core/services/game_analytics_handler.h"
#include "engine/base/log.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/stories/image_downloader.h"
#include "events/stories/story_handler.h"
#include "events/stories/story_popup_ui.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_class.h"
#include "platform/device.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/settings/feedback_popup.h"
#include "squad/profile/profile_popup_ui.h"

namespace screens {

namespace {

/// The profile popup waits this long before it shows.
constexpr float kProfileDelay = 0.35f;

StoryPopupUI* Viewer() { return UiHandler::Instance ? UiHandler::Instance->StoryPopup : nullptr; }

void ResumeViewer() {
  if (StoryPopupUI* viewer = Viewer()) viewer->Resume();
}

}  // namespace

void StoryTimerUI::Init(float fill) {
  KillTimer();
  Fill->fill = fill;
  SetActive(true);
}

void StoryTimerUI::StartTimer(engine::Action finished) {
  KillTimer();
  fill_ = engine::tween::Value(*this, 0, 1, kSeconds, [this](float fill) { Fill->fill = fill; })
              .SetEase(engine::Ease::Linear)
              .OnComplete(std::move(finished));
}

void StoryTimerUI::PauseTimer() {
  if (fill_.IsPlaying()) fill_.Pause();
}

void StoryTimerUI::ResumeTimer() {
  if (fill_.IsActive() && !fill_.IsPlaying()) fill_.Play();
}

void StoryTimerUI::KillTimer() {
  fill_.Kill();
  fill_ = {};
}

void StoryTagUI::Init(const StoryTagClass& tag, std::int64_t story) {
  Tag = tag;
  storyId = story;
  // Another player's name: never a text key or markup.
  TagText->SetText(engine::Literal(tag.text));
}

void StoryTagUI::ShowProfile() {
  if (StoryPopupUI* viewer = Viewer()) viewer->Pause();
  core::GameAnalyticsHandler::SendEvent("Story:" + std::to_string(storyId) + ":TagClick:" + node().Name());
  model::Backend().Send(
      model::api::kGetOthersProfile, {Tag.user_id},
      [](const core::HttpResponse<model::GetProfileResponse>& answer) {
        if (!answer.Succeeded()) {
          return ShowMessage({.description = "ConnectionFailed", .callback = [](bool) { ResumeViewer(); }});
        }
        auto profile = std::make_shared<model::ProfileClass>();
        profile->Set(answer.SerializedBody, model::Meta().GameItemDataControl);
        UiHandler::Instance->ProfilePopup->Init(profile.get(), kProfileDelay, false,
                                                [profile] { ResumeViewer(); });
      });
}

void StoryItemUI::Init(const StoryClass& story, bool full) {
  Story = story;
  Timer->Init(full ? 1 : 0);
  Text->SetText(engine::Literal(story.text));
  ui::Resize(Tags, story.tags.size());
  for (std::size_t i = 0; i < story.tags.size(); ++i) Tags[i]->Init(story.tags[i], story.id);
  TagCollection->SetActive(!story.tags.empty());
  CallToActionButton->SetActive(story.HasButton());
  if (!story.HasButton()) return;
  const StoryCallToActionClass& action = *story.call_to_action;
  if (action.text.empty()) {
    CallToActionText->SetEntry("UiTable", "Story" + engine::EnumName(action.type));
  } else {
    CallToActionText->SetText(engine::Literal(action.text));
  }
}

void StoryItemUI::Show(engine::Action finished) {
  SetActive(true);
  Load();
  Timer->StartTimer(std::move(finished));
}

void StoryItemUI::End(bool full) {
  SetActive(false);
  Timer->Init(full ? 1 : 0);
}

void StoryItemUI::Load(engine::Action loaded) {
  if (Story.image_url.empty()) return engine::Call(loaded);
  const std::int64_t id = Story.id;
  StoryHandler::instance->ImageDownloader.Download(
      Story.image_url, Guard([this, id, loaded = std::move(loaded)](const engine::ImagePtr& picture) {
        if (!picture) {
          core::GameAnalyticsHandler::SendEvent("Story:" + std::to_string(id) + ":ImageErr");
        } else if (Story.id == id) {
          Image->SetSprite(picture);
        }
        engine::Call(loaded);
      }));
}

void StoryItemUI::CallToAction() {
  if (!Story.call_to_action) return;
  const StoryCallToActionClass& action = *Story.call_to_action;
  switch (action.type) {
    case CallToActionType::Feedback:
      PopupHandler::Instance->FeedbackPopup->ShowPopup(model::Categories::Game, "Game", "", "");
      break;
    case CallToActionType::Link:
      // The address comes from the server: only a web page may be opened with it.
      if (IsWebLink(action.url)) {
        platform::CurrentDevice().urls->Open(action.url);
      } else {
        engine::LogWarning("Story link refused: {}", action.url);
      }
      break;
    case CallToActionType::None: break;
  }
}

}  // namespace screens
