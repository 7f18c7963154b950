/*
 * Turns the scene into the vertices, indices and batches of one frame. BuildScreen and
 * BuildCapture call Begin, which empties the frame and collects the draw queue, and then AddPass
 * for each view. AddPass sets clip, colour, material and transform for an item and calls the
 * renderer's Draw, which comes back through the Add methods. These read that state, convert to
 * clip space and hand the result to _batcher. Meshes and strips skip the conversion while their
 * record still matches.
 */
#include "engine/render/frame_builder.h"

#include <bit>
#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/render/draw_group.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace vlmr {
namespace {

// A tone is a slope and an offset, as in AddGlyph: 1 and 0 leave a sampled value as it is, 0 and 1
// give 1 whatever was sampled.
constexpr Vec2 kPictureTone{1, 0};
constexpr Vec2 kPlainTone{0, 1};

// Pixel 0 goes to -1 and the full size to 1: at a width of 800 the scale is 0.0025, so x = 400
// lands on 0. Depth is flattened to 0.
Mat4 PixelsToClip(Vec2 size) { return Compose({-1, -1, 0}, Quat(), Vec3(2.0f / size, 0)); }

Pass PassOf(const Camera& camera, const Rect& viewport, Transparency transparency) {
  const Color background = camera.background;
  return {viewport, transparency == Transparency::Keep ? background : background.WithAlpha(1),
          camera.post};
}

template <typename T>
T ValueOr(const std::vector<T>& values, std::size_t index, T missing) {
  return index < values.size() ? values[index] : missing;
}

}  // namespace

void FrameBuilder::BuildScreen(Vec2i size, const DrawGroup* curtain) {
  Begin(size);
  _keepsStrips = true;
  if (curtain && !curtain->IsActiveAndEnabled()) curtain = nullptr;
  // With an active curtain no camera gets a pass, and the overlay pass begins at the curtain's
  // first item.
  for (std::size_t i = 0; !curtain && i < Camera::All().size(); ++i) {
    const Camera& camera = *Camera::All()[i];
    Pass pass = PassOf(camera, camera.PixelRect(), Transparency::Drop);
    if (!camera.clearsBackground) pass.clear.reset();
    AddPass(pass, &camera);
  }
  AddPass({Rect::FromMinMax({}, size)}, nullptr, curtain);
}

void FrameBuilder::BuildCapture(const Camera& camera, Vec2i size, Transparency transparency,
                                const Rect& view) {
  Begin(size);
  // A capture leaves the strips' records alone, since its different view would make Remember
  // discard what the screen can use again.
  _keepsStrips = false;
  AddPass(PassOf(camera, view, transparency), &camera);
}

void FrameBuilder::Begin(Vec2i size) {
  _data.size = size;
  _data.vertices.Clear();
  _data.indices.Clear();
  _data.batches.clear();
  _data.passes.clear();
  _queue.Collect();
}

void FrameBuilder::AddPass(const Pass& pass, const Camera* camera, const DrawGroup* first) {
  const Vec2 size = pass.viewport.Size();
  _camera = camera;
  _worldToClip = camera ? camera->WorldToClip(size.x / size.y) : PixelsToClip(size);
  _viewHeight = size.y;
  _clip = -1;
  _batcher.BeginPass(pass);
  const auto isInPass = [this](const DrawItem& item) { return IsInPass(item); };
  _queue.ForEach(isInPass, [&](const DrawItem& item) {
    // Items are skipped until the first one of the wanted group; clearing first then lets all
    // later ones through. If that group has no item in the pass, nothing is drawn.
    if (item.outermostGroup == first) first = nullptr;
    if (first) return;
    Renderer& renderer = *item.renderer;
    // The order matters: ChangeClip overwrites the transform, so SetTransform comes later, and
    // SetColor reads both the inherited alpha and the material.
    SetClip(item.clip);
    _inheritedAlpha = item.alpha;
    _material = renderer.SharedMaterial().get();
    SetColor(renderer.GetColor());
    SetTransform(renderer.Object().LocalToWorld());
    // A renderer that throws is logged and the walk goes on, so the pass still reaches EndPass.
    // Shapes it added before the failure stay.
    try {
      renderer.Draw(*this);
    } catch (const std::exception& failure) {
      LogError("[{}] {}", renderer.Object().Name(), failure.what());
    }
  });
  _batcher.EndPass();
}

