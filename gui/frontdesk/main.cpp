// main.cpp - the GUI program frontdesk on the Qt display
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "basetypes/programswitches.h"
#include "display_qt/qtbackend.h"
#include "frontdesk/commandline.h"
#include "frontdesk/frontdesk.h"

namespace {

std::unique_ptr<display::Backend> StartQt(int& argc, char** argv, std::string& error) {
  return display::QtBackend::Start(argc, argv, error);
}

}  // namespace

int main(int argc, char** argv) {
  const programswitches::Program switches{"frontdesk", "", programswitches::EnvironmentSwitches()};
  if (const int checked = programswitches::Check(switches, argc, argv); checked != programswitches::kStart)
    return checked;
  // The arguments arrive split; the module path takes the first entry.
  std::vector<std::string> args(argv, argv + argc);
  if (args.empty()) args.emplace_back();
  std::error_code failed;
  const std::filesystem::path modulePath = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) args[0] = modulePath.string();
  std::vector<char*> table = frontdesk::ArgumentTable(args);
  return frontdesk::Main(static_cast<int>(args.size()), table.data(), StartQt);
}
