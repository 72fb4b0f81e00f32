// channelcombination.cpp - partner pins of a combining pin and what their combination changes
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// Connection types: only output pins (2) combine; an input pin (1) ends a partner list.
constexpr double kInputConnector = 1.0;
// A double because ReadNumber delivers doubles; small whole numbers are exact there, so comparing
// with == and != is reliable.
constexpr double kOutputConnector = 2.0;

// True only when the read stayed below 2 and the parcel held a text. The state is raised into
// result either way, so a caller that gets false can tell a failure from a missing text by looking
// at result.
bool ReadText(const char* property, const Dstring& pin, Dstring& text, ExState& result,
              ConditionList& conditions) {
  DataParcel value;
  const ExState state = Handler::GetProperty(property, pin, value, conditions);
  Raise(result, state);
  return state < 2 && FirstText(value, text);
}

// Whether the pin has the property; a failed test counts as absent.
bool Exists(const char* property, const Dstring& pin, ExState& result,
            ConditionList& conditions) {
  // Starts at 0 so that a test that writes nothing counts as absent.
  int exists = 0;
  return Raise(result, Handler::ExistProperty(property, pin, exists, conditions)) < 2 &&
         exists != 0;
}

void SetUnsigned(const char* property, const Dstring& pin, unsigned long value, ExState& result,
                 ConditionList& conditions) {
  // SetProperty takes a non-const reference, so the parcel needs a name.
  DataParcel parcel = UnsignedParcel(value);
  Raise(result, Handler::SetProperty(property, pin, parcel, conditions));
}

// The partners of the pin under its current "CAC_MODE".
ExState CurrentPartners(const Dstring& pin, DstringList& partners, ExState& result,
                        ConditionList& conditions) {
  // Without a readable mode the partner list is left untouched, so callers pass in a fresh one.
  double mode = 0.0;
  if (ReadNumber(prName_CAC_MODE, pin, mode, result, conditions))
    Raise(result, Handler::ListCacPartnerPins(pin, static_cast<int>(mode), partners, conditions));
  return result;
}

}  // namespace

// Walks down the connector numbers of the module from the head pin, one channel per pass. With one
// connector per channel, connector 8 in mode 3 gives 7, 6 and 5; with two per channel and each pin
// in place 2, it gives 6, 4 and 2.
ExState KessAdmTransActionHdlg::ListCacPartnerPins(const Dstring& pin, int mode,
                                                   DstringList& partners,
                                                   ConditionList& conditions) {
  // Emptied before the first return, so mode 0 yields no partners even when the caller reuses a
  // filled list.
  partners.length(0);
  if (mode == 0) return 0;
  int head = 0;
  ExState result = CheckCacHeadPin(head, pin, mode, conditions);
  // head starts at 0, so a check that fails without setting it is refused as well, and its own
  // state is still raised.
  if (head == 0) return Raise(result, Refuse(conditions, "FW_ERR_CAC_MODE", pin));
  // Mode 3 adds three partners, modes 1 and 2 add one; another nonzero mode that passes the head
  // check adds none.
  const int channels = mode == 3 ? 3 : (mode == 1 || mode == 2 ? 1 : 0);
  unsigned long group = 0, module = 0, connector = 0;
  Dstring current = pin;
  for (int n = 0; n < channels && result < 2; ++n) {
    double type = 0.0;
    // An input pin discards the partners already collected, not just the rest. The first pass
    // tests the given pin itself.
    if (ReadNumber(prName_ConnType, current, type, result, conditions) &&
        type == kInputConnector) {
      partners.length(0);
      break;
    }
    if (result >= 2 || !PinNumbers(current, group, module, connector)) break;
    double connectors = 0.0;
    if (!ReadNumber(prName_NrOfCons, current, connectors, result, conditions)) continue;
    double place = 0.0;
    // The second pin of a two-connector channel has to step over its own first pin as well. From
    // connector 8 in place 2 this goes to 7, and the next line to 6.
    if (connectors == 2.0 && ReadNumber(prName_PinInChannel, current, place, result, conditions) &&
        place == 2.0)
      --connector;
    --connector;
    // From connector 1 the step ends at 0, which is not taken as a pin: nothing is appended and
    // current stays where it is.
    if (connector != 0) {
      current = ConnectorName(group, module, connector);
      partners.append(current);
    }
  }
  return result;
}

// Puts a former partner back to fixed settings, testing each property first because not every pin
// has it. A pin without the product number property is left alone.
ExState KessAdmTransActionHdlg::ResetCacPartner(const Dstring& pin, ConditionList& conditions) {
  ExState result = 0;
  if (!Exists(prName_ProdNo, pin, result, conditions)) return result;
  Dstring frontEnd;
  // The two named front ends skip the format and data mode settings, and so does a pin whose front
  // end cannot be read.
  if (ReadText(prName_ProdNo, pin, frontEnd, result, conditions) && frontEnd != FE_s2346a &&
      frontEnd != FE_s2342a) {
    if (Exists(prName_FORMat, pin, result, conditions))
      SetUnsigned(prName_FORMat, pin, 1, result, conditions);
    if (result < 2 && Exists(prNameR2329_DATA_MODE, pin, result, conditions))
      SetUnsigned(prNameR2329_DATA_MODE, pin, 1, result, conditions);
  }
  // Stands outside the front end test, so it applies to the two excepted front ends too.
  if (result < 2 && Exists(prName_SIGNAL_PERFORMANCE, pin, result, conditions))
    SetUnsigned(prName_SIGNAL_PERFORMANCE, pin, 0, result, conditions);
  return result;
}

