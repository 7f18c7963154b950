// The standard material. The tone makes it draw a picture, plain colour or a distance field.
uniform sampler2D _MainTex;
in vec2 vTextureUv;
flat in vec2 vTone;
in vec4 vPremultiplied;
out vec4 result;

// Art is drawn at about half its size; the bias keeps it on the sharper level until it is smaller.
void main() {
  vec4 texel = texture(_MainTex, vTextureUv, -0.75);
  result = clamp(texel * vTone.x + vTone.y, 0.0, 1.0) * vPremultiplied;
}
