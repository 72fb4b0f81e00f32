// downloadfactories.cpp - descriptor-row factory of the data download driver
#include "drivers/download/datadownload.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

HardwareDriver* MakeDataDownload() { return new HwDrvR23x8aDataDownload(); }

const FactoryRegistration kDataDownload("HwDrvR23x8aDataDownload", &MakeDataDownload);

}  // namespace
