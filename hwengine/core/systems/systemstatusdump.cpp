// systemstatusdump.cpp - the text dump of a system's properties with their pins, kinds and values
#include "hwengine/systems/system.h"

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertytexts.h"

#include <cstdio>
#include <set>

namespace {

// The type is used as an index, so the names must stay in the numeric order of the types. The
// range test keeps other values from reading past the table: 2 gives "EnumeratedString", while 6
// and -1 give the placeholder. A new type needs both a name and a higher limit.
const char* SemanticTypeName(int type) {
  static const char* const kNames[] = {"Integral",       "Rational", "EnumeratedString",
                                       "EnumeratedInt",  "Filename", "DataBaseRef"};
  return type >= 0 && type <= 5 ? kNames[type] : "?? Unknown ??";
}

// Works like SemanticTypeName, with the same need to keep names, order and limit together: 3 gives
// "string", 6 the placeholder.
const char* DataTypeName(int type) {
  static const char* const kNames[] = {"null", "int", "uint", "string", "float", "double"};
  return type >= 0 && type <= 5 ? kNames[type] : "?? unknown ??";
}

// Prints reset, new and current value side by side. The property's data type picks the accessor
// for all three, and each format must match the type its accessor returns. Integers 0, 5 and 3
// come out as "(Rst: 0, New: 5, Cur: 3)".
void PrintValues(std::FILE* out, const Property& property) {
  const DataItem& rst = property.ResetValue();
  const DataItem& now = property.NewValue();
  const DataItem& cur = property.CurrentValue();
  switch (property.GetDataType()) {
    case DIintT:
      std::fprintf(out, "(Rst: %ld, New: %ld, Cur: %ld)", rst.i(), now.i(), cur.i());
      break;
    case DIuintT:
      std::fprintf(out, "(Rst: %lu, New: %lu, Cur: %lu)", rst.u(), now.u(), cur.u());
      break;
    case DIstringT:
      std::fprintf(out, "(Rst: <%s>, New: <%s>, Cur: <%s>)", rst.s().c_str(), now.s().c_str(),
                   cur.s().c_str());
      break;
    case DIfloatT:
      std::fprintf(out, "(Rst: %g, New: %g, Cur: %g)", rst.f(), now.f(), cur.f());
      break;
    case DIdoubleT:
      std::fprintf(out, "(Rst: %lg, New: %lg, Cur: %lg)", rst.d(), now.d(), cur.d());
      break;
    // Other types have no printable value, so only the data type name appears on that line of the
    // dump.
    default:
      break;
  }
}

// The system indexes of the pins whose dictionary holds an anchor of the property, in order.
std::set<int> DictionaryPins(const Property& property) {
  std::set<int> pins;
  for (unsigned long i = 0; PropertyAnchor* anchor = property.GetAnchor(i); ++i) {
    const Pin* pin = anchor->GetPin();
    // An anchor need not be attached to a pin; without one there is no index to list.
    if (pin == nullptr) continue;
    // The pin's dictionary is searched by name and may lead to a different property of the same
    // name. Comparing the instances keeps only the pins at which the lookup really ends at this
    // property.
    const PropertyAnchor* entry = pin->FindPropertyAnchor(property.GetName());
    if (entry != nullptr && entry->GetProperty() == &property) pins.insert(pin->GetSystemIndex());
  }
  return pins;
}

void PrintProperty(std::FILE* out, const Property* property) {
  // A null entry is printed as such and the dump goes on with the next one.
  if (property == nullptr) {
    std::fputs("nil pointer to property instance!\n\n", out);
    return;
  }
  std::fprintf(out, "<%s> property instance (value state: %s)\n", property->GetName().c_str(),
               PropertyStateName(property->GetValueState()));
  std::fputs("\tValid for system pin(s): ", out);
  // The set gives each pin once and in ascending order, even when several anchors lead to the same
  // pin. With no pin the rest of the line stays empty.
  for (int pin : DictionaryPins(*property)) std::fprintf(out, "<%d>", pin);
  std::fprintf(out, "\n\tStorageDomainType: %s\n\tPropertySemanticType: %s\n",
               CategoryFlagsText(property->GetCategoryFlags()).c_str(),
               SemanticTypeName(property->GetSemanticType()));
  std::fprintf(out, "\tData type: %s ", DataTypeName(property->GetDataType()));
  PrintValues(out, *property);
  std::fputs("\n\n", out);
}

}  // namespace

// Appends a full dump to the chosen target. An empty name or "stdout" means standard output,
// "stderr" means standard error, and anything else is taken as a file path. The state is 0 on
// every path.
ExState System::PrintStatusPinPropertyNetwork(const Dstring& fileName,
                                              const Dstring& title) const {
  std::FILE* out = stdout;
  bool ownFile = false;
  if (fileName == "stderr") {
    out = stderr;
  } else if (fileName.length() != 0 && fileName != "stdout") {
    // Append mode keeps earlier dumps in the file. If it cannot be opened, out is still stdout, so
    // the dump appears there instead.
    if (std::FILE* file = std::fopen(fileName.c_str(), "a")) {
      out = file;
      ownFile = true;
    }
  }
  std::fprintf(out, "\n\n-------------\n%s\n-------------\n", title.c_str());
  std::fprintf(out, "System <%s>\n\n", name_.c_str());
  // The cast makes the count match the %d in the format.
  std::fprintf(out, "%d property instances were found\n\n",
               static_cast<int>(properties_.entries()));
  for (unsigned long i = 0; i < properties_.entries(); ++i)
    PrintProperty(out, static_cast<const Property*>(properties_[i]));
  // Only a file opened here is closed. The standard streams belong to the whole process and are
  // just flushed, since closing them would cut off later output.
  if (ownFile)
    std::fclose(out);
  else
    std::fflush(out);
  return 0;
}