// Releases the partners of the current mode, then copies three settings of the pin to those of
// newMode. It does not write the mode itself.
ExState KessAdmTransActionHdlg::ApplyCacMode(const Dstring& pin, int newMode,
                                             ConditionList& conditions) {
  ExState result = 0;
  DstringList partners;
  if (Exists(prName_CAC_MODE, pin, result, conditions)) {
    CurrentPartners(pin, partners, result, conditions);
    // The reset has to come before the copying below, since a pin can be a partner in both modes.
    // Going from 3 to 1 at connector 8 with single connectors resets 7, 6 and 5, then gives 7 the
    // head pin's values.
    for (unsigned long i = 0; i < partners.length() && result < 2; ++i)
      Raise(result, ResetCacPartner(partners[i], conditions));
  }
  if (newMode == 0 || result >= 2) return result;

  Raise(result, ListCacPartnerPins(pin, newMode, partners, conditions));
  if (partners.length() == 0 || result >= 2) return result;
  const char* const copied[] = {prName_FORMat, prNameR2329_DATA_MODE, prNameR23XX_GA_MUX_MULT};
  DataParcel values[3];
  // All three values are read before the first write, so a failed read leaves the new partners
  // without a partial copy.
  for (int i = 0; i < 3 && result < 2; ++i)
    Raise(result, GetProperty(copied[i], pin, values[i], conditions));
  for (unsigned long p = 0; p < partners.length() && result < 2; ++p)
    for (int i = 0; i < 3 && result < 2; ++i)
      Raise(result, OverWriteProperty(copied[i], partners[p], values[i], conditions));
  return result;
}

// Sets the value on the partners only; the pin itself is left to the caller. Pins that are not
// outputs or have no combination mode return early with whatever state the tests raised.
ExState KessAdmTransActionHdlg::SetOnCacPartners(const Dstring& property, const Dstring& pin,
                                                 DataParcel value, ConditionList& conditions) {
  ExState result = 0;
  double type = 0.0;
  if (!ReadNumber(prName_ConnType, pin, type, result, conditions) || type != kOutputConnector)
    return result;
  if (!Exists(prName_CAC_MODE, pin, result, conditions)) return result;
  DstringList partners;
  CurrentPartners(pin, partners, result, conditions);
  for (unsigned long i = 0; i < partners.length() && result < 2; ++i)
    Raise(result, SetProperty(property, partners[i], value, conditions));
  return result;
}

// Takes the partners' terminals away when the pin starts to combine: first in the scheme, then in
// the property, last in the SCPI strings.
ExState KessAdmTransActionHdlg::ApplyCacTerminals(const Dstring& pin, int newMode,
                                                  const Dstring& handle,
                                                  ConditionList& conditions) {
  if (newMode == 0) return 0;
  DstringList partners;
  ExState result = ListCacPartnerPins(pin, newMode, partners, conditions);
  for (unsigned long i = 0; i < partners.length() && result < 2; ++i) {
    const Dstring& partner = partners[i];
    Dstring frontEnd;
    Dstring reference;
    // A partner without a front end or a terminal has nothing to release and is skipped. After a
    // failed read the loop condition ends the loop, since result is then 2 or more.
    if (!ReadText(prName_ProdNo, partner, frontEnd, result, conditions) ||
        frontEnd.length() == 0 ||
        !ReadText(prName_Terminal, partner, reference, result, conditions) ||
        reference.length() == 0)
      continue;
    DataParcel terminal;
    // The terminal numbers come from the reference, so this must precede emptying the property
    // below.
    SplitTerminalReference(reference, terminal);
    KessSchemeGeneral* scheme = GetSchemeHandler();
    // Without a scheme, or with a reference that does not split into three numbers, only the
    // scheme step is left out; the property is still emptied.
    if (scheme != nullptr && terminal.length() == 3)
      Raise(result, scheme->ClearTerminalPin(static_cast<int>(terminal[0].u()),
                                             static_cast<int>(terminal[1].u()),
                                             static_cast<int>(terminal[2].u()), conditions));
    DataParcel empty;
    // The parcel holds one empty text, not zero items, so the property is given a value to take.
    empty.append(DataItem(Dstring()));
    Raise(result, SetProperty(prName_Terminal, partner, empty, conditions));
    if (result < 2)
      Raise(result, SetScpiStringsOfPin(handle, Dstring(), partner, 0, 0, 0, conditions));
  }
  return result;
}
