// The service behind Sprite::Load and Texture::Load: it reads art, remembers it, and packs small
// pictures into shared pages so that they are drawn in one batch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace vlmr {

class ArtLibrary {
 public:
  // One page holds all of the museum's small art and its glyphs. With two, the batch would break
  // wherever pictures from both take turns, as the parts of a figure or an icon and its label do.
  static constexpr Vec2i kPageSize{4096, 2048};
  static constexpr int kMaxPackedSide = 640;

  Sprite LoadSprite(std::string_view name);
  TexturePtr LoadTexture(std::string_view name, Wrap wrap);
  Sprite Pack(const Bitmap& pixels);

  // Every texture holds a copy of the token.
  std::shared_ptr<const void> CensusToken() const { return _census; }
  int LiveTextures() const { return static_cast<int>(_census.use_count()) - 1; }

 private:
  // A stretch of the page's filled outline: from x to where the next one begins, filled up to top.
  struct Run {
    int x = 0;
    int top = 0;
  };

  // Where a picture goes, with its gutter.
  struct Place {
    TexturePtr page;
    Vec2i corner;
  };

  Place MakeRoom(Vec2i size);
  static Sprite SpriteAt(const Place& place, Vec2i size);
  std::optional<Vec2i> FreeCorner(Vec2i size) const;
  void Fill(Vec2i corner, Vec2i size);

  std::map<std::string, Sprite, std::less<>> _packed;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> _textures[2];  // By wrap.
  TexturePtr _page;
  std::vector<Run> _outline;  // Of _page, from the left.
  std::shared_ptr<int> _census = std::make_shared<int>();
};

}  // namespace vlmr
