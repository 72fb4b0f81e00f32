// ndfileask.cpp - the file-dialog service: a responder's answer, or the kit's file dialog
#include "oikit/ndfileask.h"

#include <climits>

#include "oikit/ndfiledlg.h"
#include "oikit/ndwin.h"

namespace {

NDFileAsk::Responder& FileResponder() {
  static NDFileAsk::Responder responder;
  return responder;
}

// A default name must be a plain name that fits a path.
bool ValidDefaultName(const std::string& name) {
  return name.size() < NAME_MAX && name.find('\0') == std::string::npos;
}

}  // namespace

NDFileAnswer NDFileAsk::Run(const NDFileRequest& request) {
  if (FileResponder()) return FileResponder()(request);
  NDFileAnswer answer;
  if (!ValidDefaultName(request.defaultName)) {
    answer.error = nd_file_error::kInvalidName;
    return answer;
  }
  NDFileDlg dialog(request.prompt.c_str(), request.okLabel.c_str(), request.folder, request.filters,
                   request.defaultName.c_str());
  if (dialog.GetWin() == nullptr) {
    answer.error = nd_file_error::kDialogFailure;
    return answer;
  }
  if (!request.title.empty()) dialog.GetWin()->SetLabel(request.title.c_str());
  dialog.SetMustExist(request.mustExist);
  answer.chosen = dialog.Run(answer.path);
  return answer;
}

NDFileAsk::Responder NDFileAsk::SetResponder(Responder responder) {
  Responder previous = std::move(FileResponder());
  FileResponder() = std::move(responder);
  return previous;
}

std::string NDFileAsk::ErrorText(unsigned long error) {
  switch (error) {
    case nd_file_error::kNone: return "";
    case nd_file_error::kDialogFailure: return "The file dialog could not be shown.";
    case nd_file_error::kInvalidName: return "The file name is not valid.";
    default: return "The file dialog failed (error " + std::to_string(error) + ").";
  }
}
