/*
 * Builds the rooms of the title in code. BuildRoom hangs an empty canvas with a text on it and
 * gives the IntroRoom its weighted spawn points; the props and figures themselves are built later,
 * when the room furnishes itself. The painting also waits, for the numbered signal, because the
 * room's number decides which of the four designs is drawn around the word.
 */
#include "shell/title/title_room.h"

#include <array>

#include "core/animation/flip_books.h"
#include "core/animation/motion.h"
#include "engine/localisation/localization.h"
#include "engine/text/text.h"
#include "shell/look/figure.h"
#include "shell/look/room.h"

namespace vlmr {
namespace {

using namespace palette;

// In world units. The designs below are drawn for the same area in hundredths, 580 by 320, so a
// new size calls for new coordinates there.
constexpr Vec2 kPaintingSize{5.8f, 3.2f};
constexpr Vec3 kPaintingCenter{0, 0.95f, 0};

// A shape in a painting, in hundredths of a unit from the painting's lower left.
struct Patch {
  // As the patch lies before it is turned. Position and size are both taken from it.
  Rect area;
  Color color;
  // The turn goes round the centre of the area.
  float degrees = 0;
};

struct WordPainting {
  Rect wordArea;
  std::vector<Patch> patches;
};

// The bars border the blocks: red ends at x = 82, where the upright bar begins. That bar ends at
// 91 and the lower one at y = 69, so the word, from (110, 80), stays clear of both.
WordPainting Planes() {
  return {{110, 80, 450, 220},
          {{{0, 228, 82, 92}, kRed},
           {{524, 0, 56, 60}, kYellow},
           {{82, 0, 9, 320}, kInk},
           {{0, 220, 82, 9}, kInk},
           {{91, 60, 489, 9}, kInk},
           {{515, 0, 9, 60}, kInk}}};
}

WordPainting Lanes() {
  WordPainting painting{{76, 76, 428, 168},
                        {{{0, 28, 580, 22}, kYellow},
                         {{0, 270, 580, 22}, kYellow},
                         {{28, 0, 22, 320}, kYellow},
                         {{530, 0, 22, 320}, kYellow}}};
  // One counter runs through all the dots, so the order of the calls below decides the colours:
  // red, blue, grey, then red again.
  const std::array colors{kRed, kBlue, kGrey};
  int next = 0;
  const auto dot = [&](float x, float y) {
    painting.patches.push_back({{x, y, 22, 22}, colors[next++ % colors.size()]});
  };
  // Each x gives a dot on the upper lane and its mirror image on the lower one. As a dot is 22
  // wide, 580 - 22 = 558 is the sum of the two left edges: 28 above goes with 530 below.
  for (const float x : {28, 96, 206, 252, 384, 462, 530}) dot(x, 270), dot(558 - x, 28);
  // The right lane's dots sit 18 higher than the left one's, at 122 and 208 against 104 and 190,
  // so that they are not level.
  for (const float y : {104, 190}) dot(28, y), dot(530, y + 18);
  return painting;
}

// The word lies inside the innermost tapes: its area ends at x = 496 and y = 244, short of the ink
// square that begins at (510, 256).
WordPainting Tapes() {
  return {{84, 84, 412, 160},
          {{{52, 0, 13, 320}, kBlue},
           {{0, 36, 580, 13}, kRed},
           {{544, 0, 13, 320}, kRed},
           {{0, 286, 580, 13}, kBlue},
           {{24, 0, 13, 320}, kYellow},
           {{0, 260, 580, 13}, kYellow},
           {{514, 0, 13, 320}, kYellow},
           {{0, 60, 580, 13}, kYellow},
           {{510, 256, 21, 21}, kInk}}};
}

// A turned patch does not fill its area exactly: the red bar, 110 long and 9 thick, spans about
// 104 across once it is turned by 24 degrees. Leave room for this when moving the word or a patch.
WordPainting Shapes() {
  return {{84, 84, 412, 150},
          {{{30, 236, 56, 56}, kInk, 24},
           {{96, 274, 110, 9}, kRed, 24},
           {{28, 36, 96, 16}, kBlue, -18},
           {{480, 30, 62, 62}, kRed, -28},
           {{360, 38, 110, 8}, kInk, -28},
           {{470, 262, 80, 22}, kYellow, -28}}};
}

// From the lower left corner to the canvas's centre, and from hundredths to units: (0, 0) becomes
// (-2.9, -1.6), and (290, 160) becomes (0, 0).
Vec2 InPainting(Vec2 hundredths) { return hundredths / 100.0f - kPaintingSize / 2.0f; }

void Paint(SceneObject& canvas, Text& word, int roomNumber) {
  static constexpr std::array kPaintings{Planes, Lanes, Tapes, Shapes};
  // The designs repeat after four rooms, so room 4 looks like room 0. The number must not be
  // negative.
  const WordPainting painting = kPaintings[roomNumber % kPaintings.size()]();
  for (const Patch& patch : painting.patches) {
    // Patches are added to what the canvas already holds, which suits a room that is numbered
    // once, as SpawnRoom does.
    SceneObject& shape = canvas.AddChild("Patch", Vec3(InPainting(patch.area.Center()), 0));
    shape.SetLocalEuler({0, 0, patch.degrees});
    shape.Add<SpriteRenderer>(patch.area.Size() / 100.0f, patch.color);
  }
  // A smaller z is nearer, so the word lies in front of the patches at 0.
  word.Object().SetLocalPosition(Vec3(InPainting(painting.wordArea.Center()), -0.01f));
  word.SetBoxSize(painting.wordArea.Size() / 100.0f);
  // Works on the word that SetRoomText has put there just before it emits the signal.
  word.SetText(UpperCase(word.GetText()));
}

// The pivot near the lower edge makes the picture stand on its place instead of being centred on
// it. At 200 pixels to the unit, a picture 400 pixels high is 2 units tall. The name is captured
// by value because the template outlives this call.
TemplateToSpawn Prop(const std::string& name, int weight = 1) {
  const auto build = [name](SceneObject& object) -> SceneObject& {
    object.Add<SpriteRenderer>(
        Sprite::Load("props/" + name).WithPivot({0.5f, 0.04f}).WithPixelsPerUnit(200));
    return object;
  };
  return {{"Prop", build}, {}, weight};
}

// Its one trigger does not move, so an admirer stays at its place. Furnish draws which of the two
// lists of arms it uses.
TemplateToSpawn Admirer(FigureLook look) {
  const auto build = [look](SceneObject& object) -> SceneObject& {
    AddFigure(object, look);
    auto& gestures = object.Add<ProceduralSpriteAnimation>();
    gestures.PotentialSprites = {{Figure::LookingArms()}, {Figure::ThinkingArms()}};
    gestures.DeltaTimeMinMax = {0.9f, 2};
    return object;
  };
  return {{"Figure", build}, {{"Admire"}}, 2};
}

// Can walk, but does so only if the drawn trigger has Move set; StartAnimation otherwise turns the
// two walking components off. The speed shrinks with the size: at 0.62 it is 0.62 * 0.7 = 0.434 of
// kFigureWalkSpeed.
TemplateToSpawn Stroller(FigureLook look, float size, std::vector<AnimationTrigger> triggers) {
  const auto build = [look, size](SceneObject& object) -> SceneObject& {
    object.SetLocalScale(Vec3(size));
    AddFigure(object, look);
    object.Add<RandomAnimationSpeedAndOffset>(Vec2(0.65f, 0.75f));
    object.Add<AutoMove>(kFigureWalkSpeed * size * 0.7f);
    return object;
  };
  return {{"Figure", build}, std::move(triggers), 2};
}

// What is lower on the floor is nearer.
SceneObject& Place(SceneObject& room, float x, float y) {
  return room.AddChild("Place", {x, y, y});
}

// An entry without a template weighs in the draw like any other: at the fourth place 2 of 6 parts
// stand for nobody, and at the fifth 1 of 2 for no plant. Only the fourth place has triggers that
// walk, so figures elsewhere never leave their room.
std::vector<IntroSpawnPoint> SpawnPoints(SceneObject& room) {
  using enum FigureHead;
  const AnimationTrigger walk{"Walk", true};
  return {{Place(room, -3.85f, -3.0f),
           FaceDirection::Right,
           {Admirer({TopHat, kRed}), Admirer({Beret, kGrey}), Admirer({Curls, kRed})}},
          {Place(room, 3.9f, -2.7f),
           FaceDirection::Left,
           {Admirer({Bun, kYellow}), Admirer({Bob, kBlue}),
            Stroller({Curls, kBlue}, 0.9f, {{"Wave"}}), Prop("sculpture", 2)}},
          {Place(room, 0, -3.15f), FaceDirection::Random, {Prop("bench", 2), Prop("rope")}},
          {Place(room, -2.3f, -3.3f),
           FaceDirection::Right,
           {Stroller({Cap, kYellow}, 0.62f, {{"Hop"}, walk}),
            Stroller({Bob, kBlue}, 0.58f, {{"Hop"}, {"Wave"}, walk}),
            {.Weight = 2}}},
          {Place(room, 5.5f, -2.45f), FaceDirection::Random, {Prop("plant"), {}}}};
}

IntroRoom& BuildRoom(SceneObject& object) {
  SceneObject& canvas = object.AddChild("Painting", kPaintingCenter);
  AddHangingShadow(canvas, kPaintingSize);
  canvas.Add<SpriteRenderer>(kPaintingSize, kCanvas);
  Text& word = canvas.AddChild("Word").Add<Text>(
      "", TextStyle{.font = Font::Title, .size = 1.3f, .wrap = false, .minSize = 0.4f});

  IntroRoom& room = object.Add<IntroRoom>();
  room.PaintingText = word;
  room.SpawnPoints = SpawnPoints(object);
  // Must be connected before SetRoomText is called, or the painting stays bare. The references
  // stay good through a refill, as the canvas and the word are not among the RoomObjects.
  room.numbered.Connect(canvas, [&](int number, int) { Paint(canvas, word, number); });
  return room;
}

}  // namespace

Template<IntroRoom> TitleRoomTemplate() { return {"IntroRoom", BuildRoom}; }

}  // namespace vlmr
