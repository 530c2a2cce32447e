// Smooths the steps of a picture drawn with one sample a pixel. Where the brightness across a pixel's four
// neighbours changes sharply, it finds which way the edge runs, follows it both ways to where it ends, and
// reads the picture that far across the edge as the pixel's place along the step calls for: a stair of
// whole pixels becomes a ramp. Flat areas and fine textures of little contrast are copied as they are.
precision highp float;

in vec2 v_uv;
out vec4 o_color;

uniform sampler2D u_picture;
uniform vec2 u_texel;

// Below this contrast, absolute or relative to the brightest neighbour, a pixel is left alone.
const float kLeastContrast = 0.05;
const float kRelativeContrast = 0.125;
// How much a pixel that stands out from all its neighbours (a thin line, a corner) is blended with them.
const float kLoneBlend = 0.75;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

float LumaAt(vec2 uv) { return Luma(textureLod(u_picture, uv, 0.0).rgb); }

void main() {
  ivec2 last = textureSize(u_picture, 0) - 1;
  ivec2 here = ivec2(gl_FragCoord.xy);
#define AT(dx, dy) Luma(texelFetch(u_picture, clamp(here + ivec2(dx, dy), ivec2(0), last), 0).rgb)
  vec3 centre = texelFetch(u_picture, here, 0).rgb;
  float m = Luma(centre);
  float n = AT(0, 1);
  float s = AT(0, -1);
  float e = AT(1, 0);
  float w = AT(-1, 0);
  float most = max(m, max(max(n, s), max(e, w)));
  float least = min(m, min(min(n, s), min(e, w)));
  float contrast = most - least;
  if (contrast < max(kLeastContrast, most * kRelativeContrast)) {
    o_color = vec4(centre, 1.0);
    return;
  }
  float ne = AT(1, 1);
  float nw = AT(-1, 1);
  float se = AT(1, -1);
  float sw = AT(-1, -1);
#undef AT

  // An edge along a row changes the brightness from row to row.
  float along_rows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float along_columns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool horizontal = along_rows >= along_columns;

  // The neighbour across the edge: the one that differs more.
  float before = horizontal ? s : w;
  float after = horizontal ? n : e;
  bool towards_before = abs(before - m) >= abs(after - m);
  float across_luma = towards_before ? before : after;
  float threshold = 0.25 * abs(across_luma - m);
  float middle = 0.5 * (across_luma + m);
  vec2 across = horizontal ? vec2(0.0, u_texel.y) : vec2(u_texel.x, 0.0);
  if (towards_before) across = -across;
  vec2 along = horizontal ? vec2(u_texel.x, 0.0) : vec2(0.0, u_texel.y);

  // Along the seam between the two pixels, a linear read mixes both sides; the edge ends where that mix
  // moves away from their middle.
  vec2 seam = v_uv + 0.5 * across;
  vec2 back = seam - along;
  vec2 ahead = seam + along;
  float back_end = LumaAt(back) - middle;
  float ahead_end = LumaAt(ahead) - middle;
  bool back_done = abs(back_end) >= threshold;
  bool ahead_done = abs(ahead_end) >= threshold;
  const float kSteps[5] = float[5](1.0, 1.5, 2.0, 4.0, 8.0);
  for (int i = 0; i < 5 && !(back_done && ahead_done); ++i) {
    if (!back_done) {
      back -= along * kSteps[i];
      back_end = LumaAt(back) - middle;
      back_done = abs(back_end) >= threshold;
    }
    if (!ahead_done) {
      ahead += along * kSteps[i];
      ahead_end = LumaAt(ahead) - middle;
      ahead_done = abs(ahead_end) >= threshold;
    }
  }
  float to_back = horizontal ? v_uv.x - back.x : v_uv.y - back.y;
  float to_ahead = horizontal ? ahead.x - v_uv.x : ahead.y - v_uv.y;
  bool back_nearer = to_back < to_ahead;
  float nearest_end = back_nearer ? back_end : ahead_end;
  // The pixel takes on the other side only on the half of the step that lies on its own side of the seam.
  float shift = (nearest_end < 0.0) != (m < middle) ? 0.5 - min(to_back, to_ahead) / (to_back + to_ahead) : 0.0;

  float neighbours = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
  float lone = smoothstep(0.0, 1.0, clamp(abs(neighbours - m) / contrast, 0.0, 1.0));
  shift = max(shift, lone * lone * kLoneBlend);
  o_color = vec4(textureLod(u_picture, v_uv + across * shift, 0.0).rgb, 1.0);
}
