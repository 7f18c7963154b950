// The terms that code asks for by name, so that the compiler catches a misspelling.
//
//   LocalizedTerms::PopupBtn::Ok()
//   LocalizedTerms::Popup::LoadingNewGalleryWarning(galleryName)  // Fills {0}.
#pragma once

#include "engine/localisation/localization.h"

namespace vlmr::LocalizedTerms {

struct Term {
  // In the current language.
  template <typename... Values>
  std::string operator()(const Values&... values) const {
    return Translate(name, values...);
  }

  std::string_view name;
};

namespace Popup {
inline constexpr Term ActiveGalleryWarning{"Popup/ActiveGalleryWarning"};
inline constexpr Term LoadingNewGalleryWarning{"Popup/LoadingNewGalleryWarning"};
inline constexpr Term PaintingNotAvailableYet{"Popup/PaintingNotAvailableYet"};
inline constexpr Term AreYouStillThere{"Popup/AreYouStillThere"};
inline constexpr Term SubcribeToNewsletter{"Popup/SubcribeToNewsletter"};
inline constexpr Term ResetProgressCurrentGameWarning{"Popup/ResetProgressCurrentGameWarning"};
inline constexpr Term DeletingSaveDataAreYouSureSure{"Popup/DeletingSaveDataAreYouSureSure"};
inline constexpr Term ResetProgressEverythingWarning{"Popup/ResetProgressEverythingWarning"};
inline constexpr Term ThisWillCloseTheGame{"Popup/ThisWillCloseTheGame"};
}  // namespace Popup

namespace PopupBtn {
inline constexpr Term Yes{"PopupBtn/Yes"};
inline constexpr Term No{"PopupBtn/No"};
inline constexpr Term Ok{"PopupBtn/Ok"};
inline constexpr Term Subscribe{"PopupBtn/Subscribe"};
}  // namespace PopupBtn

namespace GalleryNames {
inline constexpr Term FrontDesk{"GalleryNames/FrontDesk"};
inline constexpr Term TheStyle{"GalleryNames/TheStyle"};
inline constexpr Term ZeduzeDuraru{"GalleryNames/ZeduzeDuraru"};
inline constexpr Term DarIrovUved{"GalleryNames/DarIrovUved"};
inline constexpr Term RedTree{"GalleryNames/RedTree"};
inline constexpr Term Suprematism{"GalleryNames/Suprematism"};
inline constexpr Term UntitledTerm{"GalleryNames/UntitledTerm"};
}  // namespace GalleryNames

namespace Global {
inline constexpr Term Composition{"Global/Composition"};
inline constexpr Term You{"Global/You"};
inline constexpr Term GameTitle{"Global/GameTitle"};
}  // namespace Global

namespace QuotesTheStyle {
inline constexpr Term ArtIsForEverybody{"QuotesTheStyle/ArtIsForEverybody"};
inline constexpr Term CollectiveArt{"QuotesTheStyle/CollectiveArt"};
inline constexpr Term Curves{"QuotesTheStyle/Curves"};
inline constexpr Term Dogmatic{"QuotesTheStyle/Dogmatic"};
inline constexpr Term Freedom{"QuotesTheStyle/Freedom"};
inline constexpr Term IntellectIntuition{"QuotesTheStyle/IntellectIntuition"};
inline constexpr Term PositionArtistHumble{"QuotesTheStyle/PositionArtistHumble"};
inline constexpr Term Relationships{"QuotesTheStyle/Relationships"};
inline constexpr Term SquareVsCross{"QuotesTheStyle/SquareVsCross"};
}  // namespace QuotesTheStyle

}  // namespace vlmr::LocalizedTerms
