/*
 * Reads whole files into strings, and replaces a file by writing a temporary one beside it,
 * syncing that and renaming it over the old name. Inside, a failed system call travels as a
 * FileError: ReadFile lets it out, while ReplaceFile and CopyAside catch it and answer false or
 * nothing. A damaged file is kept under the first free name, by a rename or by a copy that goes
 * through ReplaceFile.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"

namespace vlmr {
namespace {

constexpr off_t kLargestFile = 64 << 20;

[[noreturn]] void Fail(int error) { throw FileError(std::generic_category().message(error)); }

// Passes on the result of a system call that succeeded.
template <typename Result>
Result Checked(Result result) {
  if (result < 0) Fail(errno);
  return result;
}

// Owns one descriptor and closes it at the end of its scope. Copying is deleted, since two owners
// would close the same number twice.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll() const {
    struct stat status = {};
    Checked(fstat(_descriptor, &status));
    if (!S_ISREG(status.st_mode)) throw FileError("not a plain file");
    if (status.st_size > kLargestFile) Fail(EFBIG);
    std::string bytes(status.st_size, '\0');
    // One read may give fewer bytes than asked, so the loop goes on from `done`. A count of 0
    // before the end means that the file has become shorter since fstat; without the throw the
    // loop would never end.
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t count = Checked(read(_descriptor, &bytes[done], bytes.size() - done));
      if (count == 0) Fail(EIO);
      done += count;
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(Checked(write(_descriptor, bytes.data(), bytes.size())));
    }
  }

  void Sync() const { Checked(fsync(_descriptor)); }

 private:
  int _descriptor;
};

void SyncFolder(const std::filesystem::path& folder) {
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

// A new folder is durable only once its parent has been synced.
void MakeFolder(const std::filesystem::path& folder) {
  // Ends the recursion at the nearest folder that exists: for /a/b/c with only /a there, /a/b is
  // made first, then /a/b/c.
  if (folder.empty() || PathExists(folder)) return;
  MakeFolder(folder.parent_path());
  // Another process may have made it since it was looked for.
  if (mkdir(folder.c_str(), 0755) != 0) {
    if (errno == EEXIST) return;
    Fail(errno);
  }
  if (folder.has_parent_path()) SyncFolder(folder.parent_path());
}

// The order is what protects the old file: the bytes are synced before the rename, so `path` leads
// to either the old content or the complete new one, and the folder is synced last to make the new
// name itself durable. `fault` can fail each step before it starts.
void WriteThrough(const std::string& temporary, const std::string& path, std::string_view bytes,
                  const WriteFault& fault) {
  const auto begin = [&](WriteStep step) {
    if (const int error = fault ? fault(step) : 0) Fail(error);
  };
  // A bare name such as "a.json" has an empty parent; made absolute, it has a folder that
  // SyncFolder can open.
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  begin(WriteStep::MakeFolder);
  MakeFolder(folder);
  begin(WriteStep::Create);
  unlink(temporary.c_str());  // A killed run may have left one.
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
  begin(WriteStep::Write);
  file.WriteAll(bytes);
  begin(WriteStep::Sync);
  file.Sync();
  begin(WriteStep::Rename);
  Checked(std::rename(temporary.c_str(), path.c_str()));
  begin(WriteStep::SyncFolder);
  SyncFolder(folder);
}

std::string DamagedName(const std::string& path, int number) {
  return number < 2 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number);
}

bool Holds(const std::string& path, std::string_view bytes) {
  try {
    return ReadFile(path) == bytes;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

bool PathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ReadFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe that has no writer would wait; this way it opens, and
  // ReadAll then refuses it as not a plain file.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
}

bool ReplaceFile(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  const std::string temporary = path + ".tmp";
  try {
    WriteThrough(temporary, path, bytes, fault);
    return true;
  } catch (const FileError& error) {
    unlink(temporary.c_str());
    LogError("Cannot write {}: {}", path, error.what());
    return false;
  }
}

std::optional<std::string> MoveAside(const std::string& path) {
  std::string kept = DamagedName(path, 1);
  for (int number = 2; PathExists(kept); ++number) kept = DamagedName(path, number);
  if (std::rename(path.c_str(), kept.c_str()) != 0) return std::nullopt;
  return kept;
}

std::optional<std::string> CopyAside(const std::string& path) {
  try {
    const std::string bytes = ReadFile(path);
    std::string kept = DamagedName(path, 1);
    for (int number = 2; PathExists(kept); ++number) {
      // Comparing before moving on to the next number keeps repeated runs from piling up equal
      // copies.
      if (Holds(kept, bytes)) return kept;
      kept = DamagedName(path, number);
    }
    if (ReplaceFile(kept, bytes)) return kept;
  } catch (const FileError&) {
  }
  return std::nullopt;
}

bool SetAsideDamaged(const std::string& path, std::string_view reason) {
  if (const std::optional<std::string> kept = MoveAside(path)) {
    LogError("Cannot read {} ({}); it is kept as {}", path, reason, *kept);
    return true;
  }
  LogError("Cannot read {} ({}), nor move it aside", path, reason);
  return false;
}

}  // namespace vlmr
