// schemes.cpp - the scheme panels: a general scheme holds one port area per port class; and the
// registration of the scheme editor's classes
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "configviews/focusroute.h"
#include "configviews/portarea.h"
#include "configviews/schemearea.h"
#include "configviews/terminalarea.h"
#include "oikit/ndfield.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/parseroutput.h"

namespace {

// The layout fields of the scheme area, each a 16-bit resource field of its name.
const char* const kLayoutFields[13] = {"mSchemeOriX",   "mSchemeOriY", "mSchemeDeltaY",  "mPortAreaOriX",
                                       "mPortAreaOriY", "mPortAreaDeltaY", "mPortOriX",  "mPortOriY",
                                       "mPortDeltaY",   "mTermOriX",   "mTermOriY",      "mTermDeltaY",
                                       "mConnTermDeltaX"};

}  // namespace

void SchemeArea::CppRegister() {
  // The offsets stand in the same order as kLayoutFields, because the loop below pairs the two by
  // index: entry 3 joins the name mPortAreaOriX to the offset of that member. A field added or
  // moved in one list needs the same change in the other, or a resource value would land in the
  // wrong member.
  const long offsets[13] = {
      ND_FIELD_OFFSET(SchemeArea, mSchemeOriX),    ND_FIELD_OFFSET(SchemeArea, mSchemeOriY),
      ND_FIELD_OFFSET(SchemeArea, mSchemeDeltaY),  ND_FIELD_OFFSET(SchemeArea, mPortAreaOriX),
      ND_FIELD_OFFSET(SchemeArea, mPortAreaOriY),  ND_FIELD_OFFSET(SchemeArea, mPortAreaDeltaY),
      ND_FIELD_OFFSET(SchemeArea, mPortOriX),      ND_FIELD_OFFSET(SchemeArea, mPortOriY),
      ND_FIELD_OFFSET(SchemeArea, mPortDeltaY),    ND_FIELD_OFFSET(SchemeArea, mTermOriX),
      ND_FIELD_OFFSET(SchemeArea, mTermOriY),      ND_FIELD_OFFSET(SchemeArea, mTermDeltaY),
      ND_FIELD_OFFSET(SchemeArea, mConnTermDeltaX)};
  for (int i = 0; i < 13; ++i) OiFields[i] = {kLayoutFields[i], offsets[i], nd_field::kShort, 2, 0, 0};
  // The kEnd entry closes the table right after the thirteen layout fields, so OiFields needs room
  // for fourteen entries.
  OiFields[13] = {nullptr, 0, nd_field::kEnd, 0, 0, 0};
  RegisterAs("SchemeArea", NDSPanl::Class());
  // Scheme comes before GeneralScheme and UnknownScheme, since both name Scheme::Class() as their
  // base when they register.
  Scheme::CppRegister();
  GeneralScheme::CppRegister();
  UnknownScheme::CppRegister();
  PortArea::CppRegister();
  DataPortArea::CppRegister();
  PulsePortArea::CppRegister();
  UnknownPortArea::CppRegister();
  Port::CppRegister();
  DataPort::CppRegister();
  PulsePort::CppRegister();
  UnknownPort::CppRegister();
  TerminalArea::CppRegister();
  Terminal::CppRegister();
  ConnLabelArea::CppRegister();
  ConnLabel::CppRegister();
  GenericLabel::CppRegister();
}

// Scheme

