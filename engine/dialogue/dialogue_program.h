// A compiled dialogue script; docs/dialogue.md describes the language. Copies share their nodes.
//
//   DialogueProgram desk = DialogueProgram::Load("FrontDesk");  // dialogue/FrontDesk.dialogue
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlmr {

struct DialogueNode;

class DialogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DialogueProgram {
 public:
  // A missing or bad script is logged, and gives a program without nodes.
  static DialogueProgram Load(std::string_view name);
  // Throws a DialogueError that starts with the file and the line.
  static DialogueProgram Compile(std::string_view name, std::string_view source);

  const std::string& Name() const { return _name; }
  bool IsEmpty() const { return _nodes.empty(); }
  std::shared_ptr<const DialogueNode> FindNode(std::string_view name) const;

  // Adds the other's nodes. Of two with one name the first stays, and an error is logged.
  void Merge(const DialogueProgram& other);

  // For checks of the content: the identifiers of all lines and options, and one message for each
  // jump to a node that is not here.
  std::vector<std::string> LineIds() const;
  std::vector<std::string> BrokenJumps() const;

 private:
  std::string _name;
  std::map<std::string, std::shared_ptr<const DialogueNode>, std::less<>> _nodes;
};

}  // namespace vlmr
