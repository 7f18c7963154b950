/*
 * Registers a lesson for each listed level, and holds the index of a started level until the wall
 * is closed, when it is passed on to the tutorials. Each update also enables the lesson camera
 * just while a tutorial is active.
 */
#include "galleries/boogie_woogie/scene/lessons.h"

#include <utility>

namespace vlmr::ZeduzeDuraru {
namespace {

// Levels, and their nodes in the dialogue.
constexpr std::pair<int, const char*> kLessons[] = {
    {0, "Send"},  {1, "Targets"}, {2, "RightTurn"}, {3, "LeftTurn"}, {6, "Moves"},
    {7, "Order"}, {8, "Bounce"},  {12, "Tunnel"},   {16, "Tail"},    {23, "Victory"}};

}  // namespace

Lessons::Lessons(TutorialScripting& tutorials, GalleryMenuUI& wall, VirtualCamera& shot)
    : _tutorials(tutorials), _wall(wall), _shot(shot) {
  for (const auto& [level, node] : kLessons) {
    tutorials.Add({kOnLevelGameplayStart, level}, "BoogieWoogie", node);
  }
}

void Lessons::Update() {
  if (_waitingLevel && _wall->State() == GalleryMenuState::Closed) {
    // The exchange empties the slot as it is read, so one start of a level is passed on once.
    _tutorials->OnLevelGameplayStartReceived(*std::exchange(_waitingLevel, std::nullopt));
  }
  _shot->SetEnabled(static_cast<bool>(_tutorials->System().ActiveTutorial()));
}

}  // namespace vlmr::ZeduzeDuraru
