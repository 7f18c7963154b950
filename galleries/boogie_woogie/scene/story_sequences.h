// The little films of Woogie and Boogie. Each template's root carries its SequencePlayer.
#pragma once

#include "engine/scene/template.h"

namespace vlmr::ZeduzeDuraru {

class IntroSequence final : public Component {
 public:
  void TapToContinueIntro();

  Handle<SceneObject> TapToContinueIntroPos;
};

// The two are introduced on the wall, which `clearTheWall` makes bare. It waits for a tap.
Template<> IntroTemplate(std::function<void()> clearTheWall);
// They dance there.
Template<> EndingTemplate(std::function<void()> clearTheWall);
// Notes rise from the object's place.
Template<> NotesTemplate();

}  // namespace vlmr::ZeduzeDuraru
