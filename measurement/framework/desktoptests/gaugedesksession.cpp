// gaugedesksession.cpp - gaugedesk with its components registered, against the demonstration
// system's firmware server, on Xvfb under openbox
#include "gaugedesksession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "com/server.h"
#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"

namespace {

constexpr const char* kComponents[] = {"lib/liberrgauge_server.so", "lib/libirisgauge_server.so"};

}  // namespace

GaugedeskSession::GaugedeskSession() : x_(std::make_unique<XSession>()) {
  if (!x_->Ready()) return;
  registry_ = std::make_unique<registry::ScopedRegistryRoot>();
  server_ = std::make_unique<DemoServer>();
  if (!server_->Listening()) return;
  {
    CqzRegKey setup(HKEY_CURRENT_USER);
    if (!setup.Create(RegistryPaths::kSetupKey)) return;
    setup.SetStringValue("Server1", "127.0.0.1");
    setup.SetStringValue("Port", std::to_string(server_->Port()));
  }
  for (const char* component : kComponents)
    if (com::RegisterServerLibrary(VyrBuildTreePath(component), false) != S_OK) return;
  runtime_ = registry_->Directory() + "/xdg-runtime";
  std::filesystem::create_directories(runtime_);
  chmod(runtime_.c_str(), 0700);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  program_ = std::make_unique<DaemonProcess>(
      std::vector<std::string>{},
      std::vector<std::string>{"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime_,
                               "VYRKESSREGISTRY=" + registry_->PersistentRoot(),
                               "VYRKESSREGISTRYRUNTIME=" + registry_->RuntimeRoot(),
                               "XDG_CONFIG_HOME=" + registry_->Directory() + "/config",
                               "HOME=" + registry_->Directory(), "VYRKESSLOGDIR=" + registry_->Directory()},
      "bin/gaugedesk");
}

GaugedeskSession::~GaugedeskSession() {
  program_.reset();
  server_.reset();
  registry_.reset();
  x_.reset();
}

bool GaugedeskSession::Started() const { return program_ && program_->Started(); }

std::string GaugedeskSession::Output() const {
  return (program_ ? program_->Output() : std::string()) + (server_ ? "\n[server]\n" + server_->Output() : "");
}

std::vector<unsigned long> GaugedeskSession::Popups() const {
  std::vector<unsigned long> popups;
  if (!program_) return popups;
  for (unsigned long w : x_->WindowsOf(program_->Pid()))
    if (x_->OverrideRedirect(w)) popups.push_back(w);
  return popups;
}

unsigned long GaugedeskSession::WaitForWindow(const std::string& titlePrefix, double seconds) const {
  unsigned long found = 0;
  WaitUntil(
      [&] {
        for (unsigned long w : x_->ManagedWindows())
          if (x_->Title(w).rfind(titlePrefix, 0) == 0) found = w;
        return found != 0;
      },
      seconds);
  return found;
}

unsigned long GaugedeskSession::MainWindow() const { return WaitForWindow("Velmora 386"); }

std::string GaugedeskSession::Shot(const std::string& name) const {
  const std::string path = VyrBuildTreePath(("gui-shots/desktop_gaugedesk_" + name + ".png").c_str());
  return x_->Screenshot(path) ? path : std::string();
}
