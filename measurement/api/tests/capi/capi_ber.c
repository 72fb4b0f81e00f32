/* capi_ber.c - the C99 client's bit-error-ratio measurement: a repetitive run on the eye port of
 * the system "DEMO" that the callback stops once a poll brings three intervals, the intervals as
 * records and one by one, the results and verdicts, the component's refusals, and the
 * measurement saved into a file of the given folder and loaded into a second one. */
#include <string.h>

#include "capi_client.h"
#include "errscript/errscript.h"

/* The analysis fields the client reads. */
enum { kActualComparedBitsAll = 4, kAccumBERAll = 8, kAccumComparedBitsAll = 11, kMeasNbrIntervals = 2 };

/* The eye terminal whose intervals the run waits for, and the data events seen. */
static int16_t eyePort;
static int arrivals;

/* Records the event and stops the run once one poll has brought the eye terminal three intervals
 * or more (the terminal keeps the intervals of the latest poll); gives up after many polls. */
static void StopAtThreeIntervals(int32_t handle, int32_t userValue, int32_t code, int32_t value) {
  int32_t points = 0;
  Record(handle, userValue, code, value);
  if (code != MEASAPI_EVENT_DATA_AVAILABLE) return;
  ++arrivals;
  CHECK_RESULT(BERDataAvailable(handle, eyePort, 1, &points), 0);
  if (points >= 3 || arrivals == 30) CHECK_RESULT(BERMeasureStop(handle), 0);
}

/* Run settings read back as put; flags in are any non-zero value, out exactly 1 or 0. */
static void RunSettings(int32_t h, const char* logFile) {
  int32_t mode = -1;
  int16_t flag = 7;
  double value = 0;
  char text[512];
  char cut[8];
  CHECK_RESULT(BERSetRunMode(h, 2), MEASAPI_E_INVALIDARG);
  CHECK_RESULT(BERGetRunMode(h, &mode), 0);
  CHECK(mode == 0);
  CHECK_RESULT(BERSetRunMode(h, 1), 0);
  CHECK_RESULT(BERGetRunMode(h, &mode), 0);
  CHECK(mode == 1);
  /* Intervals shorter than the control's shortest poll: a poll brings several. */
  CHECK_RESULT(BERSetRepetitiveMeasTime(h, 0.2), 0);
  CHECK_RESULT(BERGetRepetitiveMeasTime(h, &value), 0);
  CHECK(value == 0.2);
  CHECK_RESULT(BERSetUseRepetitiveResyncMode(h, 2), 0);
  CHECK_RESULT(BERGetUseRepetitiveResyncMode(h, &flag), 0);
  CHECK(flag == 1);
  CHECK_RESULT(BERSetUseRepetitiveResyncMode(h, 0), 0);
  CHECK_RESULT(BERGetUseRepetitiveResyncMode(h, &flag), 0);
  CHECK(flag == 0);
  CHECK_RESULT(BERSetUseBERThreshold(h, -3), 0);
  CHECK_RESULT(BERGetUseBERThreshold(h, &flag), 0);
  CHECK(flag == 1);
  CHECK_RESULT(BERSetBERThreshold(h, 1e-3), 0);
  CHECK_RESULT(BERGetBERThreshold(h, &value), 0);
  CHECK(value == 1e-3);
  /* The log file's name, whole and cut to a short buffer; logging stays off. */
  CHECK_RESULT(BERSetLogFileName(h, logFile), 0);
  CHECK_RESULT(BERGetLogFileName(h, sizeof text, text), 0);
  CHECK(strcmp(text, logFile) == 0);
  CHECK(strlen(logFile) >= sizeof cut);
  memset(cut, 'x', sizeof cut);
  CHECK_RESULT(BERGetLogFileName(h, sizeof cut, cut), 0);
  CHECK(memcmp(cut, logFile, sizeof cut - 1) == 0 && cut[sizeof cut - 1] == 0);
  CHECK_RESULT(BERGetUseLogFile(h, &flag), 0);
  CHECK(flag == 0);
}

