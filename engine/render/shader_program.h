// A linked pair of shaders from data/shaders, and the uniforms that it reads.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace vlmr {

class Material;
class Texture;

using FileList = std::initializer_list<std::string_view>;

class ShaderProgram {
 public:
  // The fragment shader is the files joined. A mistake logs an error and leaves it invalid.
  ShaderProgram(std::string_view vertexFile, FileList fragmentFiles);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  bool IsValid() const { return _valid; }
  void Use() const;
  // Gives each uniform the value of its name in `builtIn`, or else in the material. "_MainTex" is
  // texture unit 0, which the caller binds; `blank` stands in for other textures that are not set.
  void Apply(const Material& builtIn, const Material& material, Texture& blank,
             const Trackable& device) const;

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  void Attach(unsigned stage, FileList files);
  void ListUniforms();

  unsigned _program;
  bool _valid = true;
  std::vector<Uniform> _uniforms;
};

}  // namespace vlmr
