// Smooths the steps of a picture drawn with one sample a pixel, from each pixel and its eight neighbours.
// Where the brightness around a pixel changes sharply, it finds which way the edge runs and whether the step
// ends beside it, along the edge, and takes on that much of the pixel across the edge: the last pixels of
// each run of a stair blend into the next, as samples would have shaded them. Flat areas and detail of
// little contrast are copied as they are. The picture is read without filtering, each read on a texel.
// Variants: BRIGHTNESS_IN_ALPHA, where the picture's alpha holds each pixel's brightness (BRIGHTNESS_WEIGHTS).
precision highp float;
// A sampler's default precision in a fragment shader is low, which a software renderer honours by rounding
// every texel it reads to half floats and back: nine times three conversions a pixel, a tenth of the pass.
precision highp sampler2D;

in vec2 v_uv;
out vec4 o_color;

uniform sampler2D u_picture;

// Below this contrast, absolute or relative to the brightest neighbour, a pixel is left alone.
const float kLeastContrast = 0.05;
const float kRelativeContrast = 0.125;
// How much a pixel that stands out from all its neighbours (a thin line, a corner) is blended with them.
const float kLoneBlend = 0.75;
// How far along the edge its end is taken to lie when it does not end beside the pixel, in pixels.
const float kFarEnd = 4.0;

// A texel as the pass keeps it, and its brightness: read from its alpha, the corners' without their colour,
// or weighed from its colour.
#ifdef BRIGHTNESS_IN_ALPHA
#define Texel vec4
float Brightness(vec4 texel) { return texel.a; }
#else
#define Texel vec3
float Brightness(vec3 texel) { return dot(texel, BRIGHTNESS_WEIGHTS); }
#endif

#define AT(dx, dy) Texel(textureLodOffset(u_picture, v_uv, 0.0, ivec2(dx, dy)))

void main() {
  Texel centre = Texel(textureLod(u_picture, v_uv, 0.0));
  Texel rgb_n = AT(0, 1), rgb_s = AT(0, -1), rgb_e = AT(1, 0), rgb_w = AT(-1, 0);
  float m = Brightness(centre), n = Brightness(rgb_n), s = Brightness(rgb_s), e = Brightness(rgb_e),
        w = Brightness(rgb_w);
  float ne = Brightness(AT(1, 1)), nw = Brightness(AT(-1, 1)), se = Brightness(AT(1, -1)),
        sw = Brightness(AT(-1, -1));
  float most = max(m, max(max(n, s), max(e, w)));
  float least = min(m, min(min(n, s), min(e, w)));
  float contrast = most - least;

  // An edge along a row changes the brightness from row to row.
  float along_rows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float along_columns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool horizontal = along_rows >= along_columns;

  // The neighbour across the edge is the one that differs more.
  float before = horizontal ? s : w;
  float after = horizontal ? n : e;
  bool towards_before = abs(before - m) >= abs(after - m);
  float across = towards_before ? before : after;
  vec3 rgb_across = (horizontal ? (towards_before ? rgb_s : rgb_n) : (towards_before ? rgb_w : rgb_e)).rgb;
  // The seam between this pixel and that one keeps the middle of their brightness while the edge goes on.
  float back_here = horizontal ? w : s;
  float ahead_here = horizontal ? e : n;
  float back_across = towards_before ? sw : (horizontal ? nw : se);
  float ahead_across = towards_before ? (horizontal ? se : nw) : ne;
  float middle = 0.5 * (m + across);
  float threshold = 0.25 * abs(across - m);
  float back_end = 0.5 * (back_here + back_across) - middle;
  float ahead_end = 0.5 * (ahead_here + ahead_across) - middle;
  float to_back = abs(back_end) < threshold ? kFarEnd : 1.0;
  float to_ahead = abs(ahead_end) < threshold ? kFarEnd : 1.0;
  float nearest_end = to_back < to_ahead ? back_end : ahead_end;
  // A pixel takes on the other side only where the step that ends beside it rises towards that side.
  float shift = (nearest_end < 0.0) != (m < middle) ? 0.5 - min(to_back, to_ahead) / (to_back + to_ahead) : 0.0;

  float neighbours = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
  float lone = smoothstep(0.0, 1.0, clamp(abs(neighbours - m) / max(contrast, 1e-4), 0.0, 1.0));
  shift = max(shift, lone * lone * kLoneBlend);
  if (contrast < max(kLeastContrast, most * kRelativeContrast)) shift = 0.0;
  o_color = vec4(mix(centre.rgb, rgb_across, shift), 1.0);
}
