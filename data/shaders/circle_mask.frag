// A veil with a round hole. All three are shares of the square image's side.
uniform float _CenterX;
uniform float _CenterY;
uniform float _Radius;

vec4 Shade() {
  float hole = Inside(distance(vUv, vec2(_CenterX, _CenterY)) - _Radius);
  return vec4(vColor.rgb, vColor.a * (1.0 - hole));
}
