/*
 * Turns a noise map into a grey texture and passes it, with the scrolling parameters, to a
 * material and an optional display. GenerateMap runs the whole chain. UpdateMaterial and
 * OnValidate push only the cached texture and the parameters, so changed noise settings show after
 * the next GenerateMap.
 */
#include "core/geometry/supply_noise_texture.h"

namespace vlmr {
namespace {

TexturePtr ToGreyTexture(const NoiseMap& map) {
  Bitmap bitmap({map.Width(), map.Height()});
  std::ranges::transform(map, bitmap.Pixels().begin(),
                         [](float height) { return Pixel::From(Lerp(kBlack, kWhite, height)); });
  // Repeats, so that scrolling past one edge comes in again at the other.
  return Texture::Create(std::move(bitmap), Wrap::Repeat);
}

void SetScrolling(Material& material, Vec2 speed, float fps) {
  material.SetFloat("_SpeedX", speed.x);
  material.SetFloat("_SpeedY", speed.y);
  material.SetFloat("_FPS", fps);
}

}  // namespace

void MapDisplay::DrawNoiseMap(const NoiseMap& noiseMap) {
  // A renderer without a material gets a fresh one, so there is something to hold the texture.
  if (!_textureRender->SharedMaterial()) _textureRender->SetMaterial(Material::Create());
  _textureRender->SharedMaterial()->texture = ToGreyTexture(noiseMap);
}

void MapDisplay::UpdateMaterialParams(float speedX, float speedY, float fps) {
  if (const MaterialPtr& material = _textureRender->SharedMaterial()) {
    SetScrolling(*material, {speedX, speedY}, fps);
  }
}

void SupplyNoiseTexture::GenerateMap(Vec2 localOffset) {
  OnValidate();
  // A copy, so that localOffset does not replace the offset in the stored settings.
  NoiseSettings shifted = noise;
  shifted.offset = localOffset;
  const NoiseMap map = Noise::GenerateNoiseMap(shifted);
  // Has to be set before UpdateMaterial, which reads it.
  _cachedNoiseTexture = ToGreyTexture(map);
  UpdateMaterial();
  if (!mapDisplay) return;
  mapDisplay->DrawNoiseMap(map);
  mapDisplay->UpdateMaterialParams(speed.x, speed.y, fps);
}

void SupplyNoiseTexture::UpdateMaterial() {
  if (!_material) return;
  _material->SetTexture(_textureNameShader, _cachedNoiseTexture);
  _material->SetFloat("_MyScaleX", noiseToUVScale.x);
  _material->SetFloat("_MyScaleY", noiseToUVScale.y);
  _material->SetVector("_TextureScale", {textureScale, 0, 0});
  SetScrolling(*_material, speed, fps);
}

void SupplyNoiseTexture::OnValidate() {
  noise.mapWidth = std::max(noise.mapWidth, 1);
  noise.mapHeight = std::max(noise.mapHeight, 1);
  noise.lacunarity = std::max(noise.lacunarity, 1.0f);
  noise.octaves = std::max(noise.octaves, 0);
  UpdateMaterial();
  if (mapDisplay) mapDisplay->UpdateMaterialParams(speed.x, speed.y, fps);
}

void SupplyNoiseTexture::OnDestroy() {
  // The material may outlive this component, and would keep the texture alive.
  if (_material && _material->GetTexture(_textureNameShader) == _cachedNoiseTexture) {
    // Only when the material still holds this component's texture; one set since by others stays.
    _material->SetTexture(_textureNameShader, nullptr);
  }
}

}  // namespace vlmr
