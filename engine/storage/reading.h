// How a value is read from JSON: what becomes of a part of it that cannot be read. The reading is
// handed down to every ReadJson (record.h), so that a reader of its own can say what it leaves out.
//
// A StrictReading (strict_reading.h) refuses the whole value at its first problem, with a JsonError
// that names the place. A LenientReading (lenient_reading.h) lets each part that cannot be read
// cost only itself, and tells each problem with what became of it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/base/function_ref.h"
#include "engine/storage/json.h"

namespace vlmr {

// In a data file an unknown key is a typing mistake. In a save it may come from a later version.
enum class UnknownKeys { Refuse, Ignore };

// What becomes of a part of a value that cannot be read, in a reading that lets a part cost only
// itself.
enum class Unread {
  KeepsItsDefault,   // A field of a record.
  LeftOut,           // An item of a list or a member of a map, in a data file.
  TakesItsDefault,   // An item of a list or a member of a map, in a save: the others keep places.
  CopiesANeighbour,  // A row whose index means something (KeepsItsPlace, record.h).
  CountsAsMissing,   // A whole value, such as that of a save's key.
};

class Reading {
 public:
  Reading() = default;
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  virtual ~Reading() = default;

  virtual UnknownKeys Unknown() const = 0;
  // What becomes of an item of a list, or a member of a map, that cannot be read.
  virtual Unread UnreadItem(bool keepsItsPlace) const = 0;

  // Reads one part of the value with `read`, at a key or an index of it, and answers whether it
  // could. A problem that `read` throws is placed within the value.
  virtual bool Part(std::string_view key, FunctionRef<void()> read, Unread unread) = 0;
  virtual bool Part(std::size_t index, FunctionRef<void()> read, Unread unread) = 0;
  // After a list whose rows keep their places, for the rows that could not be read
  // (CopiesANeighbour): `copy(to, from)` makes one a copy of another. False when no row could be
  // read, and the list is to be emptied.
  virtual bool CopyNeighbours(std::span<const std::size_t> unread, std::size_t rows,
                              FunctionRef<void(std::size_t to, std::size_t from)> copy) = 0;
  // A record's check, with its text and its field names: `reset` sets a field, by its place in
  // the names, back to its default.
  virtual void Check(const Json& json, std::string_view names, FunctionRef<void()> validate,
                     FunctionRef<void(std::size_t field)> reset) = 0;

  // A key that the record does not list, under UnknownKeys::Refuse, told once however often it
  // stands: the problem is placed at the key.
  virtual void UnknownKey(const JsonError& problem) = 0;
  // A key that an object holds a second time: the first is the one that is read.
  virtual void DoubledKey(std::string_view key, const Json& first, const Json& again) = 0;
  // For a reader of its own: a part of its value that cannot be used, at a key or an index.
  virtual void LeaveOut(const JsonError& error, std::string_view key) = 0;
  virtual void LeaveOut(const JsonError& error, std::size_t index) = 0;
};

}  // namespace vlmr
