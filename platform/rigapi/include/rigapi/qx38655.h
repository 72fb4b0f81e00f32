/* qx38655.h - the platform C API: sessions on a firmware server and the instrument calls on them
 *
 * Every function returns a 32-bit status: 0 success, a negative value a failure. Negative
 * values from -1 to -24 are the client library's codes; QX38655_INSTRUMENT_ERROR means the
 * instrument refused the command and its error queue holds the details (read them with
 * qx38655_error_query until the code is 0). Every text output takes the size of its buffer and
 * is always NUL-terminated and holds at most 5,000 characters; an answer that does not fit is
 * cut and QX38655_BUFFER_TOO_SMALL returned. A failing call writes no number output. Numbers
 * are written and read the same way whatever the process's locale.
 *
 *   int32_t session = 0;
 *   char names[5000];
 *   if (qx38655_init("VXI0::0::INSTR", 0, 0, &session) == 0 &&
 *       qx38655_systemList_Q(session, sizeof names, names) == 0) ...
 *   qx38655_close(session);
 *
 * The calls of one session may come from several threads; they run one after the other.
 */
#ifndef RIGAPI_QX38655_H
#define RIGAPI_QX38655_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The API's own statuses. */
#define QX38655_SUCCESS ((int32_t)0)
/* The constant is above the int32_t maximum, and the cast turns it into -1074000639. A test for a
   status below 0 therefore catches it, and it lies far from the client library's range of -1 to
   -24. */
#define QX38655_INVALID_SESSION ((int32_t)0xBFFC0D01)
#define QX38655_INVALID_RESOURCE ((int32_t)0xBFFC0D02)
#define QX38655_INVALID_ARGUMENT ((int32_t)0xBFFC0D03)
/* Negative like the other failures, but the buffer then holds the beginning of the answer. A
   caller that drops the output on every negative status loses that text too. */
#define QX38655_BUFFER_TOO_SMALL ((int32_t)0xBFFC0D04)
#define QX38655_NOT_SUPPORTED ((int32_t)0xBFFC0D05)
#define QX38655_NO_SYSTEM_SELECTED ((int32_t)0xBFFC0D06)
#define QX38655_INSTRUMENT_ERROR ((int32_t)0xBFFC0D07)
#define QX38655_UNEXPECTED_ANSWER ((int32_t)0xBFFC0D08)
/* The API's own codes run without a gap from 0x0D01 to 0x0D09, so 0x0D0A is the next value that
   collides with none of them. */
#define QX38655_TOO_MANY_SESSIONS ((int32_t)0xBFFC0D09)

/* Sessions and errors */
int32_t qx38655_init(const char* resource, int32_t idQuery, int32_t reset, int32_t* session);
/* Host and port are both texts here, as in the server calls below. The port arguments of the
   terminal and measurement calls are int32_t numbers and mean something else. */
int32_t qx38655_connect(int32_t session, const char* host, const char* port);
/* The example at the top calls this even after a failed qx38655_init. The session then still holds
   the caller's own starting value, because a failing call writes no number, so the variable has to
   be initialised. */
int32_t qx38655_close(int32_t session);
/* There are two results: the return value tells whether the query itself worked, and *code is the
   entry read. A loop that drains the queue must also stop on a negative return value, because
   *code is then not written and a loop that waits only for 0 would not end. */
int32_t qx38655_error_query(int32_t session, int32_t* code, int32_t size, char* text);
/* Takes a status as an argument and still returns one of its own. The argument is a return value
   of these functions, while the codes of the instrument's queue come with their text from
   qx38655_error_query. */
int32_t qx38655_error_message(int32_t session, int32_t status, int32_t size, char* text);
/* The query is given as text and the answer comes back as text, so a number in it is left for the
   caller to convert. The size stands before the buffer it belongs to, as in the other text
   outputs. */
int32_t qx38655_call_Q(int32_t session, const char* query, int32_t size, char* answer);

/* Servers; time-outs in units of 100 ms */
int32_t qx38655_serverList_Q(int32_t session, const char* port, int32_t timeout, int32_t size,
                             char* hosts);
/* A timeout of 20 means 2 seconds. The flag is an int16_t, unlike the int32_t counts elsewhere, so
   a pointer to a variable of another width must not be cast to fit. */
