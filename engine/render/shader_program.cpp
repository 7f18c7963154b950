/*
 * Builds a GL program from shader files and feeds its uniforms from materials. The constructor
 * attaches both stages, links them and lists the active uniforms once; Apply then walks that list
 * at each use. A failure in any step clears _valid, which holds back the steps after it.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

template <typename Query>
std::string InfoLog(Query query, GLuint name) {
  std::array<char, 1024> text{};
  query(name, text.size(), nullptr, text.data());
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text.data();
}

void SetUniform(GLint location, GLenum type, Vec4 value) {
  switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    // Integers and booleans come here: 2.6 is sent as 3.
    default: return glUniform1i(location, RoundToInt(value.x));
  }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexFile, FileList fragmentFiles)
    : _program(glCreateProgram()) {
  Attach(GL_VERTEX_SHADER, {vertexFile});
  Attach(GL_FRAGMENT_SHADER, fragmentFiles);
  if (!_valid) return;
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  _valid = linked == GL_TRUE;
  if (_valid) ListUniforms();
  if (!_valid)
    LogError("shaders/{}: {}", *std::rbegin(fragmentFiles), InfoLog(glGetProgramInfoLog, _program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

void ShaderProgram::Use() const { glUseProgram(_program); }

// Uniform calls act on the program in use, so Use must come first.
void ShaderProgram::Apply(const Material& builtIn, const Material& material, Texture& blank,
                          const Trackable& device) const {
  int unit = 0;
  for (const auto& [name, location, type] : _uniforms) {
    if (type == GL_SAMPLER_2D) {
      const TexturePtr texture = material.GetTexture(name);
      // Counts up before use, so the first listed sampler gets unit 1 and unit 0 stays free. The
      // unit must be active before Bind, which binds to whichever is current.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      (texture ? *texture : blank).Bind(device);
      glUniform1i(location, unit);
    } else {
      SetUniform(location, type, (builtIn.Has(name) ? builtIn : material).GetVector(name));
    }
  }
  // Later binds expect unit 0 to be the active one.
  glActiveTexture(GL_TEXTURE0);
}

void ShaderProgram::Attach(unsigned stage, FileList files) {
  std::string source(kPreamble);
  for (const std::string_view file : files) {
    const std::optional<std::string> text = ReadDataText(fmt::format("shaders/{}", file));
    _valid = _valid && text;
    // Restarts the numbering, so that a compile error gives the line within its own file and not
    // within the joined text.
    source += "#line 1\n" + text.value_or("");
  }
  // Also stops the fragment stage when the vertex stage has failed, so only the first failing
  // stage is logged.
  if (!_valid) return;

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  _valid = compiled == GL_TRUE;
  if (!_valid) LogError("shaders/{}: {}", *std::rbegin(files), InfoLog(glGetShaderInfoLog, shader));
  glAttachShader(_program, shader);
  // GL only marks an attached shader for deletion; it goes when the program does.
  glDeleteShader(shader);
}

void ShaderProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, i, name.size(), nullptr, &length, &type, name.data());
    // A sampler starts out at unit 0 after linking, so this one needs no value.
    if (std::string_view(name.data()) == "_MainTex") continue;
    _uniforms.push_back({name.data(), glGetUniformLocation(_program, name.data()), type});
  }
}

}  // namespace vlmr
