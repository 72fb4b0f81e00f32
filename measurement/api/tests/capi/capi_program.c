/* capi_program.c - a C99 client of errscript, irisscript, skewscript, stencilscript, swingscript
 * and wobblescript: every export refuses the handle 0, then measurements run on the system "DEMO"
 * of the firmware server at 127.0.0.1 and the given port, read back through the C interface: "eye
 * <port> <zero level> <one level> <folder>" an eye-opening, an output timing and an output level
 * measurement (the levels of the device the eye port sees), "ber <port> <folder>" a
 * bit-error-ratio measurement, "fem <port> <folder>" a fast eye-mask measurement, "spectral <port>
 * <folder>" a spectral-jitter measurement; each exports its results into the folder. Prints each
 * failed check; exits 1 when there was one. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "capi_client.h"
#include "errscript/errscript.h"
#include "irisscript/irisscript.h"
#include "skewscript/skewscript.h"
#include "stencilscript/stencilscript.h"
#include "swingscript/swingscript.h"
#include "wobblescript/wobblescript.h"

/* The outputs the calls with the handle 0 are given. */
static struct {
  int16_t s;
  int32_t l;
  double d;
  char text[256];
  double records[64];
} probe;

#define MEASAPI_PROBE(call, expected) CHECK_RESULT(call, expected);

static void EveryExportRefusesTheHandleZero(void) {
#include "errscript_handleprobe.inc"
#include "irisscript_handleprobe.inc"
#include "skewscript_handleprobe.inc"
#include "stencilscript_handleprobe.inc"
#include "swingscript_handleprobe.inc"
#include "wobblescript_handleprobe.inc"
  CHECK(probe.l == MEASAPI_E_FAIL);
  CHECK(strcmp(probe.text, "Invalid measurment handle passed to GetLastMeasError = 0") == 0);
}

