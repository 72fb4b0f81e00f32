// lorvodebug_test.cpp - trace objects switched on by the environment, and their output
#include "basetypes/lorvodebug.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cleanchild.h"

namespace {

// Tests trace objects in child processes, since the settings are loaded once per process and each
// scenario needs its own environment. RunInCleanChild takes the settings and a function, and its
// ChildOutcome brings back the function's string with what the child wrote to standard output and
// standard error. Tests of state return their answers as strings of digits. Tests of output
// compare the captured streams, where TraceLines cuts off the status report that precedes the
// trace lines.
const std::string kStatusHead = "\nDebug Status:\n\n";

// Whether trace objects with these names and keys are active, as "1"/"0" characters.
std::string ActiveFlags() {
  // The order of the probes fixes which character of the result belongs to which object.
  struct Probe {
    const char* name;
    const char* keys;  // null: the constructor without keys
  } probes[] = {
      {"Some::Func", "io,x"}, {"myparser", "abc"}, {"other", "ab"}, {"noKeys", nullptr},
  };
  std::string flags;
  for (const Probe& p : probes) {
    // Objects without keys come from a constructor of their own, so the null only selects the
    // branch and is not passed on.
    if (p.keys) {
      LorvoDebug dbg(p.name, p.keys);
      flags += dbg.Active() ? '1' : '0';
    } else {
      LorvoDebug dbg(p.name);
      flags += dbg.Active() ? '1' : '0';
    }
  }
  return flags;
}

TEST(LorvoDebugTest, ActiveBySpecificationsOfTheEnvironment) {
  // With "parser,,io" the first probe is active through its key io and the second because its name
  // contains parser; the empty entry between the commas does not activate "other". An object
  // without keys is active as soon as LorvoDebug exists, even when it is empty. LorvoHwIoDebug
  // activates none of them.
  struct Case {
    EnvironmentSettings settings;
    const char* flags;  // io,x / abc in myparser / ab in other / without keys
  } cases[] = {
      {{}, "0000"},
      {{{"LorvoDebug", "parser,,io"}}, "1101"},
      {{{"LorvoDebug", ""}}, "0001"},
      {{{"LorvoDebugAll", "1"}}, "1111"},
      {{{"LorvoHwIoDebug", "1"}}, "0000"},
  };
  std::vector<ChildOutcome> outcomes;  // all children run before the fatal checks
  for (const Case& c : cases) outcomes.push_back(RunInCleanChild(c.settings, ActiveFlags));
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const Case& c = cases[i];
    // The result is compared only for a child that ended normally.
    ASSERT_TRUE(outcomes[i].exitedNormally);
    EXPECT_EQ(outcomes[i].result, c.flags) << (c.settings.empty() ? "" : c.settings[0].first);
  }
}

TEST(LorvoDebugTest, ProcessFlagsFollowTheVariables) {
  // Presence counts, not the value: an empty LorvoDebugAll sets all five flags, the hardware one
  // included, while LorvoHwIoDebug sets just its own.
  struct Case {
    EnvironmentSettings settings;
    const char* flags;  // all, any, hardware I/O, AllActive, AnyActive
  } cases[] = {
      {{}, "00000"},
      {{{"LorvoDebug", "x"}}, "01001"},
      {{{"LorvoHwIoDebug", ""}}, "00100"},
      {{{"LorvoDebugAll", ""}}, "11111"},
  };
  for (const Case& c : cases) {
    ChildOutcome outcome = RunInCleanChild(c.settings, [] {
      // The object is made before the flags are read, so they show the state its constructor
      // leaves.
      LorvoDebug dbg("f");
      return std::to_string(LorvoDebug__debugAll_) + std::to_string(LorvoDebug__debugAny_) +
             std::to_string(LorvoHwIoDebug) + std::to_string(LorvoDebug::AllActive()) +
             std::to_string(LorvoDebug::x());
    });
    EXPECT_EQ(outcome.result, c.flags);
  }
}

