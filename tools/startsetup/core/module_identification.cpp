// module_identification.cpp - a module's identification string and access capability
#include "startsetup/system_builder.h"
#include "startsetup/module_models.h"

#include "module_session.h"
#include "startsetup/field_split.h"

#include "portlayer/io.h"
#include "portlayer/io_err_string.h"

#include <vector>

namespace startsetup {

namespace {

constexpr unsigned long kIdentificationParameter = 1;
constexpr unsigned long kAccessParameter = 13;
constexpr unsigned long kSimpleRequest = 400;

Dstring RequestFailure(const char* request, IoState result, const char* messages) {
  Dstring text;
  text.sprintf("Error: <%s> failed, ret code = %s, Message:\n%s", request,
               result == IoBusy ? "Io_BUSY" : "Io_ERROR", messages);
  return text;
}

}  // namespace

int CSystemBuilder::GetAddInfo(const char* interfaceName, int logicalAddress, ModuleInfo& info) {
  info.frontEnds = "";
  info.options.length(0);
  ModuleReply reply;
  if (RequestModuleData(interfaceName, logicalAddress, kIdentificationParameter, true, reply) != 0) {
    log_.Write("GetAddInfo -> ", "Cannot read module's ID string!");
    log_.Write("GetAddInfo <ERR_MSG> -> ", reply.error.c_str());
    return BuildIdNotRead;
  }
  DstringList fields;
  SplitAngleList(reply.text, fields);
  if (fields.length() < kIdentificationFields) {
    log_.Write("GetAddInfo -> ", "Read an invalid format of the module's ID string!");
    log_.Write("GetAddInfo <ID_STRING> -> ", reply.text.c_str());
    return BuildIdMalformed;
  }
  const DstringList& f = fields;
  info.comments.length(0);
  info.comments.append(Dstring("//"));
  info.comments.append(Dstring("// ") + f[0] + "   " + f[1]);
  info.comments.append(Dstring("// ") + f[2] + "   " + f[3] + "   " + f[4]);
  info.comments.append(Dstring("// ") + f[5]);
  info.comments.append(Dstring("// ") + f[6]);
  info.comments.append(Dstring("//"));
  SplitAngleList(f[3], info.options);

  if (fields.length() > kIdentificationFields) {
    info.frontEnds = "FRONTENDS_offline = {";
    for (unsigned long i = kIdentificationFields; i < fields.length(); ++i) {
      DstringList item;
      SplitAngleList(f[i], item);
      if (i > kIdentificationFields) info.frontEnds += ",";
      info.frontEnds += item.length() > 0 && item[0].length() > 0 ? item[0].c_str() : "*";
    }
    info.frontEnds += "}";
  }

  if (info.access == "ACCESS16") {
    ModuleReply access;
    if (RequestModuleData(interfaceName, logicalAddress, kAccessParameter, false, access) != 0) {
      log_.Write("GetAddInfo -> ", "Cannot get module's access capability - assuming 16 bit");
      log_.Write("GetAddInfo <WARN_MSG> -> ", access.error.c_str());
    } else if (access.value != 0) {
      info.access = "";
    }
  }
  return BuildDone;
}

int CSystemBuilder::RequestModuleData(const char* interfaceName, int logicalAddress,
                                      unsigned long parameter, bool complex, ModuleReply& reply) {
  if (!TransportLoaded()) {
    reply.error = "IO Library ERROR: NOT load";
    return 1;
  }
  auto failed = [&](AccessStep step, const std::string& text) {
    if (step == AccessStep::Ready)
      reply.error.sprintf("(DIV_UC_READY) Can not access to module <%d>. Message:\n%s", logicalAddress, text.c_str());
    else if (step == AccessStep::Mode)
      reply.error.sprintf("(DIV_UC_PROGRAM_MODE) Can not access to module <%d>. Message:\n%s", logicalAddress,
                          text.c_str());
    else
      reply.error = text.c_str();
  };
  auto transfer = [&](void* handle, IoErrString& errors) {
    if (complex) {
      std::vector<char> buffer(kAnswerBytes, '\0');
      unsigned long length = 0;
      const IoState state = io_->RdCplxDataWithWait(path_, handle, kComplexRequest, parameter, length, buffer.data(),
                                                    0, errors, kModuleAddressMode, kModuleWaitSeconds,
                                                    OtherStatIsError);
      if (state != IoSuccess) {
        reply.error = RequestFailure("Req Complex Par", state, errors.content());
        return false;
      }
      if (length == 0) {
        reply.error.sprintf("Error: No string was sent by the module <%d>", logicalAddress);
        return false;
      }
      reply.text = AnswerText(buffer.data(), length).c_str();
      return true;
    }
    std::uint32_t value = 0;
    const IoState state = io_->RdSimpleDataWithWait(path_, handle, kSimpleRequest, parameter, &value, 0, errors,
                                                    kModuleAddressMode, kModuleWaitSeconds, OtherStatIsError);
    if (state != IoSuccess) {
      reply.error = RequestFailure("Req Simple Par", state, errors.content());
      return false;
    }
    reply.value = value;
    return true;
  };
  return RunModuleSession(*io_, interfaceName, logicalAddress, 0, failed, transfer) ? 0 : 1;
}

}  // namespace startsetup
