// wavewintexts.cpp - the waveform window's texts and choices: limits, per-division choice,
// markers, their distance and the sample range, kept in step with the display
#include <string>

#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"

namespace {
// The marker combo boxes step from their middle element.
constexpr int kSpinRest = 1;

WavewinWaveWin& Window(NDRes* source, int nfy) {
  return *static_cast<WavewinWaveWin*>(source->GetNfyHandlerClientData(nfy));
}
const char* Proposed(void* data) { return data ? static_cast<NDSTEdValidateNfy*>(data)->text : ""; }
int Selected(void* data) { return data ? static_cast<NDCBoxEltSelectedNfy*>(data)->index : -1; }
}  // namespace

void WavewinWaveWin::BindTexts() {
  struct Editor {
    const char* widget;
    NDNfyProc proc;
  };
  const Editor editors[] = {
      {"LeftLimitText", [](NDRes* s, int n, void* d) { return Window(s, n).TextTyped(&waveform_display::ValidateLeftLimitText, d); }},
      {"RightLimitText", [](NDRes* s, int n, void* d) { return Window(s, n).TextTyped(&waveform_display::ValidateRightLimitText, d); }},
      {"AtoBText", [](NDRes* s, int n, void* d) { return Window(s, n).TextTyped(&waveform_display::ValidateAtoBText, d); }},
  };
  for (const Editor& e : editors) SetWgtNfyHandler(e.widget, NDSTEd::kNfyValidate, e.proc, this);
  SetWgtNfyHandler("PerDivChoice", NDCBox::kNfyEltSelected, [](NDRes* s, int n, void* d) {
    WavewinWaveWin& w = Window(s, n);
    if (d && w.mDisplay) w.mDisplay->EltSelectedPerDivChoice(static_cast<NDCBoxEltSelectedNfy*>(d)->label);
    w.SyncTexts();
    return 0;
  }, this);
  mDisplay->set_texts_observer([this] { SyncTexts(); });
}

// The marker combo boxes have their text editors once they are initialised.
void WavewinWaveWin::BindMarkerTexts() {
  const struct {
    const char* box;
    NDNfyProc validate;
    NDNfyProc step;
  } markers[] = {
      {"MarkerAText",
       [](NDRes* s, int n, void* d) { return Window(s, n).TextTyped(&waveform_display::ValidateMarkerAText, d); },
       [](NDRes* s, int n, void* d) { return Window(s, n).MarkerStepped(1, d); }},
      {"MarkerBText",
       [](NDRes* s, int n, void* d) { return Window(s, n).TextTyped(&waveform_display::ValidateMarkerBText, d); },
       [](NDRes* s, int n, void* d) { return Window(s, n).MarkerStepped(2, d); }},
  };
  for (const auto& m : markers)
    if (auto* box = dynamic_cast<NDCBox*>(GetNamedWgt(m.box)); box && box->GetSTEd()) {
      box->GetSTEd()->SetNfyHandler(NDSTEd::kNfyValidate, m.validate, this);
      box->SetNfyHandler(NDCBox::kNfyEltSelected, m.step, this);
    }
}

void WavewinWaveWin::SetToolTips() {
  const struct {
    const char* widget;
    const char* help;
  } tips[] = {
      {"LeftLimitText", "Leftmost visible sample number"},
      {"RightLimitText", "Rightmost visible sample number"},
      {"AtoBText", "Number of samples between Marker A and B.\nChanges will set Marker B relative to Marker A"},
      {"PerDivChoice", "Number of samples per division.\nDivision ticks are shown in the header area."},
  };
  for (const auto& tip : tips)
    if (NDWgt* w = GetNamedWgt(tip.widget)) w->SetHelp(tip.help);
  for (short which : {short(1), short(2)})
    if (auto* box = dynamic_cast<NDCBox*>(GetNamedWgt(which == 1 ? "MarkerAText" : "MarkerBText")); box && box->GetSTEd())
      box->GetSTEd()->SetHelp(which == 1 ? "Position of Marker A" : "Position of Marker B");
}

int WavewinWaveWin::TextTyped(void (waveform_display::*validate)(const char*), void* data) {
  if (mDisplay) (mDisplay.get()->*validate)(Proposed(data));
  SyncTexts();
  return 0;
}

int WavewinWaveWin::MarkerStepped(short which, void* data) {
  const int next = Selected(data);
  if (!mDisplay || mSyncing || next < 0) return 0;
  mDisplay->step_marker(which, kSpinRest, next);
  SyncTexts();
  return 0;
}

void WavewinWaveWin::SyncTexts() {
  if (!mDisplay || mSyncing) return;
  mSyncing = true;
  const waveform_display& d = *mDisplay;
  auto text = [this](const char* name, const std::string& value) {
    if (auto* editor = dynamic_cast<NDSTEd*>(GetNamedWgt(name))) editor->SetText(value.c_str());
  };
  auto label = [this](const char* name, const std::string& value) {
    if (NDWgt* w = GetNamedWgt(name)) {
      w->SetLabel(value.c_str());
      w->Invalidate();
    }
  };
  text("LeftLimitText", d.left_limit_text());
  text("RightLimitText", d.right_limit_text());
  text("AtoBText", d.atob_text());
  label("SampleRangeLab", d.sample_range_text());
  label("PerDivRLab", d.per_div_unit());
  const std::string unit = d.is_display_type_time() ? "ns" : "sa";
  for (const char* name : {"MarkerARLab", "MarkerBRLab", "AtoBRLab", "LeftLimitRLab", "RightLimitRLab"}) label(name, unit);
  for (short which : {short(1), short(2)})
    if (auto* box = dynamic_cast<NDCBox*>(GetNamedWgt(which == 1 ? "MarkerAText" : "MarkerBText"))) {
      if (box->GetMaxElts() > kSpinRest) box->SelectElt(kSpinRest, 0);
      if (box->GetSTEd()) box->GetSTEd()->SetText(d.marker_text(which).c_str());
    }
  if (auto* choice = dynamic_cast<NDCBox*>(GetNamedWgt("PerDivChoice"))) {
    const auto& choices = d.per_div_choices();
    bool same = choice->GetMaxElts() == int(choices.size());
    for (int i = 0; same && i < choice->GetMaxElts(); ++i) same = choices[std::size_t(i)] == choice->GetEltLabel(i);
    if (!same) {
      choice->RemoveAllElts();
      for (std::size_t i = 0; i < choices.size(); ++i) choice->AppendElt(choices[i].c_str(), int(i));
    }
    if (d.per_div_current() >= 0) choice->SelectElt(d.per_div_current(), 0);
  }
  PlaceIcons();
  mSyncing = false;
}
