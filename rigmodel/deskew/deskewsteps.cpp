// deskewsteps.cpp - reads, typed writes and the set-up bookkeeping of the deskew measurements
#include "deskewsteps.h"

#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequenceparser.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace deskewstep {

// The returned state and the value are separate: a read that holds no number at this index gives
// 0.0 whatever its state. Callers that divide by the value pass it through RequireNonZero.
ExState ReadNumber(const char* property, const Dstring& signal, double& value,
                   ConditionList& conditions, unsigned long index) {
  DataParcel read;
  const ExState state = KessAdmTransActionHdlg::GetProperty(property, signal, read, conditions);
  if (!NumberAt(read, index, value)) value = 0.0;
  return state;
}

ExState ReadText(const char* property, const Dstring& signal, Dstring& value,
                 ConditionList& conditions) {
  DataParcel read;
  const ExState state = KessAdmTransActionHdlg::GetProperty(property, signal, read, conditions);
  if (!FirstText(read, value)) value = Dstring("");
  return state;
}

bool Exists(const char* property, const Dstring& signal, ExState& worst,
            ConditionList& conditions) {
  int exists = 0;
  return Raise(worst, KessAdmTransActionHdlg::ExistProperty(property, signal, exists,
                                                            conditions)) < 2 &&
         exists != 0;
}

ExState SaveAndSetEach(Deskew& deskew, std::initializer_list<Setting> settings,
                       ConditionList& conditions) {
  ExState worst = 0;
  for (const Setting& setting : settings) {
    // Elements of an initializer_list are const, so each call gets a copy of its own to work on.
    DataParcel value = setting.value;
    Raise(worst, deskew.SaveAndSetProperty(setting.known, setting.property, setting.signal, value,
                                           conditions));
  }
  return worst;
}

DataParcel FloatValue(double value) {
  DataParcel parcel;
  parcel.append(DataItem(static_cast<float>(value)));
  return parcel;
}

// Keeps the full double, where FloatValue narrows to float; the system period is written this way.
DataParcel DoubleValue(double value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}

DataParcel UnsignedValue(unsigned long value) { return UnsignedParcel(value); }

// The floor makes negative delays round to the nearest step too: -1.7 ps becomes floor(-1.2), that
// is -2 ps, where cutting off the fraction would give -1.
float RoundToPicoseconds(double seconds) {
  return static_cast<float>(std::floor(seconds * 1e12 + 0.5) * 1e-12);
}

bool IsS234x(const Dstring& frontEnd) {
  return frontEnd == "FE_S2346A" || frontEnd == "FE_S2342A" || frontEnd == "FE_S2349A" ||
         frontEnd == "FE_S2340A";
}

// Asks the connectors for their product one by one and stops at the first hit. A failed read gives
// an empty text and the walk goes on; its state is dropped. Without a configuration the answer is
// false.
bool SystemHasS234x(ConditionList& conditions) {
  KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  for (unsigned g = 0; configuration != nullptr && g < configuration->GetEntryCount(); ++g)
    for (unsigned m = 0; m < configuration->GetEntryData(g); ++m)
      for (unsigned c = 0; c < configuration->GetConnectorCount(g, m); ++c) {
        Dstring type;
        ReadText(prName_ProdNo, ConnectorName(g + 1, m + 1, c + 1), type, conditions);
        if (IsS234x(type)) return true;
      }
  return false;
}

bool IsPassiveFrontEnd(const Dstring& frontEnd) {
  return frontEnd == "FE_R2313" || frontEnd == "FE_R2313B" || frontEnd == "FE_S2313A" ||
         frontEnd == "FE_R2317" || frontEnd == "FE_R2317B";
}

// Since ReadNumber gives 0.0 for a missing number, this refuses that case as well as a true zero.
// The state 2 tells the caller to skip the division.
ExState RequireNonZero(double value, const char* property, const Dstring& signal,
                       ConditionList& conditions) {
  if (value != 0.0) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("DESKEW_ZERO_FIRMWARE_VALUE");
  loader.ConditionArgument(Dstring(property));
  loader.ConditionArgument(signal);
  loader.ConditionDone();
  return 2;
}

}  // namespace deskewstep

// Has to run before the measurement writes its own sequence. Without a parser the flag stays
// false, and Restore then does not touch the parser.
void DeskewSetup::KeepSequence() {
  SequenceParser* parser = KessAdmTransActionHdlg::GetSequenceParser();
  if (parser == nullptr) return;
  parser->GetSequenceAndEvents(sequence_, events_);
  sequenceKept_ = true;
}

// Only stores the values. The unit must come first and the method second, because Restore matches
// them to the property names by position.
void DeskewSetup::KeepOpticalReference(const Dstring& pin, const DataParcel& unitAndMethod) {
  opticalPin_ = pin;
  opticalValues_ = unitAndMethod;
  opticalKept_ = true;
}

ExState DeskewSetup::Restore() {
  if (restored_) return 0;
  // Set before the work starts, so the destructor does not repeat a restore that was called by
  // hand, even one that failed in part.
  restored_ = true;
  ExState worst = 0;
  if (sequenceKept_)
    KessAdmTransActionHdlg::GetSequenceParser()->SetSequenceAndEvents(sequence_, events_);
  KessSchemeGeneral* scheme = KessAdmTransActionHdlg::GetSchemeHandler();
  if (schemeStarted_ && scheme != nullptr) Raise(worst, scheme->EndDeskewScheme(conditions_));
  Raise(worst, deskew_.RestoreSavedProperties(conditions_));
  // The saved properties are back before this transaction begins. Failed looks at the state of
  // Begin alone, so an earlier error does not keep the optical reference from being restored.
  if (opticalKept_ && !deskewstep::Failed(worst, deskew_.Begin(conditions_))) {
    const char* const names[] = {prName_PowerUnit, prName_Method};
    // The length bounds the loop as well: with one stored value only the power unit is written.
    for (unsigned long i = 0; i < 2 && i < opticalValues_.length(); ++i) {
      DataParcel value;
      value.append(opticalValues_[i]);
      Raise(worst, KessAdmTransActionHdlg::SetProperty(names[i], opticalPin_, value, conditions_));
    }
    Raise(worst, deskew_.End(VcRcKeepRecord, conditions_));
  }
  return worst;
}
