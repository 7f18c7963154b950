// Drawing, at 1280 x 720.
#include "bench/frame_meter.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/task.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

// Half of 1280 by 720. World positions run from -640 to 640 and from -360 to 360, with the origin
// at the centre.
constexpr Vec2 kHalfScreen{640, 360};

// One world unit is one pixel.
Camera& PixelCamera() { return CreateMainCamera(kHalfScreen.y); }

Vec3 Anywhere(Random& random) {
  return {random.Float(-kHalfScreen.x, kHalfScreen.x), random.Float(-kHalfScreen.y, kHalfScreen.y),
          0};
}

Sprite Disc() {
  Bitmap pixels({32, 32});
  for (int i = 0; i < 32 * 32; ++i) {
    // The middle of 32 pixels numbered 0 to 31 is 15.5. Alpha falls from 1 at a radius of 15 to 0
    // at 16, so the rim is a ramp one pixel wide.
    const float radius = Length(Vec2(i % 32, i / 32) - 15.5f);
    pixels.Set(i % 32, i / 32, kWhite.WithAlpha(16 - radius));
  }
  return Sprite::Pack(pixels).WithPixelsPerUnit(1);
}

// Bounces round the screen.
class Drifter : public Component {
 public:
  explicit Drifter(Vec3 velocity) : _velocity(velocity) {}

  void Update() override {
    const Vec3 position = Object().LocalPosition() + _velocity * Time().Delta();
    for (const int axis : {0, 1}) {
      if (std::abs(position[axis]) > kHalfScreen[axis]) {
        // The sign is taken from the position instead of being flipped, so a disc that is still
        // outside on the next frame keeps heading inwards. At x = 650 the velocity becomes
        // negative whatever it was before.
        _velocity[axis] = std::copysign(_velocity[axis], -position[axis]);
      }
    }
    Object().SetLocalPosition(position);
  }

 private:
  Vec3 _velocity;
};

void AddSprites(int count) {
  // The fixed seed gives every run the same places, colours and velocities, which keeps results
  // comparable.
  Random random(1);
  const Sprite disc = Disc();
  for (int i = 0; i < count; ++i) {
    SceneObject& object = CreateObject("Disc");
    object.SetLocalPosition(Anywhere(random));
    object.Add<SpriteRenderer>(disc, Color::FromHsv({random.Value(), 1, 1}).WithAlpha(0.5f));
    // A fifth of a random position serves as the velocity: at most 128 units a second across and
    // 72 up or down.
    object.Add<Drifter>(Anywhere(random) * 0.2f);
  }
}

// A board of square cells, each with four vertices of its own.
void AddBoard(Vec2i cells, float side) {
  const MeshPtr cell =
      Mesh::Create({{0, 0, 0}, {0, side, 0}, {side, side, 0}, {side, 0, 0}}, {0, 1, 2, 0, 2, 3});
  const MeshPtr board = Mesh::Create();
  for (int i = 0; i < cells.x * cells.y; ++i) {
    // Cells are numbered row by row: with 64 columns, cell 65 is at column 1, row 1.
    const Vec2i at(i % cells.x, i / cells.x);
    cell->colors.assign(4, at.x % 5 == 0 || at.y % 4 == 0 ? palette::kYellow : palette::kCanvas);
    // Subtracting half the cell count centres the board. For 64 by 36 cells of side 20, the
    // corners start at (-640, -360) and the last cell ends at (640, 360), which just fills the
    // screen.
    board->Append(*cell, Compose({Vec2(at - cells / 2) * side, 0}, Quat(), Vec3(1)));
  }
  CreateObject("Board").Add<MeshRenderer>(board).SetSortingOrder(-1);
}

void AddRope() {
  auto& rope = CreateObject("Rope").Add<LineRenderer>(6, palette::kInk);
  // 121 points, 10 units apart from x = -600 to 600, on a sine wave 200 units high.
  for (int i = -60; i <= 60; ++i) rope.points.emplace_back(i * 10, std::sin(i * 0.2f) * 200, 0);
}

void AddLabels() {
  SceneObject& canvas = AddCanvas("Hud").Object();
  for (int i = 0; i < 12; ++i) {
    // Four columns at x = -450, -150, 150 and 450, and three rows at y = -220, 0 and 220. The row
    // relies on integer division: card 5 is in column 1, row 1.
    const Placement place = Centered({240, 64}, {(i % 4 - 1.5f) * 300, (i / 4 - 1) * 220});
    AddText(AddImage(canvas, "Card", place, palette::kCanvas).Object(), "Label",
            "Composition in red", {.size = 24});
  }
}

Task<> Idle() {
  for (;;) co_await WaitSeconds(0.1f);
}

void MovingSprites(benchmark::State& state) {
  GameDriver game;
  PixelCamera();
  AddSprites(5000);
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(MovingSprites);

// A little of everything, with nothing created: it must not allocate. The argument bends the lens.
void QuietFrame(benchmark::State& state) {
  GameDriver game;
  Camera& camera = PixelCamera();
  // Benchmark arguments are integers, so the intensity is passed in hundredths: 50 becomes 0.5.
  camera.post.distortion.intensity = static_cast<float>(state.range(0)) / 100;
  camera.StartRoutine(Idle());
  AddBoard({64, 36}, 20);
  AddSprites(100);
  AddRope();
  AddLabels();
  MeasureFrames(state, game);
}
VLMR_FRAME_BENCHMARK(QuietFrame)->ArgName("distortion")->Arg(0)->Arg(50);

}  // namespace
}  // namespace vlmr
