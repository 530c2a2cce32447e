/// Rows, columns and grids. They place their active, unanchored children once a frame; one that is switched
/// off leaves them where they are.
#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace ui {

/// `Start` is the right, as Persian reads, or the top.
enum class Alignment { Start, Center, End, SpaceBetween };

class LayoutGroup : public engine::Component {
 public:
  /// The length that holds all its children, along axis 0 or 1.
  virtual float NaturalLength(int axis) const = 0;
  virtual void Arrange(int axis) const = 0;

  Insets padding;
  bool left_to_right = false;

 protected:
  std::vector<engine::Node*> Members() const;
  float InnerLength(int axis) const { return node().Size()[axis] - padding.Along(axis); }
  /// Puts a child `distance` from the start of the padded area.
  void Place(engine::Node& child, int axis, float distance, float length) const;
};

class LinearLayout : public LayoutGroup {
 public:
  float NaturalLength(int along) const override;
  void Arrange(int along) const override;

  /// 0 for a row, 1 for a column.
  int axis = 0;
  float spacing = 0;
  /// Along its axis, and across it.
  Alignment justify = Alignment::Center;
  Alignment align = Alignment::Center;

 private:
  void ArrangeAlong() const;
  void ArrangeAcross() const;
};

class GridLayout : public LayoutGroup {
 public:
  float NaturalLength(int axis) const override;
  void Arrange(int axis) const override;
  int Columns() const;

  engine::Vec2 cell{100};
  engine::Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;
};

/// Lays out a node and what is in it now, for code that reads places or sizes before the frame ends.
void Rebuild(engine::Node& node);

}  // namespace ui
