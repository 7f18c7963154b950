/*
 * Drives the save library through a headless engine whose data and config folders lie in a
 * temporary folder, then checks the bytes on disk, the logged errors and the values read back.
 * Tests save or plant a file and then break something: a write step, the process, the folder's
 * permissions or the bytes themselves. Changed keys wait in memory until a commit, the end of a
 * frame or the engine's shutdown writes them. Building a new engine over the same folder stands
 * for the next run of the game. Taking the errors out of the log separates one stage of a test
 * from the next.
 */
#include "engine/storage/save_library.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kFile = "SaveData/Room/SaveData.es3";
const std::string kPicture = "SaveData/Room/Image0.png";
// In the order a write goes through them. The hook is asked before its step is done, so a fault at
// Rename still leaves the old file; at SyncFolder the new file is already in place, which is why
// that step alone expects level 2 below.
constexpr WriteStep kSteps[] = {WriteStep::MakeFolder, WriteStep::Create, WriteStep::Write,
                                WriteStep::Sync,       WriteStep::Rename, WriteStep::SyncFolder};

// The default of -1 differs from the scores planted below, so a score that fell back to it can be
// told from one that was read.
struct Painting {
  int Score = -1;
  VLMR_FIELDS(Score)
};

// Nests records within a record, so a report has to name a path such as Visits[1].Seen[1].Score.
struct Visit {
  int Room = 0;
  std::vector<Painting> Seen;
  VLMR_FIELDS(Room, Seen)
};

TexturePtr Plain(Color color) { return Texture::Create(Bitmap({8, 6}, color)); }

// GoogleTest builds a new fixture for each test, so none of them sees the files, errors or pending
// keys of another.
class Saves : public testing::Test {
 protected:
  Saves() { Relaunch(); }

  // Destroys the old engine before building the next one on the same folders. The default file has
  // to be chosen again, since the tests go on to use keys without naming a file.
  void Relaunch() {
    engine.reset();
    engine.emplace(EngineConfig{.folders = {home / "data", home / "config"}, .headless = true});
    Library().SetDefaultFile(kFile);
  }
  static SaveLibrary& Library() { return Service<SaveLibrary>(); }
  std::string PathOf(const std::string& name) const { return home / ("data/" + name); }
  std::string OnDisk() const { return ReadFile(PathOf(kFile)); }
  // Writes past the library, then selects the default file again so that the next load meets the
  // planted bytes. Loops that plant over a file they have already loaded or saved depend on this.
  void Plant(const std::string& name, const std::string& bytes) {
    ReplaceFile(PathOf(name), bytes);
    Library().SetDefaultFile(kFile);
  }

  // Gives two keys the same number, so a file that mixed an old value with a new one would not
  // match TextOfLevel(). A false result means the commit failed; the new values stay pending and a
  // later commit can still write them.
  static bool SaveLevel(int level) {
    Library().Save("Level", level);
    Library().Save("Seed", level);
    return Library().Commit();
  }
  // Doubled braces are how fmt writes a single one: level 2 gives {"Level":2,"Seed":2} and a
  // newline. It matches the file only while these are its sole keys, in this order.
  static std::string TextOfLevel(int level) {
    return fmt::format("{{\"Level\":{0},\"Seed\":{0}}}\n", level);
  }

  // Members are destroyed in reverse order, so the engine goes first and can still write its
  // pending keys to the folder and its errors to the log.
  LogCapture log;
  TempFolder home;
  std::optional<Engine> engine;
};

TEST_F(Saves, KeysReachTheirFileTogetherAndUnknownOnesSurvive) {
  // The second number is 2^63, one more than a signed 64-bit integer holds, so it comes back
  // intact only if unread values are not forced into that type.
  Plant(kFile, R"({"Future":[1.5,9223372036854775808]})");
  Library().Save("Paintings", std::vector<Painting>{{7}});
  Library().SetDefaultFile("SaveData/Other.es3");
  EXPECT_FALSE(Library().KeyExists("Paintings"));
  // The same file is now named by its full path. It must lead back to the pending Paintings, or
  // the two keys would not reach the file together.
  Library().SetDefaultFile(PathOf(kFile));
  Library().Save("Title", "Tree");
  EXPECT_EQ(OnDisk(), R"({"Future":[1.5,9223372036854775808]})");

  engine->RunFrame();
  EXPECT_EQ(OnDisk(),
            R"({"Future":[1.5,9223372036854775808],"Paintings":[{"Score":7}],"Title":"Tree"})"
            "\n");
  EXPECT_FALSE(Library().FileExists("SaveData/Other.es3"));

  // No frame runs between this save and the relaunch, so the value survives only if shutting the
  // engine down writes it.
  Library().Save("Late", true);
  Relaunch();
  EXPECT_TRUE(Library().Load("Late", false));
  EXPECT_EQ(Library().Read<std::vector<Painting>>("Paintings").value->at(0).Score, 7);
}

