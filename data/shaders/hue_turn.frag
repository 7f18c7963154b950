// The picture with its hue turned.
uniform vec2 _Hue;  // The cosine and the sine of the turn.

const vec3 kGreyAxis = vec3(0.57735);

vec4 Shade() {
  vec4 color = MainTexel() * vColor;
  vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
  return vec4(grey + (color.rgb - grey) * _Hue.x + cross(kGreyAxis, color.rgb) * _Hue.y, color.a);
}
