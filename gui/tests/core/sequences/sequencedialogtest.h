// sequencedialogtest.h - the sequence dialogs' tests: the kit on Qt's offscreen platform, the
// GUI's one model made by the port information, ten events named E0 to E9 on the server
#pragma once

#include <string>

#include "segmentdialogscript.h"
#include "sequenceserver.h"

namespace display {
class Backend;
}

class SequenceDialogTest : public SequenceServerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The events text with event 0 given (its text between the commas) and E1 to E9 after it.
  static std::string Events(const std::string& first);
  // Reads the server's sequence and events into the model and writes them back, so that the
  // server holds the model's form of the texts.
  void Reload();
  // Port 3 named "Data Out", its two terminals on connectors 1 and 2 of the generator (module 3).
  void MakeDataOut();
  // The server's sequence text as a second client reads it.
  std::string ServerSequence();

  // The kit's backend: Qt's offscreen platform unless a test drives the headless one.
  virtual display::Backend* KitBackend(std::string& error);

  CSequence* model_ = nullptr;
};
