// Feeds a material a grey noise texture, and the parameters by which its shader scrolls it.
#pragma once

#include <string>

#include "core/geometry/noise.h"
#include "engine/render/renderer.h"

namespace vlmr {

// Shows a noise map as the main texture of a renderer's shared material.
class MapDisplay final : public Component {
 public:
  explicit MapDisplay(Renderer& textureRender) : _textureRender(textureRender) {}

  void DrawNoiseMap(const NoiseMap& noiseMap);
  void UpdateMaterialParams(float speedX, float speedY, float fps);

 private:
  Handle<Renderer> _textureRender;
};

class SupplyNoiseTexture final : public Component {
 public:
  SupplyNoiseTexture(MaterialPtr material, std::string textureNameShader, NoiseSettings settings)
      : noise(settings),
        _material(std::move(material)),
        _textureNameShader(std::move(textureNameShader)) {}

  void GenerateMap(Vec2 localOffset);
  void UpdateMaterial();
  // After the fields have changed: mends impossible ones, and passes the parameters on.
  void OnValidate();

  void OnCreate() override { GenerateMap(noise.offset); }
  void OnDestroy() override;

  NoiseSettings noise;
  Vec2 noiseToUVScale;  // "_MyScaleX", "_MyScaleY"
  Vec2 speed;           // "_SpeedX", "_SpeedY"
  float fps = 0;        // "_FPS"
  Vec2 textureScale;    // "_TextureScale"
  Handle<MapDisplay> mapDisplay;

 private:
  MaterialPtr _material;
  std::string _textureNameShader;
  TexturePtr _cachedNoiseTexture;
};

}  // namespace vlmr
