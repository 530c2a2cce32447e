/// Sizes the row or column of a scroll view, and scrolls it to a child.
#pragma once

#include "engine/ui/element.h"

namespace screens {

/// Put it on the content: `ScrollColumn(Column(kGap).With<ContentControllerUI>().Bind(screen.List))`.
class ContentControllerUI : public engine::Component {
 public:
  /// Fixes the length: its active children, the padding, and one spacing for each child.
  void FitContentSize() const;

  /// Brings the child of that index to the middle of the view, moved by the offsets, as far as the ends
  /// allow, and then on to the nearest place where a whole row starts the view. An index that names no
  /// child does nothing.
  void Scroll(int index, float offsetX = 0, float offsetY = 0) const;
  engine::Tween DOScroll(int to, float duration, float offsetX = 0, float offsetY = 0) const;
  engine::Tween DOScroll(int from, int to, float duration, float offsetX, float offsetY) const;
};

/// Scrolls the list that holds `row`, a child of its content, to bring the row as near to the middle as the
/// list's ends allow, resting on a whole row at its start. A row outside any list stays where it is.
void ScrollToRow(engine::Node& row);

/// Whether `row`, a row of a list, lies at or below `pinned`, the copy of it that stands over the foot of the
/// list: its middle is not above the copy's. The copy is then shown in its place.
bool LiesAtOrBelow(const engine::Node& row, const engine::Node& pinned);
/// Shows `pinned` and `gap`, the room the list keeps at its foot for it, while the user's `row` is shown and
/// lies at or below the copy; hides both otherwise.
void PinWhileBelow(const engine::Node* row, engine::Node& pinned, engine::Node& gap);

/// Static tween functions.
struct AnimationUI {
  /// Grows an active node from nothing; an inactive one gives an empty sequence.
  static engine::Tween ScaleUp(engine::Node& object, float duration, float delay);
};

}  // namespace screens
