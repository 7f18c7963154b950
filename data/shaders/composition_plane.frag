// A plane of a composition: flat colour, with hatching for players who cannot tell it from another.
uniform float _Angle;  // 1 or -1: the way that the hatching leans.
uniform float _EnableHatch;
uniform float _EnableMirrorHatch;

// For a fill, which spreads from where the texture coordinates are 0 as _Radius falls from 5 to 0.
uniform float _Radius;
uniform float _Reach;  // Up to the furthest corner. 0 for a plane that is simply there.
uniform vec2 _Origin;  // Where that is on the painting.

float Hatch(vec2 point, float lean) {
  float phase = (point.x - lean * point.y) * 3.5;
  return clamp(0.5 - (abs(fract(phase) - 0.5) - 0.09) / fwidth(phase), 0.0, 1.0);
}

// As the viewer sees it, so that a colour leans the same way on a mirrored or a turned painting.
vec2 Upright(vec2 point) {
  return vec2(dot(point, normalize(dFdx(vUv))), dot(point, normalize(dFdy(vUv))));
}

vec4 Shade() {
  vec3 paint = vColor.rgb;
  if (_EnableHatch > 0.0) {
    vec2 point = Upright(vUv + _Origin);
    float hatch = max(Hatch(point, _Angle), Hatch(point, -_Angle) * _EnableMirrorHatch);
    vec3 ink = dot(paint, vec3(0.3, 0.59, 0.11)) > 0.55 ? vec3(0.09) : vec3(1.0);
    paint = mix(paint, ink, hatch * 0.6);
  }
  float wet = _Reach > 0.0 ? Inside(length(vUv) - _Reach * (1.0 - _Radius / 5.0)) : 1.0;
  return vec4(paint, vColor.a * wet);
}
