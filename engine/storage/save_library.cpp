/*
 * Gathers changed keys in file objects held by resolved path, and writes them together when a
 * commit falls due at a frame's end, is called for, or comes with destruction. Pictures go around
 * that queue straight to the disk, with a weak reference noting which texture each file matches.
 * Paths from callers pass through Resolve first, whose empty answer means refused. A file object
 * without changes is dropped at a commit or a change of default file, so its damage mark is kept
 * apart, in a set that DefaultFile consults when it makes the object again.
 */
#include "engine/storage/save_library.h"

#include <filesystem>
#include <future>

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveFolder = "SaveData";

// Both are in normal form. A folder is within itself.
bool IsWithin(const std::string& path, const std::string& folder) {
  // The added slashes make whole folder names compare: "SaveData2/" does not start with
  // "SaveData/", while "SaveData/" does start with itself.
  return (path + '/').starts_with(folder + '/');
}

std::string Normalized(const fs::path& path) {
  std::string normal = path.lexically_normal();
  // lexically_normal keeps a trailing slash, so "SaveData/" and "SaveData" would otherwise be two
  // different map keys.
  if (normal.ends_with('/')) normal.pop_back();
  return normal;
}

// A file that cannot be read counts as different, so SavePng goes on to write it.
bool Holds(const std::string& path, std::string_view bytes) {
  try {
    return PathExists(path) && ReadFile(path) == bytes;
  } catch (const FileError&) {
    return false;
  }
}

// None for a missing file; a damaged one throws.
std::optional<Bitmap> ReadPicture(const std::string& file) {
  if (!PathExists(file)) return std::nullopt;
  std::optional<Bitmap> pixels = Bitmap::DecodePng(ReadFile(file), file);
  if (!pixels) throw FileError("not a usable picture");
  return pixels;
}

// Keys go before pictures, so that a reset that is cut short leaves no progress without its wall.
void DeleteContent(const fs::path& folder) {
  using Walk = fs::recursive_directory_iterator;
  // The whole tree is listed before anything is deleted, since removing entries during the walk
  // could upset the iterator.
  const std::vector<fs::directory_entry> entries(Walk(folder), Walk{});
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file() && entry.path().extension() != ".png") fs::remove(entry);
  }
  // Entries below a folder already removed are gone by now; remove_all takes a missing path
  // without an error.
  for (const fs::directory_entry& entry : entries) fs::remove_all(entry);
}

}  // namespace

SaveLibrary::SaveLibrary() : _folder(Engine::Current().Config().folders.data) {
  Engine::Current().On(FramePhase::End).Connect(*this, [this] {
    if (_commitDue) Commit();
  });
}

SaveLibrary::~SaveLibrary() { Commit(); }

void SaveLibrary::SetDefaultFile(std::string_view path) {
  _defaultPath = Resolve(path);
  // Files with uncommitted keys stay in the map, so changing the default file loses none of them.
  ForgetUnchangedFiles();
}

bool SaveLibrary::Commit() {
  _commitDue = false;
  // The empty path stands for no default file: none was set, or Resolve refused it.
  const bool lostKeys = _files.contains("") && _files.at("").HasChanges();
  if (lostKeys) LogError("Keys were saved without a default file, and are lost");
  _files.erase("");
  for (auto& [path, file] : _files) {
    file.Commit(_fault);
    Remember(path, file);
  }
  // What still has changes failed to be written and stays for the next commit. The due flag
  // remains down, so frames do not retry it until something raises the flag again.
  ForgetUnchangedFiles();
  return _files.empty() && !lostKeys;
}

bool SaveLibrary::SavePicture(std::string_view path, const TexturePtr& picture) {
  const std::string file = Resolve(path);
  if (file.empty()) return false;
  if (!picture || picture->Pixels().IsEmpty()) {
    LogError("Cannot write {}: the picture has no pixels", file);
    return false;
  }
  // An expired reference locks to null and cannot match, as the picture is not null here. The file
  // is looked for too, because ClearFolder deletes files without touching these notes.
  if (_picturesOnDisk[file].lock() == picture && PathExists(file)) return true;
  if (!SavePng(path, picture->Pixels().EncodePng())) return false;
  // Noted only after SavePng, which erases the entry for this file.
  _picturesOnDisk[file] = picture;
  return true;
}

