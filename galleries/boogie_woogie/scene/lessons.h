// The guide's lessons. Each is told when its level starts, and the view stands back meanwhile, so
// that the guide covers none of the painting.
#pragma once

#include <optional>

#include "engine/render/virtual_camera.h"
#include "shell/menus/gallery_menu_ui.h"
#include "shell/tutorials/tutorial_system.h"

namespace vlmr::ZeduzeDuraru {

class Lessons final : public Component {
 public:
  Lessons(TutorialScripting& tutorials, GalleryMenuUI& wall, VirtualCamera& shot);

  // A level can start behind the open wall; its lesson waits until the painting can be seen.
  void OnLevelGameplayStart(int levelIndex) { _waitingLevel = levelIndex; }
  void OnLevelOpening() { _waitingLevel.reset(); }

  void Update() override;

 private:
  Handle<TutorialScripting> _tutorials;
  Handle<GalleryMenuUI> _wall;
  Handle<VirtualCamera> _shot;
  std::optional<int> _waitingLevel;
};

}  // namespace vlmr::ZeduzeDuraru
