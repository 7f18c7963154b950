// Does to the game, at random, whatever hands and a window system can. It posts raw device events,
// so it leaves fingers down, presses during animations and uses three hands at once. Now and then
// it lets a gallery's player get on for a while, and cuts in at any frame.
#pragma once

#include <deque>
#include <set>

#include "tests/whole_game/soak.h"

namespace vlmr {

class Monkey {
 public:
  enum class Reach {
    Screen,    // A kiosk's visitor: the pointer and the keyboard.
    Computer,  // Also the window, and the program's start and end.
    Workshop,  // Also the developer's keys.
  };

  Monkey(SoakDriver& game, int seed, Reach reach) : _game(game), _random(seed), _reach(reach) {}

  // One deed, and the pause after it.
  void Act();
  // The last deeds, oldest first.
  std::string Trail() const;

 private:
  struct Deed {
    const char* name;
    int weight;
    Reach needs;
    void (Monkey::*act)();
  };

  const Deed& ChooseDeed();
  void Note(std::string text);
  Vec2 AnyPoint();
  Vec2 AnyTarget();
  void TapIfOffered(const std::string& path);
  void TapPoint(Vec2 point);

  void TapAnywhere() { TapPoint(AnyPoint()); }
  void TapTarget() { TapPoint(AnyTarget()); }
  void Hammer();
  void Drag();
  void Scribble();
  void UseFinger();
  void UseMouse();
  void PressKey();
  void Type();
  void LetGo();
  void OpenMenu();
  void CloseMenus();
  void LetPlayerPlay();
  void Wait();
  void Look();
  void SwitchGallery();
  void ChangePace();
  void Resize();
  void Pause();
  void Relaunch();
  void UseDebugKey();

  SoakDriver& _game;
  Random _random;
  Reach _reach;
  std::set<int> _fingersDown;
  std::deque<std::string> _trail;
};

}  // namespace vlmr