bool SaveLibrary::SavePng(std::string_view path, std::string_view bytes) {
  const std::string file = Resolve(path);
  if (file.empty() || bytes.empty()) return false;
  _picturesOnDisk.erase(file);
  return Holds(file, bytes) || ReplaceFile(file, bytes, _fault);
}

TexturePtr SaveLibrary::LoadPicture(std::string_view path) {
  return LoadPictures({std::string(path)}).front();
}

std::vector<TexturePtr> SaveLibrary::LoadPictures(const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::future<std::optional<Bitmap>>>> readings;
  for (const std::string& path : paths) {
    const std::string file = Resolve(path);
    // The first is left to this thread, and so is any for which no other can be had.
    const auto where =
        readings.empty() ? std::launch::deferred : std::launch::async | std::launch::deferred;
    // One reading per path, refused ones included, keeps the results in the order of the paths.
    readings.emplace_back(file, std::async(where, ReadPicture, file));
  }
  std::vector<TexturePtr> pictures;
  for (auto& [file, reading] : readings) {
    TexturePtr& picture = pictures.emplace_back();
    try {
      // get() rethrows here what the reading threw, so damage is handled, and textures are
      // created, on the calling thread.
      if (std::optional<Bitmap> pixels = reading.get())
        picture = Texture::Create(std::move(*pixels));
    } catch (const FileError& error) {
      SetAsideDamaged(file, error.what());
    }
    _picturesOnDisk[file] = picture;
  }
  return pictures;
}

std::optional<std::string> SaveLibrary::SetAsidePicture(std::string_view path) {
  const std::string file = Resolve(path);
  if (file.empty() || !PathExists(file)) return std::nullopt;
  _picturesOnDisk.erase(file);
  std::optional<std::string> kept = MoveAside(file);
  if (!kept) LogError("Cannot move {} aside", file);
  return kept;
}

bool SaveLibrary::FileExists(std::string_view path) const {
  const std::string file = Resolve(path);
  const auto open = _files.find(file);
  // Keys waiting for a commit count as an existing file, unless they have no file to go to.
  return PathExists(file) || (!file.empty() && open != _files.end() && open->second.HasChanges());
}

bool SaveLibrary::ClearFolder(std::string_view path) {
  const std::string folder = Resolve(path);
  if (folder.empty()) return false;
  // Waiting keys are dropped as well, or the next commit would write the deleted files again.
  std::erase_if(_files, [&](const auto& file) { return IsWithin(file.first, folder); });
  std::erase_if(_damagedNotKept, [&](const std::string& file) { return IsWithin(file, folder); });
  try {
    if (PathExists(folder)) DeleteContent(folder);
    return true;
  } catch (const fs::filesystem_error& error) {
    LogError("Cannot clear {}: {}", folder, error.code().message());
    return false;
  }
}

std::string SaveLibrary::Resolve(std::string_view path) const {
  // An absolute path replaces the data folder in this join, and normalizing resolves "..":
  // "SaveData/../x" becomes "x" beside the save folder, and is refused.
  std::string resolved = Normalized(fs::path(_folder) / path);
  const bool inside = IsWithin(resolved, Normalized(fs::path(_folder) / kSaveFolder));
  if (inside && !_folder.empty() && path.find('\0') == path.npos) return resolved;
  LogError("\"{}\" is not in the save folder", path);
  return {};
}

KeyValueFile& SaveLibrary::DefaultFile() {
  const auto [file, made] = _files.try_emplace(_defaultPath, _defaultPath);
  if (made && _damagedNotKept.contains(_defaultPath)) file->second.MarkDamaged();
  // A repair of what was read: a key written twice, dropped, or bytes that are not UTF-8.
  _commitDue |= made && file->second.HasChanges();
  Remember(_defaultPath, file->second);
  return file->second;
}

void SaveLibrary::AfterReading(const KeyValueFile& file, bool hadChanges) {
  // Only changes that this read brought about raise the flag. Those left by a failed commit do
  // not, or each load would set off another try.
  _commitDue |= !hadChanges && file.HasChanges();  // A repair, written back by the frame's end.
  Remember(_defaultPath, file);
}

void SaveLibrary::Remember(const std::string& path, const KeyValueFile& file) {
  if (file.NeedsCopy()) {
    _damagedNotKept.insert(path);
  } else {
    _damagedNotKept.erase(path);
  }
}

void SaveLibrary::ForgetUnchangedFiles() {
  std::erase_if(_files, [](const auto& file) { return !file.second.HasChanges(); });
}

}  // namespace vlmr