int32_t qx38655_serverFlag_Q(int32_t session, const char* host, const char* port, int32_t timeout,
                             int16_t* flag);
/* Each buffer has its own size directly before it. One status covers both, so
   QX38655_BUFFER_TOO_SMALL does not tell which text was cut. The same holds for
   qx38655_serverPath_Q. */
int32_t qx38655_serverDefault_Q(int32_t session, int32_t hostSize, char* host, int32_t portSize,
                                char* port);
int32_t qx38655_serverPath_Q(int32_t session, int32_t folderSize, char* folder, int32_t fileSize,
                             char* file);

/* Systems */
int32_t qx38655_systemList_Q(int32_t session, int32_t size, char* names);
/* The selection belongs to the session: the calls from here to qx38655_analyzerMode_Q name no
   system, and a measurement is created on the one selected. Code that works with two systems at
   once therefore needs a session for each. */
int32_t qx38655_systemSelect(int32_t session, const char* system, const char* application);
int32_t qx38655_systemStart(int32_t session);
int32_t qx38655_systemStop(int32_t session);
/* The state is a word, not a flag, so passing 0 compiles as a null pointer instead of meaning
   "off". */
int32_t qx38655_systemSwitch(int32_t session, const char* state);
int32_t qx38655_sequenceForce(int32_t session);
int32_t qx38655_systemExpandedState_Q(int32_t session, int32_t size, char* state);
int32_t qx38655_lock(int32_t session);
int32_t qx38655_unlock(int32_t session);
int32_t qx38655_PllState_Q(int32_t session, int32_t size, char* state);
int32_t qx38655_sequence(int32_t session, const char* sequence);
/* The suffix _Q marks the query that belongs to the setter of the same name. The setter takes the
   text alone; the query takes the buffer's size and then the buffer. */
int32_t qx38655_sequence_Q(int32_t session, int32_t size, char* sequence);
/* The answer is text although the name reads like a yes or no question. It has to be compared as a
   string; testing the buffer's address is true for every answer. qx38655_segmentExists_Q answers
   in text as well. */
int32_t qx38655_syncAvailable_Q(int32_t session, int32_t size, char* available);
int32_t qx38655_syncMode(int32_t session, const char* mode);
int32_t qx38655_syncModeEnable(int32_t session, const char* enable);
/* The two levels are set by separate calls with separate statuses, so a caller that sets both has
   to check both. */
int32_t qx38655_syncModeLevelA(int32_t session, double level);
int32_t qx38655_syncModeLevelB(int32_t session, double level);
int32_t qx38655_analyzerErrorCountMode(int32_t session, const char* mode);
int32_t qx38655_analyzerMode_Q(int32_t session, int32_t size, char* mode);

/* Settings and objects */
int32_t qx38655_settingCurrentName_Q(int32_t session, int32_t size, char* name);
int32_t qx38655_settingSave(int32_t session, const char* name);
int32_t qx38655_settingLoad(int32_t session, const char* name);
int32_t qx38655_objectList_Q(int32_t session, const char* folder, int32_t size, char* names);

/* Ports and terminals of a group ("DATA") */
int32_t qx38655_nrOfPorts_Q(int32_t session, const char* group, int32_t* count);
/* The count belongs to one port of the group, so a walk over all terminals reads
   qx38655_nrOfPorts_Q first and then asks this for each port. Ports of one group need not be
   assumed to have equal counts. */
int32_t qx38655_nrOfTerminals_Q(int32_t session, const char* group, int32_t port, int32_t* count);
/* The sysPort and sysTerminal queries take no measurement number. qx38655_portNameList_Q,
   qx38655_portType_Q and qx38655_terminalNameList_Q further down take one after the session and
   otherwise ask with the same arguments. */
int32_t qx38655_sysPortNameList_Q(int32_t session, const char* group, int32_t size, char* names);
int32_t qx38655_sysPortType_Q(int32_t session, const char* group, int32_t port, int32_t size,
                              char* type);
int32_t qx38655_sysPortTerminalList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* terminals);
int32_t qx38655_sysTerminalNameList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* names);
/* The port comes before the terminal throughout this header. Both are int32_t, so a compiler
   accepts them in the wrong order and the call addresses another terminal. */
int32_t qx38655_terminalName_Q(int32_t session, const char* group, int32_t port, int32_t terminal,
                               int32_t size, char* name);
