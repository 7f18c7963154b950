// Plays the Red Tree gallery by pointer.
//
//   RedTree::Player player(game);
//   player.PaintAndKeep();
#pragma once

#include "galleries/red_tree/play/red_tree_manager.h"
#include "tests/support/museum_driver.h"

namespace vlmr::RedTree {

class Player {
 public:
  explicit Player(MuseumDriver& game) : _game(game) {}

  static RedTreeManager& Manager() { return *RedTreeManager::Instance(); }
  static Vec2 OnScreen(Vec2 canvasPoint) { return Camera::Main()->WorldToScreen({canvasPoint, 0}); }
  static int Kept() { return Manager().GetCurrentAuctionData().PaintingsCompleted; }
  static SellPainting& Tag(int painting) {
    return *Manager().wall->IconOf(painting)->SellBtn->Object().Get<SellPainting>();
  }

  // Through these points of the canvas, one each frame.
  void Draw(const std::vector<Vec2>& path = {{0, -5}, {1, -2}, {-1, 1}}) {
    _game.RunUntil([&] { return _game.CanTap("DrawingArea"); }, kPatience);
    _game.Press(OnScreen(path.front()));
    for (const Vec2& point : path) _game.MoveTo(OnScreen(point));
    _game.Release();
  }
  void AwaitVerdict() {
    _game.RunUntil([&] { return _game.Offers("KeepButton"); }, kPatience);
  }
  // Accepts the name that the popup suggests, and waits for the end of the flight.
  void Keep() {
    _game.Tap("KeepButton");
    if (_game.IsPopupOpen()) _game.AnswerPopup("SubmitButton");
    AwaitLanding();
  }
  void AwaitLanding() {
    _game.RunFor(0.3);
    _game.RunUntil([&] { return !_game.IsActive("Snapshot"); }, kPatience);
    _game.RunFrames(2);
  }
  void PaintAndKeep() {
    Draw();
    AwaitVerdict();
    Keep();
  }
  void FillWall() {
    while (!Manager().GetCurrentAuctionData().IsReadyForAuction()) PaintAndKeep();
  }

  // Answers the sum of the prices taken.
  int SellAll() {
    int sum = 0;
    for (int i = 0; i < Kept(); ++i) {
      _game.RunFor(1);  // For the wall to come to rest.
      _game.Tap(Tag(i));
      sum += Tag(i).Price();
      _game.RunUntil([&] { return Tag(i).IsSold(); }, kPatience);
    }
    _game.RunFor(1);
    return sum;
  }
  void CashIn() {
    _game.Tap("NextAuctionButton");
    _game.RunUntil([&] { return !_game.IsActive("GalleryWall"); }, kPatience);
  }

 private:
  static constexpr double kPatience = 20;

  MuseumDriver& _game;
};

}  // namespace vlmr::RedTree
