// The standard material, for a batch without a texture.
in vec4 vPremultiplied;
out vec4 result;

void main() { result = vPremultiplied; }
