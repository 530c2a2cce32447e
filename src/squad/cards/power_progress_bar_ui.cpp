/*
 * Shows one power as a number, a bar and the gain of the next level. An animated change counts on
 * from the number on screen, so the text itself serves as the starting value.
 */
#include "squad/cards/power_progress_bar_ui.h"

#include <charconv>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kLeast = 1;
constexpr float kMost = 99;
constexpr const char* kPlainTrack = "cards/LevelBarRki";

// Text that does not start with a number, such as an empty label, counts as 0.
int Shown(const ui::Text& text) {
  const std::string& shown = text.GetText();
  int number = 0;
  const auto read = std::from_chars(shown.data(), shown.data() + shown.size(), number);
  return read.ec == std::errc() ? number : 0;
}

}  // namespace

void PowerProgressBarUI::Init(int amount, int upgrade, const engine::ImagePtr& backBar, bool withAnimation) {
  // A count still running from an earlier call would go on writing over the new number.
  engine::tween::KillAll(*this);
  if (withAnimation) {
    engine::tween::Value(*this, static_cast<float>(Shown(*Amount)), static_cast<float>(amount), kCountSeconds,
                         [this](float value) { Amount->SetText(std::to_string(static_cast<int>(value))); })
        .Unscaled();
  } else {
    Amount->SetText(std::to_string(amount));
  }
  // A rarity without a bar of its own keeps the plainest track.
  Bar->SetSprite(backBar ? backBar : world().assets().Sprite(kPlainTrack));
  // With 70 and 73 both bars are drawn and the label reads +3; with 70 and 70 only the fill is
  // drawn and the label is hidden.
  const bool grows = amount < upgrade;
  Fill->SetAmount(kLeast, kMost, static_cast<float>(amount), static_cast<float>(upgrade),
                  grows ? ActiveBar::Both : ActiveBar::Fill, withAnimation, 0);
  UpgradeAmount->SetActive(grows);
  if (grows) UpgradeAmount->SetText(engine::LeftToRight("+" + std::to_string(upgrade - amount)));
  SetActive(true);
}

}  // namespace screens
