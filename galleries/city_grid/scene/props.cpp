/*
 * Makes the gallery's objects out of squares, discs, meshes and text. Most functions return a
 * template, whose recipe runs on each new object; the letter and the player are built on an object
 * that the caller supplies, so that the caller can add signals. What covers what is settled by
 * draw orders, and inside a group by the order in which parts are added, so moving a line can
 * change the picture.
 */
#include "galleries/city_grid/scene/props.h"

#include "core/geometry/mesh_helpers.h"
#include "core/pools/template_pool.h"
#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/city_grid/rules/grid_details.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kBlockWidth = 0.9f;
constexpr float kTouchWidth = 0.4f;  // Of the block and of a letter; less than the gap to a wall.

SpriteRenderer& AddSquare(SceneObject& parent, std::string name, Vec2 size, Color color,
                          int order = 0, Vec2 place = {}) {
  auto& square = parent.AddChild(std::move(name), {place, 0}).Add<SpriteRenderer>(size, color);
  square.SetSortingOrder(order);
  return square;
}

Renderer& AddDisc(SceneObject& parent, std::string name, float radius) {
  constexpr float kSegments = 28;
  return parent.AddChild(std::move(name))
      .Add<MeshRenderer>(MeshHelpers::CreateCircle(radius, kSegments));
}

void AddSign(SceneObject& parent, std::string_view icon, float size, Color color) {
  parent.AddChild("Sign").Add<SpriteRenderer>(Icon(icon), color).SetSize(Vec2(size));
}

// Markup is off, so that a character which markup would claim is drawn as itself.
Text& AddCharacter(SceneObject& object, float size, Color color = palette::kInk) {
  return object.Add<Text>("", TextStyle{.font = Font::Title, .size = size, .markup = false}, color);
}

// Its parts stack in the order in which they are added.
SceneObject& Grouped(SceneObject& object, int order) {
  object.Add<DrawGroup>().sortingOrder = order;
  return object;
}

// The picture is 5 wide and the moulding adds 0.1 on each side, so the shadow is cast by 5.2. Each
// bar is centred 2.55 from the middle and covers 2.5 to 2.6, and its full length closes the
// corners.
SceneObject& AddFrame(SceneObject& level) {
  constexpr Vec2 kPicture{5, 5};
  constexpr float kMoulding = 0.1f;
  SceneObject& frame = level.AddChild("Frame");
  AddHangingShadow(frame, kPicture + 2 * kMoulding, draw_order::kFrame);
  AddSquare(frame, "Canvas", kPicture, palette::kCanvas, draw_order::kFrame);
  for (const Side side : kSides) {
    const Vec2 bar(kPicture.x + 2 * kMoulding, kMoulding);
    AddSquare(frame, "Moulding", IsHorizontal(side) ? Vec2(bar.y, bar.x) : bar, palette::kInk,
              draw_order::kFrame, Vec2(OffsetOf(side)) * (kPicture + kMoulding) / 2.0f);
  }
  return frame;
}

// Both signs are made together and handed to ExitSigns. The padlock's plate is 0.12 smaller than
// its rim, which shows as a border of 0.06.
ExitSigns& AddExitSigns(SceneObject& level) {
  SceneObject& signs = Grouped(level.AddChild("ExitSigns"), draw_order::kExit);
  SceneObject& arrow = signs.AddChild("Arrow");
  AddSign(arrow, "next", 1, palette::kInk);
  SceneObject& padlock = signs.AddChild("Padlock");
  AddSquare(padlock, "Rim", Vec2(1), palette::kInk);
  AddSquare(padlock, "Plate", Vec2(0.88f), palette::kRed);
  AddSign(padlock, "lock", 0.8f, kWhite);
  return signs.Add<ExitSigns>(arrow, padlock);
}

// Low enough to leave the lines free in a block that is one row high.
NYCLetterSpace& BuildLetterSpace(SceneObject& object) {
  // Added first, so that it lies underneath. The braces below evaluate their members in order,
  // which puts the plate next, then the preview bar, and the text on top.
  AddSquare(object, "Rim", {1, 0.8f}, palette::kGrey);
  return object.Add<NYCLetterSpace>(
      LetterFace{.plate = AddSquare(object, "Plate", {0.92f, 0.72f}, kWhite),
                 .trim = AddSquare(object, "Preview", {0.5f, 0.08f}, kWhite, 0, {0, -0.22f}),
                 .text = AddCharacter(object.AddChild("Text"), 0.76f)});
}

