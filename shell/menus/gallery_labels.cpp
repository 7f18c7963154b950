/*
 * Puts the active gallery's name into a localized text and turns a pointer click on an icon into a
 * signal.
 */
#include "shell/menus/gallery_labels.h"

#include "engine/input/event_trigger.h"
#include "engine/localisation/localized_text.h"
#include "engine/localisation/wording.h"
#include "engine/ui/image.h"
#include "shell/game/game_manager.h"

namespace vlmr {

void SetActiveGameStringOnLocalize::OnLocalizedCallback(std::string& translation) {
  const IGame* game = GameManager::Instance()->ActiveMiniGame();
  // An empty translation, or one that arrives while no game is active, passes through unchanged.
  if (translation.empty() || !game) return;
  translation =
      FormatText(translation, GameManager::GetLocalizedGalleryName(game->GetGalleryType()));
}

void SetActiveGameStringOnLocalize::OnCreate() {
  auto& text = Object().GetOrAdd<LocalizedText>();
  text.localizing.Connect(*this, &SetActiveGameStringOnLocalize::OnLocalizedCallback);
  // Refreshed only after connecting, so that the text already on display goes through the callback
  // too.
  text.Refresh();
}

void LoadGameIcon::SetIconImage(Sprite sprite) {
  Object().GetOrAdd<Image>().SetSprite(std::move(sprite));
}

void LoadGameIcon::OnCreate() {
  Object().GetOrAdd<EventTrigger>().On(PointerEventType::Click).Connect(*this, [this] {
    clicked.Emit();
  });
}

}  // namespace vlmr