TEST_F(Saves, AWriteThatFailsAtAnyStepLeavesAWholeFileAndIsTriedAgain) {
  for (const WriteStep failing : kSteps) {
    ASSERT_TRUE(SaveLevel(1));
    // The hook's result is taken as an errno for that step, and 0 lets the step go ahead.
    Library().SetWriteFault([=](WriteStep step) { return step == failing ? EROFS : 0; });
    EXPECT_FALSE(SaveLevel(2));
    EXPECT_EQ(OnDisk(), TextOfLevel(failing == WriteStep::SyncFolder ? 2 : 1));
    EXPECT_FALSE(PathExists(PathOf(kFile + ".tmp")));
    // The fault is still set while this frame ends. Whatever the frame tries, the failure may
    // stand in the log once.
    engine->RunFrame();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("SaveData.es3: Read-only file system")));

    Library().SetWriteFault({});
    // Nothing is saved again here: level 2 must still be pending from the commit that failed.
    EXPECT_TRUE(Library().Commit());
    EXPECT_EQ(OnDisk(), TextOfLevel(2));
  }
}

TEST_F(Saves, AKillAtAnyStepLeavesAWholeFile) {
  for (const WriteStep fatal : kSteps) {
    ASSERT_TRUE(SaveLevel(1));
    // EXPECT_EXIT runs this in a child process, so the hook and the kill do not touch the parent,
    // which then reads what the child left on disk. After the SyncFolder round the disk holds 2
    // while the parent last wrote 1; that step comes last, so no later round starts from the
    // mismatch.
    const auto saveAndDie = [&] {
      Library().SetWriteFault([=](WriteStep step) { return step == fatal ? raise(SIGKILL) : 0; });
      SaveLevel(2);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(OnDisk(), TextOfLevel(fatal == WriteStep::SyncFolder ? 2 : 1));
  }
}

TEST_F(Saves, ADiskThatFillsUpHalfWayLeavesTheOldFile) {
  ASSERT_TRUE(SaveLevel(1));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The text of level 2 is 21 bytes long, so a limit of 10 stops the write partway. The hard limit
  // is left alone, because an ordinary user could not raise it again afterwards.
  const rlimit tiny{10, usual.rlim_max};
  // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
  // Limit and handler are both put back before the first check, so nothing written later meets
  // them.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool saved = SaveLevel(2);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(OnDisk(), TextOfLevel(1));
}

TEST_F(Saves, AReadOnlyFolderLeavesTheOldFile) {
  using std::filesystem::perms;
  constexpr uid_t kNobody = 65534;
  ASSERT_TRUE(SaveLevel(1));
  Library().Save("Level", 2);
  // Without write permission on the folder no new file can be created in it, even though the old
  // one could itself be written.
  std::filesystem::permissions(PathOf("SaveData/Room"), perms::owner_read | perms::owner_exec);
  // Changes the effective user only, which lets the process return to root below.
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;  // Nothing is read-only to root.
  EXPECT_FALSE(Library().Commit());
  // Has to come before the permissions are given back, since the other user does not own the
  // folder. When no switch was made, the first half is true and seteuid() is not called.
  ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
  std::filesystem::permissions(PathOf("SaveData/Room"), perms::owner_all);
  EXPECT_EQ(OnDisk(), TextOfLevel(1));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Permission denied")));
}

TEST_F(Saves, AnUnreadableFileIsKeptAsideAndCountsAsMissing) {
  // The fixed seed makes the noise the same on each run.
  Random random(1);
  std::string noise(4096, '\0');
  for (char& byte : noise) byte = static_cast<char>(random.Next());
  // In turn: a file cut off inside a key, an empty one, noise, valid JSON that is no object, a
  // trailing comma, and a million open brackets, which could exhaust the stack of a parser that
  // recursed without a limit. The suffixes count up because the earlier copies are still there and
  // hold other bytes.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Level":3,"Se)", ".damaged"},
      {"", ".damaged2"},
      {noise, ".damaged3"},
      {"[3]", ".damaged4"},
      {R"({"Level":3,})", ".damaged5"},  // A save is written whole: nothing is mended.
      {R"({"Level":3,"Deep":)" + std::string(1'000'000, '['), ".damaged6"},
  };
  for (const auto& [bytes, suffix] : cases) {
    Plant(kFile, bytes);
    // Some cases contain a readable "Level":3, so -1 shows that the file is given up as a whole.
    EXPECT_EQ(Library().Load("Level", -1), -1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + PathOf(kFile + suffix))));
    EXPECT_TRUE(SaveLevel(1));
  }
  // Checked after the loop, so a later copy that replaced an earlier one would be noticed.
  for (const auto& [bytes, suffix] : cases) EXPECT_EQ(ReadFile(PathOf(kFile + suffix)), bytes);
}

