#include <utility>

#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "match_view/assistant/assistant_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {

namespace {

constexpr const char* kEmotionNames[] = {"Amazing", "Earnest", "Happy", "Think", "Welcome"};

}  // namespace

std::string AssistantCoach::EmotionName(Emotion emotion) { return kEmotionNames[static_cast<int>(emotion)]; }

void AssistantCoach::Explain(const std::string& Key, Emotion emotion, std::function<void(bool)> callBack) {
  CallBack = std::move(callBack);
  key_ = Key;
  core::Extention::SetLocalizedStringOrText(txt, "AssistantCoach", Key);
  setEmotion(emotion);
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
}

void AssistantCoach::setEmotion(Emotion emotion) {
  const std::string name = EmotionName(emotion);
  for (const NamedFace& face : CoachEmotionSpriteCollection)
    if (face.name == name) coach->SetSprite(face.sprite);
}

void AssistantCoach::Answer(bool ok) {
  // Answered once: a second tap while the popup fades out must not run the step twice.
  std::function<void(bool)> callback = std::exchange(CallBack, {});
  if (!node().ActiveSelf()) return;
  // Hidden first: the callback may open the next step, which can be this popup again.
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
  if (callback) callback(ok);
}

}  // namespace screens
