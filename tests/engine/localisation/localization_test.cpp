/*
 * Checks the path from a catalog of terms, through the Localization service and its current
 * language, to the wording that a LocalizedText puts into the Text beside it. Most tests share one
 * small catalog whose languages differ on purpose, so that fallback, plural forms, missing places
 * and the list of problems can all be seen. The last two tests load the game's real terms and
 * start fresh processes to see which language is picked.
 */
#include "engine/localisation/localization.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include "engine/localisation/localized_text.h"
#include "engine/localisation/wording.h"
#include "engine/storage/json.h"
#include "engine/text/text.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// The gaps are deliberate: Deutsch is disabled and has no terms, each of the other two lacks a
// term that the other has, and the French "Name" has no place for a value. The test of Problems()
// lists exactly these differences, so a change here must be matched there.
TermCatalog SmallCatalog() {
  TermCatalog catalog;
  catalog.AddLanguage({"English", "en"});
  catalog.AddLanguage({"Deutsch", "de", false});
  catalog.AddLanguage({"Français", "fr"});
  catalog.AddTerms("en", "a.json", Json::Parse(R"({
    "Summer": "summer", "Leave": "Leave {0} for {1}?", "OnlyEnglish": "tea", "Font": "Story",
    "Moves": {"one": "{0} move", "other": "{0} moves"}, "Name": "by {0}"})"));
  catalog.AddTerms("fr", "a.json", Json::Parse(R"({
    "Summer": "été", "Leave": "Pour {1}, quitter {0} ?", "OnlyFrench": "thé", "Font": "Title",
    "Moves": {"one": "{0} coup", "other": "{0} coups"}, "Name": "par"})"));
  return catalog;
}

class Localizing : public testing::Test {
 protected:
  static Localization& Terms() { return Service<Localization>(); }

  // The small catalog has to be provided before the game starts, so that the game finds it in
  // place of its own.
  GameDriver game{{.beforeStart = [] { Engine::Current().Provide<Localization>(SmallCatalog()); }}};
};

TEST_F(Localizing, TranslatesFormatsAndCounts) {
  // A value is inserted as it is: the "{1}" given for {0} is not filled in again with 7.
  EXPECT_EQ(Translate("Leave", "{1}", 7), "Leave {1} for 7?");
  EXPECT_EQ(TranslatePlural("Moves", 0), "0 moves");
  EXPECT_EQ(TranslatePlural("Moves", 1), "1 move");
  Terms().SetLanguage("Français");
  EXPECT_EQ(Translate("Leave", "A"), "Pour {1}, quitter A ?");
  // French uses the singular for 0 as well. A million has a plural category of its own in CLDR,
  // which the catalog lacks, so "other" serves.
  EXPECT_EQ(TranslatePlural("Moves", 0), "0 coup");
  EXPECT_EQ(TranslatePlural("Moves", 1'000'000), "1000000 coups");
  EXPECT_EQ(UpperCase(Translate("Summer")), "ÉTÉ");
  EXPECT_EQ(Terms().FindIn("English", "Summer"), "summer");
}

TEST_F(Localizing, FallsBackToEnglishAndThenToTheTerm) {
  Terms().SetLanguage("fr");
  EXPECT_EQ(Translate("OnlyEnglish"), "tea");
  EXPECT_FALSE(Terms().Find("Nowhere"));
  // An unknown term stands for itself. Two lookups of it log one line, and the empty term gives an
  // empty text without logging.
  EXPECT_EQ(Translate("Nowhere") + Translate("Nowhere") + Translate(""), "NowhereNowhere");
  EXPECT_EQ(game.Log().Count("has no translation"), 1);
}

TEST_F(Localizing, RemembersTheChoiceAmongTheEnabledLanguages) {
  EXPECT_THAT(Terms().Languages(), ElementsAre("English", "Français"));
  Terms().SetLanguage("Français");
  // A disabled language is refused without disturbing the choice already made, which is what the
  // relaunch brings back.
  Terms().SetLanguage("Deutsch");
  game.Relaunch();
  EXPECT_EQ(Terms().CurrentLanguage(), "Français");
}

