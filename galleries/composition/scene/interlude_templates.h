// How the interludes look. Each eases in, and fades away after its view has gone.
#pragma once

#include "engine/scene/template.h"
#include "galleries/composition/rules/level_data.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBChapterTitleView;
class CompRGBMakeYourOwnPainting;
class CompRGBStoryBitsView;
class RoomLayout;

// What stands below a story's text: a painting between the painters.
struct StoryScenery {
  bool Zandrel = false;
  bool Tolvenar = false;
  bool Apart = false;    // They turn their backs on each other.
  bool Turning = false;  // The painting swings from diamond to counter-composition and back.
  CompRGBPuzzleSetupData Painting;
  VLMR_FIELDS(Zandrel, Tolvenar, Apart, Turning, Painting)
};

Template<CompRGBChapterTitleView> ChapterTitleTemplate(RoomLayout& layout);
Template<CompRGBStoryBitsView> StoryTemplate(const StoryScenery& scenery, RoomLayout& layout);
Template<CompRGBMakeYourOwnPainting> StudioTemplate(const CompRGBPuzzleSetupData& canvas,
                                                    RoomLayout& layout);

}  // namespace vlmr::CompositionRedBlueYellow
