// portdialogs.cpp - the add-port and add-terminal dialogs
#include <cstdlib>
#include <string>

#include "configviews/schemedialogs.h"
#include "dialogsupport.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

// The add-port dialog

SchemeAreaAddPortDialog::SchemeAreaAddPortDialog(AddPortRequest* request)
    : NDWin("SchemeArea", "AddPortDialog"), mRequest(request) {
  // The handler is a static function, so this is passed as client data for DialogOf to find the
  // dialog again.
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  BindCancelAndHelp(*this);
}

// Gives back the same record after OK. The record is written only in HitPButOK, so Cancel leaves
// it as it was.
AddPortRequest* SchemeAreaAddPortDialog::LoadProcess(AddPortRequest* request) {
  return RunModal<SchemeAreaAddPortDialog>(request);
}

void SchemeAreaAddPortDialog::NfyInit() {
  NDWin::NfyInit();
  std::string title;
  // The label loaded from the resource is itself the format, and the class name fills its place.
  NDStrR::Format(title, GetLabel(), {mRequest->className.c_str()});
  SetLabel(title.c_str());
  if (auto* name = Named<NDSTEd>(*this, "TEdPortName")) name->SetText(mRequest->portName.c_str());
  if (auto* terms = Named<NDSTEd>(*this, "TEdNumTerms")) terms->SetText(std::to_string(mRequest->numTerms).c_str());
  if (auto* types = Named<NDCBox>(*this, "CBoxPortType")) {
    types->RemoveAllElts();
    // Stays at the first entry when portType matches none of the offered types. With INPUT_PORT
    // and OUTPUT_PORT offered and OUTPUT_PORT preset, it becomes 1.
    int chosen = 0;
    for (unsigned long i = 0; i < mRequest->portTypes.length(); ++i) {
      const Dstring type = mRequest->portTypes[i].ValueType() == DIstringT ? mRequest->portTypes[i].s() : Dstring("");
      // Every type other than INPUT_PORT is listed as "Output", including an entry that is not a
      // string.
      types->AppendElt(type == "INPUT_PORT" ? "Input" : "Output", int(i));
      if (type == mRequest->portType) chosen = int(i);
    }
    // With no types to choose from, the box and its caption are disabled and no entry is selected.
    if (types->GetMaxElts() == 0) {
      types->Disable();
      if (NDWgt* label = GetNamedWgt("TAreaPortType")) label->Disable();
    } else {
      types->SelectElt(chosen, 0);
    }
  }
  if (auto* species = Named<NDCBox>(*this, "CBoxPortSpecies")) {
    species->RemoveAllElts();
    species->AppendElt("Electrical", 0);
    species->AppendElt("Optical", 1);
    // The choice starts at Electrical whatever the record holds. HitPButOK takes element 1 as
    // optical, so the order of these two entries matters.
    species->SelectElt(0, 0);
  }
}

// Copies the fields into the caller's record; a widget that is missing leaves its member
// unchanged. The type is recognised by its visible text, so "Output" must match the label given in
// NfyInit.
int SchemeAreaAddPortDialog::HitPButOK(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<SchemeAreaAddPortDialog*>(DialogOf(source, nfy));
  AddPortRequest& request = *dialog->mRequest;
  if (auto* name = Named<NDSTEd>(*dialog, "TEdPortName")) request.portName = name->GetText();
  if (auto* types = Named<NDCBox>(*dialog, "CBoxPortType"))
    request.portType = std::string(types->GetEltLabel(types->GetCurElt())) == "Output" ? "OUTPUT_PORT" : "INPUT_PORT";
  if (auto* species = Named<NDCBox>(*dialog, "CBoxPortSpecies"))
    request.species = species->GetCurElt() == 1 ? CONN_OPTICAL : CONN_ELECTRICAL;
  // A number field that is no number gives 0: the instrument decides.
  if (auto* terms = Named<NDSTEd>(*dialog, "TEdNumTerms")) request.numTerms = std::strtoul(terms->GetText(), nullptr, 10);
  // The non-null pointer is what tells RunModal's caller that OK was pressed.
  dialog->EndModal(&request);
  return 0;
}

// The add-terminal dialog

SchemeAreaAddTerminalDialog::SchemeAreaAddTerminalDialog(AddTerminalRequest* request)
    : NDWin("SchemeArea", "AddTerminalDialog"), mRequest(request) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  BindCancelAndHelp(*this);
}

AddTerminalRequest* SchemeAreaAddTerminalDialog::LoadProcess(AddTerminalRequest* request) {
  return RunModal<SchemeAreaAddTerminalDialog>(request);
}

// Shows the name and position preset by the caller, who thus decides the suggested place.
void SchemeAreaAddTerminalDialog::NfyInit() {
  NDWin::NfyInit();
  if (auto* name = Named<NDSTEd>(*this, "TEdTermName")) name->SetText(mRequest->termName.c_str());
  if (auto* position = Named<NDSTEd>(*this, "TEdAtPosition"))
    position->SetText(std::to_string(mRequest->position).c_str());
}

// Reads the name as typed; a position that is not a number gives 0, as strtoul does.
int SchemeAreaAddTerminalDialog::HitPButOK(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<SchemeAreaAddTerminalDialog*>(DialogOf(source, nfy));
  if (auto* name = Named<NDSTEd>(*dialog, "TEdTermName")) dialog->mRequest->termName = name->GetText();
  if (auto* position = Named<NDSTEd>(*dialog, "TEdAtPosition"))
    dialog->mRequest->position = std::strtoul(position->GetText(), nullptr, 10);
  dialog->EndModal(dialog->mRequest);
  return 0;
}