TEST_F(Saves, AValueThatCannotBeUsedCostsItselfAloneAndItsFileIsKeptFirst) {
  const std::string kept = PathOf(kFile + ".damaged");
  // B is one more than the largest 32-bit int. C and M mix good entries with bad ones, D has a
  // field that Painting lacks, and E is sound.
  const std::string bytes =
      R"({"A":"3","B":2147483648,"C":[{"Score":4},{"Score":true},{"Score":6},[]],)"
      R"("D":[{"Score":4,"Stars":2}],"M":{"x":{"Score":1},"y":[]},"E":9})";
  Plant(kFile, bytes);
  EXPECT_EQ(Library().Load("Missing", -1), -1);
  EXPECT_EQ(Library().Load("E", -1), 9);
  EXPECT_FALSE(PathExists(kept)) << "a missing key is no damage";

  EXPECT_EQ(Library().Load("A", -1), -1);
  // The second load finds the replacement, so the list of errors below has one entry for A.
  EXPECT_EQ(Library().Load("A", -1), -1);
  EXPECT_EQ(Library().Load("B", -1), -1);
  const auto scores = [](const std::vector<Painting>& list) {
    std::vector<int> all;
    for (const Painting& painting : list) all.push_back(painting.Score);
    return all;
  };
  // Bad elements keep their place with a default score, so the list stays four long and 6 is still
  // at index 2.
  EXPECT_THAT(scores(*Library().Read<std::vector<Painting>>("C").value), ElementsAre(4, -1, 6, -1));
  EXPECT_THAT(scores(*Library().Read<std::vector<Painting>>("D").value), ElementsAre(4));
  const auto map = Library().Read<std::map<std::string, Painting>>("M").value.value();
  EXPECT_EQ(map.at("x").Score, 1);
  EXPECT_EQ(map.at("y").Score, -1);
  // E reads well as a number; this is how a caller reports a value that it finds unusable itself.
  Library().ReportDamage("E", "E: 9 is replaced by 3");
  // C has two bad elements but one error: C[1] is reported, and C[3] goes to the log for
  // information.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(PathOf(kFile) +
                              ": A: expected a whole number, found \"3\"; replaced by -1; it is "
                              "kept as " +
                              kept,
                          HasSubstr(": B: expected a number from"),
                          HasSubstr(": C[1].Score: expected a whole number, found true; kept its "
                                    "default"),
                          HasSubstr(": M.y: expected an object"),
                          HasSubstr(": E: 9 is replaced by 3; it is kept as " + kept)));
  EXPECT_TRUE(log.Contains("C[3]: expected an object")) << "for information";
  EXPECT_EQ(ReadFile(kept), bytes);

  engine->RunFrame();
  EXPECT_THAT(OnDisk(), HasSubstr(R"("A":-1,"B":-1,"C":[{"Score":4},{"Score":-1},{"Score":6},)"))
      << "what replaced the damage is written back by the end of the frame";
  EXPECT_TRUE(SaveLevel(3));
  // D was read but not saved, so its stored form goes back with Stars still in it.
  EXPECT_THAT(OnDisk(), HasSubstr(R"("D":[{"Score":4,"Stars":2}])")) << "unknown fields stay";
  EXPECT_EQ(ReadFile(kept), bytes);
  Plant(kFile, bytes);
  EXPECT_EQ(Library().Load("A", -1), -1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + kept)))
      << "the same damage is kept once";
  EXPECT_FALSE(PathExists(kept + "2"));
}

