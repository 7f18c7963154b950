#include "engine/dialogue/script_compiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/dialogue/dialogue_program.h"

namespace vlmr {
namespace {

// This also bounds how deeply blocks and brackets can nest.
constexpr std::size_t kLongestLine = 400;

constexpr char kBlanks[] = " \t\r";

bool IsBlank(char c) { return std::string_view(kBlanks).find(c) != std::string_view::npos; }

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes what stands before the separator, and the separator, off the text.
std::string_view TakeUpTo(char separator, std::string_view& text) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = TakeUpTo(' ', text);
  text = Trimmed(text);
  return word;
}

std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

void Expect(bool condition, std::string_view expected) {
  if (!condition) throw DialogueError(fmt::format("expected {}", expected));
}

std::string Name(std::string_view text, std::string_view what) {
  Expect(IsScriptName(text), fmt::format("{}: one word of letters, digits and underscores", what));
  return std::string(text);
}

// One line of the script, with the lines that are indented under it.
struct Statement {
  int line = 0;
  int indent = -1;
  std::string_view keyword;
  std::string_view rest;
  std::vector<Statement> block;
  // Of a node: the first line in it that could not be placed.
  int faultLine = 0;
  std::string fault;
};

class Compiler {
 public:
  CompiledScript Compile(const std::string& file, std::string_view source) {
    CompiledScript script;
    for (const Statement& statement : Outline(source).block) {
      try {
        script.nodes.push_back(CompileNode(file, statement, script.nodes));
      } catch (const DialogueError& error) {
        script.faults.push_back(fmt::format("{}:{}: {}", file, _line, error.what()));
        if (std::string name = NameOfNode(statement); !name.empty()) {
          script.leftOut.push_back(std::move(name));
        }
      }
      _steps.clear();
    }
    return script;
  }

 private:
  using Block = std::span<const Statement>;

  DialogueNode CompileNode(const std::string& file, const Statement& statement,
                           std::span<const DialogueNode> earlier) {
    _line = statement.faultLine;
    if (!statement.fault.empty()) throw DialogueError(statement.fault);
    _line = statement.line;
    Expect(statement.keyword == "node", "\"node\"");
    std::string name = NameOfNode(statement);
    if (name.empty() || name != statement.rest) {
      constexpr std::string_view kExpected =
          "the node's name: one word of letters, digits and underscores";
      Expect(!name.empty(), kExpected);
      throw DialogueError(fmt::format("expected {}, found \"{}\"; the node {} is left out",
                                      kExpected, statement.rest, name));
    }
    Expect(std::ranges::count(earlier, name, &DialogueNode::name) == 0, "a new name for the node");
    CompileBlock(statement.block);
    Emit(DialogueStep::End);
    return {std::move(name), file, std::move(_steps)};
  }

  // The name of a node's header, or, when what it gives is no name, that text without the
  // characters that a name cannot hold (for "Suggestion!", Suggestion): the node that its jumps
  // lead to. Empty when that leaves nothing.
  static std::string NameOfNode(const Statement& header) {
    if (header.keyword != "node") return {};
    std::string name;
    for (const char c : header.rest) {
      if (IsScriptName(std::string_view(&c, 1))) name += c;
    }
    return name;
  }

  // A "node" line heads a node of its own wherever it stands, as nodes do not nest, and the
  // lines indented below it go with it. A line that cannot be placed costs the node it stands in.
  // One at the left edge, or a header, stands for a node of its own; any other spoils the node
  // above it.
  Statement Outline(std::string_view source) {
    Statement root;
    for (_line = 1; !source.empty(); ++_line) {
      const std::string_view text = WithoutComment(TakeUpTo('\n', source));
      std::string_view rest = Trimmed(text);
      if (rest.empty()) continue;
      const std::string_view keyword = TakeWord(rest);
      try {
        Expect(text.size() <= kLongestLine, "a shorter line");
        Expect(text.find('\t') == text.npos, "spaces, not tabs");
        const int indent = keyword == "node" ? 0 : static_cast<int>(text.find_first_not_of(' '));
        BlockAt(indent, root).push_back({_line, indent, keyword, rest});
      } catch (const DialogueError& error) {
        if (root.block.empty() || keyword == "node" || !IsBlank(text.front())) {
          root.block.push_back({.line = _line, .indent = 0, .keyword = keyword, .rest = rest});
        }
        Statement& node = root.block.back();
        if (!node.fault.empty()) continue;
        node.faultLine = _line;
        node.fault = error.what();
      }
    }
    return root;
  }

