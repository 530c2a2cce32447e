layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float page;
layout(location = 4) in vec4 clip;

out vec2 v_uv;
out vec4 v_color;
flat out float v_page;
flat out vec4 v_clip;

void main() {
  v_uv = uv;
  v_color = color;
  v_page = page;
  v_clip = clip;
  gl_Position = vec4(position, 0.0, 1.0);
}