TEST_F(Saves, ABadByteCostsItsStringAloneAndIsWrittenBackRepaired) {
  // Neither FF nor FE can begin a UTF-8 sequence, so each becomes a U+FFFD of its own. In the
  // preferences, E2 82 is one three-byte character cut short: two bytes, but one U+FFFD.
  const std::string bytes = "{\"Title\":\"Tr\xFF\xFE\",\"Level\":3}";
  const std::string repaired = "{\"Title\":\"Tr\uFFFD\uFFFD\",\"Level\":3}\n";
  const std::string prefs = home / "config/preferences.json";
  ReplaceFile(prefs, "{\"Language\":\"fr\",\n\"Note\":\"\xE2\x82\"}");
  Plant(kFile, bytes);
  // Starts the engine again now that both files are there, so that the preferences are read from
  // the planted one.
  Relaunch();
  EXPECT_EQ(Library().Load("Level", -1), 3);
  EXPECT_EQ(Library().Load<std::string>("Title", ""), "Tr\uFFFD\uFFFD");
  EXPECT_EQ(Service<Preferences>().GetString("Language"), "fr");
  engine->RunFrame();
  EXPECT_THAT(log.TakeErrors(),
              testing::UnorderedElementsAre(
                  prefs +
                      ": 2 bytes that are not UTF-8, the first on line 2, read as 1 U+FFFD; "
                      "it is kept as " +
                      prefs + ".damaged",
                  PathOf(kFile) +
                      ": 2 bytes that are not UTF-8, the first on line 1, each read "
                      "as U+FFFD; it is kept as " +
                      PathOf(kFile + ".damaged")));
  EXPECT_EQ(ReadFile(PathOf(kFile + ".damaged")), bytes);
  EXPECT_EQ(OnDisk(), repaired);
  EXPECT_EQ(ReadFile(prefs), "{\"Language\":\"fr\",\"Note\":\"\uFFFD\"}\n");

  Relaunch();
  EXPECT_EQ(Library().Load<std::string>("Title", ""), "Tr\uFFFD\uFFFD");
  engine->RunFrame();
  EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "the second launch is quiet";
  EXPECT_FALSE(PathExists(PathOf(kFile + ".damaged2")));
}

// The game writes every field of a record, so one that is missing from a saved record is damage,
// though the field keeps its default as it is read.
TEST_F(Saves, AFieldMissingFromASavedRecordIsDamage) {
  // Two fields are missing: Room in the second visit, and Score in its second painting, where the
  // misspelt Scor does not count for it. The first gives the error, the second a line for
  // information.
  const std::string bytes =
      R"({"Visits":[{"Room":2,"Seen":[]},{"Seen":[{"Score":4},{"Scor":5}]}]})";
  Plant(kFile, bytes);
  const std::vector<Visit> visits = Library().Load("Visits", std::vector<Visit>());
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[1].Room, 0);
  EXPECT_EQ(visits[1].Seen.at(1).Score, -1);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(PathOf(kFile) +
                          ": Visits[1].Room: missing, though a save always writes it; replaced by "
                          "its default; it is kept as " +
                          PathOf(kFile + ".damaged")));
  EXPECT_TRUE(log.Contains("Visits[1].Seen[1].Score: missing")) << "for information";
  engine->RunFrame();
  // The key is written back from the values that were read, so Room appears as 0 and Scor is gone.
  EXPECT_EQ(OnDisk(),
            R"({"Visits":[{"Room":2,"Seen":[]},{"Room":0,"Seen":[{"Score":4},{"Score":-1}]}]})"
            "\n");
  Relaunch();
  Library().Load("Visits", std::vector<Visit>());
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(Saves, ADamagedFileIsNotWrittenOverBeforeItIsKept) {
  const std::string bytes = R"({"Level":"3"})";
  Plant(kFile, bytes);
  // A folder that is not empty takes the name of the copy's temporary file, so the copy cannot be
  // made.
  std::filesystem::create_directories(PathOf(kFile + ".damaged.tmp/in_the_way"));
  EXPECT_EQ(Library().Load("Level", -1), -1);
  EXPECT_FALSE(SaveLevel(1));
  EXPECT_EQ(OnDisk(), bytes);
  const auto why = HasSubstr(".damaged: File exists");
  // The copy is tried twice, on the load and again on the commit, and fails both times. The commit
  // then gives up rather than replace the only version of the damaged bytes.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(why,
                          HasSubstr("Level: expected a whole number, found \"3\"; replaced by -1; "
                                    "it cannot be kept aside, and is not written over"),
                          why, HasSubstr("SaveData.es3: the file as it was could not be kept")));

  std::filesystem::remove_all(PathOf(kFile + ".damaged.tmp"));
  // The commit first makes the copy and then writes the level still pending from the failed save.
  EXPECT_TRUE(Library().Commit());
  EXPECT_EQ(OnDisk(), TextOfLevel(1));
  EXPECT_EQ(ReadFile(PathOf(kFile + ".damaged")), bytes);
}