/* The intervals of the eye terminal read as three records and one by one. */
static void Intervals(int32_t h, int16_t eye) {
  int32_t items = 3, points = 0, number = 0;
  int16_t resync = 7;
  BERDataPoint records[4];
  double elapsed = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  int item;
  CHECK_RESULT(BERDataAvailable(h, eye, 1, &points), 0);
  CHECK(points >= 3);
  CHECK(sizeof records[0] == 48);
  memset(records, UNTOUCHED, sizeof records);
  CHECK_RESULT(BERGetMeasData(h, eye, 1, 0, 3, &items, records), 0);
  CHECK(items == 3);
  CHECK(((const unsigned char*)&records[3])[0] == UNTOUCHED); /* the fourth stays unwritten */
  for (item = 0; item < 3; ++item) {
    CHECK(records[item].bResyncDone == 0 || records[item].bResyncDone == 1); /* all four bytes */
    CHECK_RESULT(BERGetBERDataPoint(h, eye, 1, item, &resync, &number, &elapsed, &compared, &errors, &zeros, &ones),
                 0);
    CHECK(records[item].bResyncDone == resync && records[item].ulIntervalNr == number);
    CHECK(records[item].dElapsedTime == elapsed && records[item].dComparedBits == compared);
    CHECK(records[item].dErroneousBits == errors && records[item].dErroneousZeros == zeros);
    CHECK(records[item].dErroneousOnes == ones);
    CHECK(compared >= 0 && errors == zeros + ones);
  }
  CHECK(records[1].ulIntervalNr > records[0].ulIntervalNr && records[2].ulIntervalNr > records[1].ulIntervalNr);
  CHECK(records[2].dElapsedTime > records[0].dElapsedTime && records[2].dComparedBits > 0);
  /* A point beyond the data is the component's failure. */
  CHECK(BERGetBERDataPoint(h, eye, 1, points, &resync, &number, &elapsed, &compared, &errors, &zeros, &ones) < 0);
}

/* Values and verdicts of the terminal, its port and the measurement; the validity flags come back
 * as 1 whatever the caller's short held. */
