// femattributes.cpp - the fast eye-mask settings' gates, the unit interval and precision in the
// conversion context, and their part of the control's stream
#include "stencilgauge/qzFEMMeasModelAttributes.h"

#include <initializer_list>

#include "qzframework/persist/qzStreamFields.h"

namespace {

// Stores before version 9 hold no data-setup threshold units.
constexpr std::int32_t kLastVersionWithoutUnits = 8;

}  // namespace

// The base attaches its own subjects first, then the nine listed here get the same gate from the
// gatekeeper. A setting added to this class has to be listed too, or this method leaves it without
// a gate.
void CqzFEMMeasModelAttributes::PublishAll() {
  CqzMeasModelAttributesBase::PublishAll();
  NqzTools::CqzGate* gate = GetGatekeeper().GetGate();
  for (NqzTools::CqzSubjectBase* subject : std::initializer_list<NqzTools::CqzSubjectBase*>{
           &traceColourState_, &secondColour_, &viewValue_, &viewFlag_, &analyzeErrors_, &viewType_, &context_,
           &limits_, &dataSetupUnits_})
    subject->AttachGate(gate);
}

// Passes on only a changed value, so repeating the held interval never reaches the base setter.
// SetPrecision does the same for the digits.
void CqzFEMMeasModelAttributes::SetUnitInterval(double seconds) {
  if (context_.Value().unitInterval != seconds) CqzContextAttributes_t::SetUnitInterval(seconds);
}

void CqzFEMMeasModelAttributes::SetPrecision(std::int32_t digits) {
  if (context_.Value().precision != digits) CqzContextAttributes_t::SetPrecision(digits);
}

// PersistLoad reads in exactly this order: base part, second colour, analysed errors, view type,
// context, pass/fail block, units. After a failed step the later writes are skipped and that
// step's code is returned; an exception becomes E_FAIL.
HRESULT CqzFEMMeasModelAttributes::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result))
      result = NqzPersist::WriteFields(stream, secondColour_.Value(), analyzeErrors_.Value(), viewType_.Value(),
                                       context_.Value());
    unsigned char block[CqzFEMDataPassFailAnalysis::kBlockSize];
    limits_.Value().WriteBlock(block);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, sizeof block);
    // Saving as version 8 leaves the units out and version 9 writes them, matching the test in
    // PersistLoad.
    if (SUCCEEDED(result) && version > kLastVersionWithoutUnits)
      result = NqzPersist::Write(stream, std::int32_t(dataSetupUnits_.Value()));
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

// Settings are stored as they are read, so a failure part way leaves the earlier ones already
// loaded.
HRESULT CqzFEMMeasModelAttributes::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelAttributesBase::PersistLoad(stream, version);
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, secondColour_, std::uint32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, analyzeErrors_, std::int32_t{0});
    if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, viewType_, std::int32_t{0});
    CqzFEMConversionContext context;
    // Reading into a local first keeps the held context unchanged when the read fails.
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, context))) context_.SetValue(context);
    unsigned char block[CqzFEMDataPassFailAnalysis::kBlockSize];
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, sizeof block))) {
      CqzFEMDataPassFailAnalysis passFail;
      passFail.ReadBlock(block);
      limits_.SetValue(passFail);
    }
    std::int32_t units = 0;
    // A version 8 store leaves the held units alone. A stored number outside Volts to dBm, such as
    // 7, is taken as Volts.
    if (SUCCEEDED(result) && version > kLastVersionWithoutUnits &&
        SUCCEEDED(result = NqzPersist::Read(stream, units)))
      dataSetupUnits_.SetValue(units >= Volts && units <= dBm ? static_cast<ThresholdUnitEnums>(units) : Volts);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