int32_t qx38655_terminalOutputState(int32_t session, const char* group, int32_t port,
                                    int32_t terminal, const char* state);
/* The input calls take no group, unlike qx38655_terminalOutputState, so the port number directly
   follows the session. */
int32_t qx38655_terminalInputState(int32_t session, int32_t port, int32_t terminal,
                                   const char* state);
int32_t qx38655_terminalInputSweepDelay(int32_t session, int32_t port, int32_t terminal,
                                        double delay);
/* Cycles come first and the delay second. Both are double, so an exchange of the two compiles
   without a message. */
int32_t qx38655_terminalSamplEdgeCycles(int32_t session, int32_t port, int32_t terminal,
                                        double cycles, double delay);
int32_t qx38655_terminalInputActualDelay_Q(int32_t session, int32_t port, int32_t terminal,
                                           double* delay);

/* Segments; a segment handle comes from qx38655_segmentCreate or qx38655_segmentOpen */
int32_t qx38655_segmentExists_Q(int32_t session, const char* name, int32_t size, char* exists);
/* Works on the segment's name, not on a handle, so the segment need not be opened to be deleted.
   Saving and closing, in contrast, take the handle. */
int32_t qx38655_segmentDelete(int32_t session, const char* name);
/* The handle is written only on success. A caller that goes on after a failure would use whatever
   its variable held before. */
int32_t qx38655_segmentCreate(int32_t session, const char* name, const char* type,
                              int32_t* segment);
int32_t qx38655_segmentOpen(int32_t session, const char* name, int32_t* segment);
int32_t qx38655_segmentSetText(int32_t session, int32_t segment, const char* coding);
/* Position and count are numbers, but what and where are words, and the two words are separated by
   neither a size nor a number, so their order is not checked by the compiler. */
int32_t qx38655_segmentInsert(int32_t session, int32_t segment, int32_t position, const char* what,
                              const char* where, int32_t count);
/* The call file's example for this function is ":EDIT:SEGM{0}:PATT:LENG?" with one integer
   argument. {0} is the place of the segment handle, so handle 7 asks ":EDIT:SEGM7:PATT:LENG?". The
   session and the output pointer are not among the call file's arguments. */
int32_t qx38655_segmentLength_Q(int32_t session, int32_t segment, int32_t* length);
/* The range is given as two pairs, each with the trace before the vector: first pair, then last
   pair. Six arguments follow the session, which is the most a line of the call file may have, so
   another one would also need a higher kMaxArgs there. */
int32_t qx38655_segmentDataWrite(int32_t session, int32_t segment, int32_t firstTrace,
                                 int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                                 const char* hex);
/* The answer is subject to the 5,000-character limit of text outputs however large the buffer is,
   so a range with a longer answer has to be read in several smaller ones. */
int32_t qx38655_segmentData_Q(int32_t session, int32_t segment, int32_t firstTrace,
                              int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                              int32_t size, char* hex);
int32_t qx38655_segmentSave(int32_t session, int32_t segment);
/* Closes one segment handle and takes the session as well; qx38655_close takes the session alone.
   Saving is a call of its own, with its own status to check before the handle is given up. */
int32_t qx38655_segmentClose(int32_t session, int32_t segment);
int32_t qx38655_segmentInfo_Q(int32_t session, int32_t segment, int32_t size, char* coding);
/* Delivers the width as a number, whereas qx38655_segmentInfo_Q delivers the coding as text; the
   two do not answer the same question in different forms. */
int32_t qx38655_segmentInfo2_Q(int32_t session, int32_t segment, int32_t* width);
/* Differs from qx38655_segmentLoadFromBuffer only in its first text, a path here and the content
   itself there. The parameter types are identical, so a compiler does not notice when one is
   called for the other. The replace argument is a word, not a flag. */
int32_t qx38655_segmentLoadFromFile(int32_t session, const char* path, const char* replace,
                                    const char* setting);
int32_t qx38655_segmentLoadFromBuffer(int32_t session, const char* text, const char* replace,
                                      const char* setting);

/* Measurements. A measurement is created on the session's selected system (the analyzer), with
 * the systems selected on the generator and delayed-start sessions (0: the analyzer's); its
 * number is the measurement argument of the other calls. Flags are 0 or 1. After a refused
 * measurement call qx38655_error_query reads the measurement application's queue first, then
 * the system's. */