// The four sides below a square top, shaded as if lit from the left.
MeshPtr BlockSides() {
  // Indexed by Side, so the order is down, right, up, left; the left side is the lightest.
  constexpr std::array kShades{Color::Hex(0x34343C), Color::Hex(0x202026), Color::Hex(0x202026),
                               Color::Hex(0x4A4A54)};
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;
  // The side that faces the cameras comes last, on top.
  for (const Side side : {Side::Up, Side::Left, Side::Right, Side::Down}) {
    // The vector along is out turned by a quarter. For the right side, out is (0.45, 0) and along
    // is (0, 0.45), which gives corners at y -0.45 and 0.45.
    const Vec2 out = Vec2(OffsetOf(side)) * (kBlockWidth / 2), along(-out.y, out.x);
    // Index of this side's first vertex: 0, 4, 8, then 12. Sides do not share corners, because
    // each needs its own flat colour.
    const int v = static_cast<int>(vertices.size());
    // The top edge is at 0 and the foot at kBlockHeight, as greater z lies further from the
    // cameras.
    for (const float z : {0.0f, kBlockHeight}) {
      vertices.insert(vertices.end(), {Vec3(out - along, z), Vec3(out + along, z)});
    }
    // Two triangles that share the diagonal from v + 1 to v + 2, both wound the same way.
    triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    // Growing the list fills just the four new entries, so the colours of earlier sides stay as
    // they are.
    colors.resize(vertices.size(), kShades[static_cast<int>(side)]);
  }
  MeshPtr mesh = Mesh::Create(std::move(vertices), std::move(triangles));
  mesh->colors = std::move(colors);
  return mesh;
}

// A body of sides with a flat top; the dark square is 0.12 smaller than the light one and leaves a
// rim of 0.06.
SceneObject& AddBlock(SceneObject& parent, std::string name) {
  SceneObject& block = parent.AddChild(std::move(name));
  block.Add<MeshRenderer>(BlockSides()).SetSortingOrder(draw_order::kBlockSides);
  AddSquare(block, "Rim", Vec2(kBlockWidth), palette::kCanvas, draw_order::kBlockTop);
  AddSquare(block, "Top", Vec2(kBlockWidth - 0.12f), palette::kInk, draw_order::kBlockTop);
  return block;
}

// A slow ripple on the ground, by which the block is found among the cars and letters at night.
void AddBeacon(SceneObject& player) {
  constexpr float kSeconds = 1.4f;
  Renderer& ripple =
      AddSquare(player, "Beacon", Vec2(1), kWhite.WithAlpha(0.6f), draw_order::kCars);
  // Keeps the ripple out of the grabbed painting, whose camera skips this layer.
  ripple.Object().SetLayer(kUnphotographedLayer);
  // The player's origin is at the top of the block, one block height above the ground, so this
  // puts the ripple on the ground.
  ripple.Object().SetLocalPosition({0, 0, kBlockHeight});
  // Grows from the block's own width to 3.2 while it fades from 0.6 to nothing. Both tweens last
  // equally long and so restart together; with different lengths the ripple would jump while still
  // visible.
  TweenScale(ripple.Object(), Vec3(3.2f), kSeconds).From(kBlockWidth).SetLoops(kEndless);
  TweenAlpha(ripple, 0, kSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
}

// A digit is a block of its own with a character on it, and its draw order is set apart from those
// of the block's parts.
Text& AddDigit(SceneObject& player, std::string name) {
  Text& digit = AddCharacter(AddBlock(player, std::move(name)), 0.72f, kWhite);
  digit.SetSortingOrder(draw_order::kCounter);
  return digit;
}

}  // namespace

Template<NYCGridVisual> GridVisualTemplate() {
  return {"Level", [](SceneObject& object) -> NYCGridVisual& {
            auto& view = object.Add<NYCGridVisual>();
            view.wallParent = object.AddChild("Walls");
            view.pickupsParent = object.AddChild("Pickups");
            view.laneBuildersParent = object.AddChild("LaneBuilders");
            view.gridFrame = AddFrame(object);
            view.exitSigns = AddExitSigns(object);
            return view;
          }};
}

