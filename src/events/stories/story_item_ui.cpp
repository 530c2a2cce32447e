/*
 * Draws one story of the viewer: its text, tags, button, timer bar and picture with a glow behind
 * it. Init copies the story and fills the widgets, Show reveals the item, asks for the picture and
 * starts the timer, and End hides it and leaves the bar full or empty. Opening a tag's profile
 * pauses the viewer until the profile or the error message is closed.
 */
#include "events/stories/story_item_ui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/services/game_analytics_handler.h"
#include "engine/assets/image.h"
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
  // A running tween would go on writing the fill and undo the value set below.
  KillTimer();
  Fill->fill = fill;
  SetActive(true);
}

void StoryTimerUI::StartTimer(engine::Action finished) {
  KillTimer();
  // Linear, so the bar's length is the share of kSeconds that has passed.
  fill_ = engine::tween::Value(*this, 0, 1, kSeconds, [this](float fill) { Fill->fill = fill; })
              .SetEase(engine::Ease::Linear)
              .OnComplete(std::move(finished));
}

void StoryTimerUI::PauseTimer() {
  if (fill_.IsPlaying()) fill_.Pause();
}

void StoryTimerUI::ResumeTimer() {
  // After KillTimer the handle is empty, so a late resume starts nothing.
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

// The viewer is paused before the request goes out, so each outcome has to end in ResumeViewer: a
// failure through the message's callback, a success through the profile popup's.
void StoryTagUI::ShowProfile() {
  if (StoryPopupUI* viewer = Viewer()) viewer->Pause();
  core::GameAnalyticsHandler::SendEvent("Story:" + std::to_string(storyId) + ":TagClick:" + node().Name());
  model::Backend().Send(
      model::api::kGetOthersProfile, {Tag.user_id},
      [](const core::HttpResponse<model::GetProfileResponse>& answer) {
        if (!answer.Succeeded()) {
          return ShowMessage({.description = "ConnectionFailed", .callback = [](bool) { ResumeViewer(); }});
        }
        // The popup gets only a raw pointer; the copy held by the callback below keeps the profile
        // alive for as long as that callback exists.
        auto profile = std::make_shared<model::ProfileClass>();
        profile->Set(answer.SerializedBody, model::Meta().GameItemDataControl);
        UiHandler::Instance->ProfilePopup->Init(profile.get(), kProfileDelay, false,
                                                [profile] { ResumeViewer(); });
      });
}

void StoryItemUI::Init(const StoryClass& story, bool full) {
  // Load and CallToAction work from this copy later.
  Story = story;
  Timer->Init(full ? 1 : 0);
  Text->SetText(engine::Literal(story.text));
  // Must come before the loop, which needs a tag widget for each index.
  ui::Resize(Tags, story.tags.size());
  for (std::size_t i = 0; i < story.tags.size(); ++i) Tags[i]->Init(story.tags[i], story.id);
  TagCollection->SetActive(!story.tags.empty());
  CallToActionButton->SetActive(story.HasButton());
  if (!story.HasButton()) return;
  const StoryCallToActionClass& action = *story.call_to_action;
  if (action.text.empty()) {
    // Without a text of its own the button takes one by its type: Link looks up "StoryLink".
    CallToActionText->SetEntry("UiTable", "Story" + engine::EnumName(action.type));
  } else {
    CallToActionText->SetText(engine::Literal(action.text));
  }
}

// The timer starts without waiting for the picture, so a slow download uses up the story's time.
void StoryItemUI::Show(engine::Action finished) {
  SetActive(true);
  Load();
  Timer->StartTimer(std::move(finished));
}

void StoryItemUI::End(bool full) {
  SetActive(false);
  Timer->Init(full ? 1 : 0);
}

// Calls loaded in each case, with or without a picture; for an empty address or a cached picture
// that happens before Load returns.
void StoryItemUI::Load(engine::Action loaded) {
  if (Story.image_url.empty()) return engine::Call(loaded);
  // The item may be given another story while the download runs. The id kept here lets the
  // callback drop a picture that belongs to the earlier one.
  const std::int64_t id = Story.id;
  StoryHandler::instance->ImageDownloader.Download(
      Story.image_url, Guard([this, id, loaded = std::move(loaded)](const engine::ImagePtr& picture) {
        if (!picture) {
          core::GameAnalyticsHandler::SendEvent("Story:" + std::to_string(id) + ":ImageErr");
        } else if (Story.id == id) {
          Image->SetSprite(picture);
          Glow->SetSprite(GlowOf(*picture));
        }
        engine::Call(loaded);
      }));
}

// Returns an opaque 32 by 18 picture, or null when the source has no area or fewer than four bytes
// for each pixel.
engine::ImagePtr GlowOf(const engine::Image& picture) {
  // Block averages on a coarse grid, then a few box blurs: what is left is the colour of each region.
  constexpr int kWidth = 32, kHeight = 18, kBlurs = 3;
  constexpr float kDarken = 0.75f;
  const int width = picture.Width(), height = picture.Height();
  if (width <= 0 || height <= 0) return nullptr;
  const std::vector<std::uint8_t>& pixels = picture.Pixels();
  if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return nullptr;
  std::vector<std::array<float, 3>> grid(kWidth * kHeight);
  for (int gy = 0; gy < kHeight; ++gy) {
    for (int gx = 0; gx < kWidth; ++gx) {
      // Each cell covers its share of the source: at width 1920, cell 1 takes columns 60 to 119.
      // In a source narrower than the grid the bounds can meet: at width 16, cell 4 runs from 2 to
      // 2. The max widens it to one column, so count is never 0.
      const int x0 = gx * width / kWidth, x1 = std::max(x0 + 1, (gx + 1) * width / kWidth);
      const int y0 = gy * height / kHeight, y1 = std::max(y0 + 1, (gy + 1) * height / kHeight);
      std::array<float, 3> sum{};
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          // Widened before multiplying, so that a large picture cannot overflow int.
          const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += pixels[at + c];
        }
      }
      const auto count = static_cast<float>((x1 - x0) * (y1 - y0));
      for (float& channel : sum) channel /= count;
      grid[gy * kWidth + gx] = sum;
    }
  }
  for (int pass = 0; pass < kBlurs; ++pass) {
    // A second grid, because writing in place would feed already blurred cells to their
    // neighbours.
    std::vector<std::array<float, 3>> blurred(grid.size());
    for (int gy = 0; gy < kHeight; ++gy) {
      for (int gx = 0; gx < kWidth; ++gx) {
        std::array<float, 3> sum{};
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            // Clamping repeats the edge cells, so nine values are always summed and the division
            // by 9 holds; a corner cell counts itself four times.
            const int x = std::clamp(gx + dx, 0, kWidth - 1), y = std::clamp(gy + dy, 0, kHeight - 1);
            for (int c = 0; c < 3; ++c) sum[c] += grid[y * kWidth + x][c];
          }
        }
        for (int c = 0; c < 3; ++c) blurred[gy * kWidth + gx][c] = sum[c] / 9;
      }
    }
    grid = std::move(blurred);
  }
  std::vector<std::uint8_t> rgba;
  rgba.reserve(grid.size() * 4);
  for (const std::array<float, 3>& colour : grid) {
    // A channel is at most 255, and 255 * 0.75 rounds to 191, so the result fits a byte.
    for (const float channel : colour)
      rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * kDarken)));
    rgba.push_back(255);
  }
  return std::make_shared<engine::Image>(kWidth, kHeight, std::move(rgba));
}

// Acts on the story Init copied; one without an action, or with the type None, does nothing.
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
