#include "engine/dialogue/dialogue_program.h"

#include "engine/base/log.h"
#include "engine/dialogue/script_compiler.h"
#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("dialogue/{}.dialogue", name); }

}  // namespace

DialogueProgram DialogueProgram::Load(std::string_view name) {
  try {
    return Compile(name, ReadDataText(FileOf(name)).value_or(""));
  } catch (const DialogueError& error) {
    LogError("{}", error.what());
    return Compile(name, "");
  }
}

DialogueProgram DialogueProgram::Compile(std::string_view name, std::string_view source) {
  DialogueProgram program;
  program._name = name;
  for (DialogueNode& node : CompileScript(FileOf(name), source)) {
    const auto shared = std::make_shared<const DialogueNode>(std::move(node));
    program._nodes[shared->name] = shared;
  }
  return program;
}

std::shared_ptr<const DialogueNode> DialogueProgram::FindNode(std::string_view name) const {
  const auto found = _nodes.find(name);
  return found == _nodes.end() ? nullptr : found->second;
}

void DialogueProgram::Merge(const DialogueProgram& other) {
  if (_name.empty()) _name = other._name;
  for (const auto& [name, node] : other._nodes) {
    const auto [kept, added] = _nodes.emplace(name, node);
    if (!added) LogError("{}: the node {} is already in {}", node->file, name, kept->second->file);
  }
}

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

std::vector<std::string> DialogueProgram::BrokenJumps() const {
  std::vector<std::string> messages;
  for (const auto& [name, node] : _nodes) {
    for (const DialogueStep& step : node->steps) {
      if (step.kind != DialogueStep::Jump || FindNode(step.text)) continue;
      messages.push_back(
          fmt::format("{}:{}: there is no node {}", node->file, step.line, step.text));
    }
  }
  return messages;
}

}  // namespace vlmr
