// A picture without its colours.
vec4 Shade() {
  vec4 color = MainTexel() * vColor;
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