int32_t qx38655_measInitSystem2(int32_t session, const char* system, int32_t* second);
/* Generator and delayed are session handles, not measurement numbers. With the analyzer on session
   3 and the generator on session 4, the arguments begin 3, 4, 0, where the 0 takes the analyzer's
   system for the delayed start. The number delivered is then used together with session 3. */
int32_t qx38655_measCreateEyeDiagram_Q(int32_t session, int32_t generator, int32_t delayed,
                                       double delay, int32_t* measurement);
int32_t qx38655_measCreateFastEyeMask_Q(int32_t session, int32_t generator, int32_t delayed,
                                        double delay, int32_t* measurement);
int32_t qx38655_measCreateOutputTiming_Q(int32_t session, int32_t generator, int32_t delayed,
                                         double delay, int32_t* measurement);
int32_t qx38655_measCreateOutputLevel_Q(int32_t session, int32_t generator, int32_t delayed,
                                        double delay, int32_t* measurement);
int32_t qx38655_measCreateBERate_Q(int32_t session, int32_t generator, int32_t delayed,
                                   double delay, int32_t* measurement);
/* The six create calls share one parameter list, so the function's name alone decides the kind.
   The number they deliver is a plain int32_t, and a compiler does not stop it from being passed to
   another kind's calls. */
int32_t qx38655_measCreateSJ_Q(int32_t session, int32_t generator, int32_t delayed, double delay,
                               int32_t* measurement);
/* Takes the same delayed session and delay as the create calls, for a measurement that already
   exists. The generator is not among its arguments. */
int32_t qx38655_measDelayedSystem(int32_t session, int32_t measurement, int32_t delayed,
                                  double delay);
/* The flag is passed as int32_t here but read back as int16_t by qx38655_measInvolved_Q, so one
   variable cannot serve both calls. */
int32_t qx38655_measInvolved(int32_t session, int32_t measurement, const char* group, int32_t port,
                             int32_t terminal, int32_t involved);
int32_t qx38655_measInvolved_Q(int32_t session, int32_t measurement, const char* group,
                               int32_t port, int32_t terminal, int16_t* involved);
/* Only reports whether the list is valid; refreshing it is the separate call
   qx38655_measPortListRefresh. Both work on one group, so a measurement with several groups needs
   them for each. */
int32_t qx38655_measPortListValid_Q(int32_t session, int32_t measurement, const char* group,
                                    int16_t* valid);
int32_t qx38655_measPortListRefresh(int32_t session, int32_t measurement, const char* group);
int32_t qx38655_measPortSpecies_Q(int32_t session, int32_t measurement, const char* group,
                                  int32_t port, int32_t size, char* species);
/* Port, terminal and value are three int32_t in a row, with the value last; a compiler accepts
   them in any order. */
int32_t qx38655_measPortTerminalSet(int32_t session, int32_t measurement, const char* group,
                                    int32_t port, int32_t terminal, int32_t value);
/* The number of values the terminal holds for the measurement (a spectrum's values, index 0 included) */
int32_t qx38655_measDataAvailable_Q(int32_t session, int32_t measurement, const char* group,
                                    int32_t port, int32_t terminal, int32_t* count);
int32_t qx38655_measPrepare(int32_t session, int32_t measurement);
/* The return value is the status of this call, not the outcome of the run. The run's state is read
   with qx38655_measState_Q and its progress with qx38655_measResolutionPair_Q, which delivers 1
   when the run is complete. */
int32_t qx38655_measGo(int32_t session, int32_t measurement);
int32_t qx38655_measAbort(int32_t session, int32_t measurement);
/* Takes the session first and the measurement second, while qx38655_close takes the session alone.
   Both numbers are int32_t, so exchanging them compiles. */
int32_t qx38655_measClose(int32_t session, int32_t measurement);
/* "PROG", "RUNN", "FIN", "ABOR", "ERR", "SYNC" or "HALT" */
int32_t qx38655_measState_Q(int32_t session, int32_t measurement, int32_t size, char* state);
int32_t qx38655_measPeriod_Q(int32_t session, int32_t measurement, double* period);
/* quantity: 0 s, 1 time, 2 UI, 3 V, 4 W, 5 dBm, 6 linear ratio, 7 ratio in dB, 8 BER,
 * 9 frequency, 10 linear power, 11 power in dB */
