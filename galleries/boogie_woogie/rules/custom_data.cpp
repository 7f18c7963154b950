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
             UnknownKeys unknown) {
  if (kind.key != type) return false;
  T value;
  if constexpr (Record<T>) detail::ReadMember(type, kind.value, value, unknown);
  entry = std::move(value);
  return true;
}

}  // namespace

void ReadJson(const Json& json, CustomDataEntry& entry, UnknownKeys unknown) {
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
      TryRead<OverwriteColorPaletteAction>(kind, "OverwriteColorPaletteAction", entry, unknown) ||
      TryRead<PlaySequenceOnTargetFill>(kind, "PlaySequenceOnTargetFill", entry, unknown) ||
      TryRead<MoveCrossingToEntranceOnTargetFilledCommand>(
          kind, "MoveCrossingToEntranceOnTargetFilledCommand", entry, unknown) ||
      TryRead<SkipTweenOutAndInEndOfLevel>(kind, "SkipTweenOutAndInEndOfLevel", entry, unknown) ||
      TryRead<SkipLevelGenerationCommand>(kind, "SkipLevelGenerationCommand", entry, unknown);
  if (!known) {
    throw JsonError("", fmt::format("expected a kind of custom data, one of {}, found {}", kKinds,
                                    Json(kind.key).Dump()));
  }
}

}  // namespace vlmr::ZeduzeDuraru
