// The wall of one auction: a covered place for each painting that it asks for, on which the kept
// ones are hung. A full wall becomes the auction room; that of an earlier auction is only looked
// at.
#pragma once

#include <functional>

#include "engine/animation/sequence_player.h"
#include "engine/localisation/localized_text.h"
#include "galleries/red_tree/play/auction_room.h"
#include "galleries/red_tree/play/painting_store.h"
#include "galleries/red_tree/view/auction_selection_menu.h"
#include "galleries/red_tree/view/financial_data.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/menus/painting_local_data.h"

namespace vlmr::RedTree {

inline constexpr Vec2i kSnapshotPixels{1600, 1200};
inline constexpr Vec2 kWallPictureSize{348, 261};

enum class GalleryState { NewAuction, Filling, Auctioning, Sold, Gallery };
VLMR_ENUM_NAMES(GalleryState, NewAuction, Filling, Auctioning, Sold, Gallery)

class RedTreeGalleryManager final : public Component {
 public:
  RedTreeGalleryManager(RedTreeManager& manager, GalleryMenuUI& menu);

  // For the manager's current auction.
  void SetState(GalleryState newState);
  GalleryState State() const { return _state; }
  void RestartGallery();
  void RebuildAuctionList();
  // Only covered places.
  void InitializeGallery();
  void CreateRoomSplitter() { roomSplitterTemplate.Instantiate(&_menu->GetPaintingContainer()); }

  // Photographs the canvas at the end of the frame, and hangs the picture with the word and the
  // artist's name. Both are stored over the next few frames, or at once by FinishSaving.
  Task<Sprite> SavePaintingCamView(int levelIndex, std::string currentAssignment);
  void FinishSaving() { _store.FinishSaving(); }
  // The first child of the row is a filler.
  static int GetPaintingIndexInContainer(int levelIndex) { return levelIndex + 1; }
  PaintingLocalData* IconOf(int levelIndex) const;
  void ResetScroll() const;
  // Unless all of it is on the screen.
  void ScrollTo(const SceneObject& partOfIcon) const;

  // Only if there is more on the wall than the screen shows. The first touch ends it.
  void ShowGallerySwipeTutorial();
  void Update() override;

  Signal<> paintingSaved;
  Handle<PaintingCanvas> canvas;
  Handle<AuctionRoom> auctionRoom;
  Handle<AuctionSelectionMenu> auctionSelectionMenu;
  Handle<FinancialData> financialDataSold;
  Handle<LocalizedText> advice;  // What to do in the present state.
  Handle<SequencePlayer> swipeTutorial;
  Template<PaintingLocalData> normalLevelIconTemplate;
  Template<> roomSplitterTemplate;

 private:
  void CreateLockedLevelIcon(int levelIndex);
  void LoadGalleryPaintings();
  Task<> HangPaintings(int auction, int count);
  void UncoverPainting(int levelIndex, const KeptPainting& kept, float seconds = 0) const;
  Task<> SavePainting();
  void OpenSale();
  bool IsOnScreen(const SceneObject& icon) const;

  Handle<RedTreeManager> _manager;
  Handle<GalleryMenuUI> _menu;
  PaintingStore _store;
  Routine _hanging, _saving;
  GalleryState _state = GalleryState::Filling;
  bool _swipeTutorialShown = false;
};

}  // namespace vlmr::RedTree