TEST_F(Saves, ADamagedFileStaysUnwrittenForTheRunUntilItsCopyIsMade) {
  const std::string bytes = R"({"Level":"3"})";
  Plant(kFile, bytes);
  std::filesystem::create_directories(PathOf(kFile + ".damaged.tmp/in_the_way"));
  // Read() hands the problem to the caller, who chooses the replacement and reports it, where
  // Load() does both itself.
  const Stored<int> level = Library().Read<int>("Level");
  ASSERT_TRUE(level.problem);
  Library().ReportDamage("Level", *level.problem + "; replaced by 0");
  Library().SetDefaultFile("SaveData/Other.es3");  // Nothing of the first file has changed.
  // Going to another file and back must not lose the mark that the damaged file still needs a
  // copy.
  Library().SetDefaultFile(kFile);
  EXPECT_FALSE(SaveLevel(1));
  EXPECT_EQ(OnDisk(), bytes);
  log.TakeErrors();

  std::filesystem::remove_all(PathOf(kFile + ".damaged.tmp"));
  EXPECT_TRUE(SaveLevel(2));
  EXPECT_EQ(ReadFile(PathOf(kFile + ".damaged")), bytes);
  Relaunch();
  EXPECT_TRUE(SaveLevel(3)) << "once kept, the file is no longer held";
}

TEST_F(Saves, OnlyWhatChangedIsWritten) {
  int writes = 0;
  const auto countWrites = [&](WriteStep step) {
    // A write that succeeds passes through Rename once, so counting that step counts the files
    // written.
    writes += step == WriteStep::Rename;
    return 0;
  };
  ASSERT_TRUE(SaveLevel(1) && Library().SavePicture(kPicture, Plain(palette::kRed)));
  // A new engine has no memory of the saves above, so finding them unchanged takes a comparison
  // with what is on disk.
  Relaunch();
  Library().SetWriteFault(countWrites);
  const TexturePtr loaded = Library().LoadPicture(kPicture);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Pixels(), Plain(palette::kRed)->Pixels());

  EXPECT_TRUE(SaveLevel(1));
  EXPECT_TRUE(Library().SavePicture(kPicture, loaded));
  // Another texture with equal pixels: the contents decide, not the object.
  EXPECT_TRUE(Library().SavePicture(kPicture, Plain(palette::kRed)));
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(Library().SavePicture(kPicture, Plain(palette::kBlue)));
  EXPECT_TRUE(Library().SavePicture(kPicture, loaded));
  EXPECT_TRUE(Library().ClearFolder("SaveData"));
  EXPECT_TRUE(Library().SavePicture(kPicture, loaded));
  // Blue is the first write and the return to red the second. Clearing the folder removes the
  // file, so saving the same red again has to be the third.
  EXPECT_EQ(writes, 3);
}

