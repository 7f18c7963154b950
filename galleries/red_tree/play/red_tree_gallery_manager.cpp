/*
 * Hangs the current auction's paintings on the wall and opens their sale. SetState decides whether
 * the row is built anew, filled with kept pictures, put on sale or left as it is. Icons start out
 * locked, and UncoverPainting opens them with a picture, either from the store through
 * HangPaintings, which spreads the decoding over frames, or fresh from the camera through
 * SavePaintingCamView. Hanging and saving are routines that outlast the call that starts them, so
 * each is stopped before the row or store it works on is emptied.
 */
#include "galleries/red_tree/play/red_tree_gallery_manager.h"

#include "core/buttons/button_hv_better_2d.h"
#include "core/widgets/my_scroll.h"
#include "core/widgets/rect_helpers.h"
#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/ui/layout.h"
#include "galleries/red_tree/play/red_tree_manager.h"
#include "shell/game/game_manager.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr std::size_t kPicturesPerFrame = 5;
constexpr float kUncoverSeconds = 0.3f;

std::string CaptionFor(std::string_view word, std::string_view artist) {
  return "<b>" + Literal(UpperCase(word)) + "</b><line-height=100%><br><size=70%>" +
         Translate("RedTreeCat/By") + " <b>" + Literal(artist) + "</b>";
}

}  // namespace

RedTreeGalleryManager::RedTreeGalleryManager(RedTreeManager& manager, GalleryMenuUI& menu)
    : _manager(manager), _menu(menu) {}

void RedTreeGalleryManager::SetState(GalleryState newState) {
  _state = newState;
  auctionRoom->ShowEndAuctionBtns(newState == GalleryState::Sold);
  switch (newState) {
    case GalleryState::NewAuction:
      financialDataSold->SetState(FinancialDataState::TotalOnly);
      RebuildAuctionList();
      return InitializeGallery();
    case GalleryState::Filling:
    case GalleryState::Gallery:
      financialDataSold->SetState(FinancialDataState::TotalOnly);
      LoadGalleryPaintings();
      break;
    case GalleryState::Auctioning:
      financialDataSold->SetState(FinancialDataState::StartAuction);
      LoadGalleryPaintings();
      // Needs the icons that the line above has just made, but not their pictures, which may still
      // be arriving.
      OpenSale();
      break;
    case GalleryState::Sold: break;
  }
  auctionSelectionMenu->Highlight(_manager->CurrentAuctionIndex());
  advice->SetTerm(std::string("RedTreeCat/Wall").append(EnumName(newState)));
}

void RedTreeGalleryManager::RestartGallery() {
  // Stopped before the store forgets: left running, the routine would find nothing to save and
  // still emit paintingSaved.
  _saving.Stop();
  _store.ForgetVisit();
  _swipeTutorialShown = false;
  auctionRoom->RearmTapHint();
  RebuildAuctionList();
}

void RedTreeGalleryManager::RebuildAuctionList() {
  auctionSelectionMenu->Rebuild(_manager->GetUnlockedLevelIndex());
}

void RedTreeGalleryManager::InitializeGallery() {
  // The routine finds icons by number, so if it ran on it would put the previous wall's pictures
  // on the new icons.
  _hanging.Stop();
  _menu->ClearPaintings();
  // This filler comes before the first icon, so a painting's number is not its place in the row;
  // IconOf converts it.
  _menu->AddRoomFiller("RoomFiller", kWallPictureSize.x / 2);
  for (int i = 0; i < _manager->GetCurrentAuctionData().TotalNrOfPaintings; ++i) {
    CreateLockedLevelIcon(i);
  }
  _menu->AddRoomFiller("RoomFiller", kWallPictureSize.x / 2);
}

void RedTreeGalleryManager::CreateLockedLevelIcon(int levelIndex) {
  PaintingLocalData& icon = normalLevelIconTemplate.Instantiate(&_menu->GetPaintingContainer());
  icon.PaintingNumberText->SetText(std::to_string(levelIndex + 1));
  icon.PaintingButton->SetInteractable(false);
}

void RedTreeGalleryManager::LoadGalleryPaintings() {
  InitializeGallery();
  const AuctionData& auction = _manager->GetCurrentAuctionData();
  _hanging = StartRoutine(HangPaintings(auction.Index, auction.PaintingsCompleted));
  ResetScroll();
}

// The icons just taken down hold their pictures until the end of this frame. The others are
// decoded, a handful in each frame.
Task<> RedTreeGalleryManager::HangPaintings(int auction, int count) {
  std::vector<int> stored;
  for (int i = 0; i < count; ++i) {
    // Must run before the first wait, while those pictures are still held. Being at hand also
    // means that Load finds the texture, so its result can be used unchecked.
    _store.IsAtHand(auction, i) ? UncoverPainting(i, *_store.Load(auction, i))
                                : stored.push_back(i);
  }
  for (std::span<const int> left = stored; !left.empty();) {
    co_await NextFrame();
    // Twelve stored paintings come in handfuls of 5, 5 and 2.
    const std::span<const int> handful = left.first(std::min(left.size(), kPicturesPerFrame));
    left = left.subspan(handful.size());
    // Keeps the handful alive until the icons have taken it over, as the store's own references
    // are weak.
    const std::vector<TexturePtr> held = _store.Fetch(auction, handful);
    for (const int i : handful) {
      // A painting whose picture can't be loaded keeps its cover and its locked button.
      if (const auto kept = _store.Load(auction, i)) UncoverPainting(i, *kept, kUncoverSeconds);
    }
  }
}

