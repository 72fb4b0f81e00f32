// dataparceldumper.h - writes a DataParcel item by item to the debug trace
#pragma once

class DataParcel;

// Prints the kind and value of every item's value and tag of the parcel it
// is hooked to, while debug output is on (LorvoDebug).
//   DataParcelDumper(parcel).Dump();
class DataParcelDumper {
public:
  DataParcelDumper() = default;
  explicit DataParcelDumper(const DataParcel& parcel) : parcel_(&parcel) {}

  void HookOn(const DataParcel& parcel) { parcel_ = &parcel; }
  void Dump() const;
  void HookOnAndDump(const DataParcel& parcel);

private:
  const DataParcel* parcel_ = nullptr;
};
