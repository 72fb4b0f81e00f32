/* capi_client.h - what the C99 client's measurements share: the checks that count failures and
 * the event callback's record. */
#ifndef CAPI_CLIENT_H
#define CAPI_CLIENT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

extern int failures;

#define CHECK(condition)                                                 \
  do {                                                                   \
    if (!(condition)) {                                                  \
      ++failures;                                                        \
      printf("%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
    }                                                                    \
  } while (0)

#define CHECK_RESULT(call, expected)                                                              \
  do {                                                                                            \
    int32_t got_ = (call);                                                                        \
    if (got_ != (int32_t)(expected)) {                                                            \
      ++failures;                                                                                 \
      printf("%s:%d: %s gave 0x%08X, not 0x%08X\n", __FILE__, __LINE__, #call, (unsigned)got_,   \
             (unsigned)(expected));                                                               \
    }                                                                                             \
  } while (0)

/* Bytes of a record array that the library must leave alone: the arrays are filled with it first. */
#define UNTOUCHED 0xA5
/* Whether bytes used to size - 1 of each of count records of size bytes still hold UNTOUCHED. */
int PaddingUntouched(const void* records, size_t size, size_t used, int count);

/* The port "EYERX" with only its first terminal involved, through the common exports of any
 * library; its id. */
typedef int32_t (*PortCount)(int32_t, int16_t*);
typedef int32_t (*PortId)(int32_t, int16_t, int16_t*);
typedef int32_t (*PortName)(int32_t, int16_t, int32_t, char*);
typedef int32_t (*TermCount)(int32_t, int16_t, int16_t*);
typedef int32_t (*TermId)(int32_t, int16_t, int16_t, int16_t*);
typedef int32_t (*TermInvolved)(int32_t, int16_t, int16_t, int16_t);
int16_t InvolveEyeTerminalOnly(int32_t h, PortCount portCount, PortId portId, PortName portName, TermCount termCount,
                               TermId termId, TermInvolved involve);

/* The export exports of one library; the data type and column choices are null where the library
 * has none. */
struct ExportExports {
  int32_t (*setFileName)(int32_t, const char*);
  int32_t (*getFileName)(int32_t, int32_t, char*);
  int32_t (*setDelimiter)(int32_t, const char*);
  int32_t (*getDelimiter)(int32_t, int32_t, char*);
  int32_t (*setLocale)(int32_t, const char*);
  int32_t (*getLocale)(int32_t, int32_t, char*);
  int32_t (*setToClipboard)(int32_t, int16_t);
  int32_t (*getToClipboard)(int32_t, int16_t*);
  int32_t (*setDataType)(int32_t, int32_t);
  int32_t (*getDataType)(int32_t, int32_t*);
  int32_t (*setUseAll1s0s)(int32_t, int16_t);
  int32_t (*getUseAll1s0s)(int32_t, int16_t*);
  int32_t (*setUseExtrapolatedFlag)(int32_t, int16_t);
  int32_t (*getUseExtrapolatedFlag)(int32_t, int16_t*);
  int32_t (*execute)(int32_t);
  int32_t (*dataAvailable)(int32_t, int16_t, int16_t, int32_t*);
};

/* The measurement's results exported into the file name of the folder, delimited by ";" in the
 * locale "English (United States)", after every setting was read back as put; prints "exported
 * <path> <points>" for the test that reads the file, points being the data items of the port's
 * first terminal, the only one involved. */
void ExportToFile(int32_t h, const struct ExportExports* exports, const char* folder, const char* name,
                  int16_t port);

/* What the callback saw. */
struct Events {
  int32_t handle;
  int32_t userValue;
  int completions;
  int completionValue;
  int states;
  int total;
};
extern struct Events events;

/* The event callback: records into events. */
void Record(int32_t handle, int32_t userValue, int32_t code, int32_t value);

/* The spectral-jitter measurement on the analyzer port "SJRX" of the system "DEMO" of the firmware
 * server at the given port; its export goes into the folder. */
void SpectralJitter(const char* port, const char* folder);

/* The output timing measurement on the eye port "EYERX" of the system "DEMO" of the firmware
 * server at the given port; its export goes into the folder. */
void OutputTiming(const char* port, const char* folder);

/* The bit-error-ratio measurement on the eye port "EYERX" of the system "DEMO" of the firmware
 * server at the given port; its files go into the folder. */
void BitErrorRatio(const char* port, const char* folder);

/* The fast eye-mask measurement on the eye port "EYERX" of the system "DEMO" of the firmware
 * server at the given port; its export goes into the folder. */
void FastEyeMask(const char* port, const char* folder);

#endif
