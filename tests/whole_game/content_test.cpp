// Whatever the code or the data names is there: terms, sounds, pictures, shaders, dialogue, glyphs.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/audio/sound_probe.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/data_file.h"
#include "engine/storage/files.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "shell/tutorials/tutorial_system.h"
#include "tests/whole_game/soak.h"

namespace vlmr {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The game's code and tables, by file name, without comments and includes.
Files ReadSources() {
  Files sources;
  // The tests are not among these folders, so their own patterns and literals are not searched.
  for (const char* folder :
       {"engine", "core", "shell", "galleries", "data/levels", "data/settings", "data/LevelData"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VLMR_SOURCE_DIR) / folder)) {
      const fs::path type = entry.path().extension();
      if (type != ".h" && type != ".cpp" && type != ".json") continue;
      std::string& code = sources[entry.path().lexically_relative(VLMR_SOURCE_DIR)];
      std::istringstream lines(ReadFile(entry.path()));
      // Skipping white space first removes indentation and blank lines, so that the checks below
      // find a comment or an include at the very start of the line.
      for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with("//") || line.starts_with("#include")) continue;
        // Two spaces before the slashes and one after mark a trailing comment, so a "://" within a
        // string is kept. Without one, find gives npos and the whole line stays. The line break is
        // put back because patterns use it to stop a literal at the end of its line.
        code += line.substr(0, line.find("  // ")) + '\n';
      }
    }
  }
  return sources;
}

// The pattern's first group at each match, with one file that has it.
std::map<std::string, std::string> FindInSources(const char* pattern) {
  const std::regex expression(pattern);
  std::map<std::string, std::string> found;
  for (const auto& [file, code] : ReadSources()) {
    for (std::sregex_iterator match(code.begin(), code.end(), expression), end; match != end;
         ++match) {
      // A name used in several files keeps the last of them that was visited, which is enough to
      // lead a reader of the failure to one use.
      found[(*match)[1]] = file;
    }
  }
  // A pattern that no longer matches anything would otherwise let its test pass with nothing
  // checked.
  EXPECT_FALSE(found.empty()) << "Nothing looks like " << pattern;
  return found;
}

Names TermNames() {
  Names terms;
  for (const std::string& file : ListDataFiles("terms/en", ".json")) {
    const Json table = Json::Parse(ReadDataText(file).value());
    for (const Json::Member& term : *table.If<Json::Object>()) terms.insert(term.key);
  }
  return terms;
}

// Terms, sound events, data files, and art as Sprite::Load names it.
Names EverythingNamed() {
  Names names = TermNames();
  for (const std::string& event : KnownEvents()) names.insert(event);
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
    const std::string file = entry.path().lexically_relative(DataFolder());
    names.insert(file);
    // The first four characters are "art/", so art/icons/home.png goes in both under its full path
    // and as icons/home.
    if (file.starts_with("art/")) names.insert(fs::path(file.substr(4)).replace_extension());
  }
  return names;
}

// A name that is put together while the game runs must at least be the start of one.
bool IsAmong(const Names& names, const std::string& literal) {
  // The literal may still carry its closing quote when something is appended to it. Both
  // "icons/{}.png" and "icons/" followed by a plus are cut to icons/, and a name that ends in a
  // slash is treated as a start too. Anything else must be there in full.
  const std::size_t open = literal.find_first_of("{\"");
  const std::string start = literal.substr(0, open);
  if (open == literal.npos && !literal.ends_with('/')) return names.contains(literal);
  // In a sorted set the names that begin with the start come directly at its lower bound, so
  // looking at one entry is enough.
  const auto next = names.lower_bound(start);
  return next != names.end() && next->starts_with(start);
}

class Content : public testing::Test {
 protected:
  SoakDriver game;
};

TEST_F(Content, EveryLiteralThatLooksLikeANameIsOne) {
  // The match has to cover the whole literal: share/vlmr is let through, but a longer path below
  // it would still be checked.
  const std::regex somethingElse(
      "(SaveData|Screenshots)/.*|share/vlmr|application/json|[A-G][a-z0-9#]*/[A-G][b#]?");
  const Names names = EverythingNamed();
  // With what follows, when more is appended.
  for (const auto& [literal, file] :
       FindInSources(R"re("((?:event:|[A-Za-z]\w+)/[^"\\\n]*(?:"\s*\+|"\)\.append|(?="))))re")) {
    if (std::regex_match(literal, somethingElse)) continue;
    EXPECT_TRUE(IsAmong(names, literal)) << file << ": there is no \"" << literal << '"';
  }
}

TEST_F(Content, WhatIsAskedForByAShortNameIsThere) {
  // The name that a pattern captures fills the braces of the path beside it: Icon("home") needs
  // art/icons/home.png. Only a name written as a literal in the call is seen here, not one passed
  // in a variable.
  const struct {
    const char *pattern, *file;
  } kinds[] = {
      {R"re(\bIcon\("(\w+)")re", "art/icons/{}.png"},
      {R"re(AddIconButton\([^,;]+,[^,;]+,\s*"(\w+)")re", "art/icons/{}.png"},
      {R"re(HandSprite\("(\w+)")re", "art/hand/{}.png"},
      {R"re(Material::Create\(\s*"(\w+)")re", "shaders/{}.frag"},
      {R"re((?:DialogueProgram::Load|Tutorial::Named)\("(\w+)")re", "dialogue/{}.dialogue"},
  };
  for (const auto& kind : kinds) {
    for (const auto& [name, file] : FindInSources(kind.pattern)) {
      EXPECT_TRUE(DataFileExists(fmt::format(fmt::runtime(kind.file), name)))
          << file << ": " << name;
    }
  }
  for (const auto& [identifier, file] : FindInSources(R"re("(\{[0-9a-f-]{36}\})")re")) {
    EXPECT_TRUE(IsKnownEvent(identifier)) << file << ": " << identifier;
  }
}

