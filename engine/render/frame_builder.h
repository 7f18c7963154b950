// Turns the scene into draw data, with no help from the device. It is the draw list that renderers
// see.
#pragma once

#include <array>
#include <optional>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drawn_mesh.h"

namespace vlmr {

class FrameBuilder final : public DrawList {
 public:
  // With a curtain, only that overlay and those in front of it.
  void BuildScreen(Vec2i size, const DrawGroup* curtain = nullptr);
  // The camera's view lies where `view` has it in the picture, which may be only a part of it.
  void BuildCapture(const Camera& camera, Vec2i size, Transparency transparency, const Rect& view);
  // Points into the scene: it must be drawn before the scene changes.
  const DrawData& Data() const { return _data; }

  void SetMaterial(const Material* material) override;
  void SetColor(Color color) override;
  void SetTransform(const Mat4& localToWorld) override;
  void AddPolygon(const Sprite& sprite, std::span<const Vertex> corners) override;
  void AddGlyph(const Sprite& sprite, const Quad& corners, DistanceField field) override;
  void AddMesh(const Mesh& mesh, int subMesh, DrawnMesh* drawn) override;
  void AddStrip(std::span<const Vertex> pairs, DrawnStrip* drawn) override;
  float PixelSizeAt(Vec3 worldPoint) const override;
  Vec3 ViewDirectionAt(Vec3 worldPoint) const override;

 private:
  // Where texture coordinates point, and how the texels are read.
  struct Source {
    Vec2 TextureUv(Vec2 uv) const { return region.Min() + uv * region.Size(); }

    Texture* texture = nullptr;
    Rect region;
    Vec2 tone;
  };

  void Begin(Vec2i size);
  // Without a camera, the overlays. Whatever comes before the group `first` is left out.
  void AddPass(const Pass& pass, const Camera* camera, const DrawGroup* first = nullptr);
  bool IsInPass(const DrawItem& item) const;
  void SetClip(int clip) {
    if (clip != _clip) ChangeClip(clip);
  }
  void ChangeClip(int clip);

  void AddPatch(const Sprite& sprite, const Rect& rect, const Rect& uv, Color color,
                EdgeMask edges) override;
  void AddShape(const Source& source, std::span<const DeviceVertex> corners, EdgeMask edges);
  void AddToBatch(const Surface& surface, std::span<const DeviceVertex> corners);
  DrawnMesh::Setting MeshSetting() const;
  bool MakeMesh(const Mesh& mesh, int subMesh, DrawnMesh& made);
  void AddMeshRims(const Mesh& mesh, int subMesh, DrawnMesh& made);

  Source SourceOf(const Sprite& sprite) const;
  Surface SurfaceOf(const Source& source, std::span<const DeviceVertex> vertices,
                    std::span<const DeviceVertex> hull) const;
  Vec4 ToClip(Vec3 local) const;
  Pixel Tinted(Color color) const { return color == kWhite ? _white : Pixel::From(color * _tint); }
  DeviceVertex Convert(const Source& source, Vec3 position, Vec2 uv, Pixel color) const;
  std::span<DeviceVertex> Convert(const Source& source, std::span<const Vertex> vertices);
  bool IsBackFace(const Vec4& a, const Vec4& b, const Vec4& c) const;
  // Whether the transform turns the object inside out.
  bool Mirrored() const;

  DrawData _data;
  DrawQueue _queue;
  Batcher _batcher{_data};

  // Records of ribbons are kept for the screen, which shows the same again in the next frame: a
  // capture between two frames makes its ribbons afresh and leaves the records as they are.
  bool _keepsStrips = false;
  DrawnStrip* _recording = nullptr;  // Of the ribbon being made.

  // Of the pass.
  const Camera* _camera = nullptr;
  Mat4 _worldToClip;
  float _viewHeight = 1;
  int _clip = -1;

  // Of the renderer.
  Mat4 _localToClip;
  std::array<Vec4, 3> _axes;              // Of the object in the world, for Mirrored.
  mutable std::optional<bool> _mirrored;  // Worked out when first asked.
  float _inheritedAlpha = 1;
  Color _rendererColor;
  Color _tint;
  Pixel _white;  // The tint, as white becomes with it.
  const Material* _material = nullptr;

  // Kept only for their capacity.
  std::vector<DeviceVertex> _converted;
  DrawnMesh _drawn;  // Of meshes that nobody keeps a record of, and of those that are clipped.
};

}  // namespace vlmr
