// Reading and replacing whole files, in such a way that neither a failure nor a power cut leaves
// half a file behind.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlmr {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class WriteStep { MakeFolder, Create, Write, Sync, Rename, SyncFolder };

// Asked before each step of a write. It answers 0, or an error number with which that step fails.
using WriteFault = std::function<int(WriteStep)>;

bool PathExists(const std::string& path);

// Throws a FileError, also for a file far larger than any that the game writes.
std::string ReadFile(const std::string& path);

// Makes missing folders. A failure is logged as an error and leaves the old file whole.
bool ReplaceFile(const std::string& path, std::string_view bytes, const WriteFault& fault = {});

// Renames a file to "<name>.damaged", numbered if need be, and answers the new name. None when the
// rename fails.
std::optional<std::string> MoveAside(const std::string& path);
// Copies a file to the name that MoveAside would give it, and answers that name. A copy that holds
// the same bytes already, kept by an earlier run, serves instead. None when either cannot be had.
std::optional<std::string> CopyAside(const std::string& path);
// Renames an unreadable file that way, and logs why. False when it could not be renamed.
bool SetAsideDamaged(const std::string& path, std::string_view reason);

}  // namespace vlmr