TEST(LorvoDebugTest, SpecSetMatchesWholeSpecificationsOnly) {
  // "pars" is not set although it begins "parser". LorvoDebugAll gives 0 for each, because SpecSet
  // looks for listed specifications and not for whether tracing is on.
  struct Case {
    EnvironmentSettings settings;
    const char* answers;  // parser, io, pars, x
  } cases[] = {
      {{}, "0000"},
      {{{"LorvoDebug", "parser,,io"}}, "1100"},
      {{{"LorvoDebugAll", ""}}, "0000"},
  };
  for (const Case& c : cases) {
    // No trace object is made here, so SpecSet has to answer correctly without one.
    ChildOutcome outcome = RunInCleanChild(c.settings, [] {
      std::string answers;
      for (const char* spec : {"parser", "io", "pars", "x"})
        answers += std::to_string(LorvoDebug::SpecSet(spec));
      return answers;
    });
    EXPECT_EQ(outcome.result, c.answers);
  }
}

TEST(LorvoDebugTest, NothingIsWrittenWithoutDebugVariables) {
  // The debugger output variable does not switch tracing on by itself, and without tracing the
  // status report stays away too.
  ChildOutcome outcome = RunInCleanChild({{"VYRKESSDEBUGGEROUTPUT", "1"}}, [] {
    LorvoDebug dbg("f", "k");
    dbg.o("hidden %d\n", 1);
    return std::string();
  });
  EXPECT_EQ(outcome.standardOutput, "");
  EXPECT_EQ(outcome.standardError, "");
}

TEST(LorvoDebugTest, StatusReportListsTheSettings) {
  ChildOutcome outcome = RunInCleanChild(
      {{"LorvoDebug", "parser,,io"}, {"LorvoDebugHeaderFormat", "<%s> "}}, [] {
        LorvoDebug dbg("f");
        return std::string();
      });
  // Making one object is enough to write the report. The header format appears unexpanded, and the
  // empty entry of "parser,,io" is not listed.
  EXPECT_EQ(outcome.standardOutput,
            kStatusHead +
                "LorvoDebug__debugAll_ : 0\n"
                "LorvoDebug__debugAny_ : 1\n"
                "LorvoDebug__headFmt_ : \"<%s> \"\n"
                "The following debug specs are set:\n"
                "  >parser<\n"
                "  >io<\n"
                "\n\n");
}

// Output after the status report of a child in which LorvoDebug=on.
std::string TraceLines(const ChildOutcome& outcome) {
  // The last line of the report ends in a newline and two more follow, so the first run of three
  // marks its end; the heading has only two in a row. Output without that run is returned whole.
  std::size_t end = outcome.standardOutput.find("\n\n\n");
  return end == std::string::npos ? outcome.standardOutput
                                   : outcome.standardOutput.substr(end + 3);
}

TEST(LorvoDebugTest, LinesGetHeaderAndIndentation) {
  // The header is repeated for each line of a text, so "three\nlines\n" gives two headed lines.
  // With indentation on, one star per enclosing object follows the header, then a space, which is
  // why depth 0 shows two spaces.
  struct Case {
    bool indent;
    const char* expected;
  } cases[] = {
      {false, "[first] one 1\n[third] three\n[third] lines\n[second] two\n"},
      {true, "[first]  one 1\n[third] ** three\n[third] ** lines\n[second] * two\n"},
  };
  for (const Case& c : cases) {
    EnvironmentSettings settings = {{"LorvoDebug", "on"}, {"LorvoDebugHeaderFormat", "[%s] "}};
    if (c.indent) settings.push_back({"LorvoDebugIndent", "1"});
    ChildOutcome outcome = RunInCleanChild(settings, [] {
      LorvoDebug first("first");
      first.o("one %d\n", 1);
      {
        // The scopes set the depth: first is at 0, second at 1, third at 2. Third is gone before
        // second writes, so that line has one star.
        LorvoDebug second("second");
        {
          LorvoDebug third("third");
          third.o("three\nlines\n");
        }
        second.o("two\n");
      }
      return std::string();
    });
    EXPECT_EQ(TraceLines(outcome), c.expected) << "indent " << c.indent;
  }
}

// A header format from the environment with printf conversions in it is printed as it
// stands; the arguments of the line still land in the caller's format.
TEST(LorvoDebugTest, HeaderFormatFromEnvironmentIsNeverAPrintfFormat) {
  ChildOutcome outcome = RunInCleanChild(
      {{"LorvoDebug", "on"}, {"LorvoDebugHeaderFormat", "%n%d%s%x%% "}}, [] {
        LorvoDebug dbg("name");
        dbg.o("%s=%d\n", "value", 7);
        return std::string();
      });
  // A %n taken as a conversion would write through an argument that isn't there and could end the
  // child, so a normal exit is part of the check.
  ASSERT_TRUE(outcome.exitedNormally);
  // In the header, %s becomes the name and %% a single percent sign; %n, %d and %x stay as text.
  EXPECT_EQ(TraceLines(outcome), "%n%dname%x% value=7\n");
}

