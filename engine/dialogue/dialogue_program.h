// A compiled dialogue script; docs/dialogue.md describes the language. Copies share their nodes.
//
//   DialogueProgram desk = DialogueProgram::Load("FrontDesk");  // dialogue/FrontDesk.dialogue
#pragma once

#include <map>
#include <memory>
#include <set>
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
  // A missing script is logged, and gives a program without nodes.
  static DialogueProgram Load(std::string_view name);
  // A node that does not compile is logged with the file and the line, and left out.
  static DialogueProgram Compile(std::string_view name, std::string_view source);

  // Whether all went into it: no script was missing, and no node was left out.
  bool IsWhole() const { return _whole; }
  // Of a node that did not compile: its fault has been logged.
  bool WasLeftOut(std::string_view node) const { return _leftOut.contains(node); }

  const std::string& Name() const { return _name; }
  // "dialogue/FrontDesk.dialogue"; empty for a program that has no name.
  std::string File() const;
  bool IsEmpty() const { return _nodes.empty(); }
  std::shared_ptr<const DialogueNode> FindNode(std::string_view name) const;
  // Sorted.
  std::vector<std::string> NodeNames() const;

  // Adds the other's nodes. Of two with one name the first stays, and an error is logged.
  void Merge(const DialogueProgram& other);

  // What the nodes name, each at its place: "dialogue/FrontDesk.dialogue:12".
  struct Mention {
    std::string place;
    std::string text;
  };
  // The nodes that jumps lead to, and the whole text of each command.
  std::vector<Mention> Jumps() const;
  std::vector<Mention> Commands() const;

  // For checks of the content: the identifiers of all lines and options, and one message for each
  // jump to a node that is not here.
  std::vector<std::string> LineIds() const;
  std::vector<std::string> BrokenJumps() const;

 private:
  std::vector<Mention> MentionsOf(int kind) const;  // Of DialogueStep::Kind.

  std::string _name;
  std::map<std::string, std::shared_ptr<const DialogueNode>, std::less<>> _nodes;
  std::set<std::string, std::less<>> _leftOut;
  bool _whole = true;
};

}  // namespace vlmr
