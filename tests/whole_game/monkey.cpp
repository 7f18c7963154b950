/*
 * Performs one random deed after another on a running game and keeps a short trail of them for
 * failure messages. Act picks a deed from a weighted table limited by the reach, logs it, runs it
 * through a member pointer, and then lets a few frames pass. The deeds share one generator seeded
 * in the constructor, so an extra draw or a reordered table changes what a given seed does. They
 * also share the set of fingers left down, which has to agree with what the game was last told.
 */
#include "tests/whole_game/monkey.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/ui/hit_test.h"
#include "shell/save/global_game_settings.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

// The shapes run from 1900 by 360, over five times as wide as tall, to 480 by 1400, nearly three
// times as tall as wide.
constexpr Vec2i kWindowSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {720, 1280},
                                  {480, 360},  {1900, 360}, {480, 1400}};
constexpr float kFrameTimes[] = {1.0f / 144, 1.0f / 60, 1.0f / 30, 1.0f / 20, 1.0f / 10, 0.5f};
constexpr Key kEverydayKeys[] = {Key::Left,  Key::Right, Key::Up,     Key::Down,     Key::Space,
                                 Key::Enter, Key::Tab,   Key::Escape, Key::Backspace};
// Blank, markup, format placeholders, bytes that are not valid UTF-8, quotes and control
// characters, a number too large for a float (1e39), and a combining accent followed by a
// direction override.
constexpr const char* kTexts[] = {"Ada", " ",        "<b><size=9999>", "{0}{1}{",      "é€漢😀",
                                  "%s",  "\xff\xc3", "../../x",        "\"\\\n\t",     "1e39",
                                  "-1",  "a@b.org",  "</color><br>",   "e\u0301\u202e"};

Vec2 ScreenSize() { return Service<Display>().Size(); }

// One sum is enough: a NaN or an infinity in any coordinate carries through, and opposite
// infinities add up to NaN.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

// An inactive object is skipped with all that hangs below it. A failed ASSERT leaves only this
// call, so the children of a bad object go unreported while its siblings are still checked.
void ExpectFinitePlaces(const SceneObject& object) {
  if (!object.IsActiveSelf()) return;
  ASSERT_TRUE(IsFinite(object.Position()) && IsFinite(object.LocalScale())) << object.Path();
  for (const SceneObject* child : object.Children()) ExpectFinitePlaces(*child);
}

// Empty where there is none.
std::string LastingProgress() {
  const IGame* gallery = GameManager::Instance()->ActiveMiniGame();
  // A gallery that is still loading, or has a negative unlocked level, has nothing to compare yet,
  // and the empty answer makes Relaunch skip its check.
  if (!gallery || gallery->IsStillLoading() || gallery->GetUnlockedLevelIndex() < 0) return "";
  if (gallery->GetGalleryType() == GalleryType::Suprematism) return "";
  return fmt::format("{} with seed {}, open up to {}", ToString(gallery->GetGalleryType()),
                     gallery->GameSeed(), gallery->GetUnlockedLevelIndex());
}

}  // namespace

// The entry joins the trail before the deed runs, so that Note can add to it and a failure during
// the deed already shows it. The oldest entry goes first, which keeps the trail at 25.
void Monkey::Act() {
  const Deed& deed = ChooseDeed();
  if (_trail.size() == 25) _trail.pop_front();
  _trail.push_back(fmt::format("{} {}: {}", _game.Frames(), TheWorld().SceneName(), deed.name));
  _game.Use(OneIn(_random, 2) ? PointerDevice::Mouse : PointerDevice::Touch);
  (this->*deed.act)();
  // The pause can be zero frames, so two deeds may fall into the same frame.
  _game.RunFrames(_random.Int(0, OneIn(_random, 4) ? 20 : 3));
  // Any deed may have led the game to ask to quit. With the reach of Screen the request is left
  // alone, as starting the program again is beyond that reach.
  if (_reach != Reach::Screen && Engine::Current().IsQuitRequested()) Relaunch();
}

