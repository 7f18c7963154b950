/*
 * Fills a row with a sign for each of four galleries and a button for the credits.
 * AddGalleriesMenu creates the row and its fixed button and gives the component its container and
 * template; on the first frame AddEntry has BuildSign make each sign, then sets its icon, title
 * and click handler. The sign of the active gallery answers a click with a notice, the others with
 * a question whose action saves and then loads the chosen gallery.
 */
#include "shell/menus/galleries_menu.h"

#include "engine/localisation/localized_text.h"
#include "engine/ui/layout_group.h"
#include "shell/game/common_popups.h"
#include "shell/game/game_manager.h"
#include "shell/game/localized_terms.h"
#include "shell/look/widgets.h"
#include "shell/menus/gallery_labels.h"
#include "shell/menus/pressable.h"

namespace vlmr {
namespace {

constexpr float kIconInset = 9;

// Saving comes first, while the mini game that is being left is still the active one.
void LeaveFor(GalleryType gallery) {
  GameManager& manager = *GameManager::Instance();
  manager.Save(false);
  manager.ClearActiveMiniGame();
  manager.LoadMiniGame(gallery);
}

void AskToLeaveFor(GalleryType gallery) {
  const std::string name = GameManager::GetLocalizedGalleryName(gallery);
  ShowQuestion(LocalizedTerms::Popup::LoadingNewGalleryWarning(name),
               [gallery] { LeaveFor(gallery); });
}

GameLoaderViewData& BuildSign(SceneObject& object) {
  RectOf(object);
  object.Add<LayoutElement>(SizeWish{.min = 140, .preferred = 220});
  object.Add<HitArea>();
  SceneObject& card = AddCard(object, "Sign", Stretched());
  auto& sign = object.Add<GameLoaderViewData>();
  sign.Button = MakePressable(object, card);
  // The inset is taken off twice: with 9 on either side the picture is 18 units smaller than an
  // icon button.
  sign.GameImage =
      AddImage(card, "Painting",
               Anchored(anchor::kLeft, {kIconInset, 0}, kIconButtonSize - 2 * kIconInset), kWhite);
  AddOutline(sign.GameImage->Object(), 1.5f);
  const Text& name = AddTermText(
      card, "Name", "",
      {.size = 18, .align = TextAlign::Left, .bold = true, .minSize = 14, .lineSpacing = 1.15f},
      Stretched({kButtonHeight + 2, 6, 4, 4}));
  // The sign keeps the LocalizedText, not the plain Text, so that AddEntry can set a term instead
  // of a fixed string.
  sign.GameTitle = name.Object().Get<LocalizedText>();
  return sign;
}

}  // namespace

void GalleriesMenu::OnFirstFrame() {
  for (const GalleryType gallery : {GalleryType::FrontDesk, GalleryType::TheStyle,
                                    GalleryType::ZeduzeDuraru, GalleryType::DarIrovUved}) {
    AddEntry(gallery);
  }
}

void GalleriesMenu::AddEntry(GalleryType gallery) {
  GameLoaderViewData& sign = GalleryTemplate.Instantiate(GalleryContainer.Get());
  SceneObject& entry = sign.Object();
  entry.SetName("To" + GameManager::GetSceneNameForGallery(gallery));
  // The count already includes the new sign. The first sign finds only the credits button, so the
  // count is 2 and it goes to index 0; the second has a count of 3 and goes to 1. The signs thus
  // keep the order of the loop and the button stays last.
  entry.SetSiblingIndex(GalleryContainer->ChildCount() - 2);
  sign.GameImage->SetSprite(GameManager::GetGameIconForGalleryType(gallery));
  sign.GameTitle->SetTerm(NamesOf(gallery).nameTerm);

  // Decided once, as the sign is built. With no active game every sign asks before it leaves.
  const IGame* active = GameManager::Instance()->ActiveMiniGame();
  if (active && active->GetGalleryType() == gallery) {
    AddImage(*sign.GameImage->Object().Parent(), "YouAreHere", Docked(Edge::Bottom, 4),
             palette::kRed);
    sign.Button->onClick.Connect(*this,
                                 [] { ShowNotice(LocalizedTerms::Popup::ActiveGalleryWarning()); });
  } else {
    sign.Button->onClick.Connect(*this, [gallery] { AskToLeaveFor(gallery); });
  }
}

GalleriesMenu& AddGalleriesMenu(SceneObject& parent, const Placement& placement) {
  SceneObject& row = AddRect(parent, "GalleriesMenu", placement).Object();
  row.Add<Row>(LineStyle{.spacing = 14, .width = ChildSize::Preferred, .height = ChildSize::Fill});
  // Must be in the row before the first sign is, as AddEntry counts on it being the last child.
  Button& credits = AddIconButton(row, "WallCreditsButton", "info", Centered(kIconButtonSize));
  credits.Object().Add<LayoutElement>(SizeWish{.min = kButtonHeight});
  credits.clicked.Connect(credits, [] { GameManager::Instance()->ShowCredits(); });

  auto& menu = row.Add<GalleriesMenu>();
  menu.GalleryContainer = row;
  menu.GalleryTemplate = {"GallerySign", BuildSign};
  return menu;
}

}  // namespace vlmr