// The outermost group decides for all its items, whose own layers then do not count. An overlay
// group shows only in the pass without a camera, and one with onlyCamera only in that camera's
// pass, whatever its layer.
bool FrameBuilder::IsInPass(const DrawItem& item) const {
  const DrawGroup* group = item.outermostGroup;
  if (!_camera) return group && group->overlay;
  if (!group) return _camera->Sees(item.layer);
  if (group->overlay) return false;
  if (group->onlyCamera) return group->onlyCamera.Get() == _camera;
  return _camera->Sees(group->Object().Layer());
}

void FrameBuilder::ChangeClip(int clip) {
  _clip = clip;
  _batcher.ClearClip();
  // Goes from the innermost clip to the outermost. Each rectangle is placed by its own object's
  // transform, so it may be turned against the others.
  for (; clip >= 0; clip = _queue.Clip(clip).parent) {
    const ClipNode& node = _queue.Clip(clip);
    const Vec2 min = node.rect.Min(), max = node.rect.Max();
    SetTransform(node.object->LocalToWorld());
    const Vec4 outline[] = {ToClip({min, 0}), ToClip({min.x, max.y, 0}), ToClip({max, 0}),
                            ToClip({max.x, min.y, 0})};
    _batcher.AddClip(outline);
  }
}

void FrameBuilder::SetMaterial(const Material* material) {
  _material = material;
  // Starts from the renderer's colour and not from the last tint, so that changing materials
  // within one Draw does not multiply them together.
  _tint = material ? _rendererColor * material->GetColor() : _rendererColor;
  _white = Pixel::From(_tint);
}

void FrameBuilder::SetColor(Color color) {
  _rendererColor = color.WithAlpha(color.a * _inheritedAlpha);
  SetMaterial(_material);
}

void FrameBuilder::SetTransform(const Mat4& localToWorld) {
  const Mat4& view = _worldToClip;
  const Mat4& m = localToWorld;
  const auto seen = [&view](const Vec4& v) {
    // Leaves out v.w, which takes localToWorld to be affine: its axes have w = 0 and its origin w
    // = 1, hence the view[3] added to the last column alone.
    return view[0] * v.x + view[1] * v.y + view[2] * v.z;
  };
  _localToClip = {seen(m[0]), seen(m[1]), seen(m[2]), seen(m[3]) + view[3]};
  _axes = {m[0], m[1], m[2]};
  _mirrored.reset();
}

bool FrameBuilder::Mirrored() const {
  if (!_mirrored) {
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1 and is mirrored, (-1, -1, 1)
    // gives 1 and is not. It is worked out on demand and kept until the next SetTransform.
    _mirrored = Dot(glm::cross(Vec3(_axes[0]), Vec3(_axes[1])), Vec3(_axes[2])) < 0;
  }
  return *_mirrored;
}

void FrameBuilder::AddPolygon(const Sprite& sprite, std::span<const Vertex> corners) {
  const Source source = SourceOf(sprite);
  if (corners.size() >= 3) AddShape(source, Convert(source, corners), kAllEdges);
}

void FrameBuilder::AddPatch(const Sprite& sprite, const Rect& rect, const Rect& uv, Color color,
                            EdgeMask edges) {
  const Source source = SourceOf(sprite);
  const Pixel tinted = Tinted(color);
  const Vec4 &across = _localToClip[0], &up = _localToClip[1], &origin = _localToClip[3];
  // With local z = 0, a corner is one x term plus one y term, so four products serve all four
  // corners.
  const Vec4 x[] = {across * rect.x, across * rect.Max().x};
  const Vec4 y[] = {up * rect.y + origin, up * rect.Max().y + origin};
  const auto corner = [&](int right, int top) {
    const Vec2 at(right ? uv.Max().x : uv.x, top ? uv.Max().y : uv.y);
    return DeviceVertex{x[right] + y[top], source.TextureUv(at), source.tone, at, tinted};
  };
  const DeviceVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  // Here the sides run along the pixel rows and columns without perspective, so no rims are
  // needed.
  const bool upright = across.y == 0 && across.w == 0 && up.x == 0 && up.w == 0;
  AddShape(source, corners, upright ? 0 : edges);
}