const Monkey::Deed& Monkey::ChooseDeed() {
  using enum Reach;
  // The table is static because Act holds a reference to the chosen row while the deed runs. Both
  // rows named "tap" look alike in the trail, except for the path noted.
  static constexpr Deed kDeeds[] = {
      {"tap", 80, Screen, &Monkey::TapAnywhere},
      {"tap", 330, Screen, &Monkey::TapTarget},
      {"hammer", 30, Screen, &Monkey::Hammer},
      {"drag", 90, Screen, &Monkey::Drag},
      {"scribble", 20, Screen, &Monkey::Scribble},
      {"finger", 60, Screen, &Monkey::UseFinger},
      {"mouse", 40, Screen, &Monkey::UseMouse},
      {"key", 60, Screen, &Monkey::PressKey},
      {"type", 20, Screen, &Monkey::Type},
      {"let go", 40, Screen, &Monkey::LetGo},
      {"open a menu", 15, Screen, &Monkey::OpenMenu},
      {"close the menus", 70, Screen, &Monkey::CloseMenus},
      {"play", 25, Screen, &Monkey::LetPlayerPlay},
      {"wait", 10, Screen, &Monkey::Wait},
      {"look", 6, Screen, &Monkey::Look},
      {"switch gallery", 4, Computer, &Monkey::SwitchGallery},
      {"change pace", 15, Computer, &Monkey::ChangePace},
      {"resize", 10, Computer, &Monkey::Resize},
      {"pause", 15, Computer, &Monkey::Pause},
      {"relaunch", 3, Computer, &Monkey::Relaunch},
      {"debug key", 100, Workshop, &Monkey::UseDebugKey},
  };
  // Must not be less than the largest weight, or the deeds above it would all be equally likely.
  constexpr int kHeaviest = 330;
  for (;;) {
    // Picks a row evenly, then keeps it in proportion to its weight: "drag" with 90 passes about
    // 90 times in 330. The Screen weights add up to 896, so tapping a target makes up about 37% of
    // a visitor's deeds.
    const Deed& deed = AnyOf(_random, kDeeds);
    if (deed.needs <= _reach && _random.Int(0, kHeaviest) < deed.weight) return deed;
  }
}

std::string Monkey::Trail() const {
  std::string trail;
  for (const std::string& deed : _trail) trail += "  frame " + deed + '\n';
  return trail;
}

void Monkey::Note(std::string text) { _trail.back() += ' ' + text; }

// Also a little beyond the window, where a drag can lead.
Vec2 Monkey::AnyPoint() {
  // In a window 1280 wide, x runs from about -26 to 1306.
  const float x = _random.Float(-0.02f, 1.02f);
  const float y = _random.Float(-0.02f, 1.02f);
  return Vec2(x, y) * ScreenSize();
}

// Somewhere on a thing that takes the pointer, and is neither covered nor off screen.
Vec2 Monkey::AnyTarget() {
  std::vector<const SceneObject*> targets;
  for (const Component* part : TheWorld().FindAll<Component>()) {
    const auto* target = dynamic_cast<const HitTarget*>(part);
    if ((target && target->raycastTarget) || dynamic_cast<const Collider*>(part)) {
      // An object with several such parts is listed once for each, and so is picked more often.
      targets.push_back(&part->Object());
    }
  }
  for (int tries = 0; tries < 12 && !targets.empty(); ++tries) {
    const SceneObject* target = AnyOf(_random, targets);
    try {
      const Vec2 point = _game.ScreenPoint(*target);
      if (Rect::FromMinMax({}, ScreenSize()).Contains(point) && _game.ObjectAt(point) == target) {
        return point;
      }
    } catch (const std::runtime_error&) {  // No camera sees it.
    }
  }
  // Reached when nothing takes the pointer, or when twelve picks were all covered, off screen or
  // unseen.
  return AnyPoint();
}

void Monkey::TapPoint(Vec2 point) {
  if (const SceneObject* hit = _game.ObjectAt(point)) Note(hit->Path());
  _game.Tap(point);
}

// Without the offer nothing is tapped or noted, so menu deeds can come up at any moment.
void Monkey::TapIfOffered(const std::string& path) {
  if (!_game.Offers(path)) return;
  Note(path);
  _game.Tap(path);
}

// The point stays the same even if the first tap has changed what lies there.
void Monkey::Hammer() {
  const Vec2 point = AnyTarget();
  TapPoint(point);
  for (int taps = _random.Int(1, 7); taps > 0; --taps) _game.Tap(point);
}

void Monkey::Drag() {
  const Vec2 from = OneIn(_random, 2) ? AnyTarget() : AnyPoint();
  const Vec2 to = AnyPoint();
  _game.Swipe(from, to - from, _random.Float(0, 0.3f));
}

void Monkey::Scribble() {
  _game.Press(AnyPoint());
  for (int strokes = _random.Int(1, 30); strokes > 0; --strokes) _game.MoveTo(AnyPoint());
  _game.Release();
}

// The fingers stay down while other things are done.
void Monkey::UseFinger() {
  const int finger = _random.Int(10, 13);
  FingerPhase phase = FingerPhase::Down;
  // A failed insert means the finger is already down, so it moves one time in three and otherwise
  // lifts. A finger that is up can only go down.
  if (!_fingersDown.insert(finger).second) {
    phase = OneIn(_random, 3) ? FingerPhase::Moved : FingerPhase::Up;
  }
  if (phase == FingerPhase::Up) _fingersDown.erase(finger);
  TheInput().Post(FingerChanged{finger, phase, AnyTarget()});
}

