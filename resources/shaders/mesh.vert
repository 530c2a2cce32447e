// Meshes, rigid or skinned. Variants: SKINNED, SHEEN, UNLIT, NUMBER.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_view_projection;
uniform vec4 u_color;
uniform vec4 u_tiling_offset;

centroid out vec2 v_uv;
out vec4 v_color;

#ifdef SKINNED
layout(location = 4) in uvec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat3x4 u_joints[64];  // Each column holds one row of a joint's matrix to the world.
#else
uniform mat4 u_world;
uniform mat3 u_normal_to_world;
#endif

#ifdef SHEEN
uniform mat3 u_view;
out vec3 v_normal;
#endif

#ifdef NUMBER
centroid out vec2 v_number_uv;
#endif

// The hall's lamps: a floor shows its own colour, walls and undersides fall off towards blue.
vec3 HallLight(vec3 normal) {
  const vec3 kKeyDirection = vec3(-0.33, 0.83, -0.45);
  vec3 ambient = mix(vec3(0.50, 0.52, 0.62), vec3(0.76, 0.78, 0.82), normal.y * 0.5 + 0.5);
  return ambient + vec3(0.30, 0.27, 0.22) * max(dot(normal, kKeyDirection), 0.0);
}

void main() {
#ifdef SKINNED
  mat3x4 skin = u_joints[a_joints.x] * a_weights.x + u_joints[a_joints.y] * a_weights.y +
                u_joints[a_joints.z] * a_weights.z + u_joints[a_joints.w] * a_weights.w;
  vec3 position = vec4(a_position, 1.0) * skin;
  vec3 normal = vec4(a_normal, 0.0) * skin;
#else
  vec3 position = (u_world * vec4(a_position, 1.0)).xyz;
  vec3 normal = u_normal_to_world * a_normal;
#endif
  gl_Position = u_view_projection * vec4(position, 1.0);
  v_uv = a_uv.xy * u_tiling_offset.xy + u_tiling_offset.zw;
  v_uv.y = 1.0 - v_uv.y;  // Pictures are stored from the top row down.
  v_color = a_color * u_color;
  v_color.rgb *= v_color.a;
#if defined(SHEEN)
  v_normal = u_view * normal;
#elif !defined(UNLIT)
  v_color.rgb *= HallLight(normalize(normal));
#endif
#ifdef NUMBER
  v_number_uv = vec2(a_uv.z, 1.0 - a_uv.w);
#endif
}