void FrameBuilder::AddGlyph(const Sprite& sprite, const Quad& corners, DistanceField field) {
  const Source source = SourceOf(sprite);
  const std::span<DeviceVertex> quad = Convert(source, corners);
  const auto pixels = [&](int i) { return _batcher.ToPixels(quad[i].position); };
  const auto texels = [&](int i) { return corners[i].uv * sprite.pixelSize; };
  // Screen pixels per texel. The cross product of the diagonals is twice the area, and the factor
  // cancels: 20 x 20 texels shown on 40 x 40 pixels give sqrt(3200 / 800) = 2.
  const float zoom = std::sqrt(std::abs(Cross(pixels(2) - pixels(0), pixels(3) - pixels(1)) /
                                        Cross(texels(2) - texels(0), texels(3) - texels(1))));
  // A quad without area in the texture divides by zero.
  if (!std::isfinite(zoom)) return;
  // Coverage rises from 0 to 1 across one screen pixel, or across the whole field if that is less.
  const float slope = std::max(2 * field.spread * zoom, 1.0f);
  // Puts half coverage where the field is 0.5, moved outwards by the weight: spread 4, zoom 2 and
  // weight 0 give slope 16 and offset -7.5, and 16 * 0.5 - 7.5 = 0.5. Above 0, the offset would
  // give coverage even where the field is 0.
  const float offset = std::min(0.5f - slope / 2 + field.weight * zoom, 0.0f);
  for (DeviceVertex& corner : quad) corner.tone = Vec2(slope, offset);
  AddShape(source, quad, 0);
}

// A changed strip is only remembered, the next equal one is recorded while it is drawn, and from
// the third on the record is copied. Without a record, or in a capture, it is simply drawn.
void FrameBuilder::AddStrip(std::span<const Vertex> pairs, DrawnStrip* drawn) {
  const bool keep = drawn && _keepsStrips;
  const DrawnMesh::Setting setting = keep ? MeshSetting() : DrawnMesh::Setting();
  const bool same = keep && drawn->IsOf(setting, _batcher.ClipPlanes(), pairs);
  if (same && drawn->IsMade())
    return _batcher.AddMade(drawn->runs, drawn->vertices, drawn->indices);
  if (keep && !same) drawn->Remember(setting, _batcher.ClipPlanes(), pairs);

  // Drawn alike twice in a row, it is likely to stay so: from now on it is kept.
  _recording = same ? drawn : nullptr;
  const auto firstVertex = static_cast<std::uint32_t>(_data.vertices.Size());
  const std::size_t firstIndex = _data.indices.Size();
  const Source source = SourceOf({});
  const std::span<const DeviceVertex> ribbon = Convert(source, pairs);
  for (std::size_t i = 0; i + 3 < ribbon.size(); i += 2) {
    const DeviceVertex quad[] = {ribbon[i + 1], ribbon[i], ribbon[i + 2], ribbon[i + 3]};
    // Bits 1 and 3 are the long sides; bit 0 closes the first quad and bit 2 the last, so joints
    // between quads get no rim. Six vertices make two quads, with masks 0b1011 and 0b1110.
    AddShape(source, quad, 0b1010 | (i == 0) | (i + 5 >= ribbon.size()) << 2);
  }
  _recording = nullptr;
  if (!same) return;
  const std::span<const DeviceVertex> vertices = _data.vertices;
  const std::span<const std::uint32_t> indices = _data.indices;
  drawn->Keep(vertices.subspan(firstVertex), indices.subspan(firstIndex), firstVertex);
}

void FrameBuilder::AddShape(const Source& source, std::span<const DeviceVertex> corners,
                            EdgeMask edges) {
  if (_tint.a <= 0 || _batcher.IsHidden(corners)) return;
  // Reads three corners, so callers must not pass fewer.
  if (IsBackFace(corners[0].position, corners[1].position, corners[2].position)) return;
  const Surface surface = SurfaceOf(source, corners, corners);
  AddToBatch(surface, corners);
  if (edges == 0) return;

  Vec4 inside;
  for (const DeviceVertex& corner : corners) inside += corner.position;
  inside /= static_cast<float>(corners.size());
  // Bit 0 stands for the side that starts at corner i. Rotating instead of shifting keeps
  // kAllEdges full for polygons with more sides than the mask has bits.
  for (std::size_t i = 0; i < corners.size(); ++i, edges = std::rotr(edges, 1)) {
    const DeviceVertex &from = corners[i], &to = corners[i + 1 < corners.size() ? i + 1 : 0];
    if ((edges & 1) == 0 || !_batcher.IsSlanted(from.position, to.position)) continue;
    const std::array<DeviceVertex, 4> rim = _batcher.Rim(surface, from, to, inside);
    if (!_batcher.IsHidden(rim)) AddToBatch(Batcher::RimSurface(surface), rim);
  }
}

