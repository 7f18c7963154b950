#include "galleries/boogie_woogie/rules/custom_data.h"

#include <fmt/core.h>

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr const char* kKinds =
    "OverwriteColorPaletteAction, PlaySequenceOnTargetFill, "
    "MoveCrossingToEntranceOnTargetFilledCommand, SkipTweenOutAndInEndOfLevel, "
    "SkipLevelGenerationCommand";

template <typename T>
bool TryRead(const Json::Member& kind, std::string_view type, CustomDataEntry& entry,
             Reading& reading) {
  if (kind.key != type) return false;
  T value;
  if constexpr (Record<T>)
    reading.Part(
        type, [&] { ReadJson(kind.value, value, reading); }, Unread::KeepsItsDefault);
  entry = std::move(value);
  return true;
}

}  // namespace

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
