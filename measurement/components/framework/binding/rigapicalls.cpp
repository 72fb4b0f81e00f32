// rigapicalls.cpp - the table of the platform library's functions
#include "qzframework/qzPlatformCalls.h"

#include "rigapi/qx38655.h"

const QzPlatformCalls& RigapiCalls() {
  static const QzPlatformCalls calls = {
      qx38655_init,           qx38655_connect,         qx38655_close,
      qx38655_error_query,    qx38655_error_message,   qx38655_serverList_Q,
      qx38655_serverFlag_Q,   qx38655_systemList_Q,    qx38655_systemSelect,
      qx38655_settingCurrentName_Q, qx38655_settingLoad, qx38655_objectList_Q,
      qx38655_measInitSystem2, qx38655_measDelayedSystem, qx38655_measInvolved,
      qx38655_measInvolved_Q, qx38655_measPortListValid_Q, qx38655_measPortListRefresh,
      qx38655_measPortSpecies_Q, qx38655_measPortTerminalSet, qx38655_measPrepare,
      qx38655_measGo,         qx38655_measAbort,       qx38655_measClose,
      qx38655_measState_Q,    qx38655_measPeriod_Q,    qx38655_measResolution_Q,
      qx38655_measResolutionPair_Q, qx38655_measCapability_Q, qx38655_portNameList_Q,
      qx38655_portType_Q,     qx38655_terminalNameList_Q,
  };
  return calls;
}
