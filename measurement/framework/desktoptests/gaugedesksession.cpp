// gaugedesksession.cpp - gaugedesk with its components registered, against the demonstration
// system's firmware server, on Xvfb under openbox
#include "gaugedesksession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "com/server.h"
#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "rigapi/qx38655.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demoserver.h"
#include "testsupport/jitterports.h"
#include "vyrbuildtree.h"

// The data ports live as long as the session of the test that made them.
class HeldDemoPorts {
public:
  explicit HeldDemoPorts(unsigned short port) {
    ready_ = qx38655_init("VXI::0::INSTR", 0, 0, &session_) == 0 &&
             qx38655_connect(session_, "127.0.0.1", std::to_string(port).c_str()) == 0 &&
             qx38655_systemSelect(session_, "DEMO", "KESS") == 0;
    if (!ready_) return;
    ports_ = std::make_unique<JitterPorts>([this](const std::string& command) { return Ask(command); });
    // The receiver, the last port made, single-ended: its front end then gives an eye diagram.
    receiver_ = Ask(":SGEN:PDAT:NUMB?");
    Ask(":SGEN:PDAT" + receiver_ + ":TERM1:INP:MODE SNOR");
  }
  ~HeldDemoPorts() {
    if (ports_) Ask(":SGEN:PDAT" + receiver_ + ":TERM1:INP:MODE DIFF");
    ports_.reset();
    if (session_ != 0) qx38655_close(session_);
  }
  HeldDemoPorts(const HeldDemoPorts&) = delete;
  HeldDemoPorts& operator=(const HeldDemoPorts&) = delete;
  bool Ready() const { return ready_; }

private:
  std::string Ask(const std::string& command) {
    char answer[5002] = {};
    if (qx38655_call_Q(session_, command.c_str(), sizeof answer, answer) != 0) ready_ = false;
    return std::string(answer);
  }

  std::int32_t session_ = 0;
  bool ready_ = false;
  std::string receiver_;
  std::unique_ptr<JitterPorts> ports_;
};

GaugedeskSession::GaugedeskSession(const std::vector<std::string>& components) : x_(std::make_unique<XSession>()) {
  if (!x_->Ready()) return;
  registry_ = std::make_unique<registry::ScopedRegistryRoot>();
  server_ = std::make_unique<DemoServer>();
  if (!server_->Listening()) return;
  ports_ = std::make_unique<HeldDemoPorts>(server_->Port());
  if (!ports_->Ready()) return;
  {
    CqzRegKey setup(HKEY_CURRENT_USER);
    if (!setup.Create(RegistryPaths::kSetupKey)) return;
    setup.SetStringValue("Server1", "127.0.0.1");
    setup.SetStringValue("Port", std::to_string(server_->Port()));
  }
  for (const std::string& component : components)
    if (com::RegisterServerLibrary(VyrBuildTreePath(component.c_str()), false) != S_OK) return;
  runtime_ = registry_->Directory() + "/xdg-runtime";
  std::filesystem::create_directories(runtime_);
  chmod(runtime_.c_str(), 0700);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  environment_ = {"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + runtime_,
                  "VYRKESSREGISTRY=" + registry_->PersistentRoot(),
                  "VYRKESSREGISTRYRUNTIME=" + registry_->RuntimeRoot(),
                  "XDG_CONFIG_HOME=" + registry_->Directory() + "/config",
                  "HOME=" + registry_->Directory(), "VYRKESSLOGDIR=" + registry_->Directory(),
                  // The search for servers asks loopback alone.
                  "VYRKESSDISCOVERY=127.0.0.1"};
  program_ = std::make_unique<DaemonProcess>(std::vector<std::string>{}, environment_, "bin/gaugedesk");
}

bool GaugedeskSession::Restart() {
  if (!program_ || program_->Wait(30) < 0) return false;
  program_ = std::make_unique<DaemonProcess>(std::vector<std::string>{}, environment_, "bin/gaugedesk");
  startSheetCancelled_ = startSheetShown_ = false;
  return program_->Started();
}

GaugedeskSession::~GaugedeskSession() {
  program_.reset();
  ports_.reset();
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

unsigned long GaugedeskSession::MainWindow() const {
  const unsigned long main = WaitForWindow("Velmora 386");
  if (main != 0) CancelStartSheet();
  return main;
}

void GaugedeskSession::CancelStartSheet() const {
  if (startSheetCancelled_) return;
  startSheetCancelled_ = true;
  const unsigned long sheet = WaitForWindow("Workspace", 30);
  if (sheet == 0) return;
  startSheetShown_ = true;
  x_->Run({"xdotool", "windowactivate", "--sync", std::to_string(sheet), "key", "Escape"});
  // Gone once the window manager has dropped it from its list too, which it does a moment after
  // the window itself has gone.
  WaitUntil([&] {
    const std::vector<unsigned long> managed = x_->ManagedWindows();
    return WaitForWindow("Workspace", 0) == 0 && std::find(managed.begin(), managed.end(), sheet) == managed.end();
  }, 20);
}

// The picture is read back from the session's own folder: sessions that run at once (the test
// shards) share the gui-shots folder and its names, and must never read each other's screens.
// The copy under its name there is replaced whole, for a person to look at.
std::string GaugedeskSession::Shot(const std::string& name) const {
  if (!registry_) return {};
  const std::string own = registry_->Directory() + "/" + name + ".png";
  if (!x_->Screenshot(own)) return {};
  const std::filesystem::path shown = VyrBuildTreePath(("gui-shots/desktop_gaugedesk_" + name + ".png").c_str());
  std::filesystem::path part = shown;
  part += "." + std::to_string(getpid()) + ".part";
  std::error_code error;
  if (std::filesystem::copy_file(own, part, std::filesystem::copy_options::overwrite_existing, error))
    std::filesystem::rename(part, shown, error);
  return own;
}
