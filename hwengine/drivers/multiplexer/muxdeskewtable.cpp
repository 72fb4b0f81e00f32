// muxdeskewtable.cpp - a deskew table of the R2313 multiplexer module and its interpolation
#include "hwengine/drivers/muxdeskewtable.h"

#include <cmath>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "hwengine/moduleio/moduledata.h"
#include "hwengine/objectmodel/anchoreditem.h"

namespace {

// Item 4 holds the number of values, which start at item 5.
constexpr unsigned long kCountItem = 4;
constexpr unsigned long kFirstValueItem = 5;
// The slope of a vertical segment divides by this instead of 0.
constexpr double kVerticalRun = 1e-20;
// The table kind is the big-endian word at bytes 16 and 17 of a table block.
constexpr std::size_t kTableKindByte = 16;
constexpr unsigned long kTableKind = 4;

// A table, its name, its module data identifier and the module's standard values.
struct DeskewTableRow {
  const char* property;
  const char* name;
  unsigned long identifier;
  std::vector<float> standard;
};

std::vector<float> InputSteps() {
  std::vector<float> steps;
  for (int k = 0; k < 16; ++k) steps.push_back(static_cast<float>(k) * 1e-12f);
  return steps;
}

const DeskewTableRow kTables[] = {
    {"MUX_DESKEW_INT_CLK", "MuxDskIntClk", 0x40010416, {2.5e-11f, 2.4390243e-11f, 1e-11f, 1e-11f}},
    {"MUX_DESKEW_INT_CLK_FREQ_DOUBLER_ON",
     "MuxDskIntClkFDO",
     0x4001042A,
     {2.2727273e-11f, 2.2222222e-11f, 2e-11f, 2e-11f}},
    {"MUX_DESKEW_EXT_CLK", "MuxDskExtClk", 0x40010417, {2.5e-11f, 2.4390243e-11f, 3e-11f, 3e-11f}},
    {"MUX_DESKEW_EXT_CLK_FREQ_DOUBLER_ON",
     "MuxDskExtClkFDO",
     0x4001042B,
     {2.2727273e-11f, 2.2222222e-11f, 4e-11f, 4e-11f}},
    {"MUX_DESKEW_INPUTS", "MuxDeskewInputs", 0x40010418, InputSteps()},
};

const DeskewTableRow* TableRow(const Dstring& property) {
  for (const DeskewTableRow& row : kTables)
    if (property == row.property) return &row;
  return nullptr;
}

bool IsDoublerTable(unsigned long identifier) {
  return identifier == 0x4001042A || identifier == 0x4001042B;
}

// A table of the name with the values.
void FillTable(DataParcel& table, const char* name, const std::vector<float>& values) {
  table.length(0);
  const auto count = static_cast<unsigned long>(values.size());
  table.append(DataItem(Dstring(name)));
  for (unsigned long item : {kTableKind, 0ul, count, count}) table.append(DataItem(item));
  for (float value : values) table.append(DataItem(value));
}

// The number of values item 4 gives, at most the parcel's length; 0 when it gives none.
unsigned long ValueCount(const DataParcel& table) {
  if (table.length() <= kCountItem) return 0;
  const double count = ClockNumber(table[kCountItem]);
  if (!(count >= 0)) return 0;
  return count < table.length() ? static_cast<unsigned long>(count) : table.length();
}

}  // namespace

unsigned long PinDependentParcelPropertyR2313aMuxDeskewTable::DataIdentifier(const Dstring& name) {
  const DeskewTableRow* row = TableRow(name);
  return row != nullptr ? row->identifier : 0;
}

bool PinDependentParcelPropertyR2313aMuxDeskewTable::InModule(unsigned long identifier,
                                                              const Property* productNumber) {
  return !(IsDoublerTable(identifier) && productNumber != nullptr &&
           TextOf(productNumber->CurrentValue()) == "FE_R2313");
}

ExState PinDependentParcelPropertyR2313aMuxDeskewTable::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  FindPropertiesAtPin(
      *this, {{"RUN_STOP", &runStop_}, {"PRODNO", &productNumber_}, {"GAMUX", &muxFactor_}});
  return 0;
}

void PinDependentParcelPropertyR2313aMuxDeskewTable::Reset() {
  const DeskewTableRow* row = TableRow(GetName());
  ConditionList ignored;
  ModuleAccess module;
  if (row == nullptr || module.Find(*this, ignored) >= 2) return;
  if (module.IsOffline()) {
    FillTable(ValueParcel(), row->name, row->standard);
  } else if (!InModule(row->identifier, productNumber_)) {
    FillTable(ValueParcel(), row->name, {2.2727273e-11f, 2.2222222e-11f, 0.0f, 0.0f});
  } else {
    std::vector<unsigned char> block;
    if (ReadCalBlock(module, true, CalReadCommand(runStop_), row->identifier, block, ignored) >= 2 ||
        block.size() < kTableKindByte + 2)
      return;
    const unsigned kind = 256u * block[kTableKindByte] + block[kTableKindByte + 1];
    DataParcel decoded;
    if (DecodeModuleData(decoded, block.data(), static_cast<int>(block.size()), kind, ignored) >= 2)
      return;
    DataParcel& table = ValueParcel();
    table.length(0);
    for (unsigned long k = 0; k < decoded.length(); ++k) table.append(decoded[k]);
  }
  SetValueState(kStateReset);
}

float PinDependentParcelPropertyR2313aMuxDeskewTable::GetRoundedMuxMult() const {
  return MuxFactor(muxFactor_);
}

float PinDependentParcelPropertyR2313aMuxDeskewTable::GetTableValue(unsigned long index) const {
  const DataParcel& table = GetValueParcel();
  const unsigned long item = index + kFirstValueItem;
  if (index >= ValueCount(table) || item >= table.length()) return 0.0f;
  return static_cast<float>(ClockNumber(table[item]));
}

double PinDependentParcelPropertyR2313aMuxDeskewTable::Interpolate(double x) const {
  if (muxFactor_ != nullptr) x /= GetRoundedMuxMult();
  if (!std::isfinite(x)) return 0.0;
  const DataParcel& table = GetValueParcel();
  const unsigned long points = ValueCount(table) / 2;
  if (points < 2 || table.length() < kFirstValueItem + 2 * points) return 0.0;
  auto at = [&](unsigned long item) { return ClockNumber(table[kFirstValueItem + item]); };
  for (unsigned long k = 1; k < points; ++k) {
    const double xa = at(k - 1), xb = at(k);
    const double ya = at(points + k - 1), yb = at(points + k);
    const bool taken = (xa <= x && x <= xb) || (k == 1 && x < xa) || (k == points - 1 && x > xb);
    if (!taken) continue;
    const double slope = (yb - ya) / (xb == xa ? kVerticalRun : xb - xa);
    return slope * x + (ya - slope * xa);
  }
  return 0.0;
}
