/* capi_fem.c - the C99 client's fast eye-mask measurement: a mask of three points inside the eye
 * of the system "DEMO" and one on its edge, the points as 80-byte records and one by one, the
 * verdicts of every point, the component's refusals, and no event after closing. */
#include <string.h>

#include "capi_client.h"
#include "stencilscript/stencilscript.h"

/* The analysis field of all mask points. */
enum { kAllPoints = -1 };

/* The mask set up on the instrument and read back: delays in unit intervals, thresholds in volts. */
static void Mask(int32_t h) {
  static const double points[4][2] = {{-0.2, 0.0}, {0.0, 0.05}, {0.2, -0.05}, {0.5, 0.0}};
  int16_t k;
  int32_t count = 0;
  double delay = 9, threshold = 9;
  CHECK_RESULT(FEMSetNumberOfPoints(h, 4), 0);
  CHECK_RESULT(FEMGetNumberOfPoints(h, &count), 0);
  CHECK(count == 4);
  for (k = 0; k < 4; ++k) CHECK_RESULT(FEMSetPoint(h, (int16_t)(k + 1), points[k][0], points[k][1]), 0);
  CHECK_RESULT(FEMGetPoint(h, 2, 0, &delay, &threshold), 0);
  CHECK(delay == 0.0 && threshold > 0.0499 && threshold < 0.0501);
  /* The instrument refuses a point past the 32nd. */
  CHECK(FEMSetPoint(h, 33, 0.0, 0.0) < 0);
  CHECK_RESULT(FEMSetAnalyzeErrors(h, 3), MEASAPI_E_INVALIDARG);
  CHECK_RESULT(FEMSetUseBERThreshold(h, 2), 0);
  CHECK_RESULT(FEMSetBERThreshold(h, 1e-5), 0);
}

/* The four points as records, 80 bytes apart with the padding unwritten, and one by one. */
static void Points(int32_t h, int16_t eye) {
  FEMDataPoint records[5];
  int32_t items = 0, available = 0;
  double delay = 0, threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  int16_t extrapolated = 7;
  const unsigned char* bytes = (const unsigned char*)records;
  int item, at;
  CHECK(sizeof records[0] == 80);
  CHECK_RESULT(FEMDataAvailable(h, eye, 1, &available), 0);
  CHECK(available == 4);
  memset(records, UNTOUCHED, sizeof records);
  CHECK_RESULT(FEMGetMeasData(h, eye, 1, 1, 10, &items, records), 0);
  CHECK(items == 3);
  CHECK(bytes[3 * 80] == UNTOUCHED);
  for (item = 0; item < 3; ++item) {
    for (at = 49; at < 56; ++at) CHECK(bytes[item * 80 + at] == UNTOUCHED);
    for (at = 76; at < 80; ++at) CHECK(bytes[item * 80 + at] == UNTOUCHED);
    CHECK_RESULT(FEMGetFEMDataPoint(h, eye, 1, item + 1, &delay, &threshold, &compared, &errors, &zeros, &ones,
                                    &extrapolated),
                 0);
    CHECK(records[item].dDelay == delay && records[item].dThreshold == threshold);
    CHECK(records[item].dComparedBits == compared && records[item].dErroneousBits == errors);
    CHECK(records[item].bExtrapolatedFlag == extrapolated && (extrapolated == 0 || extrapolated == 1));
    CHECK(records[item].dExtra1 == delay && records[item].lExtra3 == 0);
    CHECK(errors == zeros + ones && compared > 0);
  }
  CHECK(records[2].dDelay == 0.5);
  CHECK(FEMGetFEMDataPoint(h, eye, 1, 4, &delay, &threshold, &compared, &errors, &zeros, &ones, &extrapolated) < 0);
}

/* Every point's verdict, the terminal's, the port's and the measurement's; a port has no value. */
static void Verdicts(int32_t h, int16_t eye) {
  int16_t valid = 0, pass = 7;
  int32_t point, code = 0;
  double value = -1;
  char text[256];
  for (point = 1; point <= 4; ++point) {
    CHECK_RESULT(FEMGetTermPassValue(h, eye, 1, point, &valid, &pass), 0);
    CHECK(valid == 1 && pass == (point < 4));
  }
  CHECK_RESULT(FEMGetTermPassValue(h, eye, 1, kAllPoints, &valid, &pass), 0);
  CHECK(valid == 1 && pass == 0);
  CHECK_RESULT(FEMGetPortPassValue(h, eye, kAllPoints, &valid, &pass), 0);
  CHECK(valid == 1 && pass == 0);
  CHECK_RESULT(FEMGetMeasPassValue(h, 2, &pass), 0);
  CHECK(pass == 1);
  valid = 7;
  CHECK_RESULT(FEMGetPortCalculatedValue(h, eye, 1, &valid, &value), 0);
  CHECK(valid == 0 && value == -1);
  CHECK_RESULT(FEMGetTermCalculatedValue(h, eye, 1, 4, &valid, &value), 0);
  CHECK(valid == 1 && value > 0.1);
  CHECK(FEMGetTermPassValue(h, eye, 1, 5, &valid, &pass) == MEASAPI_E_INVALIDARG);
  CHECK_RESULT(FEMGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(code == MEASAPI_E_INVALIDARG && strstr(text, "Index 5 beyond valid range (1..4)") != NULL);
}

/* The library's export exports. */
static const struct ExportExports kFEMExports = {
    FEMSetExportFileName, FEMGetExportFileName, FEMSetExportDelimiter, FEMGetExportDelimiter,
    FEMSetExportLocale,   FEMGetExportLocale,   FEMSetExportToClipboard, FEMGetExportToClipboard,
    FEMSetExportDataType, FEMGetExportDataType, FEMSetExportUseAll1s0s, FEMGetExportUseAll1s0s,
    FEMSetExportUseExtrapolatedFlag, FEMGetExportUseExtrapolatedFlag, FEMExecuteExport, FEMDataAvailable};

void FastEyeMask(const char* port, const char* folder) {
  int32_t h = 0, seen, units = -1;
  int16_t eye;
  char text[64];
  CHECK_RESULT(FEMInitMeasurement(&h), 0);
  CHECK(h != 0);
  CHECK_RESULT(FEMSetMeasEventsCallback(h, Record, 5), 0);
  CHECK_RESULT(FEMCreateMeasurementEx(h, "127.0.0.1", port, "DEMO", "DEMO", "", 0, 0), 0);
  CHECK_RESULT(FEMGetDataSetupThresholdUnits(h, &units), 0);
  CHECK(units == 0);
  eye = InvolveEyeTerminalOnly(h, FEMGetAnalyzerPortCount, FEMGetPortId, FEMGetAnalyzerPortName,
                               FEMGetAnalyzerTermCount, FEMGetTerminalId, FEMSetTermInvolved);
  Mask(h);
  events.states = 0;
  events.completions = 0;
  CHECK_RESULT(FEMMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 5 && events.states > 0 && events.completions == 1);
  Points(h, eye);
  Verdicts(h, eye);
  ExportToFile(h, &kFEMExports, folder, "fem.txt", eye);
  CHECK_RESULT(FEMCloseMeasurement(h), 0);
  seen = events.total;
  CHECK_RESULT(FEMMeasureRun(h), MEASAPI_E_HANDLE);
  CHECK(events.total == seen);
  CHECK_RESULT(FEMMeasureState(h, sizeof text, text), MEASAPI_E_HANDLE);
  CHECK_RESULT(FEMCloseMeasurement(h), MEASAPI_E_FAIL);
}
