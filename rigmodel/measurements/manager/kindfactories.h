// kindfactories.h - the factories of the measurement kinds
#pragma once

class Dstring;
class Measurement;
class MeasurementManager;

Measurement* CreateOutputTimingMeasurement(int client, MeasurementManager& manager,
                                           const Dstring& analyzerSystem,
                                           const Dstring& generatorSystem,
                                           const Dstring& delayedSystem, float delay);
Measurement* CreateEyeMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay);
Measurement* CreateFEMaskMeasurement(int client, MeasurementManager& manager,
                                     const Dstring& analyzerSystem,
                                     const Dstring& generatorSystem,
                                     const Dstring& delayedSystem, float delay);
Measurement* CreateOutpLevelMeasurement(int client, MeasurementManager& manager,
                                        const Dstring& analyzerSystem,
                                        const Dstring& generatorSystem,
                                        const Dstring& delayedSystem, float delay);
Measurement* CreateBerMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay);
Measurement* CreateSJitterMeasurement(int client, MeasurementManager& manager,
                                      const Dstring& analyzerSystem,
                                      const Dstring& generatorSystem,
                                      const Dstring& delayedSystem, float delay);
