// infotexts.cpp - the short and detailed information texts of connectors, modules and groups
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/connectorname.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// The property's first item as text (numbers written with %g); false when the read failed.
bool ReadPinText(const char* property, const Dstring& signal, Dstring& text,
              ConditionList& conditions) {
  DataParcel value;
  if (KessAdmTransActionHdlg::GetProperty(property, signal, value, conditions) != 0) return false;
  double number = 0.0;
  if (FirstText(value, text)) return true;
  text = "";
  if (FirstNumber(value, number)) text.sprintf("%g", number);
  return true;
}

bool ReadPinNumber(const char* property, const Dstring& signal, double& number,
                ConditionList& conditions) {
  DataParcel value;
  if (KessAdmTransActionHdlg::GetProperty(property, signal, value, conditions) != 0) return false;
  number = 0.0;
  FirstNumber(value, number);
  return true;
}

Dstring Quoted(const Dstring& text) {
  Dstring quoted("\"");
  quoted += text;
  quoted += '"';
  return quoted;
}

// The property between double quotes when the pin has it, else "0" between them.
bool QuotedOptional(const char* property, const Dstring& pin, Dstring& text,
                    ConditionList& conditions) {
  int exists = 0;
  if (KessAdmTransActionHdlg::ExistProperty(property, pin, exists, conditions) != 0) return false;
  Dstring value("0");
  if (exists != 0 && !ReadPinText(property, pin, value, conditions)) return false;
  text = Quoted(value);
  return true;
}

}  // namespace

ExState KessConfiguration::ConnectorInfoText(unsigned group, unsigned module, unsigned connector,
                                             int shortForm, Dstring& text,
                                             ConditionList& conditions) {
  const Dstring pin = ConnectorName(group, module, connector);
  Dstring product;
  if (!ReadPinText(prName_ProdNo, pin, product, conditions)) return 2;
  if (product.length() == 0) {
    text = "()";
    return 0;
  }
  Dstring speed;
  double type = 0.0;
  if (!ReadPinText(prName_FrontendSpeed, pin, speed, conditions) ||
      !ReadPinNumber(prName_ConnType, pin, type, conditions))
    return 2;
  const char* kind = type == 1.0 ? "ANALYZER" : type == 2.0 ? "GENERATOR" : "";
  if (shortForm == 1) {
    text.sprintf("(%s,%s,%s)", product.c_str(), speed.c_str(), kind);
    return 0;
  }
  Dstring serial;
  Dstring identity;
  double connectors = 0.0;
  double position = 0.0;
  if (!QuotedOptional(prName_SERIAL_NR_FE, pin, serial, conditions) ||
      !QuotedOptional(prName_FE_ID_NR, pin, identity, conditions) ||
      !ReadPinNumber(prName_NrOfCons, pin, connectors, conditions))
    return 2;
  const char* channel = "S1";
  if (connectors == 2.0) {
    if (!ReadPinNumber(prName_PinInChannel, pin, position, conditions)) return 2;
    channel = position == 1.0 ? "D1" : "D2";
  }
  text.sprintf("(%s,%s,%s,%s,%s,%s)", product.c_str(), speed.c_str(), kind, serial.c_str(),
               identity.c_str(), channel);
  return 0;
}

ExState KessConfiguration::ModuleTypeText(unsigned group, unsigned module, const Dstring& base,
                                          Dstring& type, ConditionList& conditions) {
  type = base;
  if ((type != s2346a && type != s2349a) || GetConnectorCount(group - 1, module - 1) == 0)
    return 0;
  DataParcel value;
  const ExState state =
      GetProperty(prName_ProdNo, *GetConnectorName(group - 1, module - 1, 0), value, conditions);
  if (state >= 2) return state;
  Dstring product;
  if (value.length() == 1 && FirstText(value, product)) {
    if (product == FE_s2342a) type = s2342a;
    if (product == FE_s2340a) type = s2340a;
  }
  return state;
}

ExState KessConfiguration::ModuleInfoText(unsigned group, unsigned module, int shortForm,
                                          Dstring& text, ConditionList& conditions) {
  Dstring kind;
  if (ModuleTypeText(group, module, GetModuleKind(group - 1, module - 1), kind, conditions) >= 2)
    return 2;
  const unsigned connectors = GetConnectorCount(group - 1, module - 1);
  const Dstring reference = connectors > 0 ? ConnectorName(group, module, connectors)
                                           : GetEntryString(group - 1, 0);
  if (kind.length() == 0) {
    text = "()";
    return 0;
  }
  Dstring speed;
  if (!ReadPinText(prNameR23XX_Speed, reference, speed, conditions)) return 2;
  Dstring built;
  if (shortForm == 1) {
    built.sprintf("(%s,%s", kind.c_str(), speed.c_str());
  } else {
    Dstring serial;
    Dstring board;
    if (!ReadPinText(prName_SERIAL_NR, reference, serial, conditions) ||
        !ReadPinText(prName_BOARD_ID_NR, reference, board, conditions))
      return 2;
    built.sprintf("(%s,%s,\"%s\",\"%s\"", kind.c_str(), speed.c_str(), serial.c_str(),
                  board.c_str());
  }
  for (unsigned c = 1; c <= connectors; ++c) {
    Dstring connectorText;
    if (ConnectorInfoText(group, module, c, shortForm, connectorText, conditions) > 0) return 2;
    built += ',';
    built += connectorText;
  }
  built += ')';
  text = built;
  return 0;
}

ExState KessConfiguration::ClockGroupInfoText(unsigned group, int shortForm, Dstring& text,
                                              ConditionList& conditions) {
  Dstring built("(");
  for (unsigned m = 1; m <= GetEntryData(group - 1); ++m) {
    Dstring moduleText;
    if (ModuleInfoText(group, m, shortForm, moduleText, conditions) > 0) return 2;
    if (m > 1) built += ',';
    built += moduleText;
  }
  built += ')';
  text = built;
  return 0;
}

ExState KessConfiguration::SystemInfoText(int shortForm, Dstring& text,
                                          ConditionList& conditions) {
  Dstring built;
  for (unsigned g = 1; g <= GetEntryCount(); ++g) {
    Dstring groupText;
    if (ClockGroupInfoText(g, shortForm, groupText, conditions) > 0) return 2;
    if (g > 1) built += ',';
    built += groupText;
  }
  text = built;
  return 0;
}
