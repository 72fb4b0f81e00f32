// arrangesigwin.cpp - the arrange-signals dialog: its list boxes, buttons and format box
#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "oikit/ndcbox.h"
#include "oikit/ndlbox.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "resultviews/arrangesignals.h"
#include "resultviews/waveformdisplay.h"

namespace {
Arr_sigArrangeSigWin& Dialog(NDRes* source, int nfy) {
  return *static_cast<Arr_sigArrangeSigWin*>(source->GetNfyHandlerClientData(nfy));
}
int Row(void* data) { return data ? static_cast<NDLBoxRowNfy*>(data)->row : -1; }
}  // namespace

Arr_sigArrangeSigWin::Arr_sigArrangeSigWin(waveform_display& display, const char* module, const char* name)
    : NDWin(module, name), mWave(display), mArrangement(std::make_unique<SignalArrangement>(display)) {
  mAvail = dynamic_cast<NDLBox*>(GetNamedWgt("AvailSigLBox"));
  mDisplay = dynamic_cast<NDLBox*>(GetNamedWgt("DisplaySigLBox"));
  mFormat = dynamic_cast<NDCBox*>(GetNamedWgt("FormatCBox"));
  const struct {
    const char* widget;
    int nfy;
    NDNfyProc proc;
  } handlers[] = {
      {"RArrowIBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitRArrowIBut(), 0; }},
      {"LArrowIBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitLArrowIBut(), 0; }},
      {"UArrowIBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitUArrowIBut(), 0; }},
      {"DArrowIBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitDArrowIBut(), 0; }},
      {"OKPBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitOKPBut(), 0; }},
      {"CancelPBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitCancelPBut(), 0; }},
      {"HelpPBut", NDPBut::kNfyHit, [](NDRes* s, int n, void*) { return Dialog(s, n).HitHelpPBut(), 0; }},
      {"FormatCBox", NDCBox::kNfyEltSelected,
       [](NDRes* s, int n, void*) { return Dialog(s, n).EltSelectedFormatCBox(), 0; }},
      {"AvailSigLBox", NDLBox::kNfySelChanged,
       [](NDRes* s, int n, void* d) { return Dialog(s, n).SelAvail(Row(d)), 0; }},
      {"DisplaySigLBox", NDLBox::kNfySelChanged,
       [](NDRes* s, int n, void* d) { return Dialog(s, n).SelDisplayed(Row(d)), 0; }},
  };
  for (const auto& h : handlers) SetWgtNfyHandler(h.widget, h.nfy, h.proc, this);
  Refresh();
}

Arr_sigArrangeSigWin::~Arr_sigArrangeSigWin() = default;

// The kit fills the format box from the layout at initialisation.
void Arr_sigArrangeSigWin::NfyInit() {
  NDWin::NfyInit();
  Refresh();
}

// The list boxes show the signals' names; the current rows are selected and in view.
void Arr_sigArrangeSigWin::Refresh() {
  auto fill = [this](NDLBox* box, const std::vector<short>& rows, int current) {
    if (!box) return;
    box->SetRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) box->SetCellText(int(i), 0, mWave.get_sig_info(rows[i])->name);
    box->DeselectAll();
    if (current < 0) return;
    box->SelectRow(current);
    box->SetFocusRow(current);
    box->ScrollRowIntoView(current);
  };
  fill(mAvail, mArrangement->Available(), mArrangement->CurrentAvailable());
  fill(mDisplay, mArrangement->Displayed(), mArrangement->CurrentDisplayed());
  UpdateFormatCBox();
}

void Arr_sigArrangeSigWin::UpdateFormatCBox() {
  if (!mFormat) return;
  const int choice = mArrangement->FormatChoice();
  if (choice < 0) {
    mFormat->Disable();
    return;
  }
  mFormat->Enable();
  mFormat->SelectElt(choice == 0 ? 0 : mFormat->GetMaxElts() - 1, 0);
}

void Arr_sigArrangeSigWin::SelAvail(int row) { mArrangement->SelectAvailable(row); }

void Arr_sigArrangeSigWin::SelDisplayed(int row) {
  mArrangement->SelectDisplayed(row, true);
  UpdateFormatCBox();
}

void Arr_sigArrangeSigWin::HitRArrowIBut() {
  mArrangement->MoveIn();
  Refresh();
}

void Arr_sigArrangeSigWin::HitLArrowIBut() {
  mArrangement->MoveOut();
  Refresh();
}

void Arr_sigArrangeSigWin::HitUArrowIBut() {
  mArrangement->MoveUp();
  Refresh();
}

void Arr_sigArrangeSigWin::HitDArrowIBut() {
  mArrangement->MoveDown();
  Refresh();
}

void Arr_sigArrangeSigWin::EltSelectedFormatCBox() {
  if (!mFormat || mFormat->GetCurElt() < 0) return;
  mArrangement->ChooseFormat(mFormat->GetEltLabel(mFormat->GetCurElt()));
}

void Arr_sigArrangeSigWin::HitOKPBut() {
  ConditionList conditions;
  FWBlocker blocker("Arr_sigArrangeSigWin::HitOKPBut", conditions);
  if (blocker.Block()) return;
  const int result = mArrangement->Apply(conditions);
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
  EndModal(nullptr);
}

void Arr_sigArrangeSigWin::HitCancelPBut() { EndModal(nullptr); }

void Arr_sigArrangeSigWin::HitHelpPBut() {
  NDWaitCursor wait;
  NDHelp::HelpOnWindow(this);
}

void* arrange_signals(waveform_display* display) {
  if (!display) return nullptr;
  Arr_sigArrangeSigWin dialog(*display);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}