void FrameBuilder::AddToBatch(const Surface& surface, std::span<const DeviceVertex> corners) {
  const std::size_t firstIndex = _data.indices.Size();
  _batcher.AddPolygon(surface, corners);
  // Counted afterwards, because clipping can change how many indices a polygon adds, down to none.
  const std::size_t indices = _data.indices.Size() - firstIndex;
  if (_recording && indices > 0) _recording->AddPolygon(surface, indices);
}

void FrameBuilder::AddMesh(const Mesh& mesh, int subMesh, DrawnMesh* drawn) {
  // What is clipped is made afresh, as its clip can move without a sign here.
  const bool keep = drawn && !_batcher.IsClipping();
  // Clipped meshes and those without a record use the shared _drawn, so a kept record is not
  // disturbed while its mesh is clipped.
  DrawnMesh& made = keep ? *drawn : _drawn;
  const DrawnMesh::Setting setting = MeshSetting();
  if (!keep || !made.IsOf(setting, mesh, subMesh)) {
    // A record keeps its memory while its mesh is out of sight, so that coming back into view
    // costs no allocation.
    made.Forget();
    // A mesh that cannot show leaves its record forgotten, so it is tried afresh next time.
    if (!MakeMesh(mesh, subMesh, made)) return;
    if (keep) made.Remember(setting, mesh, subMesh);
  }
  _batcher.AddTriangles(made.surface, made.vertices, made.indices);
  if (!made.indices.empty()) _batcher.AddQuads(Batcher::RimSurface(made.surface), made.rims);
}

DrawnMesh::Setting FrameBuilder::MeshSetting() const {
  DrawnMesh::Setting setting{.localToClip = _localToClip,
                             .mirrored = Mirrored(),
                             .viewSize = _batcher.ViewSize(),
                             .tint = _tint,
                             .material = _material};
  // The values are copied besides the pointer, because a material changed in place would still
  // have the same address.
  if (_material) {
    setting.shaded = !_material->Shader().empty();
    setting.texture = _material->texture.get();
    setting.textureOpaque = setting.texture && setting.texture->IsOpaque();
    setting.textureOffset = _material->textureOffset;
    setting.cull = _material->cull;
    setting.writesDepth = _material->writesDepth;
  }
  return setting;
}

// False when none of it can show.
bool FrameBuilder::MakeMesh(const Mesh& mesh, int subMesh, DrawnMesh& made) {
  const Bounds bounds = mesh.LocalBounds();
  DeviceVertex box[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the minimum or maximum on each axis: i = 5 takes the largest x, the
    // smallest y and the largest z. Testing these eight points can spare converting every vertex.
    box[i].position = ToClip(bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2));
  }
  if (_tint.a <= 0 || _batcher.IsHidden(box)) return false;

  const Source source = SourceOf({});
  const std::size_t count = mesh.Vertices().size();
  const Pixel plain = Tinted(kWhite);
  std::vector<DeviceVertex>& converted = made.vertices;
  converted.resize(count);
  const Vec2 uvOffset = _material ? _material->textureOffset : Vec2();
  for (std::size_t i = 0; i < count; ++i) {
    converted[i] = Convert(source, mesh.Vertices()[i], ValueOr(mesh.uvs, i, Vec2()) + uvOffset,
                           i < mesh.colors.size() ? Tinted(mesh.colors[i]) : plain);
  }

  const std::vector<int>& triangles = mesh.Triangles(subMesh);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // A negative index has become a huge unsigned number, so this one test catches it too: -1
    // turns into 4294967295.
    if (std::max({a, b, c}) >= count) continue;
    if (IsBackFace(converted[a].position, converted[b].position, converted[c].position)) continue;
    for (const std::uint32_t index : {a, b, c}) made.indices.push_back(index);
  }
  // The box stands in for the vertices when size is judged, and the surface must be set before
  // AddMeshRims reads it.
  made.surface = SurfaceOf(source, converted, box);
  if (!made.indices.empty()) AddMeshRims(mesh, subMesh, made);
  return true;
}

