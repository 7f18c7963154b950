/*
 * Builds programs from script text and answers questions about their nodes. Load reads a file and
 * hands it to Compile, and Merge joins one program to another. Nodes are constant and held by
 * shared pointers, so programs can share them, and one that FindNode has given out survives the
 * program. Once a program is not whole, merging cannot make it so again.
 */
#include "engine/dialogue/dialogue_program.h"

#include "engine/base/log.h"
#include "engine/dialogue/script_compiler.h"
#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("dialogue/{}.dialogue", name); }

std::string PlaceOf(const DialogueNode& node, const DialogueStep& step) {
  return fmt::format("{}:{}", node.file, step.line);
}

}  // namespace

DialogueProgram DialogueProgram::Load(std::string_view name) {
  const std::optional<std::string> source = ReadDataText(FileOf(name));
  DialogueProgram program = Compile(name, source.value_or(""));
  // An empty text compiles without a fault, so a missing file has to be marked here.
  program._whole = program._whole && source;
  return program;
}

DialogueProgram DialogueProgram::Compile(std::string_view name, std::string_view source) {
  DialogueProgram program;
  program._name = name;
  CompiledScript script = CompileScript(FileOf(name), source);
  for (DialogueNode& node : script.nodes) {
    const auto shared = std::make_shared<const DialogueNode>(std::move(node));
    // The name is read from the shared node, since the one in the script has been moved from.
    program._nodes[shared->name] = shared;
  }
  program._leftOut.insert(script.leftOut.begin(), script.leftOut.end());
  program._whole = script.faults.empty();
  for (const std::string& fault : script.faults) LogError("{}", fault);
  return program;
}

std::string DialogueProgram::File() const { return _name.empty() ? "" : FileOf(_name); }

std::shared_ptr<const DialogueNode> DialogueProgram::FindNode(std::string_view name) const {
  const auto found = _nodes.find(name);
  return found == _nodes.end() ? nullptr : found->second;
}

void DialogueProgram::Merge(const DialogueProgram& other) {
  // The first name stays: after FrontDesk is merged into an unnamed program, File answers
  // "dialogue/FrontDesk.dialogue" whatever is added later.
  if (_name.empty()) _name = other._name;
  _whole = _whole && other._whole;
  _leftOut.insert(other._leftOut.begin(), other._leftOut.end());
  for (const auto& [name, node] : other._nodes) {
    // Does nothing when the name is taken, and then answers the node already there, whose file the
    // message needs.
    const auto [kept, added] = _nodes.emplace(name, node);
    if (added) continue;
    LogError("{}: the node {} is already in {}", node->file, name, kept->second->file);
    _whole = false;
  }
}

// Goes by node name, then by step; an identifier used twice appears twice.
std::vector<std::string> DialogueProgram::LineIds() const {
  std::vector<std::string> ids;
  for (const auto& [name, node] : _nodes) {
    for (const DialogueStep& step : node->steps) {
      if (step.kind == DialogueStep::Say || step.kind == DialogueStep::AddOption) {
        ids.push_back(step.text);
      }
    }
  }
  return ids;
}

std::vector<std::string> DialogueProgram::NodeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : _nodes) names.push_back(name);
  return names;
}

std::vector<DialogueProgram::Mention> DialogueProgram::Jumps() const {
  return MentionsOf(DialogueStep::Jump);
}

std::vector<DialogueProgram::Mention> DialogueProgram::Commands() const {
  return MentionsOf(DialogueStep::Command);
}

// The kind is an int because the header does not know DialogueStep.
std::vector<DialogueProgram::Mention> DialogueProgram::MentionsOf(int kind) const {
  std::vector<Mention> mentions;
  for (const auto& [name, node] : _nodes) {
    for (const DialogueStep& step : node->steps) {
      if (step.kind == kind) mentions.push_back({PlaceOf(*node, step), step.text});
    }
  }
  return mentions;
}

std::vector<std::string> DialogueProgram::BrokenJumps() const {
  std::vector<std::string> messages;
  for (const auto& [place, node] : Jumps()) {
    // Looks in this program alone, so scripts that jump into each other must be merged first.
    // Jumps to nodes that were left out count as broken too.
    if (!FindNode(node)) messages.push_back(fmt::format("{}: there is no node {}", place, node));
  }
  return messages;
}

}  // namespace vlmr