TEST_F(Saves, ADamagedOrHugePictureIsKeptAside) {
  // A picture that does not exist is no damage and logs no error.
  EXPECT_FALSE(Library().LoadPicture(kPicture));
  EXPECT_THAT(log.Errors(), IsEmpty());
  const std::string whole = Plain(palette::kRed)->Pixels().EncodePng();
  // A well-formed PNG one pixel wider than the limit, refused for its size alone.
  const std::string huge = Bitmap({Bitmap::kMaxPngSide + 1, 1}).EncodePng();
  for (const std::string& bytes : {whole.substr(0, whole.size() / 2), std::string("GIF"), huge}) {
    Plant(kPicture, bytes);
    EXPECT_FALSE(Library().LoadPicture(kPicture));
    EXPECT_FALSE(Library().FileExists(kPicture));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Image0.png.damaged")));
  }
}

TEST_F(Saves, AResetEmptiesItsFolderAlone) {
  // Room2 begins with the name of the folder being cleared, so comparing paths as plain text would
  // empty it too.
  Plant("SaveData/Room2/SaveData.es3", "{}");
  Plant("Elsewhere/Precious", "mine");
  ASSERT_TRUE(SaveLevel(1) && Library().SavePicture("SaveData/Room/Deep/A.png", Plain(kWhite)));
  // The link must be removed without being followed, or the file it leads to would go with it.
  std::filesystem::create_directory_symlink(PathOf("Elsewhere"), PathOf("SaveData/Room/Link"));
  // Left pending on purpose: clearing must drop it, or the relaunch would write the file into the
  // emptied folder.
  Library().Save("Level", 2);

  EXPECT_TRUE(Library().ClearFolder(PathOf("SaveData/Room/")));
  EXPECT_EQ(Library().Load("Level", -1), -1);
  Relaunch();
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("SaveData/Room")));
  EXPECT_TRUE(Library().FileExists("SaveData/Room2/SaveData.es3"));
  EXPECT_TRUE(PathExists(PathOf("Elsewhere/Precious")));
}

TEST_F(Saves, NoPathLeadsOutsideTheSaveFolder) {
  Plant("Precious", "mine");
  // Includes a folder whose name merely starts with SaveData, and a path with a zero byte inside.
  // That one needs its length, 14, because a C string would end at the zero and leave SaveData/..
  // to the system.
  const std::string outside[] = {"",
                                 "Precious",
                                 "SaveData/../Precious",
                                 "SaveData2/A",
                                 "SaveData/..",
                                 home / "A",
                                 {"SaveData/..\0/A", 14}};
  for (const std::string& path : outside) {
    Library().SetDefaultFile(path);
    EXPECT_FALSE(SaveLevel(1));
    EXPECT_FALSE(Library().SavePicture(path, Plain(kWhite)));
    EXPECT_FALSE(Library().LoadPicture(path));
    EXPECT_FALSE(Library().ClearFolder(path));
  }
  EXPECT_EQ(ReadFile(PathOf("Precious")), "mine");
  using Walk = std::filesystem::recursive_directory_iterator;
  // The two entries are the data folder and Precious in it; a stray file or folder made by a
  // refused call would raise the count.
  EXPECT_EQ(std::distance(Walk(home.Path()), Walk()), 2);
}

TEST_F(Saves, PreferencesAreWrittenByTheEndOfTheFrame) {
  Service<Preferences>().SetInt("HandCursorEnabled", 1);
  engine->RunFrame();
  EXPECT_EQ(ReadFile(home / "config/preferences.json"), "{\"HandCursorEnabled\":1}\n");
  Relaunch();
  EXPECT_EQ(Service<Preferences>().GetInt("HandCursorEnabled"), 1);
  EXPECT_EQ(Service<Preferences>().GetInt("Unset", 7), 7);
}

TEST_F(Saves, APreferenceThatCannotBeUsedIsReportedOnceAndItsFallbackWrittenBack) {
  const std::string file = home / "config/preferences.json";
  ReplaceFile(file, R"({"HandCursorEnabled":"yes","Music":3})");
  Relaunch();
  EXPECT_EQ(Service<Preferences>().GetInt("HandCursorEnabled", 0), 0);
  engine->RunFrame();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("HandCursorEnabled: expected a whole "
                                                      "number, found \"yes\"; replaced by 0")));
  EXPECT_EQ(ReadFile(file), "{\"HandCursorEnabled\":0,\"Music\":3}\n");
  Relaunch();
  // The fallback is now 1, so a result of 0 can only have come from the file.
  EXPECT_EQ(Service<Preferences>().GetInt("HandCursorEnabled", 1), 0);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vlmr