  static std::vector<Statement>& BlockAt(int indent, Statement& parent) {
    std::vector<Statement>& block = parent.block;
    if (block.empty() || indent == block.back().indent) return block;
    Expect(indent > block.back().indent, "the indentation of an earlier line");
    return BlockAt(indent, block.back());
  }

  void CompileBlock(Block block) {
    while (!block.empty()) {
      const Statement& statement = block.front();
      _line = statement.line;
      if (statement.keyword == "if") {
        block = CompileBranches(block);
        continue;
      }
      if (statement.keyword == "choose") {
        CompileChoice(statement);
      } else {
        CompileSimple(statement);
        if (!statement.block.empty()) _line = statement.block.front().line;
        Expect(statement.block.empty(), "no deeper indentation here");
      }
      block = block.subspan(1);
    }
  }

  void CompileSimple(const Statement& statement) {
    const std::string_view keyword = statement.keyword;
    std::string_view rest = statement.rest;
    if (keyword == "say") {
      Emit(DialogueStep::Say, Name(rest, "the line's identifier"));
    } else if (keyword == "do") {
      Expect(!rest.empty(), "a command");
      Emit(DialogueStep::Command, std::string(rest));
    } else if (keyword == "jump") {
      Emit(DialogueStep::Jump, Name(rest, "a node's name"));
    } else if (keyword == "set") {
      const std::string_view variable = Trimmed(TakeUpTo('=', rest));
      Expect(variable.starts_with('$') && IsScriptName(variable.substr(1)), "$name = value");
      Emit(DialogueStep::Set, std::string(variable), Expression::Parse(rest));
    } else if (keyword == "call") {
      Emit(DialogueStep::Call, {}, Expression::Parse(rest));
      Expect(_steps.back().expression.kind == Expression::Call, "a function and its parameters");
    } else {
      Expect(keyword == "end", "say, choose, if, set, do, call, jump or end");
      Expect(rest.empty(), "nothing after \"end\"");
      Emit(DialogueStep::End);
    }
  }

  // Compiles the "if" at the front with its "elif" and "else" lines; answers what follows them.
  Block CompileBranches(Block block) {
    std::vector<std::size_t> exits;
    const auto comes = [&](std::string_view word) {
      return !block.empty() && block[0].keyword == word;
    };
    do {
      _line = block[0].line;
      const std::size_t test = Emit(DialogueStep::SkipUnless, {}, Expression::Parse(block[0].rest));
      CompileBranch(block);
      exits.push_back(Emit(DialogueStep::Skip));
      LandHere(test);
    } while (comes("elif"));
    if (comes("else")) {
      _line = block[0].line;
      Expect(block[0].rest.empty(), "nothing after \"else\"");
      CompileBranch(block);
    }
    for (const std::size_t exit : exits) LandHere(exit);
    return block;
  }

  void CompileBranch(Block& block) {
    Expect(!block[0].block.empty(), "indented lines below");
    CompileBlock(block[0].block);
    block = block.subspan(1);
  }

  void CompileChoice(const Statement& choice) {
    Expect(choice.rest.empty() && !choice.block.empty(), "options indented below \"choose\"");
    std::size_t nextOption = _steps.size();
    for (const Statement& option : choice.block) CompileOption(option);
    Emit(DialogueStep::OfferOptions);
    // The first exit is taken when no option is on offer.
    std::vector<std::size_t> exits = {Emit(DialogueStep::Skip)};
    for (const Statement& option : choice.block) {
      LandHere(nextOption++);
      CompileBlock(option.block);
      exits.push_back(Emit(DialogueStep::Skip));
    }
    for (const std::size_t exit : exits) LandHere(exit);
  }

  void CompileOption(const Statement& option) {
    _line = option.line;
    Expect(option.keyword == "option", "\"option\"");
    std::string_view rest = option.rest;
    Emit(DialogueStep::AddOption, Name(TakeWord(rest), "the option's identifier"));
    if (rest.empty()) return;
    Expect(TakeWord(rest) == "if", "\"if\" or nothing after the option's identifier");
    _steps.back().expression = Expression::Parse(rest);
  }

  std::size_t Emit(DialogueStep::Kind kind, std::string text = {}, Expression expression = {}) {
    _steps.push_back({kind, _line, std::move(text), std::move(expression)});
    return _steps.size() - 1;
  }

  void LandHere(std::size_t step) { _steps[step].target = _steps.size(); }

  std::vector<DialogueStep> _steps;
  int _line = 0;
};

}  // namespace

CompiledScript CompileScript(const std::string& file, std::string_view source) {
  return Compiler().Compile(file, source);
}

}  // namespace vlmr
