/*
 * Runs story sequences, views and overlays in a scene that is stepped by frames, and checks what
 * is seen and heard. Commands wait in a queue that moves on when the current one is over, so a
 * sound placed behind a command tells when that command ended. The track blending is checked
 * without the queue, by seeking a player straight to one moment. The overlay and the full-screen
 * picture are driven by direct calls.
 */
#include <gmock/gmock.h>

#include "core/buttons/button_3d.h"
#include "core/commands/command_data_driven_executer.h"
#include "engine/animation/sequence_player.h"
#include "engine/audio/sound_probe.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/open_close_animation.h"
#include "shell/story/sequence_commands.h"
#include "shell/story/story_overlay.h"
#include "shell/story/story_tracks.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

class StorySequenceTest : public testing::Test {
 protected:
  // This has to stay the first member: members are initialised in the order of declaration, and
  // the two below create their objects in the running game.
  GameDriver game;
  CommandDataDrivenExecuter& queue = CreateObject("Queue").Add<CommandDataDrivenExecuter>();
  SceneObject& canvas = AddCanvas("Canvas").Object();
};

TEST_F(StorySequenceTest, APausedSequenceHoldsTheQueueUntilItIsLetGo) {
  Text& caption = AddText(canvas, "Caption", "");
  auto& controller = canvas.Add<TimelineController>();
  const auto build = [&](SceneObject& object) -> SceneObject& {
    // A clip gives its start and its length in seconds, so "Dawn" runs from 0 to 1 and the next
    // from 1 to 2. With the flag set the text is a key, "Global/You", which is shown as "You".
    auto& player = object.Add<SequencePlayer>();
    player.timeline.AddTrack<TextControlTrack>(caption)
        .Add({0, 1}, {"Dawn"})
        .Add({1, 1}, {"Global/You", true});
    // Shorter than a frame.
    player.timeline.AddTrack<TimelinePlayControlTrack>(player).Add({0.505f, 0.001f}, {controller});
    return object;
  };
  queue.AddCommand(std::make_shared<PlaySequenceCommand>(Template<>("Sequence", build)));
  // Three seconds exceed the two of the timeline, so a caption still at "Dawn" shows that it
  // stopped near 0.505. The pausing clip can fall between two frames; a player that asked only
  // whether the current time lies inside a clip could step over it.
  game.RunFor(3);
  EXPECT_EQ(caption.GetText(), "Dawn");
  EXPECT_FALSE(queue.IsIdle());

  // Released near 0.5, the sequence reaches about 2.2 after another 1.7 seconds. That is past its
  // end at 2, so the queue is free and the object is gone.
  controller.ActivateTimeline();
  game.RunFor(1.7);
  EXPECT_EQ(caption.GetText(), "You");
  EXPECT_TRUE(queue.IsIdle());
  EXPECT_FALSE(game.IsActive("Sequence"));
}

TEST_F(StorySequenceTest, ASequenceWithoutAPlayerEndsAtOnce) {
  constexpr auto kSound = "event:/Sound Design/Main & UI/Popup";
  const auto bare = [](SceneObject& object) -> SceneObject& { return object; };
  queue.AddCommands(CommandList{std::make_shared<PlaySequenceCommand>(Template<>("Bare", bare)),
                                std::make_shared<TriggerAudioCommandSO>(kSound)});
  // The template without a player is reported and must not block the queue: the sound behind it
  // plays within these frames.
  game.RunFrames(3);
  EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("SequencePlayer")));
  EXPECT_EQ(TimesPlayed(kSound), 1);
  EXPECT_TRUE(queue.IsIdle());
  EXPECT_FALSE(game.IsActive("Bare"));
}

