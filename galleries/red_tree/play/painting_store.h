// The pictures and captions of kept paintings. They go to the save folder at once; while saving is
// off, or when it fails, they are held in memory for the rest of the visit.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace vlmr::RedTree {

struct KeptPainting {
  TexturePtr picture;
  std::string caption;  // Markup.
};

class PaintingStore {
 public:
  void Save(int auction, int painting, const KeptPainting& kept);
  // None when its picture is missing or unreadable.
  std::optional<KeptPainting> Load(int auction, int painting);
  // Whether someone still holds the picture, so that loading it costs nothing.
  bool IsAtHand(int auction, int painting) {
    return !_known[{auction, painting}].hanging.expired();
  }
  // For a new game. The files stay, and new paintings overwrite them.
  void ForgetVisit() { _known.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> hanging;
    std::string caption;
    std::string unsavedPng;  // Far smaller than its pixels.
  };

  std::map<std::pair<int, int>, Entry> _known;
};

}  // namespace vlmr::RedTree
