precision highp float;

uniform sampler2D picture;

in vec2 v_uv;
in vec4 v_color;
out vec4 result;

void main() {
  result = texture(picture, v_uv) * v_color;
}
