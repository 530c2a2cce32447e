// One textured quad an instance; it shares mesh.frag.
layout(location = 0) in mat4x3 a_corners;  // Bottom left, bottom right, top left, top right.
layout(location = 4) in vec4 a_tiling_offset;
layout(location = 5) in vec4 a_bottom_color;
layout(location = 6) in vec4 a_top_color;

uniform mat4 u_view_projection;

centroid out vec2 v_uv;
out vec4 v_color;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  vec3 bottom = mix(a_corners[0], a_corners[1], corner.x);
  vec3 top = mix(a_corners[2], a_corners[3], corner.x);
  gl_Position = u_view_projection * vec4(mix(bottom, top, corner.y), 1.0);
  v_uv = corner * a_tiling_offset.xy + a_tiling_offset.zw;
  v_uv.y = 1.0 - v_uv.y;
  v_color = mix(a_bottom_color, a_top_color, corner.y);
  v_color.rgb *= v_color.a;
}
