// Put before every material's shader, which defines Shade().
uniform float _Time;       // Seconds of game time; starts again every hour.
uniform vec2 _ScreenSize;  // In pixels, like gl_FragCoord.
uniform sampler2D _MainTex;

in vec2 vUv;     // A mesh's or a line's own; from 0 to 1 across a sprite or an image.
in vec4 vColor;  // The vertex's colour times the renderer's and the material's. Multiply by it.
in vec2 vTextureUv;
flat in vec2 vTone;
out vec4 result;

// Textures hold premultiplied colours.
vec4 Straight(vec4 texel) { return vec4(texel.rgb / max(texel.a, 0.001), texel.a); }

// The sprite, the glyph or the material's texture at this pixel; white when there is none.
vec4 MainTexel() {
  return Straight(clamp(texture(_MainTex, vTextureUv, -0.75) * vTone.x + vTone.y, 0.0, 1.0));
}

// 1 where the distance is negative and 0 where it is positive, with a smooth edge one pixel wide.
float Inside(float distance) {
  return clamp(0.5 - distance / max(length(vec2(dFdx(distance), dFdy(distance))), 1e-6), 0.0, 1.0);
}

// Answers a colour with straight alpha.
vec4 Shade();

void main() {
  vec4 color = Shade();
  result = vec4(color.rgb * color.a, color.a);
}
