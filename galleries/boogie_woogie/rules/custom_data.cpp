/*
 * Reads one custom data entry from JSON into the variant. The object's single key picks the type:
 * TryRead is called for one type after another until the key matches, and the value under it is
 * then read as that type. Moves have a reader of their own, which runs the generic field reader
 * first and then drops the kinds that name no single state. An unknown key, or a number of keys
 * other than one, throws.
 */
#include "galleries/boogie_woogie/rules/custom_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/data_file.h"

namespace vlmr::ZeduzeDuraru {
namespace {

// Only quoted in the errors. A new kind also needs a place in the variant and a TryRead call
// below.
constexpr const char* kKinds =
    "OverwriteColorPaletteAction, PlaySequenceOnTargetFill, "
    "MoveCrossingToEntranceOnTargetFilledCommand, SkipTweenOutAndInEndOfLevel, "
    "SkipLevelGenerationCommand";

// Answers false and leaves the entry alone when the key names another type, so that calls can be
// chained.
template <typename T>
bool TryRead(const Json::Member& kind, std::string_view type, CustomDataEntry& entry,
             Reading& reading) {
  if (kind.key != type) return false;
  T value;
  // A type that is no Record is stored as constructed, and whatever stands under its key goes
  // unread.
  if constexpr (Record<T>)
    reading.Part(
        type, [&] { ReadJson(kind.value, value, reading); }, Unread::KeepsItsDefault);
  entry = std::move(value);
  return true;
}

}  // namespace

void ReadJson(const Json& json, MoveCrossingToEntranceOnTargetFilledCommand& move,
              Reading& reading) {
  PlacesAsWritten places;
  // The explicit template argument picks the generic reader. A plain call would come back to this
  // function and never end.
  ReadNotingPlaces(reading, places, [&](Reading& noting) {
    ::vlmr::ReadJson<MoveCrossingToEntranceOnTargetFilledCommand>(json, move, noting);
  });
  // The state reader takes several joined by "|", as a cell holds them; a move takes one kind.
  std::vector<TileState>& kinds = move.CrossingTypesToMove;
  const auto several = [](TileState kind) { return EnumName(kind).empty(); };
  const Json* written = json.Find("CrossingTypesToMove");
  const Json::Array* items = written ? written->If<Json::Array>() : nullptr;
  if (!items || std::ranges::none_of(kinds, several)) return;
  reading.Part(
      "CrossingTypesToMove",
      [&] {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
          if (!several(kinds[i])) continue;
          // The generic read may have left elements out. If the second of three was dropped,
          // kinds[1] is item 2 in the file, and the message must quote that one.
          const std::size_t asWritten = places.IndexInFile("CrossingTypesToMove", i);
          reading.LeaveOut(JsonError("", fmt::format("expected one tile state, such as "
                                                     "BounceBlock or BoogieTarget, not several, "
                                                     "found {}",
                                                     (*items)[asWritten].Describe())),
                           asWritten);
        }
      },
      Unread::KeepsItsDefault);
  // Erased only after the reports, since erasing within the loop would shift the indices that
  // places translates.
  std::erase_if(kinds, several);
}

void ReadJson(const Json& json, CustomDataEntry& entry, Reading& reading) {
  const Json::Object& members = detail::MembersOf(json);
  if (members.size() != 1) {
    std::string keys;
    for (const Json::Member& member : members) keys += (keys.empty() ? "" : ", ") + member.key;
    throw JsonError("", fmt::format("expected one kind of custom data as the only key, one of {}, "
                                    "found {}",
                                    kKinds, keys.empty() ? "no key" : "the keys " + keys));
  }
  const Json::Member& kind = members.front();
  const bool known =
      TryRead<OverwriteColorPaletteAction>(kind, "OverwriteColorPaletteAction", entry, reading) ||
      TryRead<PlaySequenceOnTargetFill>(kind, "PlaySequenceOnTargetFill", entry, reading) ||
      TryRead<MoveCrossingToEntranceOnTargetFilledCommand>(
          kind, "MoveCrossingToEntranceOnTargetFilledCommand", entry, reading) ||
      TryRead<SkipTweenOutAndInEndOfLevel>(kind, "SkipTweenOutAndInEndOfLevel", entry, reading) ||
      TryRead<SkipLevelGenerationCommand>(kind, "SkipLevelGenerationCommand", entry, reading);
  if (!known) {
    throw JsonError("", fmt::format("expected a kind of custom data, one of {}, found {}", kKinds,
                                    Json(kind.key).Dump()));
  }
}

}  // namespace vlmr::ZeduzeDuraru
