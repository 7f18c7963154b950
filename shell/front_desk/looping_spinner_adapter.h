// Shows gallery paintings in the LoopingList on its object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vlmr {

class Button;
class Image;
class LocalizedText;
class LoopingList;

struct GamePickerPaintingModel {
  std::string Name;  // Of the view that shows it.
  Sprite PaintingSprite;
  std::string TitleTerm;
  std::function<void()> BtnAction;
};

// On the root of each of the list's views.
struct MyItemViewsHolder final : Component {
  Handle<Image> background;
  Handle<Button> button;
  Handle<LocalizedText> titleText;
};

class LoopingSpinnerAdapter final : public Component {
 public:
  explicit LoopingSpinnerAdapter(LoopingList& list);

  LoopingList& List() const { return *_list; }
  // The list goes back to its start and keeps its velocity.
  void SetData(std::vector<GamePickerPaintingModel> data);
  // The same, with only the first so many items.
  void ChangeItemsCountWithChecks(int newCount);

 private:
  void UpdateViewsHolder(SceneObject& view, int item);
  void RunActionOf(const SceneObject& view) const;

  Handle<LoopingList> _list;
  std::vector<GamePickerPaintingModel> _data;
};

}  // namespace vlmr
