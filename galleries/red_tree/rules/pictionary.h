// The words from which the next painting's subject is picked, as terms.
#pragma once

#include <string>
#include <vector>

#include "core/helpers/hv_random.h"
#include "galleries/red_tree/rules/draw_assignments.h"

namespace vlmr::RedTree {

class Pictionary {
 public:
  void Fill(const std::vector<DrawAssignment>& assignments) {
    _words.clear();
    for (const DrawAssignment& assignment : assignments) _words.push_back(assignment.Term());
    _wordsLeft = _words;
  }

  // One draw. It stays among those left, so that a redo can pick it again.
  void Pick(Random& random) { _current = HVRandom::FromList(random, _wordsLeft); }
  // When the last has gone, they all come back.
  void UseUpCurrent() {
    std::erase(_wordsLeft, _current);
    if (_wordsLeft.empty()) _wordsLeft = _words;
  }

  const std::string& Current() const { return _current; }
  const std::vector<std::string>& WordsLeft() const { return _wordsLeft; }

 private:
  std::vector<std::string> _words;
  std::vector<std::string> _wordsLeft;
  std::string _current;
};

}  // namespace vlmr::RedTree
