/*
 * Follows the manager's solved and unsolved signals and writes the resulting number into its
 * PuzzleComplexity.
 */
#include "galleries/suprematism/play/difficulty_manager_ostrelin.h"

#include "galleries/suprematism/play/suprematism_manager.h"

namespace vlmr::ORMSK {

void DifficultyManagerOstrelin::OnFirstFrame() {
  SuprematismManager& manager = *SuprematismManager::Instance();
  manager.OnPuzzleSolved.Connect(*this, &DifficultyManagerOstrelin::OnPuzzleSolved);
  manager.OnPuzzleUnSolved.Connect(*this, &DifficultyManagerOstrelin::OnPuzzleUnSolved);
}

void DifficultyManagerOstrelin::OnPuzzleSolved() {
  if (++PuzzleSolvedCounter % NrOfPuzzlesBeforeComplexityIncrease == 0) ++StartComplexity;
  SuprematismManager::Instance()->PuzzleComplexity = StartComplexity;
}

void DifficultyManagerOstrelin::OnPuzzleUnSolved() {
  const int step = NrOfPuzzlesBeforeComplexityIncrease;
  // Undoes the raise on the same boundary. With a step of 3, the third solve makes the counter 3
  // and the complexity 2; taking it back gives 2 % 3 == 2, and the complexity is 1 again.
  if (--PuzzleSolvedCounter % step == step - 1) --StartComplexity;
  SuprematismManager::Instance()->PuzzleComplexity = StartComplexity;
}

}  // namespace vlmr::ORMSK
