// port.cpp - a spectral-jitter port's terminals, calculations, verdicts, colour and record
#include "qzSubjectLock.h"
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

CqzSPECJITDataPort::CqzSPECJITDataPort(const std::string& name, std::int32_t portId, CqzMeasModelBase* owner)
    : CqzColouredPort_t(name, portId, owner) {
  logger_.LogFormat(2, "CqzSPECJITDataPort -- %s", GetDisplayName().c_str());
}

// The copy takes over the verdicts as a value, in a subject of its own, so observers of the source
// do not hear the copy.
CqzSPECJITDataPort::CqzSPECJITDataPort(const CqzSPECJITDataPort& other)
    : CqzColouredPort_t(other),
      passFail_(other.passFail_.Value()) {
  std::copy(std::begin(other.reserved_), std::end(other.reserved_), std::begin(reserved_));
}

CqzSPECJITDataPort::~CqzSPECJITDataPort() {
  logger_.LogFormat(3, "~CqzSPECJITDataPort -- %s", GetDisplayName().c_str());
}

bool CqzSPECJITDataPort::IsModelRunning() const {
  CqzSPECJITMeasModel* model = OwnerModel();
  return model != nullptr && model->GetRunState().IsRunning();
}

void CqzSPECJITDataPort::Initalize() {
  logger_.LogFormat(4, "Initalize -- %s", GetDisplayName().c_str());
  CqzColouredPort_t::Initalize();
  CqzSPECJITMeasModel* model = OwnerModel();
  // Without an owner model there are no attributes or run state to observe; the port then keeps
  // only the base class's setup.
  if (model == nullptr) return;
  CqzSPECJITMeasModelAttributes& attributes = model->GetAttributes();
  gatekeeperB_.FollowNotify(&attributes.GetPassFailAnalysis());
  // Hangs gatekeeperB_ on gatekeeperA_'s gate; the port's calculations, and later each added
  // terminal's calculations and verdicts, hang on gatekeeperB_'s.
  gatekeeperB_.AttachGate(gatekeeperA_.GetGate());
  GetCalculationsSubject().AttachGate(gatekeeperB_.GetGate());
  calculationObserver_.Observe(&gatekeeperA_);
  calculationObserver_.Observe(&attributes.GetViewType());
  calculationObserver_.Observe(&attributes.GetNoiseThresholdSubject());
  calculationObserver_.Observe(&model->GetRunState().Running());
  passFailObserver_.Observe(attributes.GetPassFailAnalysis().GetPostNotifySubject());
  passFailObserver_.Observe(&GetCalculationsSubject());
  passFailObserver_.Observe(&attributes.GetPrecisionSubject());
}

// The terminal must not be null, as the log line already uses it, and must stay alive while
// listed: the port keeps the plain pointer. What is observed here has to be undone in
// ClearTerminals.
void CqzSPECJITDataPort::AddTerminal(CqzSPECJITDataTerminal* terminal) {
  logger_.LogFormat(11, "AddTerminal(pTerminal = ) -- %s", terminal->GetDisplayName().c_str());
  terminals_.push_back(terminal);
  terminal->GetCalculationsSubject().AttachGate(gatekeeperB_.GetGate());
  terminal->GetPassFailResults().AttachGate(gatekeeperB_.GetGate());
  calculationObserver_.Observe(&terminal->GetPartOfCalculationSubject());
  terminalVerdictObserver_.Observe(&terminal->GetPassFailResults());
  terminalVerdictObserver_.Observe(&terminal->GetPartOfCalculationSubject());
}

