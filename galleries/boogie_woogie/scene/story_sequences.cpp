/*
 * Builds three short films as templates. A builder fills the root it is given with actors and
 * words, describes their movement in one AnimationClip, and hands that to AddPlayer, which adds
 * the SequencePlayer and a timed sound. The intro and the ending share the stage made by AddStage
 * and clear the wall first; the notes do neither. Clip tracks find their objects by name, so the
 * names of children and tracks must agree.
 */
#include "galleries/boogie_woogie/scene/story_sequences.h"

#include "core/animation/sequence_player_extensions.h"
#include "engine/animation/timeline_tracks.h"
#include "engine/audio/sound.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "engine/localisation/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "galleries/boogie_woogie/play/zeduze_duraru_manager.h"
#include "galleries/boogie_woogie/view/board_art.h"
#include "shell/story/story_tracks.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr float kActorSize = 0.6f;
constexpr int kStreetCells = 9;
constexpr Color kNoteColors[] = {palette::kRed, palette::kBlue, palette::kInk};

Curve FadeIn(float start) { return Curve::Smooth({{start, 0}, {start + 0.4f, 1}}); }

// One key on the ground, then two for each hop: the top and the landing. Hops(1.1, 2, 0.3, 0.4) is
// at 0.4 at 1.25 and 1.55, and on the ground at 1.1, 1.4 and 1.7.
Curve Hops(float start, int count, float seconds, float height) {
  std::vector<Keyframe> keys{{start, 0}};
  for (int i = 0; i < count; ++i) {
    const float from = start + static_cast<float>(i) * seconds;
    keys.push_back({from + seconds / 2, height});
    keys.push_back({from + seconds, 0});
  }
  return Curve::Smooth(std::move(keys));
}

// The text is left empty here, since the LocalizedText beside it carries the term.
void AddWords(SceneObject& parent, std::string name, std::string term, const TextStyle& style,
              Vec2 position) {
  SceneObject& words = parent.AddChild(std::move(name), Vec3(position, 0));
  words.Add<Text>("", style).SetBoxSize({6, 2.8f * style.size});
  words.Add<LocalizedText>(std::move(term));
}

// Notes that rise one after another from the parent's origin.
void AddNotes(SceneObject& parent, AnimationClip& clip, float start, int count, float height) {
  constexpr float kInterval = 0.16f, kLife = 0.9f;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Note" + std::to_string(i);
    SceneObject& note = parent.AddChild(name, {0, 0, -3});
    note.SetLocalScale(Vec3(0.42f));
    // Lets a single alpha track fade the rim and the ink together.
    note.Add<CanvasGroup>();
    AddUnitSprite(note, "Rim", BoardSprite("note_rim"), palette::kCanvas);
    AddUnitSprite(note, "Ink", BoardSprite("note"), kNoteColors[i % 3]);
    const float from = start + static_cast<float>(i) * kInterval, to = from + kLife;
    // Spreads neighbouring notes apart: the first five drift by -0.6, 0.3, -0.3, 0.6 and 0, and
    // then the pattern repeats.
    const float drift = static_cast<float>(i * 3 % 5 - 2) * 0.3f;
    clip.Animate(name, animated::X, Curve::Smooth({{from, 0, drift * 2}, {to, drift}}))
        .Animate(name, animated::Y, Curve::Smooth({{from, 0.2f, 1.5f * height}, {to, height}}))
        .Animate(name, animated::RotationZ, Curve::Linear({{from, 0}, {to, -drift * 30}}))
        .Animate(name, animated::Alpha,
                 Curve::Linear({{from, 0}, {from + 0.1f, 1}, {to - 0.3f, 1}, {to, 0}}));
  }
}

