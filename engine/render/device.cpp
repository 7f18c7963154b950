#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// Shader time starts again after this many seconds, before a float gets too coarse for it.
constexpr double kShaderTimePeriod = 3600;

// The least zoom that the lens draws, and the most halvings that a shrunk picture is drawn from: at
// the least a pixel takes in a hundred of the picture, between its sixth and its seventh halving.
constexpr float kLeastPostScale = 0.01f;
constexpr int kPostHalvings = 7;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT

void Enable(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetViewport(const Rect& pixels) {
  const Vec2i corner = pixels.Min(), size = pixels.Size();
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
}

// Within the viewport.
void Clear(GLbitfield buffers, Color color, bool wholeTarget) {
  Enable(GL_SCISSOR_TEST, !wholeTarget);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glDepthMask(GL_TRUE);
  glClear(buffers);
  glDisable(GL_SCISSOR_TEST);
}

template <typename T>
void Fill(GLenum buffer, std::span<const T> values) {
  glBufferData(buffer, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STREAM_DRAW);
}

void Unpremultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
  }
}

// How many halvings the lens asks of a picture that it shrinks: as many as the most texels of the
// picture that one pixel takes in along a side, anywhere in the window, with a hundredth to spare
// for the steps from pixel to pixel. The lens in post.frag takes an offset o from its centre, in
// the picture's size times the reach, to o (1 + b |o|^2) / (1 + max(b, 0) / 2) on each axis; the
// stretch of that is the greatest at the corner of the window farthest from the centre.
int HalvingsAsked(const PostEffects::LensDistortion& lens) {
  const double reach = 1 / std::max(static_cast<double>(lens.scale), double{kLeastPostScale});
  const double bend = std::clamp(static_cast<double>(lens.intensity), -1.0, 1.0);
  auto ofAxis = [&](double multiplier) {
    const double b = bend * multiplier;
    return b > 0 ? 2 * b : 0.6 * b;
  };
  const double bx = ofAxis(lens.xMultiplier), by = ofAxis(lens.yMultiplier);
  const double kx = 1 + std::max(bx, 0.0) / 2, ky = 1 + std::max(by, 0.0) / 2;
  auto farthest = [&](double center) {
    return reach * std::max(std::abs(center), std::abs(1 - center));
  };
  const double ox = farthest(lens.center.x), oy = farthest(lens.center.y);
  const double r2 = ox * ox + oy * oy;
  const double across =
      std::hypot((1 + std::abs(bx) * (r2 + 2 * ox * ox)) / kx, 2 * std::abs(by) * ox * oy / ky);
  const double up =
      std::hypot(2 * std::abs(bx) * ox * oy / kx, (1 + std::abs(by) * (r2 + 2 * oy * oy)) / ky);
  const double most = 1.01 * reach * std::max(across, up);
  if (!(most < std::exp2(kPostHalvings))) return kPostHalvings;
  return std::max(1, static_cast<int>(std::ceil(std::log2(most))));
}

}  // namespace

// A colour texture and a depth buffer to draw into. With halvings, the texture holds the picture
// and that many more, each half the size of the one before, and its sides are the next multiples
// of the last one's scale, so that each texel of a halving is the mean of exactly four of the one
// before.
class Device::Target {
 public:
  explicit Target(Vec2i pictureSize, int halvings = 0)
      : size(pictureSize), textureSize(RoundedUp(pictureSize, 1 << halvings)) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, halvings + 1, GL_RGBA8, textureSize.x, textureSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    halvings > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, textureSize.x, textureSize.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &texture);
  }

  // Once the picture is drawn: the room beyond it repeats its last column and row, as a texture
  // that holds the picture alone does at its edges, and the first halvings are taken. Each costs
  // the software renderer a pass of its own, however small.
  void TakeHalvings(int halvings) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (textureSize.x > size.x) {
      glBlitFramebuffer(size.x - 1, 0, size.x, size.y, size.x, 0, textureSize.x, size.y,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (textureSize.y > size.y) {
      glBlitFramebuffer(0, size.y - 1, textureSize.x, size.y, 0, size.y, textureSize.x,
                        textureSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, halvings);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

  const Vec2i size;  // Of the picture, in the lower left corner of the texture.
  const Vec2i textureSize;
  GLuint texture = 0;
  GLuint framebuffer = 0;

 private:
  static Vec2i RoundedUp(Vec2i size, int step) {
    return {(size.x + step - 1) / step * step, (size.y + step - 1) / step * step};
  }

  GLuint _depth = 0;
};

Device::Device()
    : _plain("standard.vert", {"plain.frag"}),
      _textured("standard.vert", {"textured.frag"}),
      _white(Bitmap({1, 1}, kWhite), Wrap::Clamp) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          Offset(offset));
  };
  attribute(0, 4, GL_FLOAT, offsetof(DeviceVertex, position));
  attribute(1, 4, GL_FLOAT, offsetof(DeviceVertex, textureUv));  // With the tone.
  attribute(2, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));

  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  // What is painted onto a solid shape, at its own depth, stays in front of it.
  glPolygonOffset(1, 2);
}

Device::~Device() {
  glDeleteBuffers(2, _buffers);
  glDeleteVertexArrays(1, &_vertexArray);
}

void Device::DrawToScreen(const DrawData& data) { Draw(data, 0); }