void CqzSPECJITDataPort::ClearTerminals() {
  logger_.LogFormat(11, "ClearTerminals -- %s", GetDisplayName().c_str());
  for (CqzSPECJITDataTerminal* terminal : terminals_) {
    calculationObserver_.Disconnect(&terminal->GetPartOfCalculationSubject());
    terminalVerdictObserver_.Disconnect(&terminal->GetPassFailResults());
    terminalVerdictObserver_.Disconnect(&terminal->GetPartOfCalculationSubject());
  }
  // DisconnectAll drops whatever hangs on the gate, the port's own calculations included, so that
  // one is attached again below. The list is emptied last because the loop above still needs the
  // terminals.
  gatekeeperB_.GetGate()->DisconnectAll();
  GetCalculationsSubject().AttachGate(gatekeeperB_.GetGate());
  terminals_.clear();
}

std::int32_t CqzSPECJITDataPort::SubTerminalCount() const {
  logger_.LogFormat(11, "SubTerminalCount -- %s", GetDisplayName().c_str());
  std::int32_t count = 0;
  for (const CqzSPECJITDataTerminal* terminal : terminals_) count += terminal->IsInvolved() ? 1 : 0;
  return count;
}

std::list<CqzSPECJITDataTerminal*> CqzSPECJITDataPort::GetCalculationTerminals() const {
  std::list<CqzSPECJITDataTerminal*> calculating;
  for (CqzSPECJITDataTerminal* terminal : terminals_)
    if (terminal->IsPartOfCalculation()) calculating.push_back(terminal);
  return calculating;
}

// A port whose terminals are all left out of the calculation counts as empty too.
bool CqzSPECJITDataPort::IsEmpty() const { return GetCalculationTerminals().empty(); }

bool CqzSPECJITDataPort::CalculationsValid() const {
  logger_.LogFormat(11, "CalculationsValid -- %s", GetDisplayName().c_str());
  // A live port has no valid figures while the model runs; a copied one is judged by its terminals
  // alone.
  if (!IsCopied() && IsModelRunning()) return false;
  const std::list<CqzSPECJITDataTerminal*> calculating = GetCalculationTerminals();
  // Needed because the loop below would let a port without calculating terminals pass as valid.
  if (calculating.empty()) return false;
  for (const CqzSPECJITDataTerminal* terminal : calculating)
    if (!terminal->IsCalculable()) return false;
  return true;
}

void CqzSPECJITDataPort::SetMarkedForCopy(bool value, bool recursive) {
  logger_.LogFormat(11, "SetMarkedForCopy(bValue = %s, bRecursive = %s) -- %s", value ? "true" : "false",
                    recursive ? "true" : "false", GetDisplayName().c_str());
  CqzLinkedPort_t::SetMarkedForCopy(value, recursive);
}

NqzTools::CqzNestablePopupMenu* CqzSPECJITDataPort::PopupMenu() {
  logger_.LogFormat(11, "PopupMenu -- %s", GetDisplayName().c_str());
  CqzDataPortBase_t<IqzSPECJITDataAnalysis>::PopupMenu();
  colourItem_.GetCall().Bind(this, &CqzSPECJITDataPort::OnPopupColor);
  const MenuItems shared = SharedMenuItems();
  return RefillMenu({&shared.calculation, &colourItem_, &separator_, &shared.copy, &shared.paste});
}

bool CqzSPECJITDataPort::OnPopupColor() {
  logger_.LogFormat(11, "OnPopupColor -- %s", GetDisplayName().c_str());
  CqzSPECJITMeasModel* model = OwnerModel();
  std::uint32_t colour = 0;
  if (NqzGridRowActions::PickColour(model ? model->GetModelWindow() : nullptr, colour)) SetColor(colour);
  return true;
}

void CqzSPECJITDataPort::CalculateValues(double threshold) {
  logger_.LogFormat(11, "CalculateValues -- %s", GetDisplayName().c_str());
  for (CqzSPECJITDataTerminal* terminal : GetCalculationTerminals()) terminal->CalculateValues(threshold);
  // Sent once, after the last terminal, so that observers of the port then read figures that all
  // rest on the same threshold.
  NotifyCalculationsUpdated();
}

