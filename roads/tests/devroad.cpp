// devroad.cpp - one ./dev command run against a demonstration server of its own
#include "devroad.h"

#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int kCommandSeconds = 60;

std::string NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "devroad-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

DevRoad::DevRoad() : folder_(NewFolder()), server_(std::make_unique<DemoServer>()) {}

DevRoad::~DevRoad() {
  server_.reset();
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool DevRoad::ServerListening() const { return server_->Listening(); }

std::string DevRoad::ServerOutput() const { return server_->Output(); }

DevRoad::Outcome DevRoad::Run(const std::vector<std::string>& words, const std::vector<std::string>& script) const {
  std::vector<std::string> environment = {
      "DEV_BUILD=" + VyrBuildTreePath(""), "VYRKESSREGISTRY=" + folder_ + "/registry",
      "VYRKESSREGISTRYRUNTIME=" + folder_ + "/runtime", "VYRKESSPORT=" + std::to_string(server_->Port()),
      "VYRKESSLOGDIR=" + folder_,
      // The simulated GPIB board of a road of its own: concurrent roads (other test programs,
      // other build trees) would otherwise share ./dev's one board.
      "VYRKESSGPIBSIM=" + std::filesystem::path(folder_).filename().string()};
  const std::string scriptFile = folder_ + "/script.txt";
  std::filesystem::remove(scriptFile + ".out");
  if (!script.empty()) {
    std::ofstream out(scriptFile);
    for (const std::string& line : script) out << line << "\n";
    environment.push_back("VYRKESSGUISCRIPT=" + scriptFile);
  }
  std::filesystem::create_directories(folder_ + "/runtime");
  DaemonProcess command(words, environment, (VyrSourceTreePath() + "/dev").c_str());
  Outcome outcome{command.Wait(kCommandSeconds), command.Output(), {}};
  std::ifstream transcript(scriptFile + ".out");
  for (std::string line; std::getline(transcript, line);) outcome.transcript.push_back(line);
  return outcome;
}
