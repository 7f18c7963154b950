// Dyes a visitor's white coat.

uniform float _Hue;  // In turns.
uniform float _Saturation;
uniform float _Brightness;

vec4 Shade() {
  vec3 pure = clamp(abs(fract(_Hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return MainTexel() * vColor * vec4(_Brightness * mix(vec3(1.0), pure, _Saturation), 1.0);
}
