// Shows a painting: its paint, the pieces on it, and the entrance buttons around it.
#pragma once

#include "galleries/boogie_woogie/view/board_pieces.h"
#include "galleries/boogie_woogie/view/cell_canvas.h"
#include "galleries/boogie_woogie/view/entrance_button.h"

namespace vlmr::ZeduzeDuraru {

class BWPaintingView final : public Component {
 public:
  BWPaintingView(CellCanvas& cells, BoardPieces& pieces) : _cells(cells), _pieces(pieces) {}

  CellCanvas& Cells() const { return *_cells; }
  BoardPieces& Pieces() const { return *_pieces; }

  // The model must outlast its use here. With `redraw` all of it is shown; otherwise a blank
  // canvas.
  void SetModel(BWPaintingModel& model, bool redraw, bool animated);
  void ClearGrid(bool redraw, bool animated);

  // The three ways in which a level appears on the blank canvas.
  void ShowAtOnce();
  Task<> BuildUp();
  Task<> HandleSkipLevelGenerationCommand(SkipLevelGenerationCommand skip);
  Task<> StartAppearAnimation();

  // Without animation, it has made all buttons before its first wait.
  Task<> SpawnEntrances(bool animated);
  // Shows the buttons of the open entrances, and hides the others.
  void ShowOpenEntranceButtons();
  void HideEntranceButtonsAnimated();
  EntranceButton& Entrance(int index) const { return *_entranceButtons.at(index); }

  bool pulsingEntrances = false;
  Signal<int> entrancePressed;
  Signal<Vec2> resized;  // The painting's size in the world.

 private:
  BWPaintingModel* _model = nullptr;
  Handle<CellCanvas> _cells;
  Handle<BoardPieces> _pieces;
  std::vector<Handle<EntranceButton>> _entranceButtons;
};

// Makes the object a painting that hangs on the wall.
BWPaintingView& AddPaintingView(SceneObject& painting);

}  // namespace vlmr::ZeduzeDuraru
