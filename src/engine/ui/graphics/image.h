/// A picture on the canvas.
#pragma once

#include <string_view>

#include "engine/assets/image.h"
#include "engine/ui/graphics/graphic.h"

namespace ui {

enum class ImageMode {
  /// All of it, undistorted, as large as fits.
  Contain,
  /// Undistorted over the whole rectangle, cropped.
  Cover,
  Stretch,
  /// Corners of `border` units keep their size.
  Sliced,
};

/// The edge from which a partly filled picture or box grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A graphic that can show a part of itself.
class Fillable : public Graphic {
 public:
  float fill = 1;
  FillOrigin fill_origin = FillOrigin::Left;

 protected:
  /// The part that shows, as fractions of the whole.
  engine::Bounds FilledPart() const;
};

class Image : public Fillable {
 public:
  /// A key that must exist.
  void SetSprite(std::string_view key);
  /// None draws nothing.
  void SetSprite(engine::ImagePtr sprite) { sprite_ = std::move(sprite); }
  const engine::ImagePtr& Sprite() const { return sprite_; }

  float NaturalLength(int axis) const override;
  void Draw(const Painter& painter) const override;

  ImageMode mode = ImageMode::Contain;
  float border = 0;
  /// Adds its light to what is behind it.
  bool additive = false;

 private:
  engine::ImagePtr sprite_;
};

}  // namespace ui

namespace engine::tween {

Tween Fill(ui::Fillable& graphic, float fill, float seconds);

}  // namespace engine::tween