NDPFld Scheme::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void Scheme::CppRegister() { RegisterAs("Scheme", VyrPanel::Class()); }
Scheme::Scheme() : Scheme(Class(), nullptr) {}
Scheme::Scheme(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<Scheme, VyrPanel>(klass, c) {}

NDPFld UnknownScheme::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void UnknownScheme::CppRegister() { RegisterAs("UnknownScheme", Scheme::Class()); }
UnknownScheme::UnknownScheme() : UnknownScheme(Class(), nullptr) {}
UnknownScheme::UnknownScheme(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<UnknownScheme, Scheme>(klass, c) {}

// GeneralScheme

NDPFld GeneralScheme::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void GeneralScheme::CppRegister() { RegisterAs("GeneralScheme", Scheme::Class()); }
GeneralScheme::GeneralScheme() : GeneralScheme(Class(), nullptr) {}
GeneralScheme::GeneralScheme(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<GeneralScheme, Scheme>(klass, c) {}

// Asks for the list of port classes, creates one area for each entry in the order of the answer
// and stacks the areas downwards. A block, a failed call or an unreadable answer (-1) returns
// before any area is made; after that the result is the first failure of an area.
int GeneralScheme::GetInfo(ConditionList& conditions) {
  FWBlocker blocker("GeneralScheme::GetInfo", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  mPortAreas.clear();
  Dstring answer;
  if (const int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":SGEN:INF:PCL?", answer, conditions))
    return result;
  ParserOutput reader(answer, conditions);
  DataParcel classes;
  if (reader.Parse(classes) < 0) return -1;
  const SchemeArea* area = SchemeAreaOf(this);
  // Without a surrounding SchemeArea the origin and the gap are 0.
  const short x = area ? area->mPortAreaOriX : 0;
  int y = area ? area->mPortAreaOriY : 0;
  const short delta = area ? area->mPortAreaDeltaY : 0;
  int failure = 0;
  for (unsigned long i = 0; i < classes.length(); ++i) {
    // An entry that is not a string becomes an empty name and so gets an UnknownPortArea.
    const Dstring name = classes[i].ValueType() == DIstringT ? classes[i].s() : Dstring("");
    // The cast gives the inner choice a common type; pointers to two different derived classes
    // have none of their own.
    PortArea* portArea = name == "DATA"    ? NewSchemePart<DataPortArea>("DataPortArea")
                         : name == "PULSE" ? static_cast<PortArea*>(NewSchemePart<PulsePortArea>("PulsePortArea"))
                                           : NewSchemePart<UnknownPortArea>("UnknownPortArea");
    mPortAreas.push_back(portArea);
    AddWgtAtIndex(portArea, GetWgtCount());
    // After the first failure the remaining areas are still created and placed, but not asked for
    // their data.
    if (failure == 0) failure = portArea->GetInfo(conditions);
    // The box is read after GetInfo so that a height changed there counts. With an origin of 10, a
    // gap of 5 and heights of 40 and 60, the areas start at 10 and 55 and the scheme becomes 120
    // high, the last gap included.
    NDRect16 box = portArea->GetBox();
    box.ori = {x, std::int16_t(y)};
    portArea->SetBox(&box);
    y += delta + box.ext.y;
  }
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(y);
  SetBox(&box);
  // With the list empty, GetConnection and both menu methods find no port area and give 0.
  if (failure != 0) mPortAreas.clear();
  return failure;
}

// Works on the areas that GetInfo created and, unlike GetInfo, stops at the first one that fails.
int GeneralScheme::GetConnection(ConditionList& conditions) {
  FWBlocker blocker("GeneralScheme::GetConnection", conditions);
  if (const int blocked = blocker.Block()) return blocked;
  for (PortArea* portArea : mPortAreas)
    if (const int result = portArea->GetConnection(conditions)) return result;
  return 0;
}

// Passes the question to the port area that has the focus; 0 when none of them has it.
unsigned long GeneralScheme::NfyGetMenuItemState(unsigned short item) {
  for (PortArea* portArea : mPortAreas)
    if (portArea == FocusedComponent(this)) return portArea->NfyGetMenuItemState(item);
  return 0;
}

unsigned int GeneralScheme::NfyItemHit(unsigned short item) {
  for (PortArea* portArea : mPortAreas)
    if (portArea == FocusedComponent(this)) return portArea->NfyItemHit(item);
  return 0;
}
