// Draws draw data with OpenGL ES 3. Its context must be current for as long as it lives.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/draw_data.h"
#include "engine/render/material.h"
#include "engine/render/shader_program.h"

namespace vlmr {

class Device : public Trackable {
 public:
  Device();
  ~Device() override;

  void DrawToScreen(const DrawData& data);
  Bitmap DrawToBitmap(const DrawData& data);
  void Finish() const;

 private:
  class Target;

  void Draw(const DrawData& data, unsigned framebuffer);
  void DrawPass(const DrawData& data, const Pass& pass, const Rect& viewport, bool clears);
  void DrawWithPost(const DrawData& data, const Pass& pass, unsigned framebuffer);
  void Shade(const Batch& batch);
  const ShaderProgram& CustomProgram(const std::string& shader);

  unsigned _vertexArray = 0;
  unsigned _buffers[2] = {};  // Vertices, indices.
  ShaderProgram _plain;
  ShaderProgram _textured;
  std::unique_ptr<ShaderProgram> _post;
  std::map<std::string, ShaderProgram> _custom;
  std::unique_ptr<Target> _postTarget;
  std::unique_ptr<Target> _shrunkTarget;  // With its halvings, for a lens that shrinks.
  Texture _white;
  Material _builtIn;  // The values that every shader may read.
  Material _postValues;
};

}  // namespace vlmr
