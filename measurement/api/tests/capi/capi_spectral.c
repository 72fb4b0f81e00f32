/* capi_spectral.c - the C99 client's spectral-jitter measurement: a fresh measurement's settings
 * and the component's refusals, then a run on the system "DEMO" whose spectrum is read through
 * the power array and the single points */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "capi_client.h"
#include "wobblescript/wobblescript.h"

/* The demonstration system's 400 Mbit/s, and the 16 Kbit a fresh measurement acquires. */
#define BIT_PERIOD 2.5e-9
#define ACQUIRED_BITS 16384

static void FreshSettingsAndRefusals(int32_t h) {
  int32_t view = -1, units = -1, code = 0, type = -1, power = -1;
  int16_t count = -1;
  double value = 0, first = 0, second = 0;
  char text[256];

  CHECK_RESULT(SPECJITGetViewType(h, &view), 0);
  CHECK(view == 0);
  CHECK_RESULT(SPECJITGetRelativeReferenceFrequency(h, &value), 0);
  CHECK(value == 1000000.0);
  CHECK_RESULT(SPECJITGetTopFrequencyCount(h, &count), 0);
  CHECK(count == 4);
  CHECK_RESULT(SPECJITGetNoiseThreshold(h, &value, &units), 0);
  CHECK(value == 0.0001 && units == 0);
  CHECK_RESULT(SPECJITGetSamplePointOffset(h, &value), 0);
  CHECK(value == -0.5);

  CHECK_RESULT(SPECJITSetAcquisitionDepth(h, 12), 0xE012001C);
  CHECK_RESULT(SPECJITGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(code == (int32_t)0xE012001C);
  CHECK(strncmp(text, "Invalid acquistion depth type. Valid values are between 0 and 11",
                strlen("Invalid acquistion depth type. Valid values are between 0 and 11")) == 0);
  CHECK_RESULT(SPECJITSetNoiseThreshold(h, -3, 1), 0);
  CHECK_RESULT(SPECJITSetNoiseThreshold(h, -3, 0), 0xE0120018);

  CHECK_RESULT(SPECJITSetFreqRange(h, 0, 0, 0, 1000, 200), 0);
  CHECK_RESULT(SPECJITGetFreqRange(h, 0, &type, &power, &first, &second), 0);
  CHECK(type == 0 && power == 0 && first == 1000 && second == 200);
}

/* Creates the measurement and leaves only the analyzer port "SJRX" involved; its id. */
static int16_t InvolveJitterPortOnly(int32_t h) {
  int16_t ports = 0, receiver = 0, index;
  CHECK_RESULT(SPECJITGetAnalyzerPortCount(h, &ports), 0);
  for (index = 0; index < ports; ++index) {
    int16_t id = 0;
    char name[64];
    CHECK_RESULT(SPECJITGetPortId(h, index, &id), 0);
    CHECK_RESULT(SPECJITGetAnalyzerPortName(h, id, sizeof name, name), 0);
    if (strcmp(name, "SJRX") == 0) receiver = id;
    CHECK_RESULT(SPECJITSetPortInvolved(h, id, strcmp(name, "SJRX") == 0), 0);
  }
  CHECK(receiver > 0);
  return receiver;
}

/* The spectrum of the port's first terminal: as many points as the acquisition gives, the first
 * at the frequency resolution, the power array the points' powers as floats 4 bytes apart. */
static void Spectrum(int32_t h, int16_t port) {
  const int32_t expected = ACQUIRED_BITS / 2 - 1;
  int32_t count = 0, returned = 0, item;
  double frequency = 0, power = 0;
  float* values = malloc((size_t)(expected + 1) * sizeof *values);
  if (values == NULL) {
    CHECK(values != NULL);
    return;
  }

  CHECK_RESULT(SPECJITGetPowerDataPointCount(h, port, 1, &count), 0);
  CHECK(count == expected);
  CHECK_RESULT(SPECJITGetPowerDataPoint(h, port, 1, 0, &frequency, &power), 0);
  CHECK(frequency > 0.999999 / (ACQUIRED_BITS * BIT_PERIOD) && frequency < 1.000001 / (ACQUIRED_BITS * BIT_PERIOD));

  values[expected] = -1.0f;
  returned = 0;
  CHECK_RESULT(SPECJITGetPowerDataArray(h, port, 1, 0, -1, &returned, values), 0);
  CHECK(returned == expected);
  CHECK((char*)&values[1] - (char*)&values[0] == 4);
  CHECK(values[expected] == -1.0f);
  for (item = 0; item < returned && item < expected; item += 97) {
    CHECK_RESULT(SPECJITGetPowerDataPoint(h, port, 1, item, &frequency, &power), 0);
    CHECK(values[item] == (float)power);
  }
  /* A part from the middle. */
  returned = 0;
  CHECK_RESULT(SPECJITGetPowerDataArray(h, port, 1, 100, 3, &returned, values), 0);
  CHECK(returned == 3);
  CHECK_RESULT(SPECJITGetPowerDataPoint(h, port, 1, 102, &frequency, &power), 0);
  CHECK(values[2] == (float)power);
  /* Refused before the component is called, and a failed component call: the array untouched. */
  CHECK_RESULT(SPECJITGetPowerDataArray(h, port, 1, 0, 3, &returned, NULL), MEASAPI_E_POINTER);
  values[0] = -2.0f;
  returned = 3;
  CHECK(SPECJITGetPowerDataArray(h, 99, 1, 0, 3, &returned, values) < 0);
  CHECK(values[0] == -2.0f);
  free(values);
}

/* The library's export exports. */
static const struct ExportExports kSPECJITExports = {
    SPECJITSetExportFileName, SPECJITGetExportFileName, SPECJITSetExportDelimiter, SPECJITGetExportDelimiter,
    SPECJITSetExportLocale,   SPECJITGetExportLocale,   SPECJITSetExportToClipboard, SPECJITGetExportToClipboard,
    NULL, NULL, NULL, NULL, NULL, NULL, SPECJITExecuteExport, SPECJITDataAvailable};

void SpectralJitter(const char* port, const char* folder) {
  int32_t h = 0, seen;
  int16_t receiver;
  char text[256];

  CHECK_RESULT(SPECJITInitMeasurement(&h), 0);
  CHECK(h != 0);
  FreshSettingsAndRefusals(h);
  CHECK_RESULT(SPECJITCloseMeasurement(h), 0);

  CHECK_RESULT(SPECJITInitMeasurement(&h), 0);
  CHECK_RESULT(SPECJITSetMeasEventsCallback(h, Record, 31), 0);
  CHECK_RESULT(SPECJITCreateMeasurementEx(h, "LOCALHOST", port, "DEMO", "DEMO", "", 0, 2), 0);
  CHECK_RESULT(SPECJITGetFFTWindow(h, sizeof text, text), 0);
  CHECK(strcmp(text, "Uniform") == 0);
  receiver = InvolveJitterPortOnly(h);
  events.completions = 0;
  events.completionValue = -1;
  CHECK_RESULT(SPECJITMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 31);
  CHECK(events.completions == 1 && events.completionValue == 0);
  Spectrum(h, receiver);
  ExportToFile(h, &kSPECJITExports, folder, "specjit.txt", receiver);

  CHECK_RESULT(SPECJITCloseMeasurement(h), 0);
  seen = events.total;
  CHECK_RESULT(SPECJITMeasureRun(h), MEASAPI_E_HANDLE);
  CHECK(events.total == seen);
}