TEST(LorvoDebugTest, DebuggerOutputGetsTheSameLines) {
  ChildOutcome outcome = RunInCleanChild(
      {{"LorvoDebug", "on"}, {"VYRKESSDEBUGGEROUTPUT", "1"}}, [] {
        LorvoDebug dbg("f");
        dbg.o("line %d\n", 3);
        return std::string();
      });
  // Without a header format the name stands directly before the text.
  EXPECT_EQ(TraceLines(outcome), "fline 3\n");
  // Whole streams are compared, so the status report must be on both as well.
  EXPECT_EQ(outcome.standardError, outcome.standardOutput);
}

TEST(LorvoDebugTest, TraceFileSelectsTheStream) {
  SharedTestDirectory shared;
  const std::string file = shared.Path() + "/trace";
  struct Case {
    std::string setting;
    bool toStdout, toStderr, toFile, failureNote;
  } cases[] = {
      {"stdout", true, false, false, false},
      {"stderr", false, true, false, false},
      {file, false, false, true, false},
      {file + ".missing/dir/trace", true, false, false, true},
  };
  for (const Case& c : cases) {
    // Rewriting the file for each row removes a marker left by an earlier one.
    std::ofstream(file) << "kept\n";
    ChildOutcome outcome = RunInCleanChild({{"LorvoDebug", "on"}, {"LorvoDebugFile", c.setting}}, [] {
      LorvoDebug dbg("f");
      dbg.o("marker\n");
      return std::string();
    });
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    const std::string marker = "fmarker\n";
    EXPECT_EQ(outcome.standardOutput.find(marker) != std::string::npos, c.toStdout) << c.setting;
    EXPECT_EQ(outcome.standardError.find(marker) != std::string::npos, c.toStderr) << c.setting;
    EXPECT_EQ(content.str().find(marker) != std::string::npos, c.toFile) << c.setting;
    // When the file can't be opened, tracing goes on to standard output and a note names the file.
    EXPECT_EQ(outcome.standardOutput.find("loadDebugSpecs: open of file \"" + c.setting +
                                          "\" failed, using stdout instead!") != std::string::npos,
              c.failureNote)
        << c.setting;
    if (c.toFile) {
      // rfind with position 0 matches only at the start, so the old content must still come first.
      EXPECT_EQ(content.str().rfind("kept\n", 0), 0u);  // appended
    }
  }
}

TEST(LorvoDebugTest, SettingsAreLoadedOnce) {
  ChildOutcome outcome = RunInCleanChild({}, [] {
    LorvoDebug before("f", "io");
    // The first object has already loaded the settings, so the key io, which this value would
    // otherwise activate, stays off for the second object too.
    setenv("LorvoDebug", "io", 1);
    LorvoDebug after("f", "io");
    return std::to_string(before.Active()) + std::to_string(after.Active());
  });
  EXPECT_EQ(outcome.result, "00");
}

#define VYR_TEN_Y "yyyyyyyyyy"
// Neighbouring literals join at compile time, ten times ten characters here.
#define VYR_HUNDRED_Y \
  VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y VYR_TEN_Y

// The note counts the line format (header and caller's format), not the formatted text.
TEST(LorvoDebugTest, LongFormatsReportBufferUsage) {
  ChildOutcome outcome = RunInCleanChild({{"LorvoDebug", "on"}}, [] {
    LorvoDebug dbg("f");
    // The text is over a thousand characters long but its format is only "%s\n", so no note
    // follows.
    dbg.o("%s\n", std::string(1000, 'x').c_str());
    dbg.o(VYR_HUNDRED_Y VYR_HUNDRED_Y VYR_HUNDRED_Y VYR_HUNDRED_Y VYR_HUNDRED_Y VYR_HUNDRED_Y
              VYR_HUNDRED_Y VYR_HUNDRED_Y "\n");
    return std::string();
  });
  std::string lines = TraceLines(outcome);
  // Eight hundred y, the newline and the one-character header make 802, and 802 / 1500 is
  // 53.466667 percent.
  std::string note = "(Format buffer usage: 802 of 1500 = 53.466667%)!\n";
  EXPECT_EQ(lines, "f" + std::string(1000, 'x') + "\nf" + std::string(800, 'y') + "\n" + note);
}

}  // namespace
