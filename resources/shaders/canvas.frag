// Variant: OWN_PICTURE, for a batch that also has a picture of its own beside the atlas pages.
precision highp float;
precision mediump sampler2DArray;

// The atlas pages that most pictures share, and a picture of its own. Neither has mipmaps, so reading the
// first level is what filtering would read.
uniform sampler2DArray pages;
uniform sampler2D picture;

in vec2 v_uv;
in vec4 v_color;
// The page, or -1 for the picture of its own.
flat in float v_page;
// The pixels that may be drawn, as a scissor would keep them: from the left and bottom edges, up to the right
// and top ones.
flat in vec4 v_clip;
// Soft edges: the lines where what is drawn fades to nothing (same order), and one over each fade's length.
// A hard edge has a rate of 2, which keeps every fragment inside the clip whole.
flat in vec4 v_fade_edges;
flat in vec4 v_fade_rates;
out vec4 result;

float Kept() {
  vec4 inside = clamp(vec4(gl_FragCoord.xy - v_fade_edges.xy, v_fade_edges.zw - gl_FragCoord.xy) * v_fade_rates,
                      0.0, 1.0);
  inside = inside * inside * (3.0 - 2.0 * inside);
  return inside.x * inside.y * inside.z * inside.w;
}

void main() {
  if (any(lessThan(gl_FragCoord.xy, v_clip.xy)) || any(greaterThanEqual(gl_FragCoord.xy, v_clip.zw))) discard;
#ifdef OWN_PICTURE
  if (v_page < 0.0) {
    result = textureLod(picture, v_uv, 0.0) * v_color * Kept();
    return;
  }
#endif
  result = textureLod(pages, vec3(v_uv, v_page), 0.0) * v_color * Kept();
}
