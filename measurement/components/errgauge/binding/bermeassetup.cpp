// bermeassetup.cpp - the bit-error-ratio setup's settings, browsable lists and persisted
// properties
#include "errgauge/qzBERMeasSetup.h"

#include "errgauge/qzBERPlugNPlay.h"

namespace {

// The setup's own starting value; the framework's is 1000.
constexpr double kMaxComparedBits = 10000.0;
// The framework's browsable properties whose lists need no instrument.
constexpr std::int32_t kGridPrecision = 0x3B6E;
constexpr std::int32_t kExportLocale = 0x3C8E;
constexpr std::int32_t kExportDataType = 0x3C90;

}  // namespace

CqzBERMeasSetupCore::CqzBERMeasSetupCore(CqzBERPlugNPlay& wrapper, CqzPlugNPlayState& state,
                                         IqzErrorSupport& errors)
    : CqzBitLimitsSetup(wrapper, state, errors) {
  // Assigned in the body, after the base constructor has run, so that 10000 replaces the value set
  // there.
  maxComparedBits_ = kMaxComparedBits;
  // Virtual calls made during construction do not reach classes derived from this one. Naming the
  // class makes that plain here and in the loop below.
  CqzBERMeasSetupCore::BuildPersistedDispids();
  // The lists that need no instrument, offered to browsers (the pages, the format dialog) before
  // any connection.
  for (std::int32_t dispid : {berdispid::kRunMode, kGridPrecision, kExportLocale, kExportDataType})
    CqzBERMeasSetupCore::BuildPredefinedStrings(dispid);
}

// The base builds its list first and this setup's seven properties are appended to it. A new
// setting that should be saved with the setup needs its dispid here as well as its getter and
// setter.
void CqzBERMeasSetupCore::BuildPersistedDispids() {
  CqzMeasSetupBase::BuildPersistedDispids();
  for (std::int32_t dispid : {berdispid::kUseMaxComparedBits, berdispid::kRunMode, berdispid::kUseSingleMaxTimeMode,
                              berdispid::kSingleMaxTime, berdispid::kRepetitiveMeasTime,
                              berdispid::kUseRepetitiveResyncMode, berdispid::kRepetitiveResyncBER})
    AppendPersisted(dispid);
}

// The run mode list has to be built again after the base has rebuilt its own, as the base does not
// know this dispid.
void CqzBERMeasSetupCore::RebuildPredefinedStrings() {
  CqzMeasSetupBase::RebuildPredefinedStrings();
  BuildPredefinedStrings(berdispid::kRunMode);
}

// The base is asked first and its true ends the search, which is how the constructor's grid and
// export lists get built through this method. False means that neither class has a list for the
// dispid.
bool CqzBERMeasSetupCore::BuildPredefinedStrings(std::int32_t dispid) {
  if (CqzMeasSetupBase::BuildPredefinedStrings(dispid)) return true;
  if (dispid == berdispid::kRunMode) return StoreList(dispid, {"Single Run Mode", "Repetitive Run Mode"});
  return false;
}

// The getters are called for their effect: each one reads through the cache, and the values they
// return are dropped. The result is 0 in every case, so a caller cannot tell from it whether a
// read failed.
std::int32_t CqzBERMeasSetupCore::UpdateAllUnits() {
  CqzMeasSetupBase::UpdateAllUnits();
  GetMaxComparedBits();
  GetMaxError();
  GetUseMaxError();
  GetUseMaxComparedBits();
  GetRepetitive();
  GetSingleMaxTime();
  GetUseSingleMaxTimeMode();
  GetRepetitiveMeasTime();
  GetRepetitiveResyncBER();
  GetUseRepetitiveResyncMode();
  return 0;
}

// ReadCached works on a plain bool, while a Switch is reached through Value() and SetValue(), so
// the value travels through a local. It starts as the present setting; if the query leaves it
// alone, the switch keeps what it had.
template <class Query>
bool CqzBERMeasSetupCore::ReadSwitch(Switch& subject, Query query) {
  bool value = subject.Value();
  ReadCached(value, query);
  subject.SetValue(value);
  return value;
}

// The switch takes over what WriteCached leaves in cache, not the requested value directly. With
// the switch at false and a request for true, it stays false if WriteCached does not update the
// cache.
template <class Setter>
void CqzBERMeasSetupCore::WriteSwitch(Switch& subject, bool value, Setter setter) {
  bool cache = subject.Value();
  WriteCached(value, value, cache, setter);
  subject.SetValue(cache);
}

bool CqzBERMeasSetupCore::GetUseMaxComparedBits() {
  return ReadSwitch(useMaxComparedBits_, &CqzBERPlugNPlay::GetMaxCompBitsMode);
}
void CqzBERMeasSetupCore::PutUseMaxComparedBits(bool use) {
  WriteSwitch(useMaxComparedBits_, use, &CqzBERPlugNPlay::SetMaxCompBitsMode);
}
// The run mode is kept as a switch whose true means repetitive; GetMode and SetMode translate it
// from and to the instrument's text.
bool CqzBERMeasSetupCore::GetRepetitive() { return ReadSwitch(repetitive_, &CqzBERPlugNPlay::GetMode); }
void CqzBERMeasSetupCore::PutRepetitive(bool repetitive) {
  WriteSwitch(repetitive_, repetitive, &CqzBERPlugNPlay::SetMode);
}
bool CqzBERMeasSetupCore::GetUseSingleMaxTimeMode() {
  return ReadSwitch(useSingleMaxTime_, &CqzBERPlugNPlay::GetMaxTimeMode);
}
void CqzBERMeasSetupCore::PutUseSingleMaxTimeMode(bool use) {
  WriteSwitch(useSingleMaxTime_, use, &CqzBERPlugNPlay::SetMaxTimeMode);
}
// Plain doubles need no local copy: the member itself serves as the cache that ReadCached works
// on.
double CqzBERMeasSetupCore::GetSingleMaxTime() { return ReadCached(singleMaxTime_, &CqzBERPlugNPlay::GetMaxTime); }
void CqzBERMeasSetupCore::PutSingleMaxTime(double seconds) {
  WriteCached(seconds, seconds, singleMaxTime_, &CqzBERPlugNPlay::SetMaxTime);
}
double CqzBERMeasSetupCore::GetRepetitiveMeasTime() {
  return ReadCached(repMeasTime_, &CqzBERPlugNPlay::GetRepMeasTime);
}
// The seconds are passed on unscaled, so the caller, the cache and the platform call share one
// unit.
void CqzBERMeasSetupCore::PutRepetitiveMeasTime(double seconds) {
  WriteCached(seconds, seconds, repMeasTime_, &CqzBERPlugNPlay::SetRepMeasTime);
}
bool CqzBERMeasSetupCore::GetUseRepetitiveResyncMode() {
  return ReadSwitch(useResync_, &CqzBERPlugNPlay::GetRepResyncMode);
}
void CqzBERMeasSetupCore::PutUseRepetitiveResyncMode(bool use) {
  WriteSwitch(useResync_, use, &CqzBERPlugNPlay::SetRepResyncMode);
}
double CqzBERMeasSetupCore::GetRepetitiveResyncBER() {
  return ReadCached(resyncBER_, &CqzBERPlugNPlay::GetRepResyncBER);
}
// Sets only the ratio; whether resynchronising is used at all is a separate setting, written by
// PutUseRepetitiveResyncMode.
void CqzBERMeasSetupCore::PutRepetitiveResyncBER(double ratio) {
  WriteCached(ratio, ratio, resyncBER_, &CqzBERPlugNPlay::SetRepResyncBER);
}