// Rims go where the mesh ends, where it folds out of sight, and where its colour jumps.
void FrameBuilder::AddMeshRims(const Mesh& mesh, int subMesh, DrawnMesh& made) {
  const std::vector<DeviceVertex>& converted = made.vertices;
  for (const OutlineEdge& edge : mesh.Outline(subMesh)) {
    // Copies, since the colour may be replaced below while the mesh's own vertices must keep
    // theirs.
    DeviceVertex from = converted[edge.from], to = converted[edge.to];
    if (!_batcher.IsSlanted(from.position, to.position)) continue;
    const Vec4& inner = converted[edge.inner].position;
    const bool hidden = IsBackFace(from.position, to.position, inner);
    if (edge.twin >= 0) {
      const Pixel twinColor = converted[edge.twin].color;
      // A positive product means that both triangles lie on the same side of their shared edge on
      // screen, so the surface turns back there. Windings of 2 and -3 give -6: it simply goes on,
      // and only a colour jump on a visible side earns a rim.
      const bool folds = Winding(from.position, to.position, inner) *
                             Winding(from.position, to.position, converted[edge.beyond].position) >
                         0;
      if (!folds && (hidden || twinColor == from.color)) continue;
      // At a fold whose own triangle faces away, the neighbour is the one in sight, so the rim
      // takes its colour.
      if (hidden) from.color = to.color = twinColor;
    } else if (hidden) {
      continue;
    }
    const std::array<DeviceVertex, 4> rim = _batcher.Rim(made.surface, from, to, inner);
    if (!_batcher.IsHidden(rim)) made.rims.insert(made.rims.end(), rim.begin(), rim.end());
  }
}

float FrameBuilder::PixelSizeAt(Vec3 worldPoint) const {
  if (!_camera) return 1;
  // The near plane bounds the distance, so points at or behind the eye still get a usable size. A
  // view 10 units high on 500 pixels gives 0.02 per pixel.
  const float distance = std::max(_camera->WorldToViewport(worldPoint).z, _camera->lens.nearClip);
  return _camera->ViewSize(distance).y / _viewHeight;
}

Vec3 FrameBuilder::ViewDirectionAt(Vec3 worldPoint) const {
  if (!_camera) return {0, 0, 1};
  const SceneObject& eye = _camera->Object();
  // Orthographic rays all run along the camera's z axis; in perspective they spread from the eye.
  return Normalized(_camera->lens.orthographic ? Vec3(eye.LocalToWorld()[2])
                                               : worldPoint - eye.Position());
}

FrameBuilder::Source FrameBuilder::SourceOf(const Sprite& sprite) const {
  // A sprite's texture goes before the material's; with neither, the plain tone applies.
  if (sprite) return {sprite.texture.get(), sprite.region, kPictureTone};
  Texture* texture = _material ? _material->texture.get() : nullptr;
  return {texture, sprite.region, texture ? kPictureTone : kPlainTone};
}

Surface FrameBuilder::SurfaceOf(const Source& source, std::span<const DeviceVertex> vertices,
                                std::span<const DeviceVertex> hull) const {
  Surface surface{.texture = source.texture};
  if (_material) {
    surface.writesDepth = _material->writesDepth;
    if (!_material->Shader().empty()) surface.custom = _material;
  }
  // These need their shader and blending whatever their size.
  if (surface.custom || (source.texture && !source.texture->IsOpaque())) return surface;

  // One vertex with an alpha of 254 is enough to make the whole surface count as not opaque.
  surface.opaque = std::all_of(vertices.begin(), vertices.end(),
                               [](const DeviceVertex& vertex) { return vertex.color.a == 255; });
  surface.large = _batcher.IsLarge(hull);
  return surface;
}

Vec4 FrameBuilder::ToClip(Vec3 local) const {
  const Mat4& m = _localToClip;
  return m[0] * local.x + m[1] * local.y + m[2] * local.z + m[3];
}

DeviceVertex FrameBuilder::Convert(const Source& source, Vec3 position, Vec2 uv,
                                   Pixel color) const {
  return {ToClip(position), source.TextureUv(uv), source.tone, uv, color};
}

std::span<DeviceVertex> FrameBuilder::Convert(const Source& source,
                                              std::span<const Vertex> vertices) {
  // The buffer is shared, so a returned span holds only until the next call of this overload.
  _converted.clear();
  for (const Vertex& vertex : vertices) {
    _converted.push_back(Convert(source, vertex.position, vertex.uv, Tinted(vertex.color)));
  }
  return _converted;
}

bool FrameBuilder::IsBackFace(const Vec4& a, const Vec4& b, const Vec4& c) const {
  // Without mirroring, a winding of 0 or less is a back face, so triangles seen edge-on go too;
  // with mirroring it is one above 0. Unless the material culls backs, nothing is a back face.
  return _material && _material->cull == Cull::Back && (Winding(a, b, c) > 0) == Mirrored();
}

}  // namespace vlmr
