// sheet_process_test.cpp - the program run as a process, its sheet driven by a responder script
#include "startsetup_test_support.h"

#include "winlite/scriptedresponder.h"

#include "vyrbuildtree.h"

#include <sys/wait.h>

namespace startsetup_test {
namespace {

// Runs the built program as a separate process and judges it by its exit code, the lines its
// responder wrote and the registry values it left. RunScripted writes the commands to a file,
// starts the program and collects the transcript; Line builds the commands meant for the main
// sheet. The registry is read after the process has ended.
constexpr char kTitle[] = "Velmora 38605 Configuration Tool";

// Runs the program in the test's registry with the script; its exit code. The lines the
// responder wrote are in `transcript`.
int RunScripted(const std::filesystem::path& base, const std::vector<std::string>& script,
                std::vector<std::string>& transcript) {
  const std::filesystem::path file = base / "script.txt";
  {
    // The inner scope closes the file, so the script is complete before the program starts.
    std::ofstream out(file);
    for (const std::string& line : script) out << line << "\n";
  }
  // Assignments in front of the command apply to that process alone. A program that hangs is
  // stopped after 120 seconds, and timeout then exits with 124, which fails the exit code check.
  const std::string command = std::string(winlite::kResponderScriptVariable) + "='" + file.string() +
                              "' VYRKESSBASEDIR='" + base.string() + "' VYRKESSBINDIR=bin timeout 120 " +
                              VyrBuildTreePath("bin/startsetup") + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // The transcript lies beside the script, as script.txt.out.
  std::ifstream in(file.string() + ".out");
  std::string line;
  while (std::getline(in, line)) transcript.push_back(line);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Line("type", "1037|11") gives "type|Velmora 38605 Configuration Tool|1037|11"; without a rest
// there is no trailing bar.
std::string Line(const char* command, const std::string& rest = "") {
  return std::string(command) + "|" + kTitle + (rest.empty() ? "" : "|" + rest);
}

std::string RegistryText(const char* key, const char* name) {
  registry::Key opened;
  std::string text;
  if (registry::Key::Open(registry::Hive::LocalMachine, key, opened) != registry::Status::Ok ||
      opened.ReadText(name, text) != registry::Status::Ok)
    return "<missing>";
  return text;
}

TEST_F(BuilderTest, TheProgramsSheetOpensWithDefaultsAndKeepsWrongNumbersOfUserInterfaces) {
  ASSERT_EQ(IoConfig().HWPRIME_WriteStatusInformation(1), IoSuccess);
  std::vector<std::string> transcript;
  // 11 is out of range, so the first click on 1 brings up the box and the sheet stays open with 11
  // in the field. After 2 is typed, the second click on 1 closes it and 2 is stored.
  const int exitCode = RunScripted(base_,
                                   {Line("wait"), Line("text", "1032"), Line("click", "12320"), Line("text", "1037"),
                                    Line("type", "1037|11"), Line("click", "1"), Line("text", "1037"),
                                    Line("click", "1029"), Line("type", "1037|2"), Line("click", "1")},
                                   transcript);
  EXPECT_EQ(exitCode, 0);
  // Only text reads and boxes leave lines here, and a line break inside a box is written as \n in
  // two characters.
  EXPECT_EQ(transcript, (std::vector<std::string>{"text|1032|NO Interface", "text|1037|1",
                                                  "box||Number of User Interfaces must be in the\\nRange 1 to 10.",
                                                  "text|1037|11"}));
  const char* config = "Software\\Velmora\\Velmora 38655\\VyrConfig";
  EXPECT_EQ(RegistryText(config, "Starter"), "G");
  EXPECT_EQ(RegistryText(config, "NumUserInterfaces"), "2");
  EXPECT_EQ(RegistryText("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Velmora38655Startup"), "<missing>");
  EXPECT_TRUE(std::filesystem::exists(base_ / "sysConfig.log"));
}

TEST_F(BuilderTest, TheProgramsInterfaceSelectionListsTheScenariosInterfacesInOrder) {
  ASSERT_EQ(IoConfig().HWPRIME_WriteStatusInformation(1), IoSuccess);
  const std::filesystem::path scenario = base_ / "scenario.txt";
  // The stream is a temporary that closes at the end of the statement, so the file is complete.
  // The interfaces are deliberately not in the order the dialog should list them.
  std::ofstream(scenario) << "module GPIB-VXI0 5 4095 708 1 2\nmodule VXI1 5 4095 708 1 2\nmodule VXI0 5 4095 708 1 2\n";
  // Set in the test's own environment, which the started process inherits, and removed again
  // afterwards for later tests.
  setenv("VYRKESSBUSSCENARIO", scenario.c_str(), 1);
  const std::string dialog = "VISA Interfaces available for use";
  std::vector<std::string> transcript;
  const int exitCode = RunScripted(base_,
                                   {Line("wait"), Line("press", "1030"), "wait|" + dialog, "list|" + dialog + "|1017",
                                    "row|" + dialog + "|1017|2", "click|" + dialog + "|1", Line("text", "1032"),
                                    Line("close")},
                                   transcript);
  unsetenv("VYRKESSBUSSCENARIO");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(transcript, (std::vector<std::string>{"list|1017|VXI0,VXI1,GPIB-VXI0", "text|1032|1 Interface"}));
  // Rows count from 0, so row 2 of VXI0, VXI1, GPIB-VXI0 is the last one.
  EXPECT_EQ(RegistryText("Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces", "Interface0"), "GPIB-VXI0");
}

}  // namespace
}  // namespace startsetup_test