TEST_F(Content, EveryShaderCompiles) {
  for (const std::string& file : ListDataFiles("shaders", ".frag")) {
    if (ReadDataText(file).value().find("Shade()") == std::string::npos) continue;
    SceneObject& sample = CreateObject("Sample");
    // The position is given in the camera's own space and turned into world space, so the sample
    // keeps its place before the camera wherever that stands.
    sample.SetPosition(Camera::Main()->Object().ToWorld({0, 0, 5}));
    sample.Add<SpriteRenderer>(Vec2(1, 1), kWhite)
        .SetMaterial(Material::Create(fs::path(file).stem()));
    // The frame is drawn before the faults are taken, so that what the drawing reports is counted
    // against this file.
    game.Screenshot();
    EXPECT_THAT(game.TakeFaults(), testing::IsEmpty()) << file;
  }
}

TEST_F(Content, EveryDialogueIsWholeInEveryLanguage) {
  const TermCatalog& catalog = Service<Localization>().Catalog();
  for (const std::string& file : ListDataFiles("dialogue", ".dialogue")) {
    const DialogueProgram script = DialogueProgram::Load(fs::path(file).stem().string());
    EXPECT_THAT(script.BrokenJumps(), testing::IsEmpty());
    for (const Language& language : catalog.Languages()) {
      for (const std::string& id : script.LineIds()) {
        // The line l1 of a script named Intro has its words under the term Yarn_Intro/l1.
        EXPECT_TRUE(catalog.Find(language.code, "Yarn_" + script.Name() + "/" + id))
            << file << ": " << id << " has no words in " << language.name;
      }
    }
  }
}

TEST_F(Content, TheFontsHaveEveryCharacter) {
  const auto expectShown = [](std::string_view text, std::string_view where) {
    // The text is checked as written and in capitals, since capitals can need glyphs that the text
    // itself lacks, as é needs É. Markup goes first, because its tags are not characters to be
    // shown.
    for (const char32_t character : DecodeUtf8(StripMarkup(text) + UpperCase(StripMarkup(text)))) {
      if (character == '\n') continue;
      for (const Font font : {Font::Title, Font::Label, Font::Story, Font::Signature}) {
        // A failed ASSERT leaves only the lambda, so each text reports its first missing character
        // and the loops below go on to the next text.
        ASSERT_TRUE(FontHasCharacter(font, character))
            << where << ": \"" << EncodeUtf8(character) << "\" in " << text;
      }
    }
  };
  const TermCatalog& catalog = Service<Localization>().Catalog();
  for (const Language& language : catalog.Languages()) {
    expectShown(language.name, "terms/languages.json");
    for (const std::string_view text : catalog.Texts(language.code))
      expectShown(text, language.code);
  }
  for (auto [file, code] : ReadSources()) {
    // In UTF-8 each byte of a character beyond ASCII is 0x80 or more, so what remains is whole
    // characters: "café" leaves "é". The byte must be unsigned, since where char is signed those
    // bytes would be negative and be erased as well. The loop holds copies, so erasing changes
    // nothing else.
    std::erase_if(code, [](unsigned char byte) { return byte < 0x80; });
    expectShown(code, file);
  }
}

// This also meets the names that are put together, and those of what is hidden at first.
TEST_F(Content, EveryPlaceFindsItsTermsAndTutorialsInEveryLanguage) {
  const Names terms = TermNames();
  for (const std::string& language : Service<Localization>().Languages()) {
    // The language is set before the scene loads, so that loading, the second of play and the
    // drawn frame all happen in it, and the faults taken at the end belong to this pair of scene
    // and language.
    Service<Localization>().SetLanguage(language);
    for (const SceneDefinition& scene : MuseumScenes()) {
      SCOPED_TRACE(scene.name + " in " + language);
      game.LoadScene(scene.name);
      game.RunFor(1);
      game.Screenshot();
      for (const LocalizedText* text : TheWorld().FindAll<LocalizedText>(Inactive::Include)) {
        // Either term may be empty, which means that there is nothing to look up.
        for (const std::string& term : {text->Term(), text->SecondaryTerm()}) {
          EXPECT_TRUE(term.empty() || terms.contains(term))
              << text->Object().Path() << ": " << term;
        }
      }
      for (const auto* scripting : TheWorld().FindAll<TutorialScripting>(Inactive::Include)) {
        for (const auto& [condition, tutorial] : scripting->tutorials) {
          EXPECT_TRUE(tutorial->tutorialDialogue.FindNode(tutorial->node)) << tutorial->node;
        }
      }
      EXPECT_THAT(game.TakeFaults(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vlmr