int32_t qx38655_measResolution_Q(int32_t session, int32_t quantity, double* resolution);
/* The run's progress, 1 when complete */
int32_t qx38655_measResolutionPair_Q(int32_t session, int32_t measurement, double* progress);
/* Asks by a kind given as text and takes no measurement number, so it can be called before a
   measurement has been created. */
int32_t qx38655_measCapability_Q(int32_t session, const char* kind, int32_t size, char* capability);
int32_t qx38655_portNameList_Q(int32_t session, int32_t measurement, const char* group, int32_t size,
                               char* names);
int32_t qx38655_portType_Q(int32_t session, int32_t measurement, const char* group, int32_t port,
                           int32_t size, char* type);
int32_t qx38655_terminalNameList_Q(int32_t session, int32_t measurement, const char* group,
                                   int32_t port, int32_t size, char* names);

/* Eye diagrams */
int32_t qx38655_measEyeDiagramUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measEyeDiagramUsedPorts_Q(int32_t session, int32_t measurement, int32_t size,
                                          char* ports);
int32_t qx38655_measEyeDiagramPossible_Q(int32_t session, int32_t measurement, int32_t port,
                                         int32_t terminal, int16_t* possible);
/* The number of bits is a double because an int32_t ends at 2,147,483,647. A limit of 1e12 fits,
   and whole numbers stay exact up to 2^53. */
int32_t qx38655_measEyeDiagramMaxCompBits(int32_t session, int32_t measurement, double bits);
int32_t qx38655_measEyeDiagramMaxCompBits_Q(int32_t session, int32_t measurement, double* bits);
int32_t qx38655_measEyeDiagramMaxError(int32_t session, int32_t measurement, double errors);
int32_t qx38655_measEyeDiagramMaxError_Q(int32_t session, int32_t measurement, double* errors);
/* The mode is a word set apart from the number given to qx38655_measEyeDiagramMaxError. Neither
   call carries the other's value, so a complete change of the limit takes both. */
int32_t qx38655_measEyeDiagramMaxErrorMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measEyeDiagramMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size,
                                             char* mode);
int32_t qx38655_measEyeDiagramTimeResolution(int32_t session, int32_t measurement, double step);
int32_t qx38655_measEyeDiagramTimeResolution_Q(int32_t session, int32_t measurement, double* step);
int32_t qx38655_measEyeDiagramTimeResoType(int32_t session, int32_t measurement, const char* type);
int32_t qx38655_measEyeDiagramTimeResoType_Q(int32_t session, int32_t measurement, int32_t size,
                                             char* type);
/* This has no setter of the same name in this header; the value can only be read. The fixed time
   step below can be both set and read. */
int32_t qx38655_measEyeDiagramTimeDispAbs_Q(int32_t session, int32_t measurement,
                                            int16_t* absolute);
/* The flag is an int16_t in both directions here, by value in the setter and by pointer in the
   query. */
int32_t qx38655_measEyeDiagramTimeStepFixed(int32_t session, int32_t measurement, int16_t fixed);
int32_t qx38655_measEyeDiagramTimeStepFixed_Q(int32_t session, int32_t measurement,
                                              int16_t* fixed);
int32_t qx38655_measEyeDiagramThrResolution(int32_t session, int32_t measurement, double step);
int32_t qx38655_measEyeDiagramThrResolution_Q(int32_t session, int32_t measurement, double* step);
/* Each call moves one end of the range. Going from 0 to 1 up to 2 to 3 with the low end first
   passes through low 2 and high 1; starting with the high end passes through 0 to 3, which stays
   in order. */
int32_t qx38655_measEyeDiagramThrRangeLow(int32_t session, int32_t measurement, double low);
int32_t qx38655_measEyeDiagramThrRangeLow_Q(int32_t session, int32_t measurement, double* low);
int32_t qx38655_measEyeDiagramThrRangeHigh(int32_t session, int32_t measurement, double high);
int32_t qx38655_measEyeDiagramThrRangeHigh_Q(int32_t session, int32_t measurement, double* high);
/* The terminal's next points, at most *count: *count becomes the number delivered, *pending
 * tells whether more wait; point i's six values go to element i of the six arrays, its
 * extrapolated flag to extrapolated[i]. */
