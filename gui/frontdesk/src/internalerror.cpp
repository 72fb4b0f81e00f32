// internalerror.cpp - the kit's internal errors: abort, continue or read the details
#include "frontdesk/internalerror.h"

#include <cstdio>
#include <cstdlib>

#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"

namespace {

template <class Window, void (Window::*Member)()>
int Forward(NDRes* source, int nfy, void*) {
  (static_cast<Window*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}

const char* KindWord(int kind) {
  switch (kind) {
    case 0: return "Message";
    case 1: return "Warning";
    case 2: return "Failure";
    default: return "Unknown";
  }
}

}  // namespace

InternalErrorErrorWin::InternalErrorErrorWin(NDErrFrame* frame) : NDWin("InternalError", "ErrorWin"), mFrame(frame) {
  using Win = InternalErrorErrorWin;
  SetWgtNfyHandler("PButAbort", NDPBut::kNfyHit, Forward<Win, &Win::HitPButAbort>, this);
  SetWgtNfyHandler("PButContinue", NDPBut::kNfyHit, Forward<Win, &Win::HitPButContinue>, this);
  SetWgtNfyHandler("PButDetails", NDPBut::kNfyHit, Forward<Win, &Win::HitPButDetails>, this);
  if (NDWgt* text = GetNamedWgt("TAreaError"); text != nullptr && frame != nullptr && frame->message != nullptr)
    text->SetLabel(frame->message);
}

void InternalErrorErrorWin::Report(NDErrFrame* frame) {
  // Without its own resources, or for an error of the window itself, the report goes to
  // standard error: the window would report its own failure for ever.
  static bool reporting = false;
  if (reporting || NDRLib::HasModule("InternalError") == 0) {
    std::fputs(InternalErrorErrorDetails::DetailsText(frame).c_str(), stderr);
    return;
  }
  reporting = true;
  InternalErrorErrorWin window(frame);
  window.Init();
  window.Process();
  window.Terminate();
  reporting = false;
}

void InternalErrorErrorWin::HitPButAbort() {
  if (NDAlrtW::ShowQuestion(NDStrR::Load("InternalError", "StrRReallyKill").c_str()) == nd_answer::kYes)
    std::_Exit(0);
}

void InternalErrorErrorWin::HitPButContinue() { EndModal(nullptr); }

void InternalErrorErrorWin::HitPButDetails() {
  InternalErrorErrorDetails details(mFrame);
  details.Init();
  details.Process();
  details.Terminate();
}

InternalErrorErrorDetails::InternalErrorErrorDetails(NDErrFrame* frame)
    : NDWin("InternalError", "ErrorDetails"), mFrame(frame) {
  using Win = InternalErrorErrorDetails;
  SetWgtNfyHandler("PButClose", NDPBut::kNfyHit, Forward<Win, &Win::HitPButClose>, this);
}

std::string InternalErrorErrorDetails::DetailsText(const NDErrFrame* frame) {
  std::string text;
  if (frame != nullptr && frame->message != nullptr) NDStrR::Format(text, "%s\n\n", {frame->message});
  for (const NDErrFrame* entry = frame; entry != nullptr; entry = entry->next) {
    std::string line;
    NDStrR::Format(line, "%s %ld in module %s,   file %s,   line %ld\n",
                   {KindWord(entry->kind), entry->number, entry->module, entry->file, entry->line});
    text += line;
  }
  return text;
}

void InternalErrorErrorDetails::NfyInit() {
  NDWin::NfyInit();
  auto* editor = dynamic_cast<NDMLTEd*>(GetNamedWgt("MTEdDetails"));
  if (editor == nullptr) return;
  editor->Init();
  editor->SetInsertionPoint(editor->GetLineCount(), 0x7fff);
  editor->Insert(DetailsText(mFrame));
  editor->SetInsertionPoint(0, 0);
}

void InternalErrorErrorDetails::HitPButClose() { EndModal(nullptr); }
