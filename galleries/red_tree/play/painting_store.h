// The pictures and captions of kept paintings. They go to the save folder; while saving is
// off, or when it fails, they are held in memory for the rest of the visit.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/render/png_writer.h"
#include "engine/render/texture.h"

namespace vlmr::RedTree {

struct KeptPainting {
  TexturePtr picture;
  std::string caption;  // Markup.
};

class PaintingStore {
 public:
  // Compressing a picture takes several frames: call ContinueSaving in each, until it answers
  // false, and then FinishSaving. The last may come at any moment, and does all that is left.
  void BeginSaving(int auction, int painting, const KeptPainting& kept);
  bool ContinueSaving();
  void FinishSaving();
  // None when its picture is missing or unreadable.
  std::optional<KeptPainting> Load(int auction, int painting);
  // Reads these pictures together. While the answer is held, they are at hand.
  std::vector<TexturePtr> Fetch(int auction, std::span<const int> paintings);
  // Whether someone still holds the picture, so that loading it costs nothing.
  bool IsAtHand(int auction, int painting) {
    return !_known[{auction, painting}].hanging.expired();
  }
  // For a new game. The files stay, and new paintings overwrite them.
  void ForgetVisit();

 private:
  struct Entry {
    std::weak_ptr<Texture> hanging;
    std::string caption;
    std::string unsavedPng;  // Far smaller than its pixels.
  };

  struct Saving {
    Saving(int auctionIndex, int paintingIndex, TexturePtr texture)
        : auction(auctionIndex), painting(paintingIndex), picture(std::move(texture)) {}

    int auction, painting;
    TexturePtr picture;
    PngWriter writer{picture->Pixels()};
  };

  std::map<std::pair<int, int>, Entry> _known;
  std::optional<Saving> _saving;
};

}  // namespace vlmr::RedTree
