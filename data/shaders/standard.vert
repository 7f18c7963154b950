// Vertices arrive in clip space.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aTexture;  // The place in the texture, then the tone.
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

out vec2 vTextureUv;
flat out vec2 vTone;
out vec2 vUv;
out vec4 vColor;
out vec4 vPremultiplied;

void main() {
  gl_Position = aPosition;
  vTextureUv = aTexture.xy;
  vTone = aTexture.zw;
  vUv = aUv;
  vColor = aColor;
  vPremultiplied = vec4(aColor.rgb * aColor.a, aColor.a);
}
