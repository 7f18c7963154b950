// The keys of every save file. Players' files hold them, so none may ever change.
#pragma once

namespace vlmr::SaveLoadKeys {

namespace General {
// Its absence is not judged: ReadLastActiveGame answers GalleryType::None for a file without it.
inline constexpr char LastActiveGame[] = "LastActiveGame";
// The stored string ends in Nr though the constant says Number; files are matched by the string.
inline constexpr char SaveVersionNumber[] = "SaveVersionNr";
}  // namespace General

namespace TheStyle {
// The keys below spell the prefix out instead of being built from it, so a change here would not
// reach them.
inline constexpr char Prefix[] = "TheStyle";
// This key, the seed and the current level also serve Suprematism's file, so each of the three
// stands for two galleries.
inline constexpr char UnlockedLevelIndex[] = "TheStyleUnlockedLevelIndex";
inline constexpr char GameSeed[] = "TheStyleGameSeed";
inline constexpr char CurrentLevelIndex[] = "TheStyleCurrentLevelIndex";
inline constexpr char PaintingData[] = "TheStylePaintingData";
inline constexpr char UnlockedQuoteIndex[] = "TheStyleUnlockedQuoteIndex";
inline constexpr char CurrentQuoteIndex[] = "TheStyleCurrentQuoteIndex";
inline constexpr char IsQuote[] = "TheStyleIsQuote";
}  // namespace TheStyle

namespace ZeduzeDuraru {
inline constexpr char Prefix[] = "ZeduzeDuraru";
inline constexpr char UnlockedLevelIndex[] = "ZeduzeDuraruUnlockedLevelIndex";
inline constexpr char GameSeed[] = "ZeduzeDuraruGameSeed";
inline constexpr char CurrentLevelIndex[] = "ZeduzeDuraruCurrentLevelIndex";
inline constexpr char PaintingData[] = "ZeduzeDuraruPaintingData";
}  // namespace ZeduzeDuraru

namespace DarIrovUved {
inline constexpr char Prefix[] = "DarIrovUved";
inline constexpr char UnlockedLevelIndex[] = "DarIrovUvedUnlockedLevelIndex";
inline constexpr char GameSeed[] = "DarIrovUvedGameSeed";
inline constexpr char CurrentLevelIndex[] = "DarIrovUvedCurrentLevelIndex";
inline constexpr char PaintingData[] = "DarIrovUvedPaintingData";
}  // namespace DarIrovUved

namespace ArtAuction {
inline constexpr char Prefix[] = "ArtAuction";
// Red Tree's rules use the ArtAuction keys, and auctions take the place of levels: this index
// plays the Unlocked role.
inline constexpr char UnlockedAuctionIndex[] = "ArtAuctionUnlockedAuctionIndex";
inline constexpr char GameSeed[] = "ArtAuctionGameSeed";
inline constexpr char Currency[] = "ArtAuctionCurrency";
inline constexpr char PictionaryTerms[] = "ArtAuctionPictionaryTerms";
inline constexpr char AuctionData[] = "ArtAuctionAuctionData";
// Not the PaintingsCompleted field inside each auction record, which Red Tree's signs of play look
// for.
inline constexpr char PaintingsCompleted[] = "ArtAuctionPaintingsCompleted";
inline constexpr char GalleryState[] = "ArtAuctionGalleryState";
inline constexpr char GameState[] = "ArtAuctionGameState";
}  // namespace ArtAuction

// Of the preferences, beside those of GlobalGameSettings.
namespace Preferences {
// ReadPreferenceFlag accepts it because kPreferences lists it; an unlisted key throws there.
inline constexpr char Windowed[] = "vlmr_windowed";
}  // namespace Preferences

}  // namespace vlmr::SaveLoadKeys
