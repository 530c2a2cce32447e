// Colours are premultiplied by alpha. Variants: TEXTURED, SOFT_DISC, OVERLAYS (their count), NUMBER, CUTOUT,
// BLENDED, SHEEN, BRIGHTNESS_IN_ALPHA (for the smoothing pass: the picture's alpha holds how bright it is, by
// BRIGHTNESS_WEIGHTS, and blending is weighed by a second colour's alpha).
#ifdef BRIGHTNESS_IN_ALPHA
#extension GL_EXT_blend_func_extended : require
#endif
precision highp float;
// At the default, low, a software renderer rounds every texel it reads to half floats and back.
precision highp sampler2D;

centroid in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;
#if defined(BRIGHTNESS_IN_ALPHA) && defined(BLENDED)
// How much the fragment covers of what lies below it.
layout(location = 0, index = 1) out vec4 o_cover;
#endif

uniform sampler2D u_main;

vec4 Over(vec4 below, vec4 above) { return below * (1.0 - above.a) + above; }

#if OVERLAYS > 0
uniform sampler2D u_overlays[OVERLAYS];
#endif

#ifdef NUMBER
uniform sampler2D u_number;
centroid in vec2 v_number_uv;
#endif

#ifdef SHEEN
in vec3 v_normal;

// A portrait set-up that follows the camera, so that a figure reads well from every side: sky and floor
// bounce, a soft warm key from the upper left and a cool rim.
vec3 Portrait(vec4 color, vec3 normal) {
  const vec3 kKeyDirection = vec3(-0.42, 0.62, -0.66);
  vec3 ambient = mix(vec3(0.52, 0.45, 0.48), vec3(0.62, 0.65, 0.74), normal.y * 0.5 + 0.5);
  float key = smoothstep(-0.15, 0.95, dot(normal, kKeyDirection));
  float edge = 1.0 - abs(normal.z);
  float rim = edge * edge * edge * clamp(0.45 + 0.45 * normal.x + 0.35 * normal.y, 0.0, 1.0);
  return color.rgb * (ambient + vec3(0.50, 0.45, 0.36) * key) + vec3(0.36, 0.44, 0.52) * rim * color.a;
}
#endif

void main() {
#ifdef TEXTURED
  vec4 color = texture(u_main, v_uv);
#elif defined(SOFT_DISC)
  vec4 color = vec4(1.0 - smoothstep(SOFT_DISC_CORE, 1.0, length((v_uv - 0.5) * SOFT_DISC_SCALE)));
#else
  vec4 color = vec4(1.0);
#endif
  // Samplers may only be indexed by constants.
#if OVERLAYS > 0
  color = Over(color, texture(u_overlays[0], v_uv));
#endif
#if OVERLAYS > 1
  color = Over(color, texture(u_overlays[1], v_uv));
#endif
#if OVERLAYS > 2
  color = Over(color, texture(u_overlays[2], v_uv));
#endif
#if OVERLAYS > 3
  color = Over(color, texture(u_overlays[3], v_uv));
#endif
#if OVERLAYS > 4
  color = Over(color, texture(u_overlays[4], v_uv));
#endif
#if OVERLAYS > 5
  color = Over(color, texture(u_overlays[5], v_uv));
#endif
#ifdef NUMBER
  vec2 inside = step(abs(v_number_uv - 0.5), vec2(0.5));
  color = Over(color, texture(u_number, v_number_uv) * inside.x * inside.y);
#endif
  color *= v_color;
#ifdef CUTOUT
  if (color.a < 0.5) discard;
  color.rgb /= color.a;
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
#ifdef SHEEN
  color.rgb = Portrait(color, normalize(gl_FrontFacing ? v_normal : -v_normal));
#endif
#ifdef BRIGHTNESS_IN_ALPHA
#ifdef BLENDED
  o_cover = vec4(color.a);
#endif
  color.a = dot(color.rgb, BRIGHTNESS_WEIGHTS);
#endif
  o_color = color;
}