void Monkey::UseMouse() {
  TheInput().Post(MouseMoved{AnyTarget()});
  const auto button = static_cast<MouseButton>(_random.Int(0, int(MouseButton::Count)));
  switch (_random.Int(0, 4)) {
    case 0: return TheInput().Post(MouseButtonChanged{button, OneIn(_random, 2)});
    case 1: return TheInput().Post(WheelTurned{_random.InsideUnitCircle() * 30.0f});
    case 2: return TheInput().Post(MouseLeft{});
    default: return;
  }
}

// About one press in six is not released here, so later deeds may run with the key held.
void Monkey::PressKey() {
  const Key key = OneIn(_random, 3) ? static_cast<Key>(_random.Int(0, int(Key::Count)))
                                    : AnyOf(_random, kEverydayKeys);
  Note(std::to_string(int(key)));
  _game.PressKey(key);
  if (!OneIn(_random, 6)) _game.ReleaseKey(key);
}

void Monkey::Type() {
  std::string text;
  for (int parts = OneIn(_random, 8) ? 200 : 2; parts > 0; --parts) text += AnyOf(_random, kTexts);
  _game.Type(std::move(text));
}

void Monkey::LetGo() {
  // Cleared together with the driver's own state, or UseFinger would move or lift fingers that are
  // no longer down.
  _fingersDown.clear();
  _game.LetGo();
}

void Monkey::OpenMenu() { TapIfOffered(OneIn(_random, 3) ? "OptionsButton" : "ShowMenuButton"); }

void Monkey::CloseMenus() {
  // Each path is checked only when its turn comes, so a tap can uncover the next way out.
  for (const char* path : kWaysOut) TapIfOffered(path);
}

void Monkey::LetPlayerPlay() {
  LetGo();
  _game.Attempt(_random.Int(5, 300), [this] {
    CloseEverything(_game);
    if (_game.IsIn(GalleryType::Title)) return _game.PassTitle();
    if (!_game.IsIn(GalleryType::FrontDesk)) return PlayLevel(_game);
    _game.ReachPicker();
    _game.PickGallery(AnyOf(_random, kGalleries));
  });
}

void Monkey::Wait() { _game.RunFrames(_random.Int(20, 150)); }

// Most frames are not drawn, which would take too long.
void Monkey::Look() {
  Service<Graphics>().SetRasterising(true);
  _game.RunFrames();
  Service<Graphics>().SetRasterising(false);
  for (const SceneObject* root : TheWorld().Roots()) ExpectFinitePlaces(*root);
}

// As the galleries menu does, but at any moment.
void Monkey::SwitchGallery() {
  _game.Manager().Save(false);
  _game.Manager().ClearActiveMiniGame();
  _game.Manager().LoadMiniGame(AnyOf(_random, kGalleries));
  _game.RunFrames();
}

void Monkey::ChangePace() {
  const float seconds = AnyOf(_random, kFrameTimes);
  Note(std::to_string(seconds));
  _game.SetFrameTime(seconds);
}

void Monkey::Resize() {
  const Vec2i size = AnyOf(_random, kWindowSizes);
  Note(fmt::format("{} x {}", size.x, size.y));
  _game.Resize(size);
}

void Monkey::Pause() {
  LetGo();
  _game.TimeSource().Advance(_random.Float(0, 3600));
  _game.PauseAndResume();
}

// Sometimes as after a power cut, without the quit step.
void Monkey::Relaunch() {
  const bool powerCut = OneIn(_random, 4);
  const bool saves = !powerCut && GlobalGameSettings::Instance().EnableSave;
  // Read before the program ends, since the gallery it describes goes with it. After a power cut
  // no progress is compared.
  const std::string before = saves ? LastingProgress() : "";
  powerCut ? _game.Abandon() : _game.Quit();
  _game.Launch();
  _fingersDown.clear();
  _game.Enter(GalleryType::FrontDesk);
  _game.RunFrames(2);
  if (before.empty() || _reach == Reach::Workshop) return;
  EXPECT_EQ(LastingProgress(), before) << Trail();
}

void Monkey::UseDebugKey() {
  const auto key = static_cast<Key>(_random.Int(0, int(Key::LeftShift)));
  if (key == Key::H) return;  // It writes a screenshot into the working folder.
  Note(std::to_string(int(key)));
  // On for this one tap only, so that keys from PressKey do not act as debug keys.
  GlobalGameSettings::Instance().EnableKeyboardDebug = true;
  switch (_random.Int(0, 5)) {
    case 0: _game.TapKey(key, {Key::LeftCtrl}); break;
    case 1: _game.TapKey(key, {Key::LeftShift}); break;
    default: _game.TapKey(key);
  }
  GlobalGameSettings::Instance().EnableKeyboardDebug = false;
}

}  // namespace vlmr
