// sweepkinds.h - the factories of the eye and fast eye mask measurements
#pragma once

class Dstring;
class Measurement;
class MeasurementManager;

Measurement* CreateEyeMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay);
Measurement* CreateFEMaskMeasurement(int client, MeasurementManager& manager,
                                     const Dstring& analyzerSystem,
                                     const Dstring& generatorSystem,
                                     const Dstring& delayedSystem, float delay);
