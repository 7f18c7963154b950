#include "engine/render/device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// Shader time starts again after this many seconds, before a float gets too coarse for it.
constexpr double kShaderTimePeriod = 3600;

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

}  // namespace

// A colour texture and a depth buffer to draw into.
class Device::Target {
 public:
  explicit Target(Vec2i targetSize) : size(targetSize) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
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

  const Vec2i size;
  GLuint texture = 0;
  GLuint framebuffer = 0;

 private:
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
  if (!posts && framebuffer == 0) _postTarget.reset();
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
  if (!_postTarget || _postTarget->size != size) _postTarget = std::make_unique<Target>(size);
  if (!_post) _post = std::make_unique<ShaderProgram>("post.vert", FileList{"post.frag"});
  glBindFramebuffer(GL_FRAMEBUFFER, _postTarget->framebuffer);
  DrawPass(data, pass, Rect::FromMinMax({}, size), true);

  const PostEffects::LensDistortion& lens = pass.post.distortion;
  const float hue = pass.post.hueShift * kDegToRad;
  _postValues.SetVector(
      "_Bend", Clamp(lens.intensity, -1.0f, 1.0f) * Vec4(lens.xMultiplier, lens.yMultiplier, 0, 0));
  _postValues.SetVector("_Center", {lens.center, 0, 0});
  _postValues.SetFloat("_Reach", 1 / std::max(lens.scale, 0.01f));
  _postValues.SetVector("_Hue", {std::cos(hue), std::sin(hue), 0, 0});

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  SetViewport(pass.viewport);
  glDisable(GL_DEPTH_TEST);
  Enable(GL_BLEND, !pass.clear);
  _post->Use();
  _post->Apply(_builtIn, _postValues, _white, *this);
  glBindTexture(GL_TEXTURE_2D, _postTarget->texture);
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
