/*
 * Edits a UTF-16 text and shows it through a label. Events change the text and caret, Show copies
 * the text to the label, and LateUpdate places the caret and slides the label each frame. The
 * focus itself is kept by the canvases service, which passes on keys and text only while this
 * field holds it. The caret is an index into the text that must not fall between the two units of
 * one character.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"

namespace ui {
using engine::Key;
using engine::Vec2;

namespace {

constexpr double kBlinkPeriod = 1;
constexpr char16_t kMaskDot = u'•';

bool IsSecondHalf(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string InputField::GetText() const { return engine::ToUtf8(text_); }

void InputField::SetText(std::string_view text) {
  text_ = engine::ToUtf16(text);
  caret_ = text_.size();
  Show();
}

void InputField::Focus() {
  // Restarts the blink, so the caret shows at once.
  last_edit_ = world().RealTime();
  if (auto* canvases = world().Service<Canvases>()) canvases->SetFocus(this);
}

bool InputField::Focused() const {
  const auto* canvases = world().Service<Canvases>();
  return canvases && canvases->Focus() == this;
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Focus();
  const Vec2 point = label->node().InverseTransformPoint(engine::Vec3(event.position, 0));
  const auto distance = [&](std::size_t place) { return glm::distance(label->CaretPosition(place), point); };
  // Starts from the place after the last unit, which the loop does not visit; an empty text leaves
  // the caret at 0.
  caret_ = text_.size();
  float nearest = distance(caret_);
  for (std::size_t place = 0; place < text_.size(); ++place) {
    if (IsSecondHalf(text_[place]) || distance(place) >= nearest) continue;
    nearest = distance(place);
    caret_ = place;
  }
}

void InputField::Edit(const engine::InputEvent& event) {
  const std::u16string before = text_;
  last_edit_ = world().RealTime();
  event.type == engine::InputEvent::Type::Text ? Insert(event.text) : PressKey(event.key);
  Show();
  // Compares the whole text, so moving the caret or typing into a full field raises nothing.
  if (text_ != before) engine::Call(on_change);
}

void InputField::Insert(std::string_view typed) {
  std::u16string added = engine::ToUtf16(typed);
  std::erase_if(added, [this](char16_t unit) { return unit < u' ' && !(multiline && unit == u'\n'); });
  // The inner minimum keeps the unsigned subtraction from wrapping when SetText has stored more
  // than the limit.
  std::size_t room = max_length - std::min(max_length, text_.size());
  // Never keeps half a character: with room for one unit and a two-unit emoji typed, room falls to
  // 0.
  if (room > 0 && room < added.size() && IsSecondHalf(added[room])) --room;
  added.resize(std::min(room, added.size()));
  text_.insert(caret_, added);
  caret_ += added.size();
}

std::size_t InputField::Neighbour(int direction) const {
  if (caret_ == (direction < 0 ? 0 : text_.size())) return caret_;
  // Casting -1 wraps around, and the addition wraps back to one less. With one letter and an
  // emoji, going back from 3 meets a second half at 2 and ends at 1.
  const std::size_t place = caret_ + static_cast<std::size_t>(direction);
  return place > 0 && place < text_.size() && IsSecondHalf(text_[place])
             ? place + static_cast<std::size_t>(direction)
             : place;
}

void InputField::PressKey(Key key) {
  // In a right-to-left text the next character lies to the left, so the arrows swap.
  const int rightwards = label->RightToLeft() ? -1 : 1;
  switch (key) {
    case Key::Left: caret_ = Neighbour(-rightwards); break;
    case Key::Right: caret_ = Neighbour(rightwards); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Delete: text_.erase(caret_, Neighbour(1) - caret_); break;
    case Key::Backspace: {
      // Neighbour is worked out before the exchange moves the caret, so the range from the new
      // caret to the old one is the character to erase.
      const std::size_t end = std::exchange(caret_, Neighbour(-1));
      text_.erase(caret_, end - caret_);
      break;
    }
    case Key::Enter: multiline ? Insert("\n") : engine::Call(on_submit); break;
    default: break;
  }
}

void InputField::Show() {
  // One dot for each unit, not each character, so that the caret's index fits the label either
  // way.
  label->SetText(engine::ToUtf8(masked ? std::u16string(text_.size(), kMaskDot) : text_));
  placeholder->SetActive(text_.empty());
  if (filled_label) filled_label->SetActive(!text_.empty());
}

void InputField::LateUpdate() {
  const bool focused = Focused();
  caret->SetActive(focused && std::fmod(world().RealTime() - last_edit_, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!focused) return label->node().SetAnchoredPosition(Vec2(0));
  const Vec2 place = label->CaretPosition(caret_);
  // The caret stands wholly on the side where the next letter goes, clear of the letter before it.
  const float aside = (caret->Size().x / 2 + 1) * (label->RightToLeft() ? -1.0f : 1.0f);
  caret->SetLocalPosition(engine::Vec3(place + Vec2(aside, 0), 0));
  // A text longer than the field slides to keep the caret in sight.
  const engine::Bounds area = label->node().LocalBounds();
  // Half the caret's height keeps it from being cut off at the top or bottom. In an area lower
  // than the caret both limits meet at the centre and do not cross.
  const Vec2 margin(0, std::min(caret->Size().y, area.Size().y) / 2);
  // The shift is the clamped place less the place: in an area from -100 to 100, a caret at 130
  // moves the label by -30, and one at 40 leaves it at 0.
  label->node().SetAnchoredPosition(glm::min(glm::max(place, area.min + margin), area.max - margin) - place);
}

}  // namespace ui
