/*
 * Opens one font file with two libraries: FreeType draws the glyphs, HarfBuzz shapes text and
 * gives advances. Bitmap rasterizes a glyph on its first request and keeps it by glyph, size and
 * outline, and since entries are not removed, the references it returns last as long as the font.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'\u2026';

// A clear rim, so that a glyph drawn between two pixels keeps its soft edge.
constexpr int kRim = 1;

// Copies the coverage into the alpha of a white image, so the FreeType bitmap may be freed
// afterwards. A bitmap of 10 by 12 gives an image of 12 by 14.
ImagePtr CoverageImage(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width) + 2 * kRim;
  const int height = static_cast<int>(bitmap.rows) + 2 * kRim;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= kRim && y >= kRim && x < width - kRim && y < height - kRim;
      // Rows lie pitch bytes apart, which may be more than the width.
      pixels[(y * width + x) * 4 + 3] = inside ? bitmap.buffer[(y - kRim) * bitmap.pitch + x - kRim] : 0;
    }
  }
  return std::make_shared<Image>(width, height, std::move(pixels));
}

}  // namespace

struct Font::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;

  // The stroker has to go before the library it was made from. FT_Done_FreeType also frees the
  // face, so that needs no call of its own.
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Font& Font::Load(Assets& assets, std::string_view key) {
  // A key that Locate does not find is tried as a path.
  return *assets.Cached<Font>(key, [&] {
    return std::make_shared<Font>(assets.Locate(AssetKind::Font, key).value_or(std::string(key)));
  });
}

Font::Font(const std::string& path) : handles_(std::make_unique<Handles>()) {
  // FreeType returns nonzero on failure, so the chain stops at the first error. Handles already
  // exists by then, and its destructor frees what was opened before the throw.
  if (FT_Init_FreeType(&handles_->library) ||
      FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) ||
      FT_Stroker_New(handles_->library, &handles_->stroker)) {
    throw std::runtime_error("Cannot read the font " + path);
  }
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  handles_->shaper = hb_font_create(face);
  // The font keeps its own reference to the face, and the face to the blob, so these calls give up
  // just the local ones.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Font::~Font() = default;

// With a full stop 250 units wide, an ellipsis of 400 counts as missing and one of 500 as present.
bool Font::Has(char32_t character) const {
  if (FT_Get_Char_Index(handles_->face, character) == 0) return false;
  // Some display faces draw the ellipsis as a single dot, no wider than a full stop; the fallback draws
  // three.
  if (character == kEllipsis) return Advance(kEllipsis) >= 2 * Advance(U'.');
  return true;
}

int Font::Advance(char32_t character) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(handles_->shaper, character, &glyph)) return 0;
  return hb_font_get_glyph_h_advance(handles_->shaper, glyph);
}

hb_font_t* Font::Shaper() const { return handles_->shaper; }

float Font::UnitsPerEm() const { return handles_->face->units_per_EM; }

const GlyphBitmap& Font::Bitmap(unsigned glyph, int pixels, float outline) {
  // Rounds the outline to half pixels, in FreeType's 64ths: 1.3 becomes 3 halves, or 96. Close
  // widths thus share a cache entry.
  const int outline_64ths = static_cast<int>(std::lround(outline * 2)) * 32;
  const auto [entry, added] = bitmaps_.try_emplace({glyph, pixels, outline_64ths});
  // A glyph that fails to load is kept as a blank and not tried again.
  if (added) entry->second = Rasterize(glyph, pixels, outline_64ths);
  return entry->second;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixels, int outline_64ths) const {
  FT_Glyph shape = nullptr;
  // The size is a state of the shared face, so it must be set before each load.
  FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixels));
  if (FT_Load_Glyph(handles_->face, glyph, FT_LOAD_NO_HINTING) || FT_Get_Glyph(handles_->face->glyph, &shape))
    return {};
  if (outline_64ths > 0) {
    FT_Stroker_Set(handles_->stroker, outline_64ths, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, which fills as a grown glyph and not as a ring; the last argument
    // frees the shape it replaces.
    FT_Glyph_StrokeBorder(&shape, handles_->stroker, false, true);
  }
  GlyphBitmap result;
  // On success shape becomes the bitmap glyph and the old one is freed; on failure it stays the
  // old one. Either way one FT_Done_Glyph is due below.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (drawn->bitmap.rows > 0) result.image = CoverageImage(drawn->bitmap);
    // FreeType gives the top edge, measured upwards from the baseline: a top of 10 with 12 rows
    // puts the bottom at -2, and the rim moves it to -3.
    result.offset = {drawn->left - kRim, drawn->top - static_cast<int>(drawn->bitmap.rows) - kRim};
  }
  FT_Done_Glyph(shape);
  return result;
}

}  // namespace engine