static void TextsAndArguments(int32_t h, const char* port) {
  char text[64];
  int16_t flag = 7;
  int32_t wide = 7;
  double value = 0;
  /* The text-out rule: bufferSize - 1 bytes whole, longer cut with the terminator last. */
  CHECK_RESULT(EYEGetServer(h, 10, text), 0);
  CHECK(strcmp(text, "127.0.0.1") == 0);
  memset(text, 'x', sizeof text);
  CHECK_RESULT(EYEGetServer(h, 9, text), 0);
  CHECK(memcmp(text, "127.0.0.", 8) == 0 && text[8] == 0 && text[9] == 'x');
  CHECK_RESULT(EYEGetServerPort(h, sizeof text, text), 0);
  CHECK(strcmp(text, port) == 0);
  /* Refused before the component is called: nothing is written. */
  memset(text, 'x', sizeof text);
  CHECK_RESULT(EYEGetServer(h, 0, text), MEASAPI_E_INVALIDARG);
  CHECK(text[0] == 'x');
  CHECK_RESULT(EYEGetServer(h, 10, NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(EYEGetStartDelay(h, NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(EYEGetUseMaxError(h, NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(EYEGetLastMeasError(h, NULL, text, sizeof text), MEASAPI_E_POINTER);
  CHECK_RESULT(EYEGetMeasData(h, 1, 1, 0, 1, NULL, NULL), MEASAPI_E_POINTER);
  /* Flags: 2 in is true, true out is exactly 1; two getters give a long. */
  CHECK_RESULT(EYESetUseMaxError(h, 2), 0);
  CHECK_RESULT(EYEGetUseMaxError(h, &flag), 0);
  CHECK(flag == 1);
  CHECK_RESULT(EYESetUseSampleThreshold(h, -5), 0);
  CHECK_RESULT(EYEGetUseSampleThreshold(h, &wide), 0);
  CHECK(wide == 1);
  CHECK_RESULT(EYESetUseSampleThreshold(h, 0), 0);
  CHECK_RESULT(EYEGetUseSampleThreshold(h, &wide), 0);
  CHECK(wide == 0);
  /* A null text reaches the component as the empty text: the same answer. */
  CHECK_RESULT(EYESetDelayStartSystem(h, NULL), EYESetDelayStartSystem(h, ""));
  CHECK_RESULT(EYESetMaxComparedBits(h, 1e9), 0);
  CHECK_RESULT(EYEGetMaxComparedBits(h, &value), 0);
  CHECK(value == 1e9);
}

/* The library's export exports. */
static const struct ExportExports kEYEExports = {
    EYESetExportFileName, EYEGetExportFileName, EYESetExportDelimiter, EYEGetExportDelimiter,
    EYESetExportLocale,   EYEGetExportLocale,   EYESetExportToClipboard, EYEGetExportToClipboard,
    EYESetExportDataType, EYEGetExportDataType, EYESetExportUseAll1s0s, EYEGetExportUseAll1s0s,
    EYESetExportUseExtrapolatedFlag, EYEGetExportUseExtrapolatedFlag, EYEExecuteExport, EYEDataAvailable};

static void EyeOpening(const char* port, const char* folder) {
  int32_t h = 0, second = 0, code = 0, refused, items = 3, points = 0;
  int16_t eye, extrapolated = 0;
  char text[512];
  EYEDataPoint records[4];
  double delay = 0, threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  int item;

  CHECK_RESULT(EYEInitMeasurement(&h), 0);
  CHECK(h != 0);
  CHECK_RESULT(EYESetMeasEventsCallback(h, Record, 77), 0);
  CHECK_RESULT(EYECreateMeasurementEx(h, "127.0.0.1", port, "DEMO", "DEMO", "", 0, 0), 0);
  TextsAndArguments(h, port);
  eye = InvolveEyeTerminalOnly(h, EYEGetAnalyzerPortCount, EYEGetPortId, EYEGetAnalyzerPortName,
                               EYEGetAnalyzerTermCount, EYEGetTerminalId, EYESetTermInvolved);
  CHECK_RESULT(EYESetBERThreshold(h, 1e-4), 0);
  CHECK_RESULT(EYESetTimingResolution(h, 0.1, 0), 0);
  CHECK_RESULT(EYESetSampleLowLevelThreshold(h, -0.5, 0), 0);
  CHECK_RESULT(EYESetSampleHighLevelThreshold(h, 0.5, 0), 0);
  CHECK_RESULT(EYESetThresholdResolution(h, 0.05, 0), 0);
  CHECK_RESULT(EYEMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 77);
  CHECK(events.completions == 1 && events.completionValue == 0);
  CHECK(events.states > 0);
  CHECK_RESULT(EYEMeasureState(h, sizeof text, text), 0);

  CHECK_RESULT(EYEDataAvailable(h, eye, 1, &points), 0);
  CHECK(points > 3);
  memset(records, UNTOUCHED, sizeof records);
  CHECK(sizeof(EYEDataPoint) == 56);
  CHECK_RESULT(EYEGetMeasData(h, eye, 1, 0, 3, &items, records), 0);
  CHECK(items == 3);
  CHECK(PaddingUntouched(records, sizeof records[0], 49, 3));
  CHECK(((const unsigned char*)&records[3])[0] == UNTOUCHED); /* the fourth stays unwritten */
  for (item = 0; item < 3; ++item) {
    CHECK_RESULT(EYEGetEYEDataPoint(h, eye, 1, item, &delay, &threshold, &compared, &errors, &zeros, &ones,
                                    &extrapolated), 0);
    CHECK(records[item].dDelay == delay && records[item].dThreshold == threshold);
    CHECK(records[item].dComparedBits == compared && records[item].dErroneousBits == errors);
    CHECK(records[item].bExtrapolatedFlag == extrapolated);
    CHECK(compared > 0);
  }
  /* The component's refusals and failed reads come back as they are. */
  refused = EYESetSamplingDelay(h, 9);
  CHECK(refused < 0);
  /* The component's last error, code and text. */
  CHECK_RESULT(EYEGetLastMeasError(h, &code, text, sizeof text), 0);
  CHECK(code == refused && text[0] != 0);
  CHECK(EYESetTimingUnits(h, 9) < 0);
  CHECK(EYEGetSamplingDelay(h, NULL) == MEASAPI_E_POINTER);
  /* A point beyond the data is the component's failure, not success. */
  CHECK(EYEGetEYEDataPoint(h, eye, 1, points, &delay, &threshold, &compared, &errors, &zeros, &ones,
                           &extrapolated) < 0);

  /* A second measurement is independent of the first, and closing it leaves the first working. */
  CHECK_RESULT(EYEInitMeasurement(&second), 0);
  CHECK(second != 0 && second != h);
  CHECK_RESULT(EYESetMaxComparedBits(second, 5e8), 0);
  CHECK_RESULT(EYECloseMeasurement(second), 0);
  CHECK_RESULT(EYEGetMaxComparedBits(h, &compared), 0);
  CHECK(compared == 1e9);

  ExportToFile(h, &kEYEExports, folder, "eye.txt", eye);
  CHECK_RESULT(EYECloseMeasurement(h), 0);
  CHECK_RESULT(EYECloseMeasurement(h), MEASAPI_E_FAIL);
  CHECK_RESULT(EYEGetServer(h, sizeof text, text), MEASAPI_E_HANDLE);
  CHECK_RESULT(EYESetMeasEventsCallback(h, Record, 0), MEASAPI_E_FAIL);
}

/* The library's export exports. */
static const struct ExportExports kOLEVExports = {
    OLEVSetExportFileName, OLEVGetExportFileName, OLEVSetExportDelimiter, OLEVGetExportDelimiter,
    OLEVSetExportLocale,   OLEVGetExportLocale,   OLEVSetExportToClipboard, OLEVGetExportToClipboard,
    OLEVSetExportDataType, OLEVGetExportDataType, OLEVSetExportUseAll1s0s, OLEVGetExportUseAll1s0s,
    OLEVSetExportUseExtrapolatedFlag, OLEVGetExportUseExtrapolatedFlag, OLEVExecuteExport, OLEVDataAvailable};

static void OutputLevel(const char* port, double zeroLevel, double oneLevel, const char* folder) {
  int32_t h = 0, items = 3, count = 0, seen;
  int16_t eye;
  const double swing = oneLevel - zeroLevel;
  OLEVBERDataPoint ber[4];
  OLEVDerivativeBERDataPoint derivative[4];
  OLEVQFactorDataPoint q[4];
  char text[256];

  CHECK_RESULT(OLEVInitMeasurement(&h), 0);
  CHECK_RESULT(OLEVSetMeasEventsCallback(h, Record, 5), 0);
  CHECK_RESULT(OLEVCreateMeasurementEx(h, "127.0.0.1", port, "DEMO", "DEMO", "", 0, 0), 0);
  eye = InvolveEyeTerminalOnly(h, OLEVGetAnalyzerPortCount, OLEVGetPortId, OLEVGetAnalyzerPortName,
                               OLEVGetAnalyzerTermCount, OLEVGetTerminalId, OLEVSetTermInvolved);
  CHECK_RESULT(OLEVSetBERThreshold(h, 1e-2), 0);
  CHECK_RESULT(OLEVSetSampleLowLevelThreshold(h, zeroLevel - swing / 4, 0), 0);
  CHECK_RESULT(OLEVSetSampleHighLevelThreshold(h, oneLevel + swing / 4, 0), 0);
  CHECK_RESULT(OLEVSetThresholdResolution(h, swing / 40, 0), 0);
  events.completions = 0;
  CHECK_RESULT(OLEVMeasureRun(h), 0);
  CHECK(events.handle == h && events.userValue == 5 && events.completions == 1);

  CHECK_RESULT(OLEVGetBERDataPointCount(h, eye, 1, &count), 0);
  CHECK(count > 3);
  CHECK(sizeof ber[0] == 48 && sizeof derivative[0] == 40 && sizeof q[0] == 16);
  memset(ber, UNTOUCHED, sizeof ber);
  CHECK_RESULT(OLEVGetBERDataArray(h, eye, 1, 0, 3, &items, ber), 0);
  CHECK(items == 3 && PaddingUntouched(ber, sizeof ber[0], 41, 3));
  CHECK(ber[1].dThreshold > ber[0].dThreshold && ber[0].dComparedBits > 0);
  CHECK(ber[0].bExtrapolatedFlag <= 1);
  memset(derivative, UNTOUCHED, sizeof derivative);
  items = 3;
  CHECK_RESULT(OLEVGetDerivativeBERDataArray(h, eye, 1, 0, 3, &items, derivative), 0);
  CHECK(items == 3 && PaddingUntouched(derivative, sizeof derivative[0], 33, 3));
  memset(q, UNTOUCHED, sizeof q);
  items = 3;
  CHECK_RESULT(OLEVGetQFactorDataPointCount(h, eye, 1, &count), 0);
  if (count >= 3) {
    CHECK_RESULT(OLEVGetQFactorDataArray(h, eye, 1, 0, 3, &items, q), 0);
    CHECK(items == 3);
  }
  CHECK(((const unsigned char*)&q[3])[0] == UNTOUCHED);

  ExportToFile(h, &kOLEVExports, folder, "olev.txt", eye);

  CHECK_RESULT(OLEVCloseMeasurement(h), 0);
  /* No event reaches the callback after closing. */
  seen = events.total;
  CHECK_RESULT(OLEVMeasureRun(h), MEASAPI_E_HANDLE);
  CHECK(events.total == seen);
  CHECK_RESULT(OLEVMeasureState(h, sizeof text, text), MEASAPI_E_HANDLE);
}

int main(int argc, char** argv) {
  const int eye = argc == 6 && strcmp(argv[1], "eye") == 0;
  const int ber = argc == 4 && strcmp(argv[1], "ber") == 0;
  const int fem = argc == 4 && strcmp(argv[1], "fem") == 0;
  if (!eye && !ber && !fem && !(argc == 4 && strcmp(argv[1], "spectral") == 0)) {
    printf("usage: %s eye <port> <zero level> <one level> <folder> | ber <port> <folder> | fem <port> <folder> | "
           "spectral <port> <folder>\n",
           argv[0]);
    return 2;
  }
  CHECK_RESULT(BERInitMeasurement(NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(EYEInitMeasurement(NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(DUTOUTInitMeasurement(NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(OLEVInitMeasurement(NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(SPECJITInitMeasurement(NULL), MEASAPI_E_POINTER);
  CHECK_RESULT(FEMInitMeasurement(NULL), MEASAPI_E_POINTER);
  EveryExportRefusesTheHandleZero();
  if (eye) {
    EyeOpening(argv[2], argv[5]);
    OutputTiming(argv[2], argv[5]);
    OutputLevel(argv[2], atof(argv[3]), atof(argv[4]), argv[5]);
  } else if (ber) {
    BitErrorRatio(argv[2], argv[3]);
  } else if (fem) {
    FastEyeMask(argv[2], argv[3]);
  } else {
    SpectralJitter(argv[2], argv[3]);
  }
  printf("%d failed checks\n", failures);
  return failures == 0 ? 0 : 1;
}