int32_t qx38655_measEyeDiagramData_Q(int32_t session, int32_t measurement, int32_t port,
                                     int32_t terminal, int16_t* pending, int32_t* count,
                                     double* first, double* second, double* third, double* fourth,
                                     double* fifth, double* sixth, int16_t* extrapolated);

/* The other kinds follow the eye diagram's pattern: words such as "ENAB"/"DIS", "UINT"/"TIME",
 * "SING"/"REP" or "ELEC"/"OPT"/"ALL" as the texts of settings, flags 0 or 1, and data queries
 * that deliver at most *count records into the caller's arrays. */

/* Output timing */
int32_t qx38655_measOutputTimingUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measOutputTimingUsedPorts_Q(int32_t session, int32_t measurement, int32_t size, char* ports);
int32_t qx38655_measOutputTimingMaxCompBits(int32_t session, int32_t measurement, double bits);
int32_t qx38655_measOutputTimingMaxCompBits_Q(int32_t session, int32_t measurement, double* bits);
int32_t qx38655_measOutputTimingMaxError(int32_t session, int32_t measurement, double errors);
int32_t qx38655_measOutputTimingMaxError_Q(int32_t session, int32_t measurement, double* errors);
int32_t qx38655_measOutputTimingMaxErrorMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measOutputTimingMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
int32_t qx38655_measOutputTimingResolution(int32_t session, int32_t measurement, double step);
int32_t qx38655_measOutputTimingResolution_Q(int32_t session, int32_t measurement, double* step);
int32_t qx38655_measOutputTimingResolutionType(int32_t session, int32_t measurement, const char* type);
/* The query's name is shortened to ResoType while the setter is called ResolutionType. This pair
   breaks the rule that a query is the setter's name plus _Q, so code that derives one name from
   the other fails here. */
int32_t qx38655_measOutputTimingResoType_Q(int32_t session, int32_t measurement, int32_t size, char* type);
int32_t qx38655_measOutputTimingDisplayedAbs_Q(int32_t session, int32_t measurement, int16_t* absolute);
int32_t qx38655_measOutputTimingStepFixed(int32_t session, int32_t measurement, int16_t fixed);
int32_t qx38655_measOutputTimingStepFixed_Q(int32_t session, int32_t measurement, int16_t* fixed);
/* Set *count to the arrays' capacity before every call, because the last call left the number
   delivered in it. With room for 100 and 250 points waiting, full calls deliver 100, 100 and 50.
   Check the status before *pending: a failing call leaves it unchanged, and a loop that looks only
   at it would not end. */
int32_t qx38655_measOutputTimingData_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                       int16_t* pending, int32_t* count, double* delay, double* compared,
                                       double* errors, double* errorZeros, double* errorOnes,
                                       int16_t* extrapolated);

/* Fast eye masks; the mask's points are numbered from 1 */
int32_t qx38655_measFastEyeMaskUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measFastEyeMaskUsedPorts_Q(int32_t session, int32_t measurement, int32_t size, char* ports);
int32_t qx38655_measFastEyeMaskMaxCompBits(int32_t session, int32_t measurement, double bits);
int32_t qx38655_measFastEyeMaskMaxCompBits_Q(int32_t session, int32_t measurement, double* bits);
int32_t qx38655_measFastEyeMaskMaxError(int32_t session, int32_t measurement, double errors);
int32_t qx38655_measFastEyeMaskMaxError_Q(int32_t session, int32_t measurement, double* errors);
int32_t qx38655_measFastEyeMaskMaxErrorMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measFastEyeMaskMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
int32_t qx38655_measFastEyeMaskTimeResoType(int32_t session, int32_t measurement, const char* type);
int32_t qx38655_measFastEyeMaskTimeResoType_Q(int32_t session, int32_t measurement, int32_t size, char* type);
/* "ABS", "OFFS" or "PCT" */
int32_t qx38655_measFastEyeMaskThresInpType(int32_t session, int32_t measurement, const char* type);
/* The longest of the three words has four characters, so 5 bytes hold any of them with the NUL.
   With 4 bytes "OFFS" comes back as "OFF" and the status is QX38655_BUFFER_TOO_SMALL. */
int32_t qx38655_measFastEyeMaskThresInpType_Q(int32_t session, int32_t measurement, int32_t size, char* type);
int32_t qx38655_measFastEyeMaskTimeDispAbs_Q(int32_t session, int32_t measurement, int16_t* absolute);
/* With 6 points the calls below take the numbers 1 to 6. A loop over a C array therefore passes
   index + 1 and stops after 6, not before it. */
