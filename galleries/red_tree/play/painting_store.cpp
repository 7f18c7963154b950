/*
 * Keeps pictures and captions by auction and painting number. An entry refers to its texture only
 * weakly, so whoever shows a picture keeps it alive, and holds PNG data only if the file couldn't
 * be or wasn't to be written. One picture at most is being compressed at a time.
 */
#include "galleries/red_tree/play/painting_store.h"

#include <fmt/core.h>

#include "galleries/red_tree/play/career_file.h"
#include "shell/game/game_manager.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::RedTree {
namespace {

constexpr int kRowsPerFrame = 100;  // A fifth of a second in all, which the flash covers.

std::string PicturePath(int auction, int painting) {
  return fmt::format("{}/ArtAuctionGalleryImage_{}_{}.png",
                     GameManager::GetSavePath(GalleryType::RedTree, /*dir=*/true).value(), auction,
                     painting);
}

std::string CaptionKey(int auction, int painting) {
  return fmt::format("ArtAuctionGalleryImageTitle_{}_{}", auction, painting);
}

}  // namespace

void PaintingStore::BeginSaving(int auction, int painting, const KeptPainting& kept) {
  // An earlier save that is still under way is completed here in one go, or the emplace below
  // would discard it.
  FinishSaving();
  _known[{auction, painting}] = {kept.picture, kept.caption};
  // The saving holds the texture, so the painting stays at hand until its PNG is in the file or in
  // the entry.
  _saving.emplace(auction, painting, kept.picture);
}

bool PaintingStore::ContinueSaving() { return _saving && _saving->writer.WriteRows(kRowsPerFrame); }

void PaintingStore::FinishSaving() {
  if (!_saving) return;
  const int auction = _saving->auction, painting = _saving->painting;
  std::string png = _saving->writer.Finish();
  _saving.reset();
  Entry& entry = _known[{auction, painting}];
  if (GlobalGameSettings::Instance().EnableSave) {
    SaveLibrary& file = CareerFile();
    file.Save(CaptionKey(auction, painting), entry.caption);
    if (file.SavePng(PicturePath(auction, painting), png)) return;
  }
  entry.unsavedPng = std::move(png);
}

void PaintingStore::ForgetVisit() {
  // Dropped rather than finished, so a half-compressed picture of the old game is never written.
  _saving.reset();
  _known.clear();
}

std::vector<TexturePtr> PaintingStore::Fetch(int auction, std::span<const int> paintings) {
  std::vector<int> onDisk;
  std::vector<std::string> paths;
  for (const int painting : paintings) {
    // An entry with unsaved PNG data must be skipped: the assignment below would wipe out the only
    // copy.
    if (IsAtHand(auction, painting) || !_known[{auction, painting}].unsavedPng.empty()) continue;
    onDisk.push_back(painting);
    paths.push_back(PicturePath(auction, painting));
  }
  SaveLibrary& file = CareerFile();
  std::vector<TexturePtr> pictures = file.LoadPictures(paths);
  for (std::size_t i = 0; i < onDisk.size(); ++i) {
    _known[{auction, onDisk[i]}] = {pictures[i],
                                    file.Load(CaptionKey(auction, onDisk[i]), std::string())};
  }
  return pictures;
}

std::optional<KeptPainting> PaintingStore::Load(int auction, int painting) {
  // Has to live until the lock below, since the entry alone doesn't keep a freshly read texture
  // alive.
  const std::vector<TexturePtr> held = Fetch(auction, {&painting, 1});
  Entry& entry = _known[{auction, painting}];
  TexturePtr picture = entry.hanging.lock();
  if (!picture && !entry.unsavedPng.empty()) {
    picture = Texture::Create(Bitmap::DecodePng(entry.unsavedPng, "A kept painting").value());
  }
  if (!picture) return std::nullopt;
  entry.hanging = picture;
  return KeptPainting{picture, entry.caption};
}

}  // namespace vlmr::RedTree