TEST_F(Localizing, ATextFollowsItsTermsAtOnce) {
  SceneObject& label = CreateInactiveObject("Label");
  const Text& text = label.Add<Text>();
  LocalizedText& localized = label.Add<LocalizedText>();
  // Handlers of this signal may change the wording before it is shown.
  localized.localizing.Connect(localized, [](std::string& wording) { wording += "!"; });
  localized.SetTerm("Summer");
  localized.SetSecondaryTerm("Font");
  // The object is still inactive, yet the text is already set.
  EXPECT_EQ(text.GetText(), "summer!");
  EXPECT_EQ(text.Style().font, Font::Story);

  Terms().SetLanguage("fr");
  label.SetActive(true);
  EXPECT_EQ(text.GetText(), "été!");
  EXPECT_EQ(text.Style().font, Font::Title);

  localized.SetTerm("Name");
  localized.SetValues({"Zoé"});
  localized.SetUpperCase(true);
  Terms().SetLanguage("en");
  // The value is put into upper case along with the wording around it.
  EXPECT_EQ(text.GetText(), "BY ZOÉ!");
  localized.SetTerm("");
  // Without a term the text is empty, and what the handler appends does not appear either.
  EXPECT_EQ(text.GetText(), "");
}

TEST_F(Localizing, APlaceWithoutItsValueIsNeverShown) {
  SceneObject& label = CreateObject("Label");
  const Text& text = label.Add<Text>("unchanged");
  LocalizedText& localized = label.Add<LocalizedText>("Leave");
  // "Leave" has two places and no values yet, so even the old text is cleared rather than left
  // standing.
  EXPECT_EQ(text.GetText(), "");
  localized.SetValues({"{1}"});
  EXPECT_EQ(text.GetText(), "");
  localized.SetValues({"{1}", "B"});
  // Both places are filled now. The braces left in the result came from a value and do not count
  // as an open place.
  EXPECT_EQ(text.GetText(), "Leave {1} for B?");
  Terms().SetLanguage("fr");
  localized.SetTerm("Name");
  localized.SetValues({});
  // The French wording has no place, so it needs no value; the English one does and is blank
  // again.
  EXPECT_EQ(text.GetText(), "par");
  Terms().SetLanguage("en");
  EXPECT_EQ(text.GetText(), "");
  // A handler can fill a place itself, so open places are judged only after it has run.
  localized.localizing.Connect(localized,
                               [](std::string& wording) { wording = FormatText(wording, "Zoé"); });
  localized.Refresh();
  EXPECT_EQ(text.GetText(), "by Zoé");
}

TEST(TermCatalog, ReportsWhatIsMissingOrDoubled) {
  TermCatalog catalog = SmallCatalog();
  // The swapped places in the French "Leave" are no problem, and the disabled language is not
  // reported for having no terms.
  EXPECT_THAT(catalog.Problems(),
              ElementsAre(R"(terms/fr/a.json: "Name" has other places than in English)",
                          R"(terms/fr/a.json: "OnlyEnglish" is missing)",
                          R"(terms/en/a.json: "OnlyFrench" is missing)"));
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Summer": "again"})", "Summer: already defined in a.json"},
      {R"({"New": 3})", "New: expected a text"},
      {R"({"New": {"one": "a"}})", "New.other: expected a text"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { catalog.AddTerms("en", "b.json", Json::Parse(bad.first)); },
                ThrowsMessage<JsonError>(StartsWith(bad.second)));
  }
}

TEST(TermCatalog, TheGameIsCompleteInEveryLanguage) {
  const LogCapture log;
  const TermCatalog catalog = TermCatalog::Load();
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_TRUE(catalog.FindLanguage("English"));
  EXPECT_THAT(catalog.Problems(), IsEmpty());
}

// In a process of its own, because the system is asked only once.
TEST(LocalizationDeathTest, StartsInTheSystemsLanguageWhenTheGameHasIt) {
  // This style runs the test binary anew for each expected exit, so both locales meet a process
  // that has not asked the system yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto start = [](const char* locale) {
    setenv("LC_ALL", locale, 1);
    const Engine engine({});
    // Death tests match what the child writes to stderr, which is unbuffered, so _Exit loses
    // nothing although it skips all cleanup.
    std::fputs(Localization(SmallCatalog()).CurrentLanguage().c_str(), stderr);
    std::_Exit(0);
  };
  EXPECT_EXIT(start("fr_CA.UTF-8"), testing::ExitedWithCode(0), "Français");
  // German is in the catalog but disabled, so the start falls back to English.
  EXPECT_EXIT(start("de_DE.UTF-8"), testing::ExitedWithCode(0), "English");
}

}  // namespace
}  // namespace vlmr
