// Lens distortion and a turn of the hue, over a camera's finished picture.
uniform sampler2D _MainTex;
uniform vec2 _Bend;  // For each axis, from -1 to 1.
uniform vec2 _Center;
uniform float _Reach;  // One over the zoom.
uniform vec2 _Hue;     // The cosine and the sine of the turn.
in vec2 vUv;
out vec4 result;

const vec3 kGreyAxis = vec3(0.57735);

void main() {
  // A bulge keeps the corners in place and a pinch the centre, so neither looks past the picture.
  // Beyond -2/3 a pinch would fold over.
  vec2 bend = max(_Bend, 0.0) * 2.0 + min(_Bend, 0.0) * 0.6;
  vec2 offset = (vUv - _Center) * _Reach;
  offset *= (1.0 + bend * dot(offset, offset)) / (1.0 + 0.5 * max(bend, 0.0));
  vec4 color = texture(_MainTex, _Center + offset);

  vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
  result = vec4(grey + (color.rgb - grey) * _Hue.x + cross(kGreyAxis, color.rgb) * _Hue.y, color.a);
}
