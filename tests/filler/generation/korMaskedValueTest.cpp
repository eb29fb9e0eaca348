/*
 * Tests the macro language end to end. It covers compiling a macro text into TMaskedCommands,
 * evaluating it row by row, rebuilding macro text from command objects, and the exact messages for
 * malformed input. Evaluation bundles what every run needs, in this order: the compiled commands,
 * TMacroFiles prepared from them and a folder, and StandInSources answering library lists and
 * column texts. Each Next call evaluates one row into a fresh string, while sequence counters and
 * file positions carry over between calls on the same Evaluation. Tests that depend on random
 * draws seed the shared Rng first so the draws repeat.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "filler/generation/korDataGen.h"
#include "filler/generation/korMaskedValue.h"
#include "foundation/korRandom.h"
#include "korTestSupport.h"

namespace kor {
namespace {

// Library lists and row values of a test.
class StandInSources : public TMacroSources {
public:
  std::map<int, std::vector<std::string>> lists;
  std::vector<std::string> row;
  // An unregistered ID throws with the ID in its message, which is how a library error reaches the
  // evaluation.
  const std::vector<std::string>& LibraryList(int libraryID) override {
    auto it = lists.find(libraryID);
    if (it == lists.end()) throw Exception("Invalid data library ID " + std::to_string(libraryID));
    return it->second;
  }
  // The index is 0-based, so the macro column {C:1} reads row[0].
  std::string ColumnText(int columnIndex) override { return row.at(static_cast<std::size_t>(columnIndex)); }
};

struct Evaluation {
  TMaskedCommands commands;
  TMacroFiles files;
  StandInSources sources;
  // commands is declared before files, so it is already compiled when the body prepares the files
  // from it and the folder.
  explicit Evaluation(const std::string& macro, const std::string& folder = "") : commands(CompileMacro(macro)) {
    files.Prepare(commands, folder);
  }
  std::string Next() {
    std::string out;
    // A fresh string per call means each Next yields exactly one row's value.
    EvaluateMacro(commands, files, sources, out);
    return out;
  }
};

TEST(Macro, ValuesOfWellFormedMacros) {
  struct Case {
    const char* macro;
    const char* pattern;  // every value of five rows matches
  } cases[] = {
      {"AAANNN[CONSTANT]", "[A-Z]{3}[0-9]{3}CONSTANT"},
      {"aCHhn", "[a-z][A-Za-z][0-9A-F]{2}[0-9]"},
      {"[caf\xC3\xA9 & co]", "caf\xC3\xA9 & co"},
      {"#S;A", "[1-5][A-Z]"},
      {"#R;", "[0-9]{1,10}"},
      {"#R:3:100:50;", "1[0-4][0-9]"},
      {"#R:2:t;", "[0-9]{1,2}"},
      {"#R:12:0:999999999999;", "[0-9]{12}"},
      {"@", "[a-z.]+\\.[a-z.]+"},
      {"{C:2:r}[-]{C:1}", "SmithandSonsInc-x y"},
      {"{200:r}", "SmithandSonsInc"},
      // Runs of one-character commands longer than what is drawn at a time.
      {"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNa[-]AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAN",
       "[0-9]{40}[a-z]-[A-Z]{32}[0-9]"},
  };
  // The patterns show the case rules. #R:3:100:50; gives 100 to 149, and #R:12:0:999999999999;
  // keeps all twelve digits. With r, "Smith & Sons, Inc." becomes SmithandSonsInc: the '&' becomes
  // "and" and spaces and punctuation are dropped. {C:2:r} reads row[1] and {C:1} reads row[0].
  for (const Case& c : cases) {
    Evaluation e(c.macro);
    // Library 200 has a single entry, so {200:r} always gives the same text.
    e.sources.lists[200] = {"Smith & Sons, Inc."};
    e.sources.row = {"x y", "Smith & Sons, Inc."};
    for (int row = 0; row < 5; ++row) {
      std::string value = e.Next();
      EXPECT_TRUE(std::regex_match(value, std::regex(c.pattern))) << c.macro << " gave " << value;
    }
  }
}

TEST(Macro, SequencesCountOnWithoutReset) {
  struct Case {
    const char* macro;
    std::vector<std::string> values;
  } cases[] = {
      {"#S:4;", {"0001", "0002", "0003"}},
      {"#S:4:998:t;", {"998", "999", "1000"}},
      {"#S:2:99;", {"99", "100", "101"}},
      {"#Sx", {"1", "2", "3"}},
      {"#S:3:7;[-]#S;", {"007-1", "008-2", "009-3"}},
  };
  // #S:4:998:t; would pad to width 4, but t drops the leading zero and gives 998. #S:2:99;
  // outgrows its width to 100 rather than wrapping. In #S:3:7;[-]#S; each sequence keeps its own
  // counter, so 007 stands beside 1.
  for (const Case& c : cases) {
    Evaluation e(c.macro);
    // One Evaluation per case, so the counters continue across its Next calls and nowhere else.
    for (const std::string& expected : c.values) EXPECT_EQ(e.Next(), expected) << c.macro;
  }
}

TEST(Macro, MalformedMacrosAreRefusedWithTheirMessage) {
  struct Case {
    const char* macro;
    const char* message;
  } cases[] = {
      {"[a]]", "Unknown command \"]\" at position 4."},
      {"AB x", "Unknown command \"B\" at position 2."},
      {"{C:0}", "Column numbers are 1-based. Check Syntax."},
      {"{C:x}", "Invalid value (\"x\") for \"Column Number\" specified. Check Syntax."},
      {"{Cx}", "Parsing error in \"{C\" item, \":\" expected. Check syntax."},
      {"{abc}", "Invalid value (\"abc\") for \"Data Library Number\" specified. Check Syntax."},
      {"{F:", "Parsing error in \"{F\" item. Check syntax."},
      {"{Fs", "Parsing error in \"{F\" item. Check syntax."},
      {"#X;", "Parsing error in \"#\" item: unknown number type. Check syntax."},
      {"#", "Parsing error in \"#\" item: unknown number type. Check syntax."},
      {"[open", "Parsing error in \"[\" item, \"]\" expected. Check syntax."},
      {"{12", "Parsing error in \"{\" item, \"}\" expected. Check syntax."},
      {"{Fr:names.txt", "Parsing error in \"{\" item, \"}\" expected. Check syntax."},
      {"#R:0;", "Parsing error in \"#R\" item: without a span the digit count must be at least 1 and at most 18, "
                "not 0. Check syntax."},
      {"#R:19;", "Parsing error in \"#R\" item: without a span the digit count must be at least 1 and at most 18, "
                 "not 19. Check syntax."},
      {"#R:20;", "Parsing error in \"#R\" item: without a span the digit count must be at least 1 and at most 18, "
                 "not 20. Check syntax."},
  };
  try {
    // The length argument keeps the embedded NUL, which a plain literal would end at. The message
    // counts positions from 1, so index 2 is position 3.
    CompileMacro(std::string("[a\0b]", 5));
    ADD_FAILURE() << "a NUL character compiled";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Invalid character (code 0) at position 3.");
  }
  // Positions in messages are 1-based: in "[a]]" the stray ']' at index 3 is position 4. Without a
  // span, #R refuses digit counts outside 1 to 18.
  for (const Case& c : cases) {
    try {
      CompileMacro(c.macro);
      ADD_FAILURE() << c.macro << " compiled";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message) << c.macro;
    }
  }
}

TEST(Macro, CompilerNeverCrashesOnNoise) {
  // A fixed seed makes the 20000 noise macros repeat from run to run.
  Rng().SetSeed(99);
  // The alphabet is built from characters the macro syntax itself uses, so the noise reaches the
  // parser's branches.
  const std::string alphabet = "[]{}#:;@AaCcRrNnHhSsTtFfu0123456789 -\\";
  for (int i = 0; i < 20000; ++i) {
    std::string macro;
    int length = static_cast<int>(Rng().Random(12));
    for (int k = 0; k < length; ++k) macro.push_back(alphabet[Rng().Random(static_cast<std::uint32_t>(alphabet.size()))]);
    try {
      TMaskedCommands commands = CompileMacro(macro);
      // Both the column-reference scan and the rebuild from command objects must cope with
      // whatever compiled.
      MacroHasColumnReference(commands);
      MacroFromCommands(MacroCommandList(commands));
    } catch (const EAssertionFailed& e) {
      ADD_FAILURE() << "\"" << macro << "\" broke an internal check: " << e.what();
    } catch (const Exception&) {
      // a refused macro is a correct answer
    }
  }
}

TEST(Macro, CommandStringsRebuildTheSameCommands) {
  for (const char* macro : {"AAANNN[CONSTANT]", "aCRrNHh@", "#S;#S:4;#S:4:998:t;#S:2:5;", "#R;#R:3:100:50;#R:3:100;#R:4:t;",
                            "{C:3}{C:1:r}{200}{4000:r}", "{Fs:C:\\list.txt}{F:names.txt}{Fu:/tmp/x:y}[]"}) {
    TMaskedCommands first = CompileMacro(macro);
    std::string text = MacroFromCommands(MacroCommandList(first));
    TMaskedCommands second = CompileMacro(text);
    // The round trip must give the same command stream, and a second round must give the same
    // text.
    EXPECT_EQ(second, first) << macro << " became " << text;
    EXPECT_EQ(MacroFromCommands(MacroCommandList(second)), text);
  }
  // Trim as the only setting is left out: "#R:t;" would not compile and "#S:t;" would lose it.
  TCommandList trimmed;
  // Trim is set alone on each numeric command type.
  for (std::int64_t code : {mcSequentialValueFormatted, mcRandomNumericalValueFormatted}) {
    trimmed.push_back(NewMacroCommand(code));
    static_cast<TNumericCommand&>(*trimmed.back()).SetTrimZeroes(true);
  }
  // Trim set alone is left out of the text, so both commands rebuild as a bare #S; and #R;.
  EXPECT_EQ(MacroFromCommands(trimmed), "#S;#R;");
  EXPECT_EQ(CompileMacro("#S;#R;"), (TMaskedCommands{mcSequentialValue, 1, mcRandomNumericalValue}));
  static_cast<TNumericSequenceValueCommand&>(*trimmed[0]).SetStartAt(7);
  // Once a start is set, the width (here 1) and t are written out as well.
  EXPECT_EQ(trimmed[0]->GetCommandString(), "#S:1:7:t;");
  // Only {C:1} counts as a column reference here.
  EXPECT_TRUE(MacroHasColumnReference(CompileMacro("[x]{0}{Fr:a}#R:2;{C:1}")));
  // {C:1} inside brackets is literal text, so nothing references a column.
  EXPECT_FALSE(MacroHasColumnReference(CompileMacro("[{C:1}]{15}#S:15;")));
}

TEST(Macro, CommandObjectsForTheEditor) {
  TCommandList list = MacroCommandList(CompileMacro("#S:4:10;{Fs:a.txt}"));
  ASSERT_EQ(list.size(), 2u);
  auto& sequence = static_cast<TNumericSequenceValueCommand&>(*list[0]);
  EXPECT_EQ(sequence.StartAt(), 10);
  // A parsed command starts neither new nor modified.
  EXPECT_TRUE(sequence.IsNew() == false && sequence.State() == osClean);
  sequence.SetStartAt(10);
  EXPECT_EQ(sequence.State(), osClean);  // same value: no change
  sequence.SetStartAt(20);
  EXPECT_EQ(sequence.State(), osModified);
  EXPECT_EQ(static_cast<TFileValueCommand&>(*list[1]).SelectMode(), 1);
  EXPECT_EQ(MacroCommandName(mcRandomFileValue), "Random File Value");
  try {
    NewMacroCommand(16);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unknown command type: 16");
  }
  try {
    MacroCommandList({4, 99});
    FAIL();
  } catch (const Exception& e) {
    // "1." is the 0-based index of the failing code 99 in {4, 99}.
    EXPECT_EQ(e.Message(), "Error adding command: 1. \n\rUnknown command type in CommandInfo array: 99\n\r99");
  }
}

TEST(Macro, RandomCharactersCoverTheTableButNeverTheBacktick) {
  Rng().SetSeed(1);
  // Each row holds 100 R commands, so 100 rows give 10,000 draws, plenty for all 89 characters to
  // appear.
  Evaluation e(std::string(100, 'R'));
  std::set<char> seen;
  for (int row = 0; row < 100; ++row)
    for (char c : e.Next()) seen.insert(c);
  EXPECT_EQ(seen.size(), 89u);
  EXPECT_TRUE(seen.count('z') && seen.count('!') && seen.count('_'));
  // Space is absent as well, since RandomCharacters starts at '!'.
  for (char never : {'`', '{', '|', '}', '~', ' '}) EXPECT_FALSE(seen.count(never)) << never;
}

TEST(Macro, FileCommandsShareLinesAndKeepTheirOwnPositions) {
  test::TempFolder folder;
  test::WriteFile(folder.File("list.txt"), "\xEF\xBB\xBFone\r\ntwo\r\n");
  // Both commands name the same file and read the same line for each row.
  Evaluation e("{Fs:list.txt}[/]{Fs:list.txt}", folder.Path().string());
  EXPECT_EQ(e.Next(), "one/one");
  EXPECT_EQ(e.Next(), "two/two");
  // The file has two lines, so the third row fails, and the message counts rows from 0.
  try {
    e.Next();
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(), "Custom file exhausted - data for row 2 cannot acquired.");
  }

  // A full path works without a folder. Unique mode hands out each line once in an order this test
  // does not check, hence the set.
  Evaluation unique("{Fu:" + folder.File("list.txt") + "}");
  std::set<std::string> values{unique.Next(), unique.Next()};
  EXPECT_EQ(values, (std::set<std::string>{"one", "two"}));
  EXPECT_THROW(unique.Next(), Exception);

  // A missing file fails while the Evaluation is being built, in files.Prepare, before any row is
  // evaluated.
  EXPECT_THROW(Evaluation("{Fr:missing.txt}", folder.Path().string()), Exception);
}

// Ten random digits must be able to reach past what one 32-bit draw gives.
TEST(Macro, WideSpansReachTheirWholeRange) {
  Rng().SetSeed(5);
  Evaluation e("#R:10;");
  bool beyond32Bits = false;
  for (int row = 0; row < 50; ++row) {
    std::string value = e.Next();
    ASSERT_EQ(value.size(), 10u) << value;
    // 4294967295 is the largest unsigned 32-bit value, and seed 5 must give at least one of the 50
    // values above it.
    beyond32Bits = beyond32Bits || std::stoll(value) > 4294967295LL;
  }
  EXPECT_TRUE(beyond32Bits);
}

TEST(Macro, LibraryErrorsAbortTheRun) {
  Evaluation e("{4000}");
  // Library 4000 is not in sources.lists, so LibraryList throws, and the evaluation must turn that
  // into EDataGeneratorAbort.
  EXPECT_THROW(e.Next(), EDataGeneratorAbort);
}

}  // namespace
}  // namespace kor