Template<> WallTemplate() {
  return {"Wall", [](SceneObject& object) -> SceneObject& {
            object.Add<WallLine>().SetSortingOrder(draw_order::kWalls);
            // A wall that returns to the pool is switched off, so it is not left standing in the
            // next level.
            object.Add<PoolListenerEvents>().onDespawn.Connect(
                object, [&object] { object.SetActive(false); });
            return object;
          }};
}

Template<NYCWord> WordTemplate() {
  return {"Word", [](SceneObject& object) -> NYCWord& {
            return Grouped(object, draw_order::kWords)
                .Add<NYCWord>(Template<NYCLetterSpace>("LetterSpace", BuildLetterSpace));
          }};
}

// Builds a letter lying on the street, with a box that the player's trigger can touch.
Letter& BuildLetter(SceneObject& object) {
  auto& group = object.Add<DrawGroup>();
  group.sortingOrder = draw_order::kLetters;
  group.overrideSorting = true;  // Also in flight, when it is part of its word.
  // The player's box has the same width, so the two meet when their centres are less than 0.4
  // apart on both axes, well inside the cell.
  auto& touch = object.Add<BoxCollider2D>(Vec2(kTouchWidth));
  touch.takesPointer = false;
  // Made ahead of the face, although it is named second there, because it must lie under the
  // plate. Its radius is 0.07 larger, and that much shows as a ring.
  Renderer& ring = AddDisc(object, "Ring", 0.52f);
  return object.Add<Letter>(LetterFace{.plate = AddDisc(object, "Plate", 0.45f),
                                       .trim = ring,
                                       .text = AddCharacter(object.AddChild("Text"), 0.72f)});
}

Template<> CarTemplate() {
  return {"Car", [](SceneObject& object) -> SceneObject& {
            Renderer& body = AddSquare(object, "Body", {0.9f, 0.52f}, kWhite, draw_order::kCars);
            Renderer& roof =
                AddSquare(object, "Roof", {0.4f, 0.36f}, kWhite, draw_order::kCars, {-0.08f, 0});
            object.Add<CarBehaviour>(body, roof);
            return object;
          }};
}

Template<LaneBuilder> LaneBuilderTemplate() {
  return {"LaneBuilder", [](SceneObject& object) -> LaneBuilder& {
            Grouped(object, draw_order::kBuilders);
            // Forks and wheels are added first, so that the cart covers their inner parts. A fork
            // runs from 0.2 to 0.7 and the cart ends at 0.36, which leaves 0.34 sticking out in
            // front.
            for (const float y : {-0.2f, 0.2f}) {
              AddSquare(object, "Fork", {0.5f, 0.1f}, palette::kInk, 0, {0.45f, y});
              AddSquare(object, "Wheel", {0.5f, 0.2f}, palette::kInk, 0, {0, y * 1.6f});
            }
            AddSquare(object, "Cart", {0.72f, 0.56f}, palette::kGrey);
            AddSquare(object, "Cab", {0.3f, 0.36f}, palette::kCanvas, 0, {-0.08f, 0});
            return object.Add<LaneBuilder>();
          }};
}

Template<Renderer> LaneBlockTemplate() {
  return {"Block", [](SceneObject& object) -> Renderer& {
            return object.Add<SpriteRenderer>(Vec2(1), kWhite);
          }};
}

// Puts together the beacon, the block, two digit blocks for the count of letters and a trigger for
// picking them up. The digits have to exist before the counter that is given them, and the counter
// before the player.
NYCPlayer& BuildPlayer(SceneObject& object) {
  AddBeacon(object);
  AddBlock(object, "Block");
  Text& tens = AddDigit(object, "Tens");
  Text& units = AddDigit(object, "Units");
  SceneObject& trigger = object.AddChild("Trigger");
  auto& touch = trigger.Add<BoxCollider2D>(Vec2(kTouchWidth));
  // The letter's box is solid and this one is the trigger, so a touch is noticed without the two
  // pushing each other.
  touch.isTrigger = true;
  touch.takesPointer = false;
  trigger.Add<NYCPlayerCollider>();

  auto& player = object.Add<NYCPlayer>(object.Add<PickupCounter>(tens, units));
  player.moveToNextTileDuration = 0.066f;  // Just under four frames at 60 Hz: an even pace.
  player.moveToNextTileDuringTransitionDuration = 0.3f;
  // Raises the origin by the block's height, so that its foot stands on the ground at z 0.
  player.playerZ = -kBlockHeight;
  return player;
}

}  // namespace vlmr::DarIrovUved
