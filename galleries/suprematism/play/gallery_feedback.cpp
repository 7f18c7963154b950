/*
 * Turns the moments of a level into sounds, pulses of the shapes and marks on the group rows. It
 * reads the details, painting and rows through the manager and changes none of the game's rules.
 * The only state of its own is the tutorial hand, which appears on the first level and leaves when
 * a turn starts or another level is created.
 */
#include "galleries/suprematism/play/gallery_feedback.h"

#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "galleries/suprematism/play/suprematism_manager.h"
#include "shell/game/game_manager.h"

namespace vlmr::ORMSK {
namespace {

constexpr auto kNewPaintingSound = "event:/Sound Design/Suprematism/NewPainting";
constexpr auto kPressSound = "event:/Sound Design/Suprematism/Press";
constexpr auto kTurnSound = "event:/Sound Design/Suprematism/Turn";
constexpr auto kLightSound = "event:/Sound Design/Suprematism/Light";
constexpr auto kWrongSound = "event:/Sound Design/Suprematism/Wrong";
constexpr auto kFoundSound = "event:/Sound Design/Suprematism/Found";
constexpr auto kSolvedSound = "event:/Sound Design/Suprematism/Solved";

constexpr float kPressedScale = 0.94f;
constexpr float kFoundScale = 1.08f;
constexpr float kFoundStagger = 0.06f;
constexpr float kHandDelay = 0.9f;  // Until the first painting has come to rest.

}  // namespace

GalleryFeedback::GalleryFeedback(SuprematismManager& game) : _game(game) {}

void GalleryFeedback::OnLevelCreated() {
  PlayOneShot(kNewPaintingSound);
  HideHand();
  // Needs a painting with at least one shape, as front() on an empty list is undefined.
  if (_game->CurrentLevelIndex() == 0) ShowHand(*_game->Painting().Shapes.front());
}

void GalleryFeedback::OnShapePressed(SprShape& shape) const {
  PlayOneShot(kPressSound);
  shape.Pulse(kPressedScale);
}

void GalleryFeedback::OnTurnStarted() {
  PlayOneShot(kTurnSound);
  HideHand();
}

// A note higher for each open shape of the group.
void GalleryFeedback::OnShapeAccepted() const {
  const SoundInstance note = SoundInstance::Create(kLightSound);
  note.SetParameter("Open", static_cast<float>(_game->Details().CurrentFlippedShapes.size()));
  note.Start();
  note.Release();
  _game->MemoryGroupUI->MarkCurrent(_game->Details().CurrentMemoryGroup);
}

void GalleryFeedback::OnAttemptFailed(int group) const {
  PlayOneShot(kWrongSound);
  _game->MemoryGroupUI->MarkCurrent(kNoGroup);
  _game->MemoryGroupUI->Shake(group);
}

void GalleryFeedback::OnGroupFound(int group) const {
  // Finding the last group also solves the level, so one call serves both cases: the solved sound
  // replaces the found sound, and the whole painting pulses instead of the group alone.
  const bool solved = _game->CheckIfPuzzleSolved();
  PlayOneShot(solved ? kSolvedSound : kFoundSound);
  _game->MemoryGroupUI->MarkCurrent(kNoGroup);
  _game->MemoryGroupUI->MarkFound(group);
  float delay = 0;
  for (const auto& shape : _game->Painting().Shapes) {
    // Skipped shapes add no delay, so the wave stays even: the third shape that pulses starts
    // after 0.12 seconds, wherever it stands in the list.
    if (!solved && shape->MemoryGroupIndex != group) continue;
    shape->Pulse(kFoundScale, delay);
    delay += kFoundStagger;
  }
}

// The shape is still gliding in, so the hand goes to where its pivot will leave it.
void GalleryFeedback::ShowHand(const SprShape& shape) {
  const SceneObject& groupRoot = *shape.Object().Parent()->Parent();
  _hand = GameManager::Instance()->ShowTapBtnTutorial(
      groupRoot.ToWorld(shape.Object().LocalPosition()));
  TweenScale(*_hand, Vec3(1), 0.3f).From(0).SetDelay(kHandDelay).SetEase(Ease::OutBack);
}

void GalleryFeedback::HideHand() {
  // The handle is emptied first, so a second call during the shrinking finds no hand and does not
  // start another farewell.
  SceneObject* hand = std::exchange(_hand, nullptr).Get();
  if (!hand) return;
  // Stops an appearance that is still waiting or running, which would otherwise pull the scale
  // against the shrinking. It has to come before the new tween, or it would end that one too.
  KillTweens(*hand);
  TweenScale(*hand, Vec3(0), 0.15f).OnComplete([hand] { hand->Destroy(); });
}

}  // namespace vlmr::ORMSK