// A title, a line under it, and a street with the two on it. It fades in, and out again at the end.
AnimationClip AddStage(SceneObject& stage, std::string title, std::string line, float end) {
  // Starts at zero alpha, so that nothing shows before the clip's first key takes hold.
  stage.Add<CanvasGroup>(0.0f);
  AnimationClip clip;
  // `end` is the moment when all is gone; the fade starts 0.4 seconds earlier. The intro's 2.9
  // starts it at 2.5, the ending's 7 at 6.6.
  clip.Animate("", animated::Alpha, Curve::Smooth({{0, 0}, {0.4f, 1}, {end - 0.4f, 1}, {end, 0}}));
  AddWords(stage, "Title", std::move(title), {.font = Font::Title, .size = 0.86f, .wrap = false},
           {0, 2.05f});
  AddWords(stage, "Line", std::move(line), {.font = Font::Story, .size = 0.28f, .bold = true},
           {0, 1.12f});
  clip.Animate("Line", animated::Alpha, FadeIn(0.5f));

  SceneObject& street = stage.AddChild("Street", {0, -0.3f, 0});
  // Positions on the street are counted in cells, since the scale makes one cell one unit. Things
  // placed on the stage itself must multiply by kActorSize to line up.
  street.SetLocalScale({kActorSize, kActorSize, 1});
  SpriteRenderer& lane = AddUnitSprite(street, "Lane", {}, palette::kYellow);
  lane.SetSize({kStreetCells, 1});
  // Lane lies under Street but is addressed by its bare name, so names should stay unique within
  // the stage.
  clip.Animate("Lane", animated::ScaleX, Curve::Smooth({{0.1f, 0}, {0.8f, 1}}));

  SceneObject& boogie = AddUnitSprite(street, "Boogie", {}, palette::kCanvas, {0, 0, -1}).Object();
  AddUnitSprite(boogie, "Border", BoardSprite("target"), palette::kInk, {0, 0, -0.1f});
  SceneObject& woogie =
      SnakeHeadTemplate(Material::Create(palette::kInk), false).Instantiate(&street);
  // The clip finds the actor by this name, which the template's instance doesn't get by itself.
  woogie.SetName("Woogie");
  woogie.SetLocalPosition({0, 0, -1});
  for (const char* actor : {"Woogie", "Boogie"}) {
    // The actors pop up, overshooting to 1.15 before they settle at full size.
    clip.Animate(actor, animated::Scale, Curve::Smooth({{0.7f, 0}, {0.95f, 1.15f}, {1.1f, 1}}));
  }
  return clip;
}

// Callers finish adding tracks to the clip before they pass it in.
SequencePlayer& AddPlayer(SceneObject& root, const AnimationClip& clip, const char* sound,
                          float soundTime) {
  auto& player = root.Add<SequencePlayer>();
  player.timeline.AddTrack<AnimationTrack>(root).AddAt(0, clip);
  AddWiredEventMarker(player, soundTime).Connect(player, [sound] { PlayOneShot(sound); });
  return player;
}

constexpr auto kTune = "event:/Sound Design/ZeduzeDuraru/Tune";

// Plays up to kPause, where the control track holds the timeline. The pause brings up the tap
// prompt, and a tap lets the timeline run on into the fade-out.
SceneObject& BuildIntro(SceneObject& stage) {
  constexpr float kPause = 2.4f;
  AnimationClip clip =
      AddStage(stage, "GalleryNames/ZeduzeDuraru", "StoryBW/IntroLine", kPause + 0.5f);
  // The middle cell is zero, so nine cells end at -4 and 4. The names under them stand on the
  // stage, at 4 * 0.6 = 2.4 to either side.
  const float end = (kStreetCells - 1) / 2.0f;
  const TextStyle nameStyle{.font = Font::Signature, .size = 0.36f};
  AddWords(stage, "WoogieName", "StoryBW/Woogie", nameStyle, {-end * kActorSize, -0.95f});
  AddWords(stage, "BoogieName", "StoryBW/Boogie", nameStyle, {end * kActorSize, -0.95f});
  // Woogie's two hops end at 1.7, just as Boogie's begin; those end at 2.3, before the pause at
  // 2.4.
  clip.Animate("Woogie", animated::X, Curve::Constant(-end))
      .Animate("Boogie", animated::X, Curve::Constant(end))
      .Animate("Woogie", animated::Y, Hops(1.1f, 2, 0.3f, 0.4f))
      .Animate("Boogie", animated::Y, Hops(1.7f, 2, 0.3f, 0.4f))
      .Animate("WoogieName", animated::Alpha, FadeIn(1.1f))
      .Animate("BoogieName", animated::Alpha, FadeIn(1.7f));

  SequencePlayer& player = AddPlayer(stage, clip, kTune, 1.1f);
  auto& controller = stage.Add<TimelineController>();
  player.timeline.AddTrack<TimelinePlayControlTrack>(player).Add({kPause, 0.05f}, {controller});
  auto& intro = stage.Add<IntroSequence>();
  intro.TapToContinueIntroPos = stage.AddChild("TapToContinueIntroPos", {0, -1.15f, -3});
  player.paused.Connect(intro, &IntroSequence::TapToContinueIntro);

  // Far larger than the stage, so that a tap need not hit an actor or the words.
  stage.Add<BoxCollider2D>(Vec2(100, 100));
  stage.Add<EventTrigger>().On(PointerEventType::Click).Connect(controller, [&controller] {
    // Taps outside the pause are ignored, with no sound and no effect on the timeline.
    if (!controller.active) return;
    PlayOneShot("event:/Sound Design/Main & UI/IntroGoToNextScreen");
    controller.ActivateTimeline();
  });
  return stage;
}

