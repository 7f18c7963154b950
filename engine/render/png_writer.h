// Compresses a picture a few rows at a time, so that a large one need not hold up a frame.
//
//   PngWriter writer(bitmap);
//   while (writer.WriteRows(100)) co_await NextFrame();
//   const std::string bytes = writer.Finish();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace vlmr {

class PngWriter {
 public:
  // The picture must outlive it, unchanged. An opaque one is stored without alpha.
  explicit PngWriter(const Bitmap& picture);
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter();

  // Answers whether any rows are left.
  bool WriteRows(int count);
  // Writes the rest, and gives the file's bytes away. None for an empty picture or after an error.
  std::string Finish();

 private:
  void WriteHeader();
  void WriteNextRow();

  const Bitmap& _picture;
  bool _opaque;
  int _rowsLeft;  // A PNG starts at the top, which is the picture's last row.
  png_struct_def* _png = nullptr;
  png_info_def* _info = nullptr;
  std::vector<std::uint8_t> _row;
  std::string _bytes;
};

}  // namespace vlmr
