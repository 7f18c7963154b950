// Turns the text of a script into the flat lists of steps that the machine runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/expression.h"

namespace vlmr {

struct DialogueStep {
  enum Kind { Say, Command, AddOption, OfferOptions, Set, Call, SkipUnless, Skip, Jump, End };

  Kind kind = End;
  int line = 0;
  std::string text;  // A line's identifier, a command, or the name of a variable or a node.
  Expression expression;
  std::size_t target = 0;  // The step at which a skip lands or an option's block begins.
};

struct DialogueNode {
  std::string name;
  std::string file;
  std::vector<DialogueStep> steps;  // The last one is an End.
};

// What a script gives. A node that does not compile is left out; its fault, which starts with the
// file and the line, is added to the faults, and its name, when it can be read, to `leftOut`.
struct CompiledScript {
  std::vector<DialogueNode> nodes;
  std::vector<std::string> leftOut;
  std::vector<std::string> faults;
};

CompiledScript CompileScript(const std::string& file, std::string_view source);

}  // namespace vlmr