int32_t qx38655_measFastEyeMaskNumberOfPoints(int32_t session, int32_t measurement, int32_t points);
int32_t qx38655_measFastEyeMaskNumberOfPoints_Q(int32_t session, int32_t measurement, int32_t* points);
int32_t qx38655_measFastEyeMaskPoint(int32_t session, int32_t measurement, int32_t point, double delay,
                                     double threshold);
/* Delivers both coordinates of one point in a single call. The two outputs are double pointers in
   the setter's order, delay before threshold. */
int32_t qx38655_measFastEyeMaskPoint_Q(int32_t session, int32_t measurement, int32_t point, double* delay,
                                       double* threshold);
/* Ten arrays are filled side by side, and each needs room for *count elements. Element i of all
   ten belongs to the same record. The types differ: extrapolated is int16_t, pointType is int32_t
   and the other eight are double. */
int32_t qx38655_measFastEyeMaskData_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                      int16_t* pending, int32_t* count, double* delay, double* threshold,
                                      double* compared, double* errors, double* errorZeros, double* errorOnes,
                                      int16_t* extrapolated, double* relativeDelay, double* secondThreshold,
                                      int32_t* pointType);

/* Bit error ratio */
int32_t qx38655_measBERateUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measBERateUsedPorts_Q(int32_t session, int32_t measurement, int32_t size, char* ports);
int32_t qx38655_measBERateMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measBERateMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
/* The Sgl group has three limits, for compared bits, errors and time. Each has a setter for its
   number and another for its mode, which makes six setters, and each setter has its query. */
int32_t qx38655_measBERateSglMaxCompBits(int32_t session, int32_t measurement, double bits);
int32_t qx38655_measBERateSglMaxCompBits_Q(int32_t session, int32_t measurement, double* bits);
int32_t qx38655_measBERateSglMaxCompBitsMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measBERateSglMaxCompBitsMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
int32_t qx38655_measBERateSglMaxError(int32_t session, int32_t measurement, double errors);
int32_t qx38655_measBERateSglMaxError_Q(int32_t session, int32_t measurement, double* errors);
int32_t qx38655_measBERateSglMaxErrorMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measBERateSglMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
/* Plain seconds as a double, unlike the server calls' integer time-outs: 2 seconds is 2.0 here and
   20 there. */
int32_t qx38655_measBERateSglMaxTime(int32_t session, int32_t measurement, double seconds);
int32_t qx38655_measBERateSglMaxTime_Q(int32_t session, int32_t measurement, double* seconds);
int32_t qx38655_measBERateSglMaxTimeMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measBERateSglMaxTimeMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
int32_t qx38655_measBERateRepMeasTime(int32_t session, int32_t measurement, double seconds);
int32_t qx38655_measBERateRepMeasTime_Q(int32_t session, int32_t measurement, double* seconds);
/* The value is a ratio and not a percentage: one error in a thousand bits is 0.001. The mode that
   goes with it is a separate call. */
int32_t qx38655_measBERateRepResyncBER(int32_t session, int32_t measurement, double ratio);
int32_t qx38655_measBERateRepResyncBER_Q(int32_t session, int32_t measurement, double* ratio);
int32_t qx38655_measBERateRepResyncMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measBERateRepResyncMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
/* Follows the same capacity and pending rules as the other data queries, but the seven arrays have
   three element types: int16_t for resynchronised, int32_t for interval and double for the rest.
   Bindings in other languages have to match each width. */
int32_t qx38655_measBERateData_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                 int16_t* pending, int32_t* count, int16_t* resynchronised, int32_t* interval,
                                 double* elapsed, double* compared, double* errors, double* errorZeros,
                                 double* errorOnes);

