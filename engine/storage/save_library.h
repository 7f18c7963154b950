// The player's progress: typed values under keys in named files, and pictures beside them.
//
//   SaveLibrary& saves = Service<SaveLibrary>();
//   saves.SetDefaultFile("SaveData/TheStyle/SaveData.es3");
//   saves.Save("Paintings", _paintings);  // Anything that record.h can map.
//   _unlocked = saves.Load("Unlocked", -1);  // A bad value is reported, and -1 written back.
//
// Keys reach their file together: at Commit, or else at the end of the frame or of the run. Paths
// are relative to the player's data folder, or absolute; one that leads outside its "SaveData"
// folder is logged and refused.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/storage/key_value_file.h"

namespace vlmr {

class Texture;

class SaveLibrary : public Trackable {
 public:
  SaveLibrary();
  ~SaveLibrary() override;

  // The player's data folder.
  const std::string& PersistentFolder() const { return _folder; }

  // Where the keys below go. Every writer and reader sets it first.
  void SetDefaultFile(std::string_view path);

  template <typename T>
  void Save(std::string_view key, const T& value) {
    DefaultFile().Set(key, ToJson(value));
    _commitDue = true;
  }
  // A value that cannot be used is replaced by the fallback, and a part of one that cannot be read
  // by its default: either is reported as damage, and what replaced it is written back.
  template <typename T>
  T Load(std::string_view key, T fallback) {
    KeyValueFile& file = DefaultFile();
    const bool hadChanges = file.HasChanges();
    T value = file.Get<T>(key, std::move(fallback));
    AfterReading(file, hadChanges);
    return value;
  }
  // The same, but a value that cannot be used at all comes back as its problem, and fields missing
  // from its records come back by their places, for the caller to repair from the rest of the save
  // and report with Replace.
  template <typename T>
  Stored<T> Read(std::string_view key) {
    KeyValueFile& file = DefaultFile();
    const bool hadChanges = file.HasChanges();
    Stored<T> stored = file.Read<T>(key);
    AfterReading(file, hadChanges);
    return stored;
  }
  bool KeyExists(std::string_view key) { return DefaultFile().Has(key); }
  // See KeyValueFile::MissingBeside: a key that a save always writes with the others of `group`.
  std::optional<std::string> MissingBeside(std::string_view key,
                                           std::span<const std::string_view> group) {
    return DefaultFile().MissingBeside(key, group);
  }
  // For a value that was loaded and that the game cannot use as it is: reports `problem`, where in
  // the key it stands and what was wrong, with what replaces it ("...; replaced by 5", or by
  // `replacement`, words for what the value alone does not say), and writes `value` back in its
  // place. The file as it was is kept beside it before it is written again, as a numbered
  // ".damaged" copy, and the key's first problem is logged as an error.
  template <typename T>
  void Replace(std::string_view key, std::string_view problem, const T& value,
               std::string_view replacement = {}) {
    KeyValueFile& file = DefaultFile();
    file.Replace(key, problem, ToJson(value), replacement);
    Remember(_defaultPath, file);
    _commitDue = true;
  }
  // Reports damage whose problem says itself what replaced the value, and writes nothing.
  void ReportDamage(std::string_view key, std::string_view problem) {
    KeyValueFile& file = DefaultFile();
    file.ReportDamage(key, problem);
    Remember(_defaultPath, file);
  }

  // Writes every file whose keys changed. What fails is logged, and tried again by the next commit.
  bool Commit();

  // Pictures are written at once, so that no key is on the disk before the picture that it stands
  // for. Saving the texture that the file was last loaded into or saved from costs nothing.
  bool SavePicture(std::string_view path, const std::shared_ptr<Texture>& picture);
  // The same, for a picture that is compressed already.
  bool SavePng(std::string_view path, std::string_view bytes);
  // Empty when the file is missing or damaged.
  std::shared_ptr<Texture> LoadPicture(std::string_view path);
  // A handful of large ones, decoded side by side on threads that have ended when this returns.
  std::vector<std::shared_ptr<Texture>> LoadPictures(const std::vector<std::string>& paths);
  // Moves the picture, if there is one, aside as a damaged file is moved, and answers its new name.
  // A failure is logged as an error.
  std::optional<std::string> SetAsidePicture(std::string_view path);

  bool FileExists(std::string_view path) const;
  // Deletes all that is in the folder, keys not yet committed included. The folder stays.
  bool ClearFolder(std::string_view path);

  // For tests: makes steps of later writes fail.
  void SetWriteFault(WriteFault fault) { _fault = std::move(fault); }

 private:
  // Empty for a path that is refused.
  std::string Resolve(std::string_view path) const;
  KeyValueFile& DefaultFile();
  void ForgetUnchangedFiles();
  // Notes whether the file is damaged and not yet kept aside, which outlasts the file object.
  void Remember(const std::string& path, const KeyValueFile& file);
  // The same for the default file after a read, which may have repaired it.
  void AfterReading(const KeyValueFile& file, bool hadChanges);

  std::string _folder;
  std::string _defaultPath;
  std::map<std::string, KeyValueFile> _files;
  // Damaged files of which no copy could be made yet: nothing writes over them during the run.
  std::set<std::string, std::less<>> _damagedNotKept;
  std::map<std::string, std::weak_ptr<Texture>> _picturesOnDisk;
  WriteFault _fault;
  bool _commitDue = false;
};

}  // namespace vlmr
