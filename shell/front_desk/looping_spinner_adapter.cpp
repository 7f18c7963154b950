/*
 * Keeps the paintings' data and fills a view from it whenever the list binds an item. A click
 * looks up the item that the view shows at that moment, so a view can be bound again to another
 * item without a new listener.
 */
#include "shell/front_desk/looping_spinner_adapter.h"

#include <algorithm>

#include "engine/localisation/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/looping_list.h"

namespace vlmr {

LoopingSpinnerAdapter::LoopingSpinnerAdapter(LoopingList& list) : _list(list) {
  list.itemBound.Connect(*this, &LoopingSpinnerAdapter::UpdateViewsHolder);
}

void LoopingSpinnerAdapter::SetData(std::vector<GamePickerPaintingModel> data) {
  _data = std::move(data);
  ChangeItemsCountWithChecks(static_cast<int>(_data.size()));
}

void LoopingSpinnerAdapter::ChangeItemsCountWithChecks(int newCount) {
  // With 5 paintings, 8 becomes 5 and -1 becomes 0, so the list never counts past _data.
  _list->SetCount(std::clamp(newCount, 0, static_cast<int>(_data.size())));
}

void LoopingSpinnerAdapter::UpdateViewsHolder(SceneObject& view, int item) {
  const GamePickerPaintingModel& model = _data.at(item);
  const auto& holder = view.GetOrAdd<MyItemViewsHolder>();
  view.SetName(model.Name);
  holder.background->SetSprite(model.PaintingSprite);
  holder.titleText->SetTerm(model.TitleTerm);
  Signal<>& clicked = holder.button->clicked;
  // Binding a view again must not add a second listener, or one click would run the action twice.
  if (!clicked.HasListeners()) clicked.Connect(*this, [this, &view] { RunActionOf(view); });
}

void LoopingSpinnerAdapter::RunActionOf(const SceneObject& view) const {
  const std::optional<int> item = _list->ItemOf(view);
  if (item && _data[*item].BtnAction) _data[*item].BtnAction();
}

}  // namespace vlmr