SceneObject& BuildEnding(SceneObject& stage) {
  constexpr float kDance = 2.2f, kBeat = 0.45f;
  stage.SetLocalPosition({0, -1.1f, 0});
  AnimationClip clip = AddStage(stage, "StoryBW/TheEnd", "StoryBW/EndingLine", 7);
  // Replaces the height of -0.3 that AddStage gave the street.
  clip.Animate("Street", animated::Y, Curve::Constant(-1));
  for (const auto& [actor, side] : {std::pair("Woogie", -1.0f), std::pair("Boogie", 1.0f)}) {
    // Each comes in from its own side and dances eight beats. Woogie's hops start at 2.2 and
    // Boogie's at 2.425, half a beat later, so one is up while the other is down. Both spin once
    // between 4.0 and 4.9, in opposite directions. Boogie lands last, at 6.025, before the stage
    // begins to fade at 6.6.
    clip.Animate(actor, animated::X, Curve::Smooth({{1.1f, 4 * side}, {kDance, 0.62f * side}}))
        .Animate(actor, animated::Y, Hops(kDance + (side + 1) * kBeat / 4, 8, kBeat, 0.55f))
        .Animate(actor, animated::RotationZ,
                 Curve::Smooth({{kDance + 4 * kBeat, 0}, {kDance + 6 * kBeat, 360 * side}}));
  }
  // The last of the 20 notes starts at 2.2 + 19 * 0.16 = 5.24 and is gone at 6.14, also before the
  // fade.
  AddNotes(stage.AddChild("Music", {0, -0.5f, 0}), clip, kDance, 20, 1);
  AddPlayer(stage, clip, "event:/Sound Design/ZeduzeDuraru/Finale", kDance);
  return stage;
}

SceneObject& BuildNotes(SceneObject& root) {
  AnimationClip clip;
  AddNotes(root, clip, 0, 4, 0.7f);  // From the top row they must stay on the screen.
  AddPlayer(root, clip, kTune, 0.01f);
  return root;
}

// Wraps a builder so that the wall is cleared each time the film is instantiated, not when the
// template is made. `clearTheWall` must hold a function, as calling an empty one throws.
Template<> OnABareWall(std::string name, SceneObject& (*build)(SceneObject&),
                       std::function<void()> clearTheWall) {
  return {std::move(name),
          [build, clearTheWall = std::move(clearTheWall)](SceneObject& stage) -> SceneObject& {
            clearTheWall();
            return build(stage);
          }};
}

}  // namespace

// Needs the position that BuildIntro sets before it connects this to the player's pause.
void IntroSequence::TapToContinueIntro() {
  ZeduzeDuraruManager::Instance()->ShowTapToContinueTutorial(*TapToContinueIntroPos);
}

Template<> IntroTemplate(std::function<void()> clearTheWall) {
  return OnABareWall("Intro", BuildIntro, std::move(clearTheWall));
}

Template<> EndingTemplate(std::function<void()> clearTheWall) {
  return OnABareWall("Ending", BuildEnding, std::move(clearTheWall));
}

// Leaves the wall as it is, so the notes can play over a painting.
Template<> NotesTemplate() { return {"Notes", BuildNotes}; }

}  // namespace vlmr::ZeduzeDuraru
