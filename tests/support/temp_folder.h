// A new, empty folder that is removed again with everything in it.
#pragma once

#include <string>

namespace vlmr {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& relative) const { return _path + '/' + relative; }

 private:
  std::string _path;
};

}  // namespace vlmr
