// gaugedesksession.h - gaugedesk started on a private X server under a window manager, with the
// measurement components registered and the firmware server of the demonstration system on
// loopback, and the X tools that look at it as a person would
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "xsession.h"

class DaemonProcess;
class DemoServer;
class HeldDemoPorts;
namespace registry {
class ScopedRegistryRoot;
}

// The DEMO system gets a data port pair for the session's life: TX on the generator output
// 0102001 and RX on the analyzer input 0103001, which the demonstration's cable joins; RX's input
// is single-ended, as an eye diagram needs.
// Ready() is false, with the reason, where no X server can start; Started() where the program
// could not be started.
class GaugedeskSession {
public:
  // The measurement components registered, as libraries of the build tree.
  static std::vector<std::string> DefaultComponents() {
    return {"lib/liberrgauge_server.so", "lib/libirisgauge_server.so"};
  }
  explicit GaugedeskSession(const std::vector<std::string>& components = DefaultComponents());
  ~GaugedeskSession();

  const XSession& X() const { return *x_; }
  bool Ready() const { return x_->Ready(); }
  std::string Why() const { return x_->Why(); }
  bool Started() const;
  // What the program and the server have written to standard error.
  std::string Output() const;
  // Once the program has ended by itself (within half a minute), starts it again with the same
  // registry and server; false when it did not end.
  bool Restart();
  // The program's main window once it shows (within a minute), with the New Workspace sheet of
  // a plain start cancelled; 0 when it does not show.
  unsigned long MainWindow() const;
  // Whether MainWindow found the New Workspace sheet over the frame (and cancelled it).
  bool StartSheetShown() const { return startSheetShown_; }
  // The program's mapped windows that the window manager leaves alone (popups, lists, tips).
  std::vector<unsigned long> Popups() const;
  // The program's managed windows of that title prefix.
  unsigned long WaitForWindow(const std::string& titlePrefix, double seconds = 60) const;
  // The screen as a PNG of the session's own, whose path it gives (empty when none was taken);
  // a copy goes to the build tree's gui-shots folder as desktop_gaugedesk_<name>.png.
  std::string Shot(const std::string& name) const;

private:
  // A plain start opens the New Workspace sheet over the frame; the tests begin at the frame.
  void CancelStartSheet() const;

  std::unique_ptr<XSession> x_;
  std::unique_ptr<registry::ScopedRegistryRoot> registry_;
  std::unique_ptr<DemoServer> server_;
  std::unique_ptr<HeldDemoPorts> ports_;
  std::unique_ptr<DaemonProcess> program_;
  std::vector<std::string> environment_;
  std::string runtime_;
  mutable bool startSheetCancelled_ = false;
  mutable bool startSheetShown_ = false;
};
