// The five galleries' players behind one door, for tests that do not care where they are.
#pragma once

#include "tests/whole_game/soak.h"

namespace vlmr {

// The buttons that close whatever can lie over a gallery, the frontmost first.
inline constexpr const char* kWaysOut[] = {
    "DropDownList/Backdrop",    "Popup/NoButton",        "Popup/YesButton",
    "Popup/SubmitButton",       "InfoPanel/CloseButton", "LanguagePanel/CloseButton",
    "OptionsPanel/CloseButton", "Tutorials/Bubble",      "HideMenuButton"};

// By pointer.
void CloseEverything(MuseumDriver& game);

// By pointer, from wherever the active gallery stands, until a level has been solved or a painting
// kept. Fails the test or throws when that cannot be done.
void PlayLevel(MuseumDriver& game);

// The home of a player who has made two steps in each of these galleries, and quit in the last.
Files PlayedHome(std::span<const GalleryType> galleries);

}  // namespace vlmr
