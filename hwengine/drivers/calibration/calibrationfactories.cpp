// calibrationfactories.cpp - descriptor-row factories of the calibration classes, by selector table
#include "drivers/calibration/calibrationdrivers.h"
#include "drivers/calibration/calibrationhandlers.h"
#include "drivers/calibration/calibrationproperties.h"
#include "drivers/calibration/calselectortables.h"
#include "drivers/shared/rowfactory.h"
#include "hwengine/objectmodel/factoryregistration.h"

namespace {

template <class Made, const CalSelectorRow* Table>
HardwareDriver* MakeCalDriver() {
  return new Made(Table);
}

HardwareDriver* MakeCalTableDriver() { return new PinDependentCTabHwDriver; }

// The factories that the descriptor rows name, registered when the library loads.
const FactoryEntry kCalibrationFactories[] = {
    // The plain class names serve the clock modules (module-wide) and the front ends of the
    // front-end calibration table (per pin); a suffix names the other selector tables.
    {"PinIndependentCalParcelProperty",
     &MakeRowProperty<PinIndependentCalParcelProperty, kBoardCalibration>},
    {"PinIndependentCalHwDriver", &MakeCalDriver<PinIndependentCalHwDriver, kBoardCalibration>},
    {"PinIndependentCalParcelProperty_DataModule",
     &MakeRowProperty<PinIndependentCalParcelProperty, kDataModuleBoardCalibration>},
    {"PinIndependentCalHwDriver_DataModule",
     &MakeCalDriver<PinIndependentCalHwDriver, kDataModuleBoardCalibration>},
    {"PinDependentCalParcelProperty",
     &MakeRowProperty<PinDependentCalParcelProperty, kFrontEndCalibration>},
    {"PinDependentCalHwDriver", &MakeCalDriver<PinDependentCalHwDriver, kFrontEndCalibration>},
    {"PinDependentCalParcelProperty_Measurement",
     &MakeRowProperty<PinDependentCalParcelProperty, kMeasurementParameters>},
    {"PinDependentCalHwDriver_Measurement",
     &MakeCalDriver<PinDependentCalHwDriver, kMeasurementParameters>},
    {"PinDependentCalParcelProperty_R2316B",
     &MakeRowProperty<PinDependentCalParcelProperty, kR2316BFamilyCalibration>},
    {"PinDependentCalHwDriver_R2316B",
     &MakeCalDriver<PinDependentCalHwDriver, kR2316BFamilyCalibration>},
    {"PinDependentCalParcelProperty_R2311A",
     &MakeRowProperty<PinDependentCalParcelProperty, kR2311AFamilyCalibration>},
    {"PinDependentCalHwDriver_R2311A",
     &MakeCalDriver<PinDependentCalHwDriver, kR2311AFamilyCalibration>},
    {"PinDependentCTabParcelProperty", &MakeRowProperty<PinDependentCTabParcelProperty>},
    {"PinDependentCTabHwDriver", &MakeCalTableDriver},
    {"PinIndependentCalPropHdlr", &MakeRowHandler<PinIndependentCalPropHdlr>},
    {"PinDependentCalPropHdlr", &MakeRowHandler<PinDependentCalPropHdlr>},
    {"PinDependentCTabPropHdlr", &MakeRowHandler<PinDependentCTabPropHdlr>},
};
const FactoryTable kCalibrationRegistered(kCalibrationFactories);

}  // namespace
