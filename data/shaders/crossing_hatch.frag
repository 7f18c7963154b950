// Plain colour, with diagonal lines for colour-blind players. The sign of _Angle is their slant.
uniform float _Angle;
uniform float _EnableHatch;
uniform float _EnableMirrorHatch;

float Lines(float slant) {
  return Inside(abs(fract((vUv.x - slant * vUv.y) * 3.0) - 0.5) - 0.13);
}

vec4 Shade() {
  float lines = max(Lines(_Angle) * _EnableHatch, Lines(-_Angle) * _EnableMirrorHatch);
  float brightness = dot(vColor.rgb, vec3(0.3, 0.59, 0.11));
  vec3 ink = brightness > 0.15 ? vColor.rgb * 0.55 : vec3(0.5);
  return vec4(mix(vColor.rgb, ink, lines), vColor.a);
}
