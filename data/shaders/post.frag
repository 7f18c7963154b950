// Lens distortion and a turn of the hue, over a camera's finished picture.
uniform sampler2D _MainTex;
uniform vec2 _Bend;  // For each axis, from -1 to 1.
uniform vec2 _Center;
uniform float _Reach;  // One over the zoom.
uniform vec2 _Hue;     // The cosine and the sine of the turn.
uniform vec2 _Fill;    // The share of the texture that the picture fills, from its lower left.
uniform float _Halvings;  // That the texture holds: as many as the lens asks for, or none.
in vec2 vUv;
out vec4 result;

const vec3 kGreyAxis = vec3(0.57735);

// Beyond its edges the picture repeats them. Shrunk, it is drawn from the halving that the place
// asks for, unclamped, so that a pixel beyond the edge takes in as much as one within it; and no
// nearer the edge than the middle of an edge texel of that halving, so that a pixel beyond it
// takes in nothing from within.
vec4 Sample(vec2 place) {
  if (_Halvings == 0.0) return texture(_MainTex, place);
  vec2 texels = vec2(textureSize(_MainTex, 0));
  vec2 size = _Fill * texels;
  vec2 across = dFdx(place * size), up = dFdy(place * size);
  float halving = log2(max(length(across), length(up)));
  float step = exp2(clamp(ceil(halving), 0.0, _Halvings));
  vec2 inside = clamp(place * size, vec2(0.5 * step), (ceil(size / step) - 0.5) * step);
  return textureGrad(_MainTex, inside / texels, across / texels, up / texels);
}

void main() {
  // A bulge keeps the corners in place and a pinch the centre, so neither looks past the picture.
  // Beyond -2/3 a pinch would fold over.
  vec2 bend = max(_Bend, 0.0) * 2.0 + min(_Bend, 0.0) * 0.6;
  vec2 offset = (vUv - _Center) * _Reach;
  offset *= (1.0 + bend * dot(offset, offset)) / (1.0 + 0.5 * max(bend, 0.0));
  vec4 color = Sample(_Center + offset);

  vec3 grey = kGreyAxis * dot(kGreyAxis, color.rgb);
  result = vec4(grey + (color.rgb - grey) * _Hue.x + cross(kGreyAxis, color.rgb) * _Hue.y, color.a);
}
