#include "galleries/boogie_woogie/rules/custom_data.h"

namespace vlmr::ZeduzeDuraru {
namespace {

template <typename T>
bool TryRead(const Json& json, std::string_view type, CustomDataEntry& entry, UnknownKeys unknown) {
  const Json* fields = json.Find(type);
  if (!fields) return false;
  T value;
  if constexpr (Record<T>) detail::ReadMember(type, *fields, value, unknown);
  entry = std::move(value);
  return true;
}

}  // namespace

void ReadJson(const Json& json, CustomDataEntry& entry, UnknownKeys unknown) {
  const bool known =
      TryRead<OverwriteColorPaletteAction>(json, "OverwriteColorPaletteAction", entry, unknown) ||
      TryRead<PlaySequenceOnTargetFill>(json, "PlaySequenceOnTargetFill", entry, unknown) ||
      TryRead<MoveCrossingToEntranceOnTargetFilledCommand>(
          json, "MoveCrossingToEntranceOnTargetFilledCommand", entry, unknown) ||
      TryRead<SkipTweenOutAndInEndOfLevel>(json, "SkipTweenOutAndInEndOfLevel", entry, unknown) ||
      TryRead<SkipLevelGenerationCommand>(json, "SkipLevelGenerationCommand", entry, unknown);
  if (!known || json.If<Json::Object>()->size() != 1) {
    json.Refuse("an object with one kind of custom data as its key");
  }
}

}  // namespace vlmr::ZeduzeDuraru
