/* capi_timing.c - the C99 client's output timing measurement: a delay sweep on the eye port of
 * the system "DEMO", its points and jitter records as arrays, its results, and the exports that
 * return what the component answered. */
#include <string.h>

#include "capi_client.h"
#include "skewscript/skewscript.h"

/* The library's export exports. */
static const struct ExportExports kDUTOUTExports = {
    DUTOUTSetExportFileName, DUTOUTGetExportFileName, DUTOUTSetExportDelimiter, DUTOUTGetExportDelimiter,
    DUTOUTSetExportLocale,   DUTOUTGetExportLocale,   DUTOUTSetExportToClipboard, DUTOUTGetExportToClipboard,
    DUTOUTSetExportDataType, DUTOUTGetExportDataType, DUTOUTSetExportUseAll1s0s, DUTOUTGetExportUseAll1s0s,
    DUTOUTSetExportUseExtrapolatedFlag, DUTOUTGetExportUseExtrapolatedFlag, DUTOUTExecuteExport, DUTOUTDataAvailable};

void OutputTiming(const char* port, const char* folder) {
  int32_t h = 0, items = 3, points = 0, code = 0, refused, seen, edge = 5, units = 0;
  int16_t eye, valid = 0, extrapolated = 0, clockPort = 0, clockTerm = 0;
  DUTOUTDataPoint records[4];
  DUTOUTJitterDataPoint jitter[4];
  double delay = 0, compared = 0, errors = 0, zeros = 0, ones = 0, margin = 0, value = 0;
  char text[256];
  int item;

  CHECK_RESULT(DUTOUTInitMeasurement(&h), 0);
  CHECK(h != 0);
  CHECK_RESULT(DUTOUTSetMeasEventsCallback(h, Record, 9), 0);
  CHECK_RESULT(DUTOUTCreateMeasurementEx(h, "127.0.0.1", port, "DEMO", "DEMO", "", 0, 0), 0);
  eye = InvolveEyeTerminalOnly(h, DUTOUTGetAnalyzerPortCount, DUTOUTGetPortId, DUTOUTGetAnalyzerPortName,
                               DUTOUTGetAnalyzerTermCount, DUTOUTGetTerminalId, DUTOUTSetTermInvolved);
  CHECK_RESULT(DUTOUTGetClockTerminal(h, eye, &clockPort, &clockTerm, &edge), 0);
  CHECK(clockPort == -1 && clockTerm == -1 && edge == -1);
  CHECK_RESULT(DUTOUTSetBERThreshold(h, 1e-4), 0); /* above the device's floor */
  CHECK_RESULT(DUTOUTSetTimingResolution(h, 0.01, 0), 0);
  CHECK_RESULT(DUTOUTSetTimingUnits(h, 1), 0);
  CHECK_RESULT(DUTOUTGetTimingUnits(h, &units), 0);
  CHECK(units == 1);
  events.completions = 0;
  events.states = 0;
  CHECK_RESULT(DUTOUTMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 9 && events.completions == 1 && events.states > 0);

  CHECK_RESULT(DUTOUTDataAvailable(h, eye, 1, &points), 0);
  CHECK(points > 3);
  CHECK(sizeof records[0] == 48 && sizeof jitter[0] == 40);
  memset(records, UNTOUCHED, sizeof records);
  CHECK_RESULT(DUTOUTGetMeasData(h, eye, 1, 0, 3, &items, records), 0);
  CHECK(items == 3 && PaddingUntouched(records, sizeof records[0], 41, 3));
  CHECK(((const unsigned char*)&records[3])[0] == UNTOUCHED);
  for (item = 0; item < 3; ++item) {
    CHECK_RESULT(DUTOUTGetDUTDataPoint(h, eye, 1, item, &delay, &compared, &errors, &zeros, &ones, &extrapolated), 0);
    CHECK(records[item].dDelay == delay && records[item].dComparedBits == compared);
    CHECK(records[item].dErroneousBits == errors && records[item].bExtrapolatedFlag == extrapolated);
  }
  CHECK(records[1].dDelay > records[0].dDelay && records[0].dComparedBits > 0);
  memset(jitter, UNTOUCHED, sizeof jitter);
  items = 3;
  CHECK_RESULT(DUTOUTGetJitterMeasData(h, eye, 1, 0, 3, &items, jitter), 0);
  CHECK(items == 3 && PaddingUntouched(jitter, sizeof jitter[0], 33, 3));
  CHECK(((const unsigned char*)&jitter[3])[0] == UNTOUCHED);
  CHECK_RESULT(DUTOUTGetJitterDataPoint(h, eye, 1, 1, &delay, &value, &zeros, &ones, &extrapolated), 0);
  CHECK(jitter[1].dDelay == delay && jitter[1].dBERdt == value && jitter[1].bExtrapolatedFlag == extrapolated);

  /* The validity flag is asked set whatever the caller's holds. */
  valid = 0;
  CHECK_RESULT(DUTOUTGetTermCalculatedValue(h, eye, 1, 2, &valid, &margin), 0);
  CHECK(valid == 1 && margin > 0);
  valid = 0;
  CHECK_RESULT(DUTOUTGetPortCalculatedValue(h, eye, 2, &valid, &value), 0);
  CHECK(valid == 1 && value == margin);
  CHECK_RESULT(DUTOUTGetTermCalculatedValue(h, eye, 1, 16, &valid, &value), (int32_t)0xE0120004u);
  CHECK_RESULT(DUTOUTGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(code == (int32_t)0xE0120004u && strcmp(text, "Invalid analysis term value") == 0);
  CHECK_RESULT(DUTOUTSetPassFailValueTiming(h, 3, 1, 1e-9), 0);
  CHECK_RESULT(DUTOUTGetMaxSkew(h, &value, &units), 0);
  CHECK(value == 1e-9 && units == 1);

  /* The timing units and the sampling delay give the component's answer, refusals too. */
  refused = DUTOUTSetTimingUnits(h, 9);
  CHECK(refused == MEASAPI_E_INVALIDARG);
  CHECK(DUTOUTSetSamplingDelay(h, 9) == MEASAPI_E_INVALIDARG);
  CHECK(DUTOUTGetSamplingDelay(h, NULL) == MEASAPI_E_POINTER);
  CHECK(DUTOUTGetTimingUnits(h, NULL) == MEASAPI_E_POINTER);
  CHECK(DUTOUTGetDUTDataPoint(h, eye, 1, points, &delay, &compared, &errors, &zeros, &ones, &extrapolated) < 0);

  ExportToFile(h, &kDUTOUTExports, folder, "dutout.txt", eye);

  CHECK_RESULT(DUTOUTCloseMeasurement(h), 0);
  seen = events.total;
  CHECK_RESULT(DUTOUTMeasureRun(h), MEASAPI_E_HANDLE);
  CHECK(events.total == seen);
  CHECK_RESULT(DUTOUTCloseMeasurement(h), MEASAPI_E_FAIL);
}
