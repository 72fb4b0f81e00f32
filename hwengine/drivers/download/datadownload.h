// datadownload.h - the driver that downloads pattern data ("DATA") into a data module
#pragma once

#include <vector>

#include "drivers/download/downloadpacker.h"
#include "hwengine/objectmodel/hardwaredriver.h"

class ParcelProperty;
class Pin;

// Sends the download list set on "DATA" to the module, one transfer buffer per driver pass:
// command 96 with register 1 while more buffers follow and 3 for the last. The records and
// their open segments live across the passes until the last one hands them back, or until
// the next download drops them. Offline the simulated device under test learns from the last
// pass what each connector of the module plays.
class HwDrvR23x8aDataDownload : public HardwareDriver {
public:
  HwDrvR23x8aDataDownload();
  ~HwDrvR23x8aDataDownload() override;

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  // Tells the simulated device under test the bits each connector of the pin's module plays.
  void PlayOffline(const Pin& pin) const;

  ParcelProperty* data_ = nullptr;
  DownloadPacker packer_;
  std::vector<unsigned char> buffer_;  // the packed buffer waiting to be sent; empty when none
  unsigned long transferMode_ = 0;     // 0 for a download's first transfer, 2 afterwards
};
