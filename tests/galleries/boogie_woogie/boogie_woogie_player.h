// Plays the Boogie Woogie gallery by pointer.
//
//   BoogieWoogiePlayer player(game);
//   player.PlayLevel();
#pragma once

#include "galleries/boogie_woogie/play/zeduze_duraru_manager.h"
#include "tests/support/museum_driver.h"

namespace vlmr::ZeduzeDuraru {

class BoogieWoogiePlayer {
 public:
  explicit BoogieWoogiePlayer(MuseumDriver& game) : _game(game) {}

  static ZeduzeDuraruManager& Manager() { return *ZeduzeDuraruManager::Instance(); }
  static ZeduzeDuraruPainting& Board() { return Manager().Puzzle(); }
  static const BWPaintingModel& Model() { return Board().Model(); }

  // Gets past the intro and the tutorial.
  void AwaitLevel() {
    const auto playing = [] { return Manager().State() == LevelState::Playing; };
    _game.RunUntil([&] { return playing() || _game.IsActive("TapToContinue"); }, kPatience);
    if (!playing()) _game.Tap("Intro");
    _game.RunUntil(playing, kPatience);
    _game.RunFrames();
    _game.DismissTutorial();
  }

  void TapEntrance(int entrance) { _game.TapWhenOffered("Entrance" + std::to_string(entrance)); }
  // Until the cube has been judged, and all that follows has played.
  void Send(int entrance) {
    const Trackable listener;
    bool ended = false;
    Board().OnPlayedReachedPathEnd.Connect(listener, [&ended] { ended = true; });
    TapEntrance(entrance);
    _game.RunUntil([&] { return ended; }, kPatience);
  }
  void Solve() {
    for (const int entrance : std::vector(Model().TargetsEntrances)) Send(entrance);
  }

  // Reads the story, if there is one. Ends when the next level opens or the gallery is complete.
  void LeaveSolvedLevel() {
    const int level = Manager().CurrentLevelIndex();
    if (Manager().State() == LevelState::Story) {
      _game.RunUntil([&] { return _game.Offers("NextLevelButton"); }, kPatience);
      _game.Tap("NextLevelButton");
    }
    _game.RunUntil(
        [level] {
          return Manager().CurrentLevelIndex() != level ||
                 Manager().State() == LevelState::Completed;
        },
        kPatience);
  }

  void PlayLevel() {
    AwaitLevel();
    Solve();
    LeaveSolvedLevel();
  }

 private:
  static constexpr double kPatience = 40;

  MuseumDriver& _game;
};

}  // namespace vlmr::ZeduzeDuraru
