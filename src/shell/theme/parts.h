/// The buttons, dialogs, pages and ornaments that every layout is made of. Text keys are those of "UiTable".
#pragma once

#include <string>

#include "engine/ui/elements.h"
#include "shell/theme/theme.h"

namespace ui {
class View3D;
}

namespace screens {

/// Marks a node whose texts are identifiers meant for developers, and so are not Persian.
inline constexpr const char* kTechnicalTag = "Technical";

/// A label, or a wrapped paragraph, showing an entry; an empty key leaves the text to the code.
ui::Element Caption(const theme::TextStyle& style, const std::string& key);
ui::Element Passage(const theme::TextStyle& style, const std::string& key);

/// Whether the sprite points the way a reader goes on, so that it is drawn mirrored for a reader from the
/// right.
bool PointsForward(const std::string& sprite);
/// A picture in a square.
ui::Element Icon(const std::string& sprite, float side);
/// A number with its currency's picture; bind it to a `ui::Text*`.
ui::Element Amount(const std::string& sprite, const theme::TextStyle& style = theme::kNumber);
/// A short text with a picture on a dark pill, such as a countdown; bind it to a `ui::Text*`.
ui::Element Pill(const std::string& sprite, const theme::TextStyle& style = theme::kTag);
ui::Element Divider();

/// A button around whatever is put in it, in a row. Give it `OnClick`.
ui::Element ButtonFace(std::string name, const theme::BoxStyle& style);
ui::Element TextButton(std::string name, const theme::BoxStyle& style, const std::string& key,
                       const std::string& icon = "");
/// The same with its picture after the text, at its left end: for a chevron that points that way.
ui::Element TextButtonToLeft(std::string name, const theme::BoxStyle& style, const std::string& key,
                             const std::string& icon);
ui::Element IconButton(std::string name, const theme::BoxStyle& style, const std::string& icon);
/// The one skip button of the game, named "Skip": the same face and the same place wherever a screen offers
/// one, in the screen's upper left corner, where a right-to-left reader looks for the way on, and below the
/// bands that the match's scoreboard and the substitution notice under it take. Its parent must cover the
/// screen. Give it `OnClick`.
ui::Element SkipButton();
/// A ball's own stage inside `view`, filmed from just in front of it, which is what the view shows; `still`
/// draws it once for each size. Returns the node that the ball's model goes under.
engine::Node& BallStage(ui::View3D& view, bool still = false);
/// Where `SkipButton` stands: its distance from the screen's left and upper edges, and its size.
inline constexpr float kSkipLeft = theme::kMargin;
inline constexpr float kSkipTop = 226;
inline constexpr float kSkipWidth = 180;
/// Named "Close", on its parent's upper left corner.
ui::Element CloseButton();
/// Named "Info": a small mark with a full-sized touch area.
ui::Element InfoButton();

/// Bind it to a `ui::InputField*`.
ui::Element TextField(std::string name, const std::string& placeholder_key, const std::string& icon);
ui::Element PasswordField(std::string name, const std::string& placeholder_key);
ui::Element TextArea(std::string name, const std::string& placeholder_key, float height);

/// A dialog's title: `Caption(theme::kTitle, key)` on a ribbon across the upper edge. A panel of the ribbon's
/// own colour gives it another, so that the title stands out.
ui::Element TitleRibbon(const ui::Element& title, const ui::BoxStyle& ribbon = theme::kRibbon);
/// A hidden popup in the middle of the screen: a column, as high as the children it is given.
ui::Element Dialog(std::string name, float width, const ui::Element& title,
                   const ui::BoxStyle& ribbon = theme::kRibbon);
/// The same with a fixed title and a close button.
ui::Element Dialog(std::string name, float width, const std::string& title_key, engine::Action close);

/// A full-screen picture that keeps fingers from what is behind it.
ui::Element Backdrop(const std::string& sprite = "backgrounds/Menu");
/// A hidden full-screen menu. Its top bar holds the button "Back", the title, and `bar` at the far end;
/// `content` is stretched over the rest, inside the margins.
ui::Element Page(std::string name, const std::string& title_key, engine::Action back, const ui::Element& bar,
                 const ui::Element& content);

/// Slowly turning light behind a prize.
ui::Element Rays(float side, engine::Color color = theme::kGold);
/// Twinkles over its rectangle, and falling confetti over its parent, for as long as they are active.
ui::Element Sparkles();
ui::Element Confetti();
/// Makes an element breathe, to draw the eye.
ui::Element Pulsing(const ui::Element& element, float swell = 0.05f);

}  // namespace screens