/* Output levels */
int32_t qx38655_measOutputLevelUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measOutputLevelUsedPorts_Q(int32_t session, int32_t measurement, int32_t size, char* ports);
int32_t qx38655_measOutputLevelMaxCompBits(int32_t session, int32_t measurement, double bits);
int32_t qx38655_measOutputLevelMaxCompBits_Q(int32_t session, int32_t measurement, double* bits);
int32_t qx38655_measOutputLevelMaxError(int32_t session, int32_t measurement, double errors);
int32_t qx38655_measOutputLevelMaxError_Q(int32_t session, int32_t measurement, double* errors);
int32_t qx38655_measOutputLevelMaxErrorMode(int32_t session, int32_t measurement, const char* mode);
int32_t qx38655_measOutputLevelMaxErrorMode_Q(int32_t session, int32_t measurement, int32_t size, char* mode);
int32_t qx38655_measOutputLevelThrStepFixed(int32_t session, int32_t measurement, int16_t fixed);
int32_t qx38655_measOutputLevelThrStepFixed_Q(int32_t session, int32_t measurement, int16_t* fixed);
int32_t qx38655_measOutputLevelThrResolution(int32_t session, int32_t measurement, double step);
int32_t qx38655_measOutputLevelThrResolution_Q(int32_t session, int32_t measurement, double* step);
/* The high end is declared before the low end here, the reverse of the eye diagram's order. Each
   call still sets only one end of the range. */
int32_t qx38655_measOutputLevelThrRangeHigh(int32_t session, int32_t measurement, double high);
int32_t qx38655_measOutputLevelThrRangeHigh_Q(int32_t session, int32_t measurement, double* high);
int32_t qx38655_measOutputLevelThrRangeLow(int32_t session, int32_t measurement, double low);
int32_t qx38655_measOutputLevelThrRangeLow_Q(int32_t session, int32_t measurement, double* low);
/* Has the same parameter types as qx38655_measOutputTimingData_Q, but the first double array
   receives thresholds instead of delays. Calling one for the other compiles. */
int32_t qx38655_measOutputLevelData_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                      int16_t* pending, int32_t* count, double* threshold, double* compared,
                                      double* errors, double* errorZeros, double* errorOnes,
                                      int16_t* extrapolated);

/* Spectral jitter; the acquisition depth in bits */
int32_t qx38655_measSJUsedPorts(int32_t session, int32_t measurement, const char* ports);
int32_t qx38655_measSJUsedPorts_Q(int32_t session, int32_t measurement, int32_t size, char* ports);
int32_t qx38655_measSJDelayOffset(int32_t session, int32_t measurement, double offset);
int32_t qx38655_measSJDelayOffset_Q(int32_t session, int32_t measurement, double* offset);
/* The depth is an int32_t, unlike the compared-bits limits, which are double. It therefore ends at
   2,147,483,647 bits. */
int32_t qx38655_measSJAcquisitionDepth(int32_t session, int32_t measurement, int32_t bits);
int32_t qx38655_measSJAcquisitionDepth_Q(int32_t session, int32_t measurement, int32_t* bits);
/* Delivers the windows as one text, subject to the usual size and length limits.
   qx38655_measSJFFTWindow takes a single window, not this list. */
int32_t qx38655_measSJFFTWindowList_Q(int32_t session, int32_t measurement, int32_t size, char* windows);
int32_t qx38655_measSJFFTWindow(int32_t session, int32_t measurement, const char* window);
int32_t qx38655_measSJFFTWindow_Q(int32_t session, int32_t measurement, int32_t size, char* window);
/* From here on the spectral jitter queries take a port and a terminal, because they deliver
   results of one terminal. The settings above belong to the measurement as a whole and take
   neither. */
int32_t qx38655_measSJFrequencyResolution_Q(int32_t session, int32_t measurement, int32_t port,
                                            int32_t terminal, double* hertz);
int32_t qx38655_measSJMinimumPower_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                     double* power);
int32_t qx38655_measSJMaximumPower_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                     double* power);
/* Minimum, maximum and total power have identical parameter lists, so only the function's name
   tells which one a caller gets. These are double, while qx38655_measSJValue_Q fills an array of
   float. */
int32_t qx38655_measSJTotalPower_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                                   double* power);
int32_t qx38655_measSJBER_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal, double* ratio);
/* Exactly count powers of the spectrum from index first */
int32_t qx38655_measSJValue_Q(int32_t session, int32_t measurement, int32_t port, int32_t terminal,
                              int32_t first, int32_t count, float* powers);
/* At most *count frequencies and their powers; *count becomes the number delivered */
int32_t qx38655_measSJDominantFrequencies_Q(int32_t session, int32_t measurement, int32_t port,
                                            int32_t terminal, int32_t* count, double* frequencies,
                                            double* powers);

#ifdef __cplusplus
}
#endif

#endif
