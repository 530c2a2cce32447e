/// A typeface: what shapes its glyphs and what draws them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/assets/image.h"
#include "engine/base/math.h"

struct hb_font_t;

namespace engine {

class Assets;

/// The face that fills in what another lacks.
inline constexpr std::string_view kFallbackFont = "Vazirmatn-Medium";

struct GlyphBitmap {
  /// White, with the coverage as alpha; null for a blank.
  ImagePtr image;
  /// Pixels from the pen to the lower left corner.
  Vec2 offset{0};
};

class Font {
 public:
  /// Throws when the key names no readable font.
  static Font& Load(Assets& assets, std::string_view key);
  explicit Font(const std::string& path);
  ~Font();

  bool Has(char32_t character) const;
  /// Shapes in font units.
  hb_font_t* Shaper() const;
  float UnitsPerEm() const;
  /// The glyph at an em of `pixels`, grown on every side by `outline` pixels.
  const GlyphBitmap& Bitmap(unsigned glyph, int pixels, float outline);

 private:
  struct Handles;
  /// In font units; 0 for a character without a glyph.
  int Advance(char32_t character) const;
  GlyphBitmap Rasterize(unsigned glyph, int pixels, int outline_64ths) const;

  std::unique_ptr<Handles> handles_;
  std::map<std::tuple<unsigned, int, int>, GlyphBitmap> bitmaps_;
};

}  // namespace engine
