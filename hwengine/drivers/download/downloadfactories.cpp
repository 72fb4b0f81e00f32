// downloadfactories.cpp - descriptor-row factory of the data download driver
#include "drivers/download/datadownload.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

HardwareDriver* MakeDataDownload() { return new HwDrvR23x8aDataDownload(); }

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kDownloadFactories[] = {
    {"HwDrvR23x8aDataDownload", &MakeDataDownload},
};
const FactoryTable kDownloadRegistered(kDownloadFactories);

}  // namespace