TEST_F(StorySequenceTest, AViewStaysUntilItIsTappedAndOneWithoutAButtonIsPassedOver) {
  constexpr auto kSound = "event:/Sound Design/Main & UI/Popup";
  CreateMainCamera();
  const auto bare = [](SceneObject& view) -> SceneObject& { return view; };
  const auto tappable = [](SceneObject& view) -> SceneObject& {
    view.Add<BoxCollider3D>();
    return view.Add<Button3D>().Object();
  };
  // The first view has no button to end it and is passed over with an error, while the second
  // holds the queue. The audio command without an event must let the queue pass as well, or the
  // sound after it would not be heard.
  queue.AddCommands(CommandList{std::make_shared<ShowViewCommandSO>(Template<>("Bare", bare)),
                                std::make_shared<ShowViewCommandSO>(Template<>("View", tappable)),
                                std::make_shared<TriggerAudioCommandSO>(),
                                std::make_shared<TriggerAudioCommandSO>(kSound)});
  game.RunFor(1);
  EXPECT_THAT(game.Log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Button3D")));
  // The sound is still silent after a second, so the queue is waiting at the tappable view.
  EXPECT_EQ(TimesPlayed(kSound), 0);

  game.Tap("View");
  game.RunFrames(2);
  EXPECT_EQ(TimesPlayed(kSound), 1);
  EXPECT_FALSE(game.IsActive("View"));
}

TEST_F(StorySequenceTest, VisibilityBlendsItsClipsAndIsZeroBetweenThem) {
  SceneObject& prop = CreateObject("Prop");
  auto& sprite = prop.Add<SpriteRenderer>(Vec2(1), palette::kRed);
  const MaterialPtr shared = Material::Create(palette::kBlue);
  auto& mesh = prop.AddChild("Mesh").Add<MeshRenderer>(nullptr, shared);
  Image& card = AddImage(canvas, "Card", Stretched(), kWhite);
  Text& label = AddText(card.Object(), "Label", "Hello");

  auto& player = CreateObject("Player").Add<SequencePlayer>();
  // The clips overlap from 1 to 2, where one fades into the other. At 1.75 the blend is three
  // quarters done: 0.25 * 1 + 0.75 * 0 gives an alpha of 0.25.
  player.timeline.AddTrack<VisibilityControlTrack>(prop).Add({0, 2}).Add({1, 2}, {.alpha = 0});
  player.timeline.AddTrack<VisibilityControlTrack>(card.Object())
      .Add({0, 1}, {.isUI = true})
      .Add({2, 1}, {.affectsChildren = false, .isUI = true});
  player.Seek(1.75);
  EXPECT_EQ(sprite.GetColor(), palette::kRed.WithAlpha(0.25f));
  EXPECT_EQ(mesh.SharedMaterial()->GetColor(), palette::kBlue.WithAlpha(0.25f));
  // The material handed in may be used by other meshes, so the fade has to go into one that
  // belongs to this mesh.
  EXPECT_EQ(shared->GetColor().a, 1);
  // At 1.75 the card lies in the gap between its clips, from 1 to 2, and is hidden, while its
  // label keeps its own alpha.
  EXPECT_EQ(card.GetColor().a, 0);
  EXPECT_EQ(label.GetColor().a, 1);
}

TEST_F(StorySequenceTest, TheContinueButtonComesWithTheSecondArrowAndGoesWithThePanel) {
  auto& overlay = canvas.Add<StoryOverlay>();
  overlay.Panels = {canvas.AddChild("First"), canvas.AddChild("Second")};
  overlay.ContinueBtn = canvas.AddChild("Continue");
  auto& arrows = overlay.Panels[0]->Add<StoryOverlay_Start>();
  overlay.ShowPanel(0);
  // The values are what is expected after the first and after the second press: the button must
  // wait for the second arrow.
  for (const bool shown : {false, true}) {
    arrows.OnArrowPressed();
    EXPECT_EQ(game.IsActive("Continue"), shown);
  }
  overlay.ShowPanel(1);
  EXPECT_TRUE(game.IsActive("Second"));
  EXPECT_FALSE(game.IsActive("First") || game.IsActive("Continue"));
}

TEST_F(StorySequenceTest, HidingAFullScreenPictureNeverOpensIt) {
  SceneObject& view = RectOf(CreateInactiveObject("View", &canvas)).Object();
  const Image& large = AddImage(view, "Large", Stretched(), kWhite);
  Image& small = AddImage(canvas, "Small", Stretched(), Sprite::Load("front_desk/painting"));
  auto& zoom = small.Object().Add<ShowFullScreenImage>();
  zoom.SetFullScreenUI(view);
  zoom.ShowFullScreen();
  EXPECT_TRUE(game.IsActive("View"));
  EXPECT_EQ(large.GetSprite().texture, small.GetSprite().texture);
  // The second round hides a picture that is already hidden. A close that merely toggled the view
  // would open it again, and the half second gives such an animation time to show.
  for (int i = 0; i < 2; ++i) {
    zoom.HideFullScreen();
    game.RunFor(0.5);
    EXPECT_FALSE(game.IsActive("View"));
  }
}

}  // namespace
}  // namespace vlmr
