// Shows the chosen one of several options. A press opens their list over everything else; a press
// on an option chooses it, and one elsewhere closes the list.
//
//   DropDown& sizes = AddDropDown(row, "Resolution", Centered({360, 64}));
//   sizes.SetOptions({"1280 x 720", "1920 x 1080"});
//   sizes.valueChanged.Connect(*this, &Options::SetResolution);
#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"
#include "engine/ui/placement.h"

namespace vlmr {

class CanvasGroup;
class RectTransform;
class Text;

class DropDown final : public Component {
 public:
  // The options are set in the caption's style.
  explicit DropDown(Text& caption);

  const std::vector<std::string>& Options() const { return _options; }
  // Closes the list. The value stays where it can; nothing is emitted.
  void SetOptions(std::vector<std::string> options);

  // An index, clamped to the options; 0 when there are none.
  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  Signal<int> valueChanged;

  // The list is the object "DropDownList" below the outermost canvas, with rows "Option0" and on.
  void Open();
  void Close();
  bool IsOpen() const { return _open; }

  void Update() override;
  void OnDisable() override;

 private:
  void BuildList(SceneObject& canvas);
  void AddRow(SceneObject& content, int index);
  float RowHeight() const;
  void PlacePanel();
  void DiscardList();

  Handle<Text> _caption;
  std::vector<std::string> _options;
  int _value = 0;
  Handle<CanvasGroup> _list;  // Stays while it fades out.
  Handle<RectTransform> _panel;
  bool _open = false;
};

// A framed drop-down in the museum's style, as a new last child.
DropDown& AddDropDown(SceneObject& parent, std::string name, const Placement& placement,
                      const TextStyle& style = {});

}  // namespace vlmr
