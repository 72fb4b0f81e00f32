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

// The plain class names serve the clock modules (module-wide) and the front ends of the
// front-end calibration table (per pin); a suffix names the other selector tables.
const FactoryRegistration kBoardProperty(
    "PinIndependentCalParcelProperty",
    &MakeRowProperty<PinIndependentCalParcelProperty, kBoardCalibration>);
const FactoryRegistration kBoardDriver(
    "PinIndependentCalHwDriver", &MakeCalDriver<PinIndependentCalHwDriver, kBoardCalibration>);
const FactoryRegistration kDataModuleProperty(
    "PinIndependentCalParcelProperty_DataModule",
    &MakeRowProperty<PinIndependentCalParcelProperty, kDataModuleBoardCalibration>);
const FactoryRegistration kDataModuleDriver(
    "PinIndependentCalHwDriver_DataModule",
    &MakeCalDriver<PinIndependentCalHwDriver, kDataModuleBoardCalibration>);

const FactoryRegistration kFrontEndProperty(
    "PinDependentCalParcelProperty",
    &MakeRowProperty<PinDependentCalParcelProperty, kFrontEndCalibration>);
const FactoryRegistration kFrontEndDriver(
    "PinDependentCalHwDriver", &MakeCalDriver<PinDependentCalHwDriver, kFrontEndCalibration>);
const FactoryRegistration kMeasurementProperty(
    "PinDependentCalParcelProperty_Measurement",
    &MakeRowProperty<PinDependentCalParcelProperty, kMeasurementParameters>);
const FactoryRegistration kMeasurementDriver(
    "PinDependentCalHwDriver_Measurement",
    &MakeCalDriver<PinDependentCalHwDriver, kMeasurementParameters>);
const FactoryRegistration kR2316BProperty(
    "PinDependentCalParcelProperty_R2316B",
    &MakeRowProperty<PinDependentCalParcelProperty, kR2316BFamilyCalibration>);
const FactoryRegistration kR2316BDriver(
    "PinDependentCalHwDriver_R2316B",
    &MakeCalDriver<PinDependentCalHwDriver, kR2316BFamilyCalibration>);
const FactoryRegistration kR2311AProperty(
    "PinDependentCalParcelProperty_R2311A",
    &MakeRowProperty<PinDependentCalParcelProperty, kR2311AFamilyCalibration>);
const FactoryRegistration kR2311ADriver(
    "PinDependentCalHwDriver_R2311A",
    &MakeCalDriver<PinDependentCalHwDriver, kR2311AFamilyCalibration>);

const FactoryRegistration kTableProperty("PinDependentCTabParcelProperty",
                                         &MakeRowProperty<PinDependentCTabParcelProperty>);
const FactoryRegistration kTableDriver("PinDependentCTabHwDriver", &MakeCalTableDriver);

const FactoryRegistration kModuleHandler("PinIndependentCalPropHdlr",
                                         &MakeRowHandler<PinIndependentCalPropHdlr>);
const FactoryRegistration kPinHandler("PinDependentCalPropHdlr",
                                      &MakeRowHandler<PinDependentCalPropHdlr>);
const FactoryRegistration kTableHandler("PinDependentCTabPropHdlr",
                                        &MakeRowHandler<PinDependentCTabPropHdlr>);

}  // namespace
