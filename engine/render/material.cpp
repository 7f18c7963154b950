/*
 * Reads and writes a material's values by name. The two main colour names lead to _color and the
 * main texture name to `texture`; other names go to a list of parameters sorted by name. Reading
 * never adds to that list and gives zero or null for an unknown name, while setting adds the name
 * on first use. Colours and floats pass through the vector methods, so the special names are
 * handled alike for them.
 */
#include "engine/render/material.h"

namespace vlmr {
namespace {

constexpr std::string_view kMainTexture = "_MainTex";

bool IsMainColor(std::string_view name) { return name == "_Color" || name == "_BaseColor"; }

}  // namespace

MaterialPtr Material::Create(Color color) { return Create(std::string(), color); }

MaterialPtr Material::Create(std::string shader, Color color) {
  auto material = std::make_shared<Material>();
  material->_shader = std::move(shader);
  material->_color = color;
  return material;
}

bool Material::Has(std::string_view name) const {
  // The special names count as present even when no texture has been set.
  return IsMainColor(name) || name == kMainTexture || Find(name);
}

Vec4 Material::GetVector(std::string_view name) const {
  if (IsMainColor(name)) return {_color.r, _color.g, _color.b, _color.a};
  const Parameter* parameter = Find(name);
  return parameter ? parameter->value : Vec4();
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  if (name == kMainTexture) return texture;
  const Parameter* parameter = Find(name);
  // One parameter holds both a vector and a texture, so a name set only as a vector gives a null
  // texture.
  return parameter ? parameter->texture : nullptr;
}

void Material::SetVector(std::string_view name, Vec4 value) {
  if (IsMainColor(name)) {
    _color = {value.x, value.y, value.z, value.w};
  } else {
    FindOrAdd(name).value = value;
  }
}

void Material::SetColor(std::string_view name, Color color) {
  SetVector(name, {color.r, color.g, color.b, color.a});
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
  (name == kMainTexture ? texture : FindOrAdd(name).texture) = std::move(value);
}

const Material::Parameter* Material::Find(std::string_view name) const {
  for (const Parameter& parameter : _parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

// Kept in order of name, so that two materials with the same values have equal lists.
Material::Parameter& Material::FindOrAdd(std::string_view name) {
  // Finds the first name that is not smaller, which is either the name itself or the place to
  // insert it: "b" goes before "c" in a list of "a" and "c".
  const auto place = std::find_if(_parameters.begin(), _parameters.end(),
                                  [name](const Parameter& other) { return other.name >= name; });
  if (place != _parameters.end() && place->name == name) return *place;
  // The reference holds only until the next insertion, which may move the list.
  return *_parameters.insert(place, {std::string(name)});
}

}  // namespace vlmr
