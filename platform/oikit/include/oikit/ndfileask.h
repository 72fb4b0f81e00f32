// ndfileask.h - the kit's file-dialog service: one request answered by the file dialog, or by
// a responder that tests install as they answer alerts
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "oikit/ndfilefilter.h"

// What the caller asks. mode 0 opens an existing file, 1 names a file to save; with
// mustExist a name that does not exist is not accepted.
struct NDFileRequest {
  std::string title;
  int mode = 0;
  std::vector<NDFileFilter> filters;
  std::string folder;
  bool mustExist = false;
  std::string prompt;
  std::string okLabel;
  std::string defaultName;
};

// The answer: chosen 1 with the full path (folders keep their "/"), 0 when cancelled or
// failed; error is the extended error code of a failure, 0 otherwise.
struct NDFileAnswer {
  int chosen = 0;
  std::string path;
  unsigned long error = 0;
};

namespace nd_file_error {
constexpr unsigned long kNone = 0;
constexpr unsigned long kDialogFailure = 0xFFFF;  // the dialog could not be shown
constexpr unsigned long kInvalidName = 0x3002;    // the default name is not a file name
}  // namespace nd_file_error

class NDFileAsk {
public:
  using Responder = std::function<NDFileAnswer(const NDFileRequest&)>;
  // Asks the responder, or runs the kit's file dialog.
  static NDFileAnswer Run(const NDFileRequest& request);
  // Installs a responder (an empty one removes it); returns the one it replaces.
  static Responder SetResponder(Responder responder);
  // The text of an extended error code ("" for none).
  static std::string ErrorText(unsigned long error);
};
