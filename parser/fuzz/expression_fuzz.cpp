// expression_fuzz.cpp - libFuzzer target: nested-list reading, and writing back what was read
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Lists whose atoms are all finite numbers or words are written back in a
// form that reads again to the same shape and kinds.
bool WritesBackExactly(const LispList& list) {
  for (unsigned long i = 0; i < list.length(); ++i) {
    const LispListElement& element = list[i];
    if (element.isList()) {
      if (!WritesBackExactly(*element.getList())) return false;
      continue;
    }
    const DataItem& atom = element.getDI();
    long tag = 0;
    switch (atom.ValueType()) {
      case DIstringT:
        if (atom.GetTag(tag) != 0 || tag != 1) return false;
        break;
      case DIfloatT:
        if (!std::isfinite(atom.f())) return false;
        break;
      case DIdoubleT:
        if (!std::isfinite(atom.d())) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

bool Close(double a, double b, double tolerance) {
  return a == b || std::fabs(a - b) <= tolerance * std::fmax(std::fabs(a), std::fabs(b));
}

bool SameValues(const LispList& a, const LispList& b) {
  if (a.length() != b.length()) return false;
  for (unsigned long i = 0; i < a.length(); ++i) {
    if (a[i].isList() != b[i].isList()) return false;
    if (a[i].isList()) {
      if (!SameValues(*a[i].getList(), *b[i].getList())) return false;
      continue;
    }
    const DataItem& x = a[i].getDI();
    const DataItem& y = b[i].getDI();
    if (x.ValueType() != y.ValueType()) return false;
    switch (x.ValueType()) {
      case DIfloatT:
        if (!Close(x.f(), y.f(), 1e-6)) return false;
        break;
      case DIdoubleT:
        if (!Close(x.d(), y.d(), 1e-12)) return false;
        break;
      default:
        if (!(x == y)) return false;
        break;
    }
  }
  return true;
}

void CheckWrittenForm(const LispList& list, int bare) {
  const Dstring written = list.asExpression(bare);
  ConditionList conditions;
  ParserExpression reader(written, conditions);
  LispList again;
  Check(reader.Parse(again) == 0);
  Check(SameValues(list, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dstring text;
  text.setbin(reinterpret_cast<const char*>(data), size);
  ConditionList conditions;

  ParserExpression listReader(text, conditions);
  LispList list;
  const int listResult = listReader.Parse(list);
  Check(listResult == 0 || listResult == -1);
  Check(listResult == 0 || conditions.length() > 0);

  ParserExpression parcelReader(text, conditions);
  DataParcel parcel;
  const int parcelResult = parcelReader.Parse(parcel);
  Check(parcelResult == listResult);

  if (listResult == 0) {
    DataParcel flattened;
    list.appendToDataParcel(flattened);
    Check(flattened.length() == parcel.length());
    LispList copy(list);
    Check(copy == list);
    if (WritesBackExactly(list)) {
      CheckWrittenForm(list, 0);
      CheckWrittenForm(list, 1);
    }
  }
  return 0;
}
