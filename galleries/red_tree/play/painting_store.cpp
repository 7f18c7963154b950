#include "galleries/red_tree/play/painting_store.h"

#include <fmt/core.h>

#include "galleries/red_tree/play/career_file.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::RedTree {
namespace {

std::string PicturePath(int auction, int painting) {
  return fmt::format("{}/ArtAuctionGalleryImage_{}_{}.png",
                     GameManager::GetSavePath(GalleryType::RedTree, /*dir=*/true).value(), auction,
                     painting);
}

std::string CaptionKey(int auction, int painting) {
  return fmt::format("ArtAuctionGalleryImageTitle_{}_{}", auction, painting);
}

}  // namespace

void PaintingStore::Save(int auction, int painting, const KeptPainting& kept) {
  Entry& entry = _known[{auction, painting}] = {kept.picture, kept.caption};
  if (GlobalGameSettings::Instance().EnableSave) {
    SaveLibrary& file = CareerFile();
    file.Save(CaptionKey(auction, painting), kept.caption);
    if (file.SavePicture(PicturePath(auction, painting), kept.picture)) return;
  }
  entry.unsavedPng = kept.picture->Pixels().EncodePng();
}

std::optional<KeptPainting> PaintingStore::Load(int auction, int painting) {
  Entry& entry = _known[{auction, painting}];
  TexturePtr picture = entry.hanging.lock();
  if (!picture && !entry.unsavedPng.empty()) {
    picture = Texture::Create(Bitmap::DecodePng(entry.unsavedPng, "A kept painting").value());
  } else if (!picture) {
    SaveLibrary& file = CareerFile();
    picture = file.LoadPicture(PicturePath(auction, painting));
    entry.caption = file.Load(CaptionKey(auction, painting), std::string());
  }
  if (!picture) return std::nullopt;
  entry.hanging = picture;
  return KeptPainting{picture, entry.caption};
}

}  // namespace vlmr::RedTree
