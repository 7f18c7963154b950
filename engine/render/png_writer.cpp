/*
 * Encodes a picture as PNG into a string, a few rows at a time, so that the work can be spread
 * over several calls. WriteRows puts the header before the first row and the ending after the
 * last, and tells whether rows remain; Finish writes the rest and gives up the bytes. _rowsLeft is
 * the only record of progress and also picks the next row.
 */
#include "engine/render/png_writer.h"

#include <png.h>

#include <new>

#include "engine/base/log.h"

namespace vlmr {
namespace {

constexpr int kCompressionLevel = 3;  // Of 9: pictures are saved during play.

void Append(png_structp png, png_bytep data, std::size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void Fail(png_structp png, png_const_charp message) {
  LogError("Could not encode a PNG: {}", message);
  // The library requires that an error handler does not return.
  png_longjmp(png, 1);
}

}  // namespace

PngWriter::PngWriter(const Bitmap& picture)
    : _picture(picture),
      _opaque(picture.IsOpaque()),
      _rowsLeft(picture.IsEmpty() ? 0 : picture.Height()),
      _png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr)),
      _info(png_create_info_struct(_png)),
      _row(static_cast<std::size_t>(picture.Width()) * 3) {
  // This also catches a failed _png, for which the library makes no info struct.
  if (!_info) throw std::bad_alloc();
}

PngWriter::~PngWriter() { png_destroy_write_struct(&_png, &_info); }

// An error jumps back here, so nothing on the way may need destroying.
bool PngWriter::WriteRows(int count) {
  // Set anew in each call, since a jump may only go to a function that is still running.
  if (setjmp(png_jmpbuf(_png))) {  // NOLINT: the library's only way to report one
    _bytes.clear();
    _rowsLeft = 0;
    return false;
  }
  for (int i = 0; i < count && _rowsLeft > 0; ++i) {
    if (_rowsLeft == _picture.Height()) WriteHeader();
    WriteNextRow();
    if (_rowsLeft == 0) png_write_end(_png, _info);
  }
  return _rowsLeft > 0;
}

std::string PngWriter::Finish() {
  WriteRows(_rowsLeft);
  // Empty after an error, or when the picture was empty.
  return std::move(_bytes);
}

void PngWriter::WriteHeader() {
  // Flushing does nothing, as the bytes go straight into a string.
  png_set_write_fn(_png, &_bytes, Append, [](png_structp) {});
  png_set_IHDR(_png, _info, _picture.Width(), _picture.Height(), 8,
               _opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(_png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_NONE);
  png_set_compression_level(_png, kCompressionLevel);
  png_write_info(_png, _info);
}

void PngWriter::WriteNextRow() {
  const auto width = static_cast<std::size_t>(_picture.Width());
  // Counts down before use, so with a height of 4 row 3 is written first and row 0 last.
  const std::span<const Pixel> pixels = _picture.Pixels().subspan(--_rowsLeft * width, width);
  if (!_opaque) return png_write_row(_png, reinterpret_cast<png_const_bytep>(pixels.data()));
  std::uint8_t* out = _row.data();
  for (const Pixel pixel : pixels) {
    *out++ = pixel.r;
    *out++ = pixel.g;
    *out++ = pixel.b;
  }
  png_write_row(_png, _row.data());
}

}  // namespace vlmr
