/*
 * Taps through the title scene, where a camera moves from one room with a painted word to the next
 * until the museum's scene is loaded. The fixture finds the current word by looking for the room
 * in front of the camera, so it also notices a camera that stands between rooms. Further tests
 * cover the hint for idle players, the random figures in a room, and the arm that follows the
 * finger as a simulated rope.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_probe.h"
#include "engine/localisation/localization.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/text/text.h"
#include "shell/title/arm.h"
#include "shell/title/intro_manager.h"
#include "shell/title/title_scene.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

// A screen point that meets none of the buttons, so a tap on it counts for the intro itself.
constexpr Vec2 kBareWall{300, 600};

class TitleTest : public testing::Test {
 protected:
  TitleTest() { game.RunFrames(2); }

  // The word on the painting in the middle of the screen.
  std::string WordShown() {
    for (const IntroRoom* room : TheWorld().FindAll<IntroRoom>()) {
      // Rooms are told apart by x alone. While the camera moves no room need be within 0.01 of it,
      // and the result is then empty.
      const float distance = room->Object().Position().x - Camera::Main()->Object().Position().x;
      if (std::abs(distance) < 0.01f) return room->PaintingText->GetText();
    }
    return "";
  }

  // The empty second scene takes the museum's place, so the change of scene can be seen by its
  // name.
  GameDriver game{{.scenes = {{"Title", BuildTitleScene}, {"Next", [] {}}}}};
};

TEST_F(TitleTest, OneTapForEachWordLeadsIntoTheMuseum) {
  game.Use(PointerDevice::Touch);
  EXPECT_EQ(PlayingCount("event:/Music/Gallery"), 1);
  for (const char* word : {"VERY", "LIVELY", "MUSEUM"}) {
    EXPECT_EQ(WordShown(), word);
    game.Tap(kBareWall);
    // This tap must be ignored; if it counted, the next word would be skipped and the comparison
    // in the following round would fail.
    game.Tap(kBareWall);  // While the camera moves.
    game.RunFor(1);
  }
  // A change from landscape to portrait must leave the camera in front of its room.
  game.Resize({720, 1280});
  EXPECT_EQ(WordShown(), "ROOMS");
  game.Tap(kBareWall);
  game.RunFrames();
  EXPECT_EQ(TheWorld().SceneName(), "Next");
}

TEST_F(TitleTest, TheHintComesAfterAWaitAndOnlyATapBesideTheButtonsEndsIt) {
  const IntroManager& intro = game.Find<IntroManager>();
  // The two checks, at about 3.8 and 4.2 seconds, enclose the moment at which the hint begins.
  game.RunFor(3.8);
  EXPECT_FALSE(intro.TutorialAnimation->IsPlaying());
  game.RunFor(0.4);
  EXPECT_TRUE(intro.TutorialAnimation->IsPlaying());
  game.Tap(kBareWall);
  EXPECT_FALSE(game.IsActive("HandHint"));

  game.RunFor(1);
  game.Tap("OptionsButton");
  // The phase is still the 1 that the tap on the wall led to, so a tap on a button must not move
  // the intro on.
  EXPECT_EQ(intro.Phase(), 1);
}

TEST_F(TitleTest, ARoomSpawnsNeitherWeightZeroNorEmptyEntriesAndStandsMissingTriggers) {
  IntroRoom& room = game.Find<IntroRoom>();
  IntroSpawnPoint point = room.SpawnPoints.front();
  TemplateToSpawn figure = point.TemplatesToSpawn.front();
  figure.AnimationTriggers.clear();
  // In each of the two points one entry has weight 0 and one is worth drawing. For the first that
  // is the figure; for the second it is an entry without a template, which yields nothing. One
  // object per reset is therefore right.
  room.SpawnPoints = {{point.SpawnPos, FaceDirection::Left, {figure, {.Weight = 0}}},
                      {point.SpawnPos, FaceDirection::Left, {{figure.Template, {}, 0}, {}}}};
  // The choice is random, so a wrong entry could stay unnoticed in a single draw. The repeats also
  // show that a reset removes the figures of the one before.
  for (int i = 0; i < 20; ++i) {
    room.ResetRoom();
    ASSERT_EQ(room.RoomObjects.size(), 1u);
  }
  EXPECT_EQ(room.RoomObjects[0]->LocalEuler().y, 180);
  EXPECT_EQ(room.RoomObjects[0]->Parent(), &room.Object());
}

TEST_F(TitleTest, TheArmReachesFromBelowTheScreenToWhereTheFingerWasLast) {
  game.Use(PointerDevice::Touch);
  const Arm& arm = game.Find<Arm>();
  const Vec3 rest = arm.Hand->LocalPosition();
  game.RunFor(1);
  EXPECT_EQ(arm.Hand->LocalPosition(), rest);  // No finger yet, so nowhere to go.

  for (const Vec2& point : {Vec2(100, 650), Vec2(1100, 200)}) {
    game.Tap(point);
    game.RunFor(2);
    const std::vector<Vec3>& sleeve = arm.Object().Get<LineRenderer>()->points;
    // The hand has to end within one pixel of the tapped point. In these coordinates a y below 0
    // lies under the lower edge of the screen, where the sleeve must end.
    EXPECT_LT(Distance(Vec2(Camera::Main()->WorldToScreen(arm.Hand->Position())), point), 1);
    EXPECT_LT(Distance(sleeve.front(), arm.HandBase->Position()), 0.01f);
    EXPECT_LT(Camera::Main()->WorldToScreen(sleeve.back()).y, 0);
    // The hand points the way the rope leaves it.
    const Vec2 pointing = arm.Hand->Rotation() * Vec3(1, 0, 0);
    // A dot product above 0.999 allows an angle of about 2.5 degrees between the hand and the
    // first piece of rope.
    EXPECT_GT(Dot(pointing, Normalized(Vec2(sleeve[0] - sleeve[1]))), 0.999f);
  }
}

TEST(TitleArmTest, IsARopeOfThirtyFivePointsThatHangsStraightDownWithoutAShoulder) {
  GameDriver game{{.scenes = {{"Title", [] {
                                 BuildTitleScene();
                                 // The shoulder is taken away while the scene is built, before the
                                 // simulation runs, so the far end is never pinned and falls
                                 // freely.
                                 TheWorld().FindAll<Arm>().front()->Shoulder = {};
                               }}}}};
  const Arm& arm = game.Find<Arm>();
  EXPECT_EQ(arm.nrOfSegments, 35);
  EXPECT_FLOAT_EQ(arm.ropeSegLen, 0.25f);
  EXPECT_EQ(arm.constraintSimulationIterations, 50);
  EXPECT_EQ(arm.gravity, Vec2(0, -1.5f));

  game.RunFor(6);
  // It stretches a little under its own weight.
  const std::vector<Vec3>& sleeve = arm.Object().Get<LineRenderer>()->points;
  ASSERT_EQ(sleeve.size(), 35u);
  EXPECT_NEAR(sleeve.back().x, sleeve[1].x, 0.1f);
  // The 35 points have 34 segments between them. Measuring from the second point leaves 33, which
  // at 0.25 each make 8.25 at rest.
  EXPECT_NEAR(sleeve[1].y - sleeve.back().y, 33 * 0.25f, 0.4f);
}

}  // namespace
}  // namespace vlmr
