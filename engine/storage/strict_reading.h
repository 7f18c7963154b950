// The reading of a value that must be right as a whole, such as one that the game itself wrote
// a moment ago: the first problem throws a JsonError that names its place within the value.
#pragma once

#include "engine/storage/reading.h"

namespace vlmr {

class StrictReading final : public Reading {
 public:
  explicit StrictReading(UnknownKeys unknown = UnknownKeys::Refuse) : _unknown(unknown) {}

  UnknownKeys Unknown() const override { return _unknown; }
  Unread UnreadItem(bool keepsItsPlace) const override;
  bool Part(std::string_view key, FunctionRef<void()> read, Unread unread) override;
  bool Part(std::size_t index, FunctionRef<void()> read, Unread unread) override;
  bool CopyNeighbours(std::span<const std::size_t> unread, std::size_t rows,
                      FunctionRef<void(std::size_t to, std::size_t from)> copy) override;
  void Check(const Json& json, std::string_view names, FunctionRef<void()> validate,
             FunctionRef<void(std::size_t field)> reset) override;
  void UnknownKey(const JsonError& problem) override;
  void DoubledKey(std::string_view key, const Json& first, const Json& again) override;
  void LeaveOut(const JsonError& error, std::string_view key) override;
  void LeaveOut(const JsonError& error, std::size_t index) override;

 private:
  UnknownKeys _unknown;
};

}  // namespace vlmr
