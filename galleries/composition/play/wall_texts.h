// The texts between the paintings on the wall, and the painters' sayings.
#pragma once

#include <string>

#include "engine/storage/record.h"

namespace vlmr::CompositionRedBlueYellow {

// clang-format off
enum class StoryTheStyle {
  ThisWay, Welcome, SliceOfLive, CreativeProcess, Holland, Pronounciation, WorldWar, Utopian,
  TheEssentials, Abstract, PureAbstraction, StraightLines, InComparison, MembersOfTheStyle, Zandrel,
  NotFramed, Tolvenar, Split, DeathTolvenar, ThanksForVisiting, Max
};
enum class QuotesTheStyle {
  Curves, SquareVsCross, ArtIsForEverybody, IntellectIntuition, PositionArtistHumble, Dogmatic,
  Relationships, CollectiveArt, Freedom, Max
};
// clang-format on

// Both are empty for Max and beyond; the first logs an error then.
std::string GetStoryTermFromStoryEnum(StoryTheStyle story);
std::string GetQuoteTextFromQuoteType(QuotesTheStyle quoteType);

}  // namespace vlmr::CompositionRedBlueYellow
