// meascreate.cpp - the exported calls that name other sessions: creating a measurement of each
// kind, moving its delayed start, and a second session for the generator system
#include "apisession.h"
#include "rowcall.h"
#include "sessiontable.h"

#include "rigapi/qx38655.h"

#include <cmath>
#include <memory>
#include <string>

using rigapi::RunRow;

namespace {

// The handle of a session named as the generator or delayed-start system; 0 stands for the
// analyzer's own.
std::int32_t HandleOrOwn(std::int32_t session, const std::string& own, std::string& handle) {
  if (session == 0) {
    handle = own;
    return QX38655_SUCCESS;
  }
  return rigapi::SelectedHandle(session, handle);
}

bool UsableDelay(double delay) { return std::isfinite(delay) && delay >= 0; }

// Creates a measurement of the row's kind with the systems of the three sessions; its number
// goes to measurement.
std::int32_t Create(const char* function, std::int32_t session, std::int32_t generator,
                    std::int32_t delayed, double delay, std::int32_t* measurement) {
  if (measurement == nullptr || !UsableDelay(delay)) return QX38655_INVALID_ARGUMENT;
  std::string analyzerHandle, generatorHandle, delayedHandle;
  std::int32_t status = rigapi::SelectedHandle(session, analyzerHandle);
  if (status == 0) status = HandleOrOwn(generator, analyzerHandle, generatorHandle);
  if (status == 0) status = HandleOrOwn(delayed, analyzerHandle, delayedHandle);
  if (status != 0) return status;
  return RunRow(function, session,
                {analyzerHandle.c_str(), generatorHandle.c_str(), delayedHandle.c_str(), delay},
                rigapi::IntegerOutput(measurement));
}

}  // namespace

extern "C" {

int32_t qx38655_measCreateEyeDiagram_Q(int32_t session, int32_t generator, int32_t delayed,
                                       double delay, int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measCreateFastEyeMask_Q(int32_t session, int32_t generator, int32_t delayed,
                                        double delay, int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measCreateOutputTiming_Q(int32_t session, int32_t generator, int32_t delayed,
                                         double delay, int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measCreateOutputLevel_Q(int32_t session, int32_t generator, int32_t delayed,
                                        double delay, int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measCreateBERate_Q(int32_t session, int32_t generator, int32_t delayed,
                                   double delay, int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measCreateSJ_Q(int32_t session, int32_t generator, int32_t delayed, double delay,
                               int32_t* measurement) {
  return Create(__func__, session, generator, delayed, delay, measurement);
}

int32_t qx38655_measDelayedSystem(int32_t session, int32_t measurement, int32_t delayed,
                                  double delay) {
  if (!UsableDelay(delay)) return QX38655_INVALID_ARGUMENT;
  std::string analyzerHandle, delayedHandle;
  std::int32_t status = rigapi::SelectedHandle(session, analyzerHandle);
  if (status == 0) status = HandleOrOwn(delayed, analyzerHandle, delayedHandle);
  if (status != 0) return status;
  return RunRow(__func__, session, {measurement, delayedHandle.c_str(), delay});
}

// The generator system gets a session of its own on the analyzer's connection and application.
int32_t qx38655_measInitSystem2(int32_t session, const char* system, int32_t* second) {
  if (second == nullptr || system == nullptr || *system == '\0') return QX38655_INVALID_ARGUMENT;
  *second = 0;
  std::shared_ptr<rigapi::ApiConnection> connection;
  std::string application;
  const std::int32_t known = rigapi::WithSession(session, [&](rigapi::ApiSession& api) {
    connection = api.Connection();
    application = api.Application();
    return application.empty() ? QX38655_NO_SYSTEM_SELECTED : QX38655_SUCCESS;
  });
  if (known != 0) return known;
  const std::int32_t opened = rigapi::OpenSession(std::move(connection));
  if (opened == 0) return QX38655_TOO_MANY_SESSIONS;
  const std::int32_t status = qx38655_systemSelect(opened, system, application.c_str());
  if (status != 0) {
    rigapi::CloseSession(opened);
    // The server's reason stays readable through the analyzer's session.
    if (status == QX38655_INSTRUMENT_ERROR)
      rigapi::WithSession(session, [](rigapi::ApiSession& api) {
        api.NoteRefusalIn(rigapi::ApiSession::MetaQueue());
        return QX38655_SUCCESS;
      });
    return status;
  }
  *second = opened;
  return QX38655_SUCCESS;
}

}  // extern "C"
