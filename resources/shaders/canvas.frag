precision highp float;
precision mediump sampler2DArray;

// A picture of its own, or the atlas pages that most pictures share. Neither has mipmaps, so reading the
// first level is what filtering would read.
uniform sampler2D picture;
uniform sampler2DArray pages;

in vec2 v_uv;
in vec4 v_color;
flat in float v_page;
// The pixels that may be drawn, as a scissor would keep them: from the left and bottom edges, up to the right
// and top ones.
flat in vec4 v_clip;
out vec4 result;

void main() {
  if (any(lessThan(gl_FragCoord.xy, v_clip.xy)) || any(greaterThanEqual(gl_FragCoord.xy, v_clip.zw))) discard;
  vec4 texel = v_page < 0.0 ? textureLod(picture, v_uv, 0.0) : textureLod(pages, vec3(v_uv, v_page), 0.0);
  result = texel * v_color;
}