Bitmap Device::DrawToBitmap(const DrawData& data) {
  const Target target(data.size);
  Draw(data, target.framebuffer);
  Bitmap bitmap(data.size);
  glReadPixels(0, 0, data.size.x, data.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  Unpremultiply(bitmap);
  return bitmap;
}

void Device::Finish() const { glFinish(); }

void Device::Draw(const DrawData& data, unsigned framebuffer) {
  Fill<DeviceVertex>(GL_ARRAY_BUFFER, data.vertices);
  Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, data.indices);
  _builtIn.SetFloat("_Time", static_cast<float>(std::fmod(Time().Now(), kShaderTimePeriod)));
  _builtIn.SetVector("_ScreenSize", Vec4(data.size, 0, 0));

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const Rect whole = Rect::FromMinMax({}, data.size);
  const Pass& first = data.passes.front();
  if (!first.clear || first.viewport != whole) Clear(GL_COLOR_BUFFER_BIT, kBlack, true);
  bool posts = false;
  for (const Pass& pass : data.passes) {
    if (pass.post.IsNeutral()) {
      DrawPass(data, pass, pass.viewport, pass.clear.has_value());
    } else {
      DrawWithPost(data, pass, framebuffer);
      posts = true;
    }
  }
  // A screen without effects needs no target for them; most scenes have none.
  if (!posts && framebuffer == 0) {
    _postTarget.reset();
    _shrunkTarget.reset();
  }
}

void Device::DrawPass(const DrawData& data, const Pass& pass, const Rect& viewport, bool clears) {
  const bool wholeTarget = viewport == Rect::FromMinMax({}, data.size);
  SetViewport(viewport);
  if (clears) Clear(GL_COLOR_BUFFER_BIT, pass.clear.value_or(kClear), wholeTarget);

  // The depth buffer is left alone until something writes to it.
  bool hasDepth = false;
  for (const Batch& batch : std::span(data.batches).subspan(pass.firstBatch, pass.batchCount)) {
    if (batch.writesDepth && !std::exchange(hasDepth, true)) {
      Clear(GL_DEPTH_BUFFER_BIT, kClear, wholeTarget);
    }
    Enable(GL_DEPTH_TEST, hasDepth);
    Enable(GL_POLYGON_OFFSET_FILL, batch.writesDepth);
    glDepthMask(batch.writesDepth);
    Enable(GL_BLEND, batch.blends);
    Shade(batch);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

void Device::DrawWithPost(const DrawData& data, const Pass& pass, unsigned framebuffer) {
  const Vec2i size = pass.viewport.Size();
  const PostEffects::LensDistortion& lens = pass.post.distortion;
  // Shrunk, a pixel takes in more than a pixel of the picture. It is drawn from the halvings, so
  // that a wall thinner than the step between two pixels' places still gives each its share.
  const bool shrunk = lens.scale < 1;
  std::unique_ptr<Target>& target = shrunk ? _shrunkTarget : _postTarget;
  if (!target || target->size != size) {
    target = std::make_unique<Target>(size, shrunk ? kPostHalvings : 0);
  }
  if (!_post) _post = std::make_unique<ShaderProgram>("post.vert", FileList{"post.frag"});
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  DrawPass(data, pass, Rect::FromMinMax({}, size), true);
  const int halvings = shrunk ? HalvingsAsked(lens) : 0;
  if (shrunk) target->TakeHalvings(halvings);

  const float hue = pass.post.hueShift * kDegToRad;
  _postValues.SetVector(
      "_Bend", Clamp(lens.intensity, -1.0f, 1.0f) * Vec4(lens.xMultiplier, lens.yMultiplier, 0, 0));
  _postValues.SetVector("_Center", {lens.center, 0, 0});
  _postValues.SetFloat("_Reach", 1 / std::max(lens.scale, kLeastPostScale));
  _postValues.SetVector("_Hue", {std::cos(hue), std::sin(hue), 0, 0});
  _postValues.SetVector("_Fill", {Vec2(size) / Vec2(target->textureSize), 0, 0});
  _postValues.SetFloat("_Halvings", static_cast<float>(halvings));

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  SetViewport(pass.viewport);
  glDisable(GL_DEPTH_TEST);
  Enable(GL_BLEND, !pass.clear);
  _post->Use();
  _post->Apply(_builtIn, _postValues, _white, *this);
  glBindTexture(GL_TEXTURE_2D, target->texture);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(_vertexArray);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// A custom shader that does not compile falls back on the standard one.
void Device::Shade(const Batch& batch) {
  const ShaderProgram* custom = batch.custom ? &CustomProgram(batch.custom->Shader()) : nullptr;
  if (custom && custom->IsValid()) {
    custom->Use();
    custom->Apply(_builtIn, *batch.custom, _white, *this);
  } else {
    (batch.texture ? _textured : _plain).Use();
  }
  (batch.texture ? *batch.texture : _white).Bind(*this);
}

const ShaderProgram& Device::CustomProgram(const std::string& shader) {
  if (const auto known = _custom.find(shader); known != _custom.end()) return known->second;
  const std::string file = shader + ".frag";
  return _custom.try_emplace(shader, "standard.vert", FileList{"material.glsl", file})
      .first->second;
}

}  // namespace vlmr
