// terminaldialogs.cpp - the move-terminal dialog and the dialog that connects a terminal to a
// connector given by its clock group, module and connector numbers
#include <cstdlib>
#include <string>

#include "configviews/schemedialogs.h"
#include "dialogsupport.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

namespace {

// The order is clock group, module, connector. NfyInit and HitPButOK index their value arrays in
// step with it, so a change here has to be made in both.
const char* const kConnectFields[3] = {"PanelClockgroup.STEdCgr", "PanelModule.STEdMod", "PanelConn.STEdConn"};

}  // namespace

// The move dialog

SchemeAreaMoveTerminalDialog::SchemeAreaMoveTerminalDialog(MoveTerminalRequest* request)
    : NDWin("SchemeArea", "MoveTerminalDialog"), mRequest(request) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  BindCancelAndHelp(*this);
}

MoveTerminalRequest* SchemeAreaMoveTerminalDialog::LoadProcess(MoveTerminalRequest* request) {
  return RunModal<SchemeAreaMoveTerminalDialog>(request);
}

void SchemeAreaMoveTerminalDialog::NfyInit() {
  NDWin::NfyInit();
  std::string title;
  // The resource's label is the format for the title, filled with the name of the terminal being
  // moved.
  NDStrR::Format(title, GetLabel(), {mRequest->termName.c_str()});
  SetLabel(title.c_str());
  if (auto* position = Named<NDSTEd>(*this, "TEdMoveToPosition"))
    position->SetText(std::to_string(mRequest->position).c_str());
}

// Stores the absolute target position; TerminalArea::MoveTerminal turns it into a distance. strtol
// keeps a minus sign, and text that is not a number gives 0.
int SchemeAreaMoveTerminalDialog::HitPButOK(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<SchemeAreaMoveTerminalDialog*>(DialogOf(source, nfy));
  if (auto* position = Named<NDSTEd>(*dialog, "TEdMoveToPosition"))
    dialog->mRequest->position = std::strtol(position->GetText(), nullptr, 10);
  dialog->EndModal(dialog->mRequest);
  return 0;
}

// The connect dialog

SchemeAreaWinConnectToConn::SchemeAreaWinConnectToConn(ConnectToConnRequest* request)
    : NDWin("SchemeArea", "WinConnectToConn"), mRequest(request) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  BindCancelAndHelp(*this);
}

ConnectToConnRequest* SchemeAreaWinConnectToConn::LoadProcess(ConnectToConnRequest* request) {
  return RunModal<SchemeAreaWinConnectToConn>(request);
}

void SchemeAreaWinConnectToConn::NfyInit() {
  NDWin::NfyInit();
  const unsigned long values[3] = {mRequest->clockGroup, mRequest->module, mRequest->connector};
  // A 0 means that no number is preset and is shown as an empty field; an empty field is read back
  // as 0 by strtoul, so the two directions agree.
  for (int i = 0; i < 3; ++i)
    if (auto* field = dynamic_cast<NDSTEd*>(GetNamedWgt(kConnectFields[i])))
      field->SetText(values[i] != 0 ? std::to_string(values[i]).c_str() : "");
}

int SchemeAreaWinConnectToConn::HitPButOK(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<SchemeAreaWinConnectToConn*>(DialogOf(source, nfy));
  // Pointers to the record's members let one loop write all three numbers. A field that is not
  // found leaves its member as it was.
  unsigned long* values[3] = {&dialog->mRequest->clockGroup, &dialog->mRequest->module,
                              &dialog->mRequest->connector};
  for (int i = 0; i < 3; ++i)
    if (auto* field = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt(kConnectFields[i])))
      *values[i] = std::strtoul(field->GetText(), nullptr, 10);
  // Passing the record ends the run as OK; ConnectToConn in TerminalArea then builds the pin from
  // its three numbers.
  dialog->EndModal(dialog->mRequest);
  return 0;
}