void CqzSPECJITDataPort::BuildReducedDataSets(bool full) {
  logger_.LogFormat(11, "OnUpdateReducedDataSet -- %s", GetDisplayName().c_str());
  for (CqzSPECJITDataTerminal* terminal : GetCalculationTerminals()) terminal->BuildReducedDataSets(full);
}

void CqzSPECJITDataPort::OnUpdateCalculations() {
  logger_.LogFormat(11, "OnUpdateCalculations -- %s", GetDisplayName().c_str());
  CqzSPECJITMeasModel* model = OwnerModel();
  // No recalculation during a run; Initalize also observes the running state, so
  // calculationObserver_ hears of its change.
  if (model == nullptr || IsModelRunning()) return;
  // The terminals' verdicts reach the observers once, after every terminal recalculated.
  NqzTools::CqzSubjectLock<NqzTools::CqzGatekeeper> lock(gatekeeperB_);
  CalculateValues(model->GetAttributes().GetNoiseThresholdLinear());
}

void CqzSPECJITDataPort::OnUpdatePassFail() {
  logger_.LogFormat(11, "OnUpdatePassFail -- %s", GetDisplayName().c_str());
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().Reset();
  if (CqzSPECJITMeasModel* model = OwnerModel()) {
    CqzSPECJITAnalysisFigures figures;
    figures.isPort = true;
    figures.partOfCalculation = IsPartOfCalculation();
    figures.calculable = CalculationsValid();
    // With isPort set, Evaluate holds the figures to no limit, so a port's verdict comes from its
    // terminals in the call below. passFail_ is still locked during that call, which locks it
    // again, so the lock has to nest.
    lock.GetObject() = model->GetAttributes().GetPassFailAnalysis().Value().Evaluate(figures);
  }
  OnUpdatePassFailTerminal();
}

void CqzSPECJITDataPort::OnUpdatePassFailTerminal() {
  logger_.LogFormat(11, "OnUpdatePassFailTerminal -- %s", GetDisplayName().c_str());
  // A port without calculating terminals passes.
  bool overall = true;
  for (CqzSPECJITDataTerminal* terminal : GetCalculationTerminals()) {
    overall = terminal->GetPassFailResults().Value().AllPass();
    // Each turn overwrites overall, so the loop must stop at the first failure: for the verdicts
    // pass, fail, pass it ends with false, while going on would give true.
    if (!overall) break;
  }
  NqzTools::CqzClassSubjectLock<PassFailSubject> lock(passFail_);
  lock.GetObject().overallPass = overall;
}

HRESULT CqzSPECJITDataPort::SaveFields(IStream* stream, BOOL, std::int32_t) {
  logger_.LogFormat(8, "PersistSave -- %s", GetDisplayName().c_str());
  const HRESULT result = SaveTerminals(stream);
  // The reserved bytes follow the terminals, the order in which LoadFields reads them back, and
  // are written only once the terminals were saved.
  return SUCCEEDED(result) ? NqzPersist::WriteBytes(stream, reserved_, kReservedBytes) : result;
}

HRESULT CqzSPECJITDataPort::LoadFields(IStream* stream, std::int32_t) {
  logger_.LogFormat(8, "PersistLoad -- %s", GetDisplayName().c_str());
  // Adding through AddTerminal connects each loaded terminal to the port's observers and gates,
  // which filling the list directly would not.
  HRESULT result = LoadTerminals(stream, [this](CqzSPECJITDataTerminal* terminal) { AddTerminal(terminal); });
  if (SUCCEEDED(result)) result = NqzPersist::ReadBytes(stream, reserved_, kReservedBytes);
  if (FAILED(result)) return result;
  // Reached only after a complete read: the reduced sets first, the figures after. With a running
  // model or no owner, OnUpdateCalculations returns at once and the load still succeeds.
  BuildReducedDataSets(true);
  OnUpdateCalculations();
  return S_OK;
}