static void Results(int32_t h, int16_t eye) {
  int16_t valid = 0, pass = 7;
  int32_t code = 0;
  double value = 0, port = 0;
  char text[256];
  CHECK_RESULT(BERGetTermCalculatedValue(h, eye, 1, kAccumComparedBitsAll, &valid, &value), 0);
  CHECK(valid == 1 && value > 0);
  valid = 7;
  CHECK_RESULT(BERGetPortCalculatedValue(h, eye, kAccumComparedBitsAll, &valid, &port), 0);
  CHECK(valid == 1 && port == value);
  valid = 7;
  CHECK_RESULT(BERGetMeasCalculatedValue(h, kMeasNbrIntervals, &valid, &value), 0);
  CHECK(valid == 1 && value >= 3);
  CHECK_RESULT(BERGetTermPassValue(h, eye, 1, kAccumBERAll, &valid, &pass), 0);
  CHECK(valid == 1 && (pass == 0 || pass == 1));
  CHECK_RESULT(BERGetPortPassValue(h, eye, kAccumBERAll, &valid, &pass), 0);
  CHECK(pass == 0 || pass == 1);
  /* The component's refusals and its last error, code and text. */
  CHECK_RESULT(BERGetPortCalculatedValue(h, eye, 16, &valid, &value), (int32_t)0xE0110006u);
  CHECK_RESULT(BERGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(code == (int32_t)0xE0110006u && strcmp(text, "Invalid analysis term value") == 0);
  CHECK_RESULT(BERGetMeasCalculatedValue(h, 3, &valid, &value), (int32_t)0xE0110006u);
  CHECK_RESULT(BERGetMeasPeriod(h, &value), (int32_t)0x80004001u); /* E_NOTIMPL */
  CHECK_RESULT(BERGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(strstr(text, "MeasPeriod is not implemented for the BER measurement.") != NULL);
  CHECK_RESULT(BERGetPortCalculatedValue(h, eye, kActualComparedBitsAll, NULL, &value), MEASAPI_E_POINTER);
  CHECK_RESULT(BERGetMeasData(h, eye, 1, 0, 1, &code, NULL), MEASAPI_E_POINTER);
  /* A reset empties the terminal's intervals. */
  CHECK_RESULT(BERResetTermCalculations(h, eye, 1), 0);
  CHECK_RESULT(BERDataAvailable(h, eye, 1, &code), 0);
  CHECK(code == 0);
  CHECK_RESULT(BERResetTermCalculations(h, eye, 99), (int32_t)0xE0110004u);
}

/* The library's export exports. */
static const struct ExportExports kBERExports = {
    BERSetExportFileName, BERGetExportFileName, BERSetExportDelimiter, BERGetExportDelimiter,
    BERSetExportLocale,   BERGetExportLocale,   BERSetExportToClipboard, BERGetExportToClipboard,
    BERSetExportDataType, BERGetExportDataType, BERSetExportUseAll1s0s, BERGetExportUseAll1s0s,
    BERSetExportUseExtrapolatedFlag, BERGetExportUseExtrapolatedFlag, BERExecuteExport, BERDataAvailable};

void BitErrorRatio(const char* port, const char* folder) {
  int32_t h = 0, loaded = 0, seen;
  int16_t eye, valid = 0;
  double compared = 0, reloaded = -1;
  char text[256], file[512], logFile[512];

  snprintf(file, sizeof file, "%s/ber.mcp", folder);
  snprintf(logFile, sizeof logFile, "%s/ber-intervals.txt", folder);
  CHECK_RESULT(BERInitMeasurement(&h), 0);
  CHECK(h != 0);
  CHECK_RESULT(BERSetMeasEventsCallback(h, StopAtThreeIntervals, 3), 0);
  CHECK_RESULT(BERCreateMeasurementEx(h, "127.0.0.1", port, "DEMO", "DEMO", "", 0, 0), 0);
  eye = eyePort = InvolveEyeTerminalOnly(h, BERGetAnalyzerPortCount, BERGetPortId, BERGetAnalyzerPortName,
                               BERGetAnalyzerTermCount, BERGetTerminalId, BERSetTermInvolved);
  RunSettings(h, logFile);
  events.states = 0;
  arrivals = 0;
  CHECK_RESULT(BERMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 3);
  CHECK(arrivals > 0 && arrivals < 30 && events.states > 0);
  Intervals(h, eye);

  /* Saved into the file and loaded into a second measurement, the results stay. */
  CHECK_RESULT(BERGetTermCalculatedValue(h, eye, 1, kAccumComparedBitsAll, &valid, &compared), 0);
  CHECK_RESULT(BERSaveMeasurement(h, file), 0);
  CHECK_RESULT(BERInitMeasurement(&loaded), 0);
  CHECK(loaded != 0 && loaded != h);
  CHECK_RESULT(BERLoadMeasurement(loaded, file), 0);
  CHECK_RESULT(BERGetTermCalculatedValue(loaded, eye, 1, kAccumComparedBitsAll, &valid, &reloaded), 0);
  CHECK(reloaded == compared);
  CHECK_RESULT(BERCloseMeasurement(loaded), 0);
  ExportToFile(h, &kBERExports, folder, "ber.txt", eye);
  Results(h, eye);

  CHECK_RESULT(BERCloseMeasurement(h), 0);
  /* No event reaches the callback after closing. */
  seen = events.total;
  CHECK_RESULT(BERMeasureRun(h), MEASAPI_E_HANDLE);
  CHECK(events.total == seen);
  CHECK_RESULT(BERMeasureState(h, sizeof text, text), MEASAPI_E_HANDLE);
  CHECK_RESULT(BERCloseMeasurement(h), MEASAPI_E_FAIL);
}
