/*
 * Builds localisation keys by putting a folder before an enumerator's name; a story comes back as
 * the key itself, a quote as text already translated.
 */
#include "galleries/composition/play/wall_texts.h"

#include "engine/base/log.h"
#include "engine/localisation/localization.h"

namespace vlmr::CompositionRedBlueYellow {

// ThisWay is not listed because its key has a space, which no enumerator can have;
// GetStoryTermFromStoryEnum supplies that name.
VLMR_ENUM_NAMES(StoryTheStyle, Welcome, SliceOfLive, CreativeProcess, Holland, Pronounciation,
                WorldWar, Utopian, TheEssentials, Abstract, PureAbstraction, StraightLines,
                InComparison, MembersOfTheStyle, Zandrel, NotFramed, Tolvenar, Split, DeathTolvenar,
                ThanksForVisiting)
VLMR_ENUM_NAMES(QuotesTheStyle, Curves, SquareVsCross, ArtIsForEverybody, IntellectIntuition,
                PositionArtistHumble, Dogmatic, Relationships, CollectiveArt, Freedom)

std::string GetStoryTermFromStoryEnum(StoryTheStyle story) {
  // Welcome gives GalleryTheStyle/Welcome, and ThisWay gives GalleryTheStyle/This Way.
  const std::string_view name = story == StoryTheStyle::ThisWay ? "This Way" : EnumName(story);
  if (!name.empty()) return "GalleryTheStyle/" + std::string(name);
  LogError("Shouldn't get here. Add Story enum?");
  return {};
}

std::string GetQuoteTextFromQuoteType(QuotesTheStyle quoteType) {
  const std::string_view name = EnumName(quoteType);
  return name.empty() ? "" : Translate("QuotesTheStyle/" + std::string(name));
}

}  // namespace vlmr::CompositionRedBlueYellow
