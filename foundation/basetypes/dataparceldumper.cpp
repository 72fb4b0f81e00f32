// dataparceldumper.cpp - writes a DataParcel item by item to the debug trace
#include "basetypes/dataparceldumper.h"

#include <cstdint>

#include "basetypes/dataparcel.h"
#include "basetypes/lorvodebug.h"

namespace {

// Writes one slot (value or tag) of item index; get reads the slot into an
// output of the kind's type.
template <class Get>
void DumpSlot(const LorvoDebug& trace, int index, DataItemType kind, Get get) {
  const char* name = dit2str(kind);
  switch (kind) {
    case DInullT:
      trace.o("%2d: %9s = %s\n", index, name, "-");
      break;
    case DIintT: {
      long value = 0;
      get(value);
      trace.o("%2d: %9s = %ld\n", index, name, value);
      break;
    }
    case DIuintT: {
      unsigned long value = 0;
      get(value);
      trace.o("%2d: %9s = %lu\n", index, name, value);
      break;
    }
    case DIstringT: {
      Dstring value;
      get(value);
      trace.o("%2d: %9s = %s\n", index, name, value.c_str());
      break;
    }
    case DIfloatT: {
      float value = 0;
      get(value);
      trace.o("%2d: %9s = %G\n", index, name, static_cast<double>(value));
      break;
    }
    case DIdoubleT: {
      double value = 0;
      get(value);
      trace.o("%2d: %9s = %G\n", index, name, value);
      break;
    }
    default:
      trace.o("%2d: %9s discriminator is %u\n", index, "<UNKNOWN>", static_cast<unsigned>(kind));
  }
}

}  // namespace

void DataParcelDumper::Dump() const {
  LorvoDebug trace("DataParcelDumper::dump_it_");
  if (!trace.Active()) return;
  if (parcel_ == nullptr) {
    trace.o("DataParcelDumper: Not hooked up to a Parcel!\n");
    return;
  }
  // The whole address: it does not fit the eight digits on a 64-bit host.
  const auto address = static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(parcel_));
  trace.o("Data Parcel @ 0x%8lX contains %lu items\n", address, parcel_->length());
  for (unsigned long i = 0; i < parcel_->length(); ++i) {
    const DataItem& item = (*parcel_)[i];
    const int index = static_cast<int>(i);
    DumpSlot(trace, index, item.ValueType(), [&](auto& out) { item.GetValue(out); });
    DumpSlot(trace, index, item.TagType(), [&](auto& out) { item.GetTag(out); });
  }
  trace.o("Data Parcel @ 0x%8lX END\n", address);
}

void DataParcelDumper::HookOnAndDump(const DataParcel& parcel) {
  HookOn(parcel);
  Dump();
}
