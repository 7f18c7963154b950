/*
 * Fills the gallery's wall and keeps it in step with play. The icons and texts are hung once in a
 * fixed order; later calls find an icon by its level index to set its caption, signature or grey
 * material. Pictures come from a camera pointed at the manager's target painting, which is made
 * visible for the shot and then put back as it was. Quotes are photographed separately and find
 * their icon by its place in the row.
 */
#include "galleries/composition/play/progression_manager.h"

#include "engine/localisation/localization.h"
#include "engine/platform/display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "galleries/composition/play/wall_texts.h"
#include "galleries/composition/play/zandrel_manager.h"
#include "galleries/composition/rules/settings.h"
#include "shell/menus/gallery_menu_ui.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr int kLevelsPerText = 3;
// Stored on an icon that shows a quote and so belongs to no level.
constexpr int kNoLevel = -2;

bool IsDiamond(int levelIndex) {
  return ZandrelManager::LevelData().Levels.at(levelIndex).IsDiamond;
}

}  // namespace

ProgressionManager::ProgressionManager(ZandrelManager& manager)
    : SnapshotWall("TheStyleGalleryImage", "CompRGBProgressionManager"),
      _manager(manager),
      _greyscaleMaterial(Material::Create("greyscale")) {
  game = Handle<IGame>(manager, manager);
}

// The order of creation is the order along the wall. For 7 levels it is text 0, the arrow, levels
// 0 to 3, text 1, levels 4 to 6, text 2 and the closing text 3.
void ProgressionManager::HangGalleryObjects() {
  int texts = 0;
  HangText(texts++);
  WallArrowTemplate().Instantiate(&Menu()->GetPaintingContainer());
  for (int level = 0; level < game->NrOfLevels(); ++level) {
    CreateLockedLevelIcon(level);
    if (level != 0 && level % kLevelsPerText == 0) HangText(texts++);
  }
  HangText(texts);
}

void ProgressionManager::HangText(int number) {
  const auto story = static_cast<StoryTheStyle>(number);
  // Numbers past the last story are dropped, so there may be more places for texts than texts.
  if (story >= StoryTheStyle::Max) return;
  SceneObject& label = CreateWallInfo(GetStoryTermFromStoryEnum(story)).Object();
  // Keeps x and y and replaces just the depth.
  label.SetLocalPosition(
      {Vec2(label.LocalPosition()), CompRGBVisualSettings::Instance().WallInfoZPos});
}

void ProgressionManager::OnLevelUnlocked(PaintingLocalData& icon, int levelIndex) {
  const std::span<const PaintingData> records = game->GetGalleryPaintingList();
  // The list of records may be shorter than the wall, and a score of -1 means not solved yet; both
  // cases hide the caption.
  if (levelIndex < std::ssize(records) && records[levelIndex].Score != -1) {
    UpdateScoreUI(levelIndex, records[levelIndex].Score);
  } else {
    icon.PaintingTitleParent->SetActive(false);
  }
  if (IsDiamond(levelIndex)) icon.AO->SetActive(false);
  EnableWallInfoTillLevel(levelIndex);
}

void ProgressionManager::UpdateScoreUI(int currentLevelIndex, int currentScore) const {
  PaintingLocalData* icon = GetPaintingLocalData(currentLevelIndex);
  if (!icon) return;
  const int par = ZandrelManager::GetNrOfMovesForLevel(currentLevelIndex);
  icon->ShowCaption([=] {
    return fmt::format("{}<size=90%>{} {}<br>Par {} - {} {} </size>", ArtistLine(),
                       Translate("Global/Composition"), PaintingNumber(currentLevelIndex), par,
                       Translate("Global/You"), currentScore);
  });
  // Equalling par still earns the check: with a par of 5, a score of 5 gets the check and 6 the
  // cross.
  icon->Signature->SetSprite(
      Sprite::Load(currentScore > par ? "composition/cross" : "composition/check"));
  icon->Signature->SetColor(kWhite);
  icon->Signature->Object().SetActive(true);
}

void ProgressionManager::HighlightLevel(int levelIndex) const {
  const PaintingLocalData* icon = GetPaintingLocalData(levelIndex);
  if (icon) icon->PaintingSprite->SetMaterial(_greyscaleMaterial);
}

void ProgressionManager::UnhighlightAll() const {
  for (int level = 0; level < IconCount(); ++level) {
    GetPaintingLocalData(level)->PaintingSprite->SetMaterial(nullptr);
  }
}

Bitmap ProgressionManager::Photograph(int levelIndex) {
  // The target is hidden while the wall is open, which must not leave a blank picture for good.
  SceneObject& target = *_manager->solutionRoot;
  // Visibility and alpha are noted before they are changed and put back after the capture, so that
  // taking a picture leaves the play field as it was.
  const bool wasShown = target.IsActiveSelf();
  const float alpha = _manager->playField->Alpha();
  target.SetActive(true);
  _manager->playField->SetAlpha(1);
  const Vec2 middle = _manager->paintings.solution->Object().Position();
  Camera& camera = *PaintingGrabCamera;
  // Moves the camera over the painting but keeps its own depth.
  camera.Object().SetPosition({middle, camera.Object().Position().z});
  // Orthographic size is half the visible height, so a painting 10 high needs 5.
  camera.lens.orthographicSize = _manager->LevelSetupData().WorldHeight / 2;
  // A diamond does not fill the square picture, so its background is transparent and the capture
  // keeps the alpha; other paintings get a solid canvas colour.
  camera.background = palette::kCanvas.WithAlpha(IsDiamond(levelIndex) ? 0 : 1);
  Bitmap picture = camera.Capture(kSnapshotSize,
                                  IsDiamond(levelIndex) ? Transparency::Keep : Transparency::Drop);
  target.SetActive(wasShown);
  _manager->playField->SetAlpha(alpha);
  return picture;
}

Task<> ProgressionManager::PhotographQuote(int quoteIndex) {
  co_await EndOfFrame();
  if (!Menu() || !quoteGrabCamera) co_return;
  const SceneObject& row = Menu()->GetPaintingContainer();
  // Turns the quote's number into a child position. With a quoteFrequency of 5, quote 0 is at 0 +
  // 1 * 8 - 1 = 7 and quote 1 at 1 + 2 * 8 - 1 = 16.
  const int place = quoteIndex + (quoteIndex + 1) * (_manager->quoteFrequency + 3) - 1;
  if (place < 0 || place >= row.ChildCount()) co_return;
  auto* icon = row.Child(place).Get<PaintingLocalData>();
  // The child at that position may be something other than an icon, such as a text.
  if (!icon) co_return;

  const float width = quoteGrabCamera->Aspect() * kPaintingIconSize;
  icon->PaintingSprite->SetSprite(
      Sprite::FromBitmap(quoteGrabCamera->Capture(Service<Display>().Size())));
  icon->Cover->SetActive(false);
  icon->SetWidth(width);
  icon->LoadLevelScript->SetData(kNoLevel);
  icon->PaintingObject->SetActive(true);
}

}  // namespace vlmr::CompositionRedBlueYellow
