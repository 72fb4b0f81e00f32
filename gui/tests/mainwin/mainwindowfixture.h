// mainwindowfixture.h - the main window shown on the headless kit against the firmware server,
// with a plain tool window kind of its own and the file picker answered by the test
#pragma once

#include <string>
#include <vector>

#include "mainwin/mainwindow.h"
#include "startupfixture.h"

class MDIChild;
namespace riglink {
class VyrInstrument;
}

class MainWindowTest : public StartUpTest {
protected:
  void SetUp() override;
  void TearDown() override;
  void Show();
  // One poll of the dirty flags and the synchronous pass that follows it.
  static void Poll();
  bool Shows(const char* area, MainWinMainWindow::IconId id) const;
  // Each line of the log since the mark that holds text stands between a block and its release,
  // and those commands share one block pair; the number of such lines.
  int InOneBlock(const std::vector<std::string>& texts) const;
  // Another client locks the instrument, and the polling notices it: the GUI is locked.
  void LockBy(riglink::VyrInstrument& client, const Dstring& handle);
  // A plain tool window ("maintools"."Tool") in the frame.
  MDIChild* OpenTool();

  MainWinMainWindow* main_ = nullptr;
};

// Kit alarm procedures that answer the file picker once it is open: confirm its proposed name,
// or choose the entries whose names begin with the text in data and confirm them.
void ConfirmPicker(void*);
void ChooseInPicker(void* data);
