/// A window on a longer content, moved by drag or wheel, with inertia and soft ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls/pointer.h"

namespace ui {

/// The content is its first child. A list starts at the top, a strip at the right.
class ScrollView : public DragHandler {
 public:
  engine::Node& Content() const { return node().Child(0); }
  /// From 0 at the start to `Range()` at the end.
  float Offset() const { return Content().AnchoredPosition()[axis]; }
  float Range() const;
  void SetOffset(float offset);
  /// The offset that brings a node of the content as near to the middle as the ends allow.
  float OffsetOf(const engine::Node& inside) const;
  void Scroll(float wheel_notches);
  /// How deep the window's edge fades where more lies beyond: what is brought to an edge for reading stands
  /// this far inside it.
  float SoftEdge() const;

  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

  /// 0 scrolls sideways, 1 up and down.
  int axis = 1;
  /// How far an edge beyond which more lies fades at most; never more than a quarter of the window.
  float soft_edge = 56;
  /// When set (a grid's row pitch, say), the list comes to rest only at whole multiples of it, so that no
  /// stub of a row shows at its start edge; its range grows to such a multiple, so the last row can rest
  /// there too.
  float snap = 0;
  /// Or, for rows that differ in height, the offsets at which the list may come to rest, as its owner reckons
  /// them from where its rows stand. They work as `snap`'s stops do: the range grows to the first stop at or
  /// past its end, and the start is always one.
  std::function<std::vector<float>()> stops;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void Move(float offset) const;
  /// Fades the window's edges beyond which more of the content lies.
  void SoftenEdges() const;
  float Overshoot() const;
  /// Where the list comes to rest from where it is: the nearest stop, or else where it stands.
  float Rest() const { return Settled(Offset()); }
  /// The stop nearest `offset` within the range, or in a list without stops the offset kept in the range.
  float Settled(float offset) const;
  /// The stop at or before `offset`: how much of a row has gone past the start edge is reckoned from it.
  float StopBefore(float offset) const;
  bool HasStops() const { return snap > 0 || stops; }

  float velocity_ = 0;
  float dragged_ = 0;
  bool dragging_ = false;
};

}  // namespace ui
