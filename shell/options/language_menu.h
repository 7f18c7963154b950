// One button for each language, with the current one in red on black.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace vlmr {

class Button;
class Text;

class LanguageMenu final : public Component {
 public:
  void OnLanguageSet();

  void OnCreate() override;
  void OnEnable() override { OnLanguageSet(); }

  Template<Button> languageOptionTemplate;  // With a text somewhere below it.
  Handle<SceneObject> languageContainer;

 private:
  std::vector<Handle<Text>> _languages;
};

}  // namespace vlmr
