/*
 * Builds the icons on the wall and leads a click on one to its level. BuildPaintingIcon puts
 * frame, caption and components on one object, and PaintingIconTemplate binds the button.
 * OnPaintingClicked then gives a notice while the icon is locked, or has LoadLevel open the level
 * in the way its gallery type asks for. An icon starts out locked and without a type, so a gallery
 * has to set both, and the level's index, before a click can open anything.
 */
#include "shell/menus/painting_local_data.h"

#include "core/buttons/pass_drag.h"
#include "core/widgets/my_scroll.h"
#include "shell/game/common_popups.h"
#include "shell/game/game_manager.h"
#include "shell/game/localized_terms.h"
#include "shell/look/widgets.h"
#include "shell/menus/pressable.h"

namespace vlmr {
namespace {

constexpr Color kSheetColor = Color::Hex(0xCFCABD);
constexpr Color kNumberColor = Color::Hex(0x524E46);
constexpr Vec2 kCaptionSize{270, 82};
constexpr float kCaptionGap = 22;
constexpr float kSignatureSize = 36;

void AddFrame(PaintingLocalData& icon, SceneObject& frame) {
  icon.AO = AddShadow(frame).Object();
  icon.PaintingSprite = AddImage(frame, "Painting", Stretched(), kWhite);
  icon.PaintingObject = icon.PaintingSprite->Object();
  // Added after the picture, so it lies in front; the number is its child and disappears with it.
  icon.Cover = AddImage(frame, "Cover", Stretched(), kSheetColor).Object();
  icon.PaintingNumberText = AddText(*icon.Cover, "Number", "", {.font = Font::Title, .size = 96});
  icon.PaintingNumberText->SetColor(kNumberColor);
}

void AddCaption(PaintingLocalData& icon) {
  // Hangs from the icon's lower edge, outside its rectangle: from 22 to 104 units below it.
  Placement below = Anchored(anchor::kBottomLeft, {0, -kCaptionGap}, kCaptionSize);
  below.pivot = anchor::kTopLeft;
  SceneObject& card = AddCard(icon.Object(), "Caption", below);
  icon.PaintingTitleParent = card;
  icon.PaintingTitleText =
      AddText(card, "Title", "",
              {.size = 23, .align = TextAlign::Left, .minSize = 11, .lineSpacing = 1.22f},
              Stretched({14, kSignatureSize + 10, 4, 4}));
  // Begins 10 units from the right edge and is 36 wide, which fills exactly the 46 that the title
  // leaves free.
  icon.Signature = AddImage(
      card, "Signature", Anchored(anchor::kRight, {-10, 0}, Vec2(kSignatureSize)), palette::kInk);
  icon.Signature->Object().SetActive(false);
  card.SetActive(false);
}

}  // namespace

void LoadLevel::DoLoadLevel() {
  GameManager& manager = *GameManager::Instance();
  // The cases that break go on to close the wall, even if no game was active to take the level.
  // The default returns and leaves the wall as it is.
  switch (_gameType) {
    case GalleryType::DarIrovUved: onLoadLevelRequested.Emit(_levelIndex); break;
    case GalleryType::ZeduzeDuraru:
    case GalleryType::TheStyle:
      if (IGame* game = manager.ActiveMiniGame()) game->GoToLevel(_levelIndex);
      break;
    default: return;
  }
  manager.ShowMenu(false, true, false);
}

void PaintingLocalData::OnPaintingClicked() {
  if (!Locked) return LoadLevelScript->DoLoadLevel();
  ShowNotice(LocalizedTerms::Popup::PaintingNotAvailableYet());
}

void PaintingLocalData::SetWidth(float width) {
  // A narrow picture still takes up the room of its caption.
  const float room = std::max(width, kCaptionSize.x);
  RectOf(*this).SetSize(kHorizontal, room);
  // The frame's size is relative to the icon's. For a width of 200 the icon takes 270 and the
  // frame 70 less, so the picture is 200 wide again; from 270 up the difference is 0.
  RectOf(*PaintingObject->Parent()).SetSizeDelta({width - room, 0});
}

void PaintingLocalData::ShowCaption(std::function<std::string()> markup) {
  const auto write = [this, markup = std::move(markup)] { PaintingTitleText->SetText(markup()); };
  write();
  // Drops the connection of an earlier caption, whose markup would otherwise be written as well
  // when the language changes.
  _captionRefresh.Disconnect();
  _captionRefresh = Service<Localization>().languageChanged.Connect(*this, write);
  PaintingTitleParent->SetActive(true);
}

PaintingLocalData& BuildPaintingIcon(SceneObject& object, float width) {
  RectOf(object).Place(Centered({width, kPaintingIconSize}));
  auto& icon = object.Add<PaintingLocalData>();
  SceneObject& frame = AddRect(object, "Frame").Object();
  AddFrame(icon, frame);
  AddCaption(icon);
  object.Add<HitArea>();
  icon.PaintingButton = MakePressable(object, frame);
  icon.LoadLevelScript = object.Add<LoadLevel>();
  icon.PassDrag = object.Add<PassDrag>();
  // The search upwards happens once, here, so the object must already hang below its scroller.
  icon.PassDrag->passToBehaviour = object.GetInParents<MyScroll>();
  return icon;
}

Template<PaintingLocalData> PaintingIconTemplate() {
  return {"PaintingIcon", [](SceneObject& object) -> PaintingLocalData& {
            PaintingLocalData& icon = BuildPaintingIcon(object);
            icon.PaintingButton->onClick.Connect(icon, &PaintingLocalData::OnPaintingClicked);
            return icon;
          }};
}

}  // namespace vlmr
