layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float page;
layout(location = 4) in vec4 clip;
layout(location = 5) in vec4 fade_edges;
layout(location = 6) in vec4 fade_rates;

out vec2 v_uv;
out vec4 v_color;
flat out float v_page;
flat out vec4 v_clip;
flat out vec4 v_fade_edges;
flat out vec4 v_fade_rates;

void main() {
  v_uv = uv;
  v_color = color;
  v_page = page;
  v_clip = clip;
  v_fade_edges = fade_edges;
  v_fade_rates = fade_rates;
  gl_Position = vec4(position, 0.0, 1.0);
}
