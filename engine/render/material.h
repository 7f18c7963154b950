// How a surface is shaded: a colour, and optionally a texture and a shader with named parameters.
// Renderers share one through its pointer. Materials that differ only in colour are drawn together.
//
//   MaterialPtr hatch = Material::Create("hatch", palette::kRed);  // data/shaders/hatch.frag
//   hatch->SetFloat("_Angle", -1);
//
// A shader file declares its uniforms (float, vec2 to vec4, sampler2D) and defines `vec4 Shade()`,
// which answers a colour with straight alpha. data/shaders/material.glsl lists what it can read.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace vlmr {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// Front faces are clockwise. A mirroring transform does not turn them into back faces.
enum class Cull { None, Back };

class Material {
 public:
  struct Parameter {
    std::string name;
    Vec4 value;
    TexturePtr texture;

    bool operator==(const Parameter&) const = default;
  };

  static MaterialPtr Create(Color color = kWhite);
  static MaterialPtr Create(std::string shader, Color color = kWhite);
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  const std::string& Shader() const { return _shader; }  // Empty for the standard one.

  // The main colour multiplies the renderer's. It is also the parameter "_Color" or "_BaseColor".
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // A parameter that was never set reads as zero, here and in the shader.
  bool Has(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  // The name "_MainTex" stands for `texture`.
  TexturePtr GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color color);
  void SetTexture(std::string_view name, TexturePtr value);
  std::span<const Parameter> Parameters() const { return _parameters; }

  TexturePtr texture;  // For geometry that has no sprite of its own.
  Vec2 textureOffset;  // Added to a mesh's texture coordinates.
  Cull cull = Cull::None;
  // For solid 3D shapes: hides whatever is drawn later and lies behind it, pixel by pixel.
  bool writesDepth = false;

 private:
  const Parameter* Find(std::string_view name) const;
  Parameter& FindOrAdd(std::string_view name);

  std::string _shader;
  Color _color = kWhite;
  std::vector<Parameter> _parameters;
};

}  // namespace vlmr
