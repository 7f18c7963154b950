/*
 * Turns each problem a reader reports into a JsonError that leaves the whole reading. As the error
 * passes outward, every enclosing Part adds its own key or index, so the place is put together
 * from the inside out.
 */
#include "engine/storage/strict_reading.h"

#include <fmt/core.h>

#include <string>

namespace vlmr {

// Part returns true or throws, so a list's reader never gets to act on this answer.
Unread StrictReading::UnreadItem(bool keepsItsPlace) const {
  return keepsItsPlace ? Unread::CopiesANeighbour : Unread::LeftOut;
}

bool StrictReading::Part(std::string_view key, FunctionRef<void()> read, Unread) {
  try {
    read();
  } catch (const JsonError& error) {
    throw error.InMember(key);
  }
  return true;
}

bool StrictReading::Part(std::size_t index, FunctionRef<void()> read, Unread unread) {
  return Part(fmt::format("[{}]", index), read, unread);  // "[2].Rows"
}

bool StrictReading::CopyNeighbours(std::span<const std::size_t>, std::size_t,
                                   FunctionRef<void(std::size_t, std::size_t)>) {
  return true;  // Nothing is unread here: the first problem was thrown.
}

void StrictReading::Check(const Json&, std::string_view, FunctionRef<void()> validate,
                          FunctionRef<void(std::size_t)>) {
  // An error from the record's check passes as it is; the Part around the record, if any, adds the
  // place.
  validate();
}

// Reached for unlisted keys only under UnknownKeys::Refuse, since the record reader otherwise
// hands CheckKeys no names.
void StrictReading::UnknownKey(const JsonError& problem) { throw problem; }

void StrictReading::DoubledKey(std::string_view key, const Json&, const Json&) {
  throw JsonError(std::string(key), "written twice");
}

void StrictReading::LeaveOut(const JsonError& error, std::string_view key) {
  throw error.InMember(key);
}

void StrictReading::LeaveOut(const JsonError& error, std::size_t index) {
  throw error.InItem(index);
}

}  // namespace vlmr
