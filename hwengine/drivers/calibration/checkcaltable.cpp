// checkcaltable.cpp - the check of a calibration table parcel before it goes to a module
#include "drivers/calibration/checkcaltable.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"

namespace {

constexpr unsigned long kLongestTableName = 16;

// What a table cell may hold.
enum class Cell { Bits16, Float, Integer };

bool IsText(const DataItem& item, unsigned long longest) {
  return item.ValueType() == DIstringT && item.s().length() <= longest;
}

bool Is16Bit(const DataItem& item) {
  if (item.ValueType() == DIuintT) return item.u() < 65536;
  return item.ValueType() == DIintT && item.i() >= -32768 && item.i() <= 32767;
}

bool Holds(const DataItem& item, Cell cell) {
  switch (cell) {
    case Cell::Bits16: return Is16Bit(item);
    case Cell::Float: return item.ValueType() == DIfloatT;
    case Cell::Integer: return item.ValueType() == DIintT || item.ValueType() == DIuintT;
  }
  return false;
}

// Items first to first + count - 1 all hold the cell kind.
bool AllHold(const DataParcel& table, unsigned long long first, unsigned long long count,
             Cell cell) {
  for (unsigned long long k = first; k < first + count; ++k)
    if (!Holds(table[static_cast<unsigned long>(k)], cell)) return false;
  return true;
}

// A 16-bit item as a count or bound: negative values do not count.
bool Count(const DataItem& item, unsigned long long& value) {
  if (!Is16Bit(item)) return false;
  if (item.ValueType() == DIintT) {
    if (item.i() < 0) return false;
    value = static_cast<unsigned long long>(item.i());
  } else {
    value = item.u();
  }
  return true;
}

// A 16-bit item not above the bound (negative values are below every bound).
bool NotAbove(const DataItem& item, unsigned long long bound) {
  if (!Is16Bit(item)) return false;
  return item.ValueType() == DIintT
             ? item.i() < 0 || static_cast<unsigned long long>(item.i()) <= bound
             : item.u() <= bound;
}

// Kinds 0, 2, 8 and 9: n curve points, their values and the last n cells.
bool CurveHolds(const DataParcel& table, Cell last) {
  unsigned long long n = 0;
  if (table.length() < 10 || !Count(table[3], n) || table.length() != 2 * n + 10) return false;
  return NotAbove(table[4], n) && AllHold(table, 5, 2, Cell::Bits16) &&
         AllHold(table, 7, n + 3, Cell::Float) && AllHold(table, n + 10, n, last);
}

// Kinds 1, 6, 7, 10 and 11: an n by m matrix with its axes.
bool MatrixHolds(const DataParcel& table, Cell last) {
  unsigned long long n = 0;
  unsigned long long m = 0;
  if (table.length() < 12 || !Count(table[3], n) || !Count(table[4], m) ||
      table.length() != (n + 1) * m + n + 12)
    return false;
  return NotAbove(table[5], n) && NotAbove(table[6], m) && AllHold(table, 7, 2, Cell::Bits16) &&
         AllHold(table, 9, n + m + 3, Cell::Float) && AllHold(table, n + m + 12, n * m, last);
}

// Kinds 3 and 4: a list of n values.
bool ListHolds(const DataParcel& table, Cell cell) {
  unsigned long long n = 0;
  if (table.length() < 5 || !Count(table[3], n) || table.length() != n + 5) return false;
  return NotAbove(table[4], n) && AllHold(table, 5, n, cell);
}

// Kind 5: the table head.
bool HeadHolds(const DataParcel& table) {
  return table.length() == 10 && AllHold(table, 3, 2, Cell::Integer) && IsText(table[5], 16) &&
         IsText(table[6], 16) && IsText(table[7], 16) && IsText(table[8], 100) &&
         IsText(table[9], 80);
}

bool LayoutHolds(const DataParcel& table) {
  switch (table[1].u()) {
    case 0:
    case 8: return CurveHolds(table, Cell::Bits16);
    case 2: return CurveHolds(table, Cell::Float);
    case 9: return CurveHolds(table, Cell::Integer);
    case 1:
    case 7:
    case 10: return MatrixHolds(table, Cell::Bits16);
    case 6: return MatrixHolds(table, Cell::Float);
    case 11: return MatrixHolds(table, Cell::Integer);
    case 3: return ListHolds(table, Cell::Integer);
    case 4: return ListHolds(table, Cell::Float);
    case 5: return HeadHolds(table);
    default: return false;
  }
}

}  // namespace

ExState CheckCalTable(const DataParcel& table, ConditionList& conditions) {
  if (table.length() == 0) return 0;
  if (table.length() > 2 && IsText(table[0], kLongestTableName) &&
      table[1].ValueType() == DIuintT && table[2].ValueType() == DIuintT && LayoutHolds(table))
    return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FWFW_INVALID_CAL_TABLE");
  loader.ConditionDone();
  return 2;
}

bool CalTableKindHasLayout(unsigned long kind) { return kind <= 10 && kind != 9; }
