/* qx38655.h - the platform C API: sessions on a firmware server and the instrument calls on them
 *
 * Every function returns a 32-bit status: 0 success, a negative value a failure. Negative
 * values from -1 to -24 are the client library's codes; QX38655_INSTRUMENT_ERROR means the
 * instrument refused the command and its error queue holds the details (read them with
 * qx38655_error_query until the code is 0). Every text output takes the size of its buffer and
 * is always NUL-terminated; an answer that does not fit is cut and QX38655_BUFFER_TOO_SMALL
 * returned.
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
#define QX38655_INVALID_SESSION ((int32_t)0xBFFC0D01)
#define QX38655_INVALID_RESOURCE ((int32_t)0xBFFC0D02)
#define QX38655_INVALID_ARGUMENT ((int32_t)0xBFFC0D03)
#define QX38655_BUFFER_TOO_SMALL ((int32_t)0xBFFC0D04)
#define QX38655_NOT_SUPPORTED ((int32_t)0xBFFC0D05)
#define QX38655_NO_SYSTEM_SELECTED ((int32_t)0xBFFC0D06)
#define QX38655_INSTRUMENT_ERROR ((int32_t)0xBFFC0D07)
#define QX38655_UNEXPECTED_ANSWER ((int32_t)0xBFFC0D08)
#define QX38655_TOO_MANY_SESSIONS ((int32_t)0xBFFC0D09)

/* Sessions and errors */
int32_t qx38655_init(const char* resource, int32_t idQuery, int32_t reset, int32_t* session);
int32_t qx38655_connect(int32_t session, const char* host, const char* port);
int32_t qx38655_close(int32_t session);
int32_t qx38655_error_query(int32_t session, int32_t* code, int32_t size, char* text);
int32_t qx38655_error_message(int32_t session, int32_t status, int32_t size, char* text);
int32_t qx38655_call_Q(int32_t session, const char* query, int32_t size, char* answer);

/* Servers; time-outs in units of 100 ms */
int32_t qx38655_serverList_Q(int32_t session, const char* port, int32_t timeout, int32_t size,
                             char* hosts);
int32_t qx38655_serverFlag_Q(int32_t session, const char* host, const char* port, int32_t timeout,
                             int16_t* flag);
int32_t qx38655_serverDefault_Q(int32_t session, int32_t hostSize, char* host, int32_t portSize,
                                char* port);
int32_t qx38655_serverPath_Q(int32_t session, int32_t folderSize, char* folder, int32_t fileSize,
                             char* file);

/* Systems */
int32_t qx38655_systemList_Q(int32_t session, int32_t size, char* names);
int32_t qx38655_systemSelect(int32_t session, const char* system, const char* application);
int32_t qx38655_systemStart(int32_t session);
int32_t qx38655_systemStop(int32_t session);
int32_t qx38655_systemSwitch(int32_t session, const char* state);
int32_t qx38655_sequenceForce(int32_t session);
int32_t qx38655_systemExpandedState_Q(int32_t session, int32_t size, char* state);
int32_t qx38655_lock(int32_t session);
int32_t qx38655_unlock(int32_t session);
int32_t qx38655_PllState_Q(int32_t session, int32_t size, char* state);
int32_t qx38655_sequence(int32_t session, const char* sequence);
int32_t qx38655_sequence_Q(int32_t session, int32_t size, char* sequence);
int32_t qx38655_syncAvailable_Q(int32_t session, int32_t size, char* available);
int32_t qx38655_syncMode(int32_t session, const char* mode);
int32_t qx38655_syncModeEnable(int32_t session, const char* enable);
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
int32_t qx38655_nrOfTerminals_Q(int32_t session, const char* group, int32_t port, int32_t* count);
int32_t qx38655_sysPortNameList_Q(int32_t session, const char* group, int32_t size, char* names);
int32_t qx38655_sysPortType_Q(int32_t session, const char* group, int32_t port, int32_t size,
                              char* type);
int32_t qx38655_sysPortTerminalList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* terminals);
int32_t qx38655_sysTerminalNameList_Q(int32_t session, const char* group, int32_t port,
                                      int32_t size, char* names);
int32_t qx38655_terminalName_Q(int32_t session, const char* group, int32_t port, int32_t terminal,
                               int32_t size, char* name);
int32_t qx38655_terminalOutputState(int32_t session, const char* group, int32_t port,
                                    int32_t terminal, const char* state);
int32_t qx38655_terminalInputState(int32_t session, int32_t port, int32_t terminal,
                                   const char* state);
int32_t qx38655_terminalInputSweepDelay(int32_t session, int32_t port, int32_t terminal,
                                        double delay);
int32_t qx38655_terminalSamplEdgeCycles(int32_t session, int32_t port, int32_t terminal,
                                        double cycles, double delay);
int32_t qx38655_terminalInputActualDelay_Q(int32_t session, int32_t port, int32_t terminal,
                                           double* delay);

/* Segments; a segment handle comes from qx38655_segmentCreate or qx38655_segmentOpen */
int32_t qx38655_segmentExists_Q(int32_t session, const char* name, int32_t size, char* exists);
int32_t qx38655_segmentDelete(int32_t session, const char* name);
int32_t qx38655_segmentCreate(int32_t session, const char* name, const char* type,
                              int32_t* segment);
int32_t qx38655_segmentOpen(int32_t session, const char* name, int32_t* segment);
int32_t qx38655_segmentSetText(int32_t session, int32_t segment, const char* coding);
int32_t qx38655_segmentInsert(int32_t session, int32_t segment, int32_t position, const char* what,
                              const char* where, int32_t count);
int32_t qx38655_segmentLength_Q(int32_t session, int32_t segment, int32_t* length);
int32_t qx38655_segmentDataWrite(int32_t session, int32_t segment, int32_t firstTrace,
                                 int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                                 const char* hex);
int32_t qx38655_segmentData_Q(int32_t session, int32_t segment, int32_t firstTrace,
                              int32_t firstVector, int32_t lastTrace, int32_t lastVector,
                              int32_t size, char* hex);
int32_t qx38655_segmentSave(int32_t session, int32_t segment);
int32_t qx38655_segmentClose(int32_t session, int32_t segment);
int32_t qx38655_segmentInfo_Q(int32_t session, int32_t segment, int32_t size, char* coding);
int32_t qx38655_segmentInfo2_Q(int32_t session, int32_t segment, int32_t* width);
int32_t qx38655_segmentLoadFromFile(int32_t session, const char* path, const char* replace,
                                    const char* setting);
int32_t qx38655_segmentLoadFromBuffer(int32_t session, const char* text, const char* replace,
                                      const char* setting);

#ifdef __cplusplus
}
#endif

#endif