// Null for a place outside the row, or for a child that is no painting icon. OpenSale counts on
// this to end its loop.
PaintingLocalData* RedTreeGalleryManager::IconOf(int levelIndex) const {
  const SceneObject& row = _menu->GetPaintingContainer();
  const int index = GetPaintingIndexInContainer(levelIndex);
  return index >= 0 && index < row.ChildCount() ? row.Child(index).Get<PaintingLocalData>()
                                                : nullptr;
}

void RedTreeGalleryManager::UncoverPainting(int levelIndex, const KeptPainting& kept,
                                            float seconds) const {
  PaintingLocalData* icon = IconOf(levelIndex);
  if (!icon) return;
  icon->Cover->SetActive(false);
  icon->PaintingSprite->SetSprite(Sprite::FromTexture(kept.picture));
  icon->PaintingTitleText->SetText(kept.caption);
  icon->PaintingTitleParent->SetActive(true);
  icon->PaintingButton->SetInteractable(true);
  if (seconds == 0 || !icon->IsActiveAndEnabled()) return;
  // The tint runs from the cover's colour to white, which leaves the picture's own colours, so the
  // painting seems to emerge from its cover.
  TweenColor(*icon->PaintingSprite, kWhite, seconds).From(icon->Cover->Get<Image>()->GetColor());
}

Task<Sprite> RedTreeGalleryManager::SavePaintingCamView(int levelIndex,
                                                        std::string currentAssignment) {
  // The auction and the artist's name are read only after this wait, so the auction must not
  // change before the frame ends. The arguments are taken by value to outlast it.
  co_await EndOfFrame();
  const KeptPainting kept{Texture::Create(canvas->paintingGrabCamera->Capture(kSnapshotPixels)),
                          CaptionFor(currentAssignment, GameManager::Instance()->yourName)};
  UncoverPainting(levelIndex, kept);
  _store.BeginSaving(_manager->GetCurrentAuctionData().Index, levelIndex, kept);
  _saving = StartRoutine(SavePainting());
  co_return Sprite::FromTexture(kept.picture);
}

Task<> RedTreeGalleryManager::SavePainting() {
  // The first rows are compressed a frame after the capture, so the two costs don't fall together.
  do {
    co_await NextFrame();
  } while (_store.ContinueSaving());
  _store.FinishSaving();
  paintingSaved.Emit();
}

void RedTreeGalleryManager::OpenSale() {
  std::vector<Handle<SellPainting>> tags;
  for (int i = 0; const PaintingLocalData* icon = IconOf(i); ++i) {
    tags.emplace_back(icon->SellBtn->Object().Get<SellPainting>());
  }
  auctionRoom->ActivatePaintingSellBtns(std::move(tags));
}

// To the first painting; if there is room for all of them, they hang in the middle.
void RedTreeGalleryManager::ResetScroll() const {
  MyScroll& scroll = _menu->GetScrollView();
  // The icons may have been made in this very frame, so the layout is brought up to date before
  // their positions are read.
  UpdateLayout();
  scroll.velocity = 0;
  scroll.SetVerticalNormalizedPosition(0);
  if (!IconOf(0) || !scroll.IsActiveAndEnabled()) return;
  const float firstAtLeftEdge =
      IconOf(0)->Object().LocalPosition().x - kWallPictureSize.x / 2 - kScreenMargin;
  const float centred = scroll.CaculateDeltaSize() / 2;
  // With the first icon at 300, pictures 200 wide and a margin of 20, the left edge asks for 180.
  // A delta of 1000 gives 500 for the middle, so the content goes to -180; a delta of 240 gives
  // 120, and it goes to -120.
  scroll.SetContentPosX(-std::min(firstAtLeftEdge, centred));
}

bool RedTreeGalleryManager::IsOnScreen(const SceneObject& icon) const {
  const Rect screen = RectTransformExtensions::GetWorldRect(*_menu->GetScrollView().viewport);
  const Rect place = RectTransformExtensions::GetWorldRect(*icon.Get<RectTransform>());
  // Only the horizontal extent counts, and an icon that is cut off at either side is not on
  // screen.
  return place.x >= screen.x && place.Max().x <= screen.Max().x;
}

void RedTreeGalleryManager::ScrollTo(const SceneObject& partOfIcon) const {
  // Any object within an icon will do, such as its price tag, but it must have a PaintingLocalData
  // above it.
  const SceneObject& icon = partOfIcon.GetInParents<PaintingLocalData>()->Object();
  if (IsOnScreen(icon)) return;
  _menu->SmoothScrollToChild(_menu->GetPaintingContainer(), icon.SiblingIndex(),
                             _menu->NormalSmoothScrollDuration);
}

void RedTreeGalleryManager::ShowGallerySwipeTutorial() {
  if (_manager->IsStillLoading()) return;
  const PaintingLocalData* last = IconOf(_manager->GetCurrentAuctionData().PaintingsCompleted - 1);
  // The exchange stands last, so the one showing is used up only when the tutorial really plays,
  // not when there is no last painting or it is already in view.
  if (!last || IsOnScreen(last->Object()) || std::exchange(_swipeTutorialShown, true)) return;
  swipeTutorial->Play();
}

void RedTreeGalleryManager::Update() {
  if (!TheInput().Primary().held || !swipeTutorial->IsPlaying()) return;
  // Jumping to the end first leaves whatever the tutorial moves in its final pose, not halfway.
  swipeTutorial->Seek(swipeTutorial->Duration());
  swipeTutorial->Stop();
}

}  // namespace vlmr::RedTree
