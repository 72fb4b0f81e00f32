// errorreport.cpp - the process's error-report switch and the library's services
#include "errorreport.h"

#include "wexl/qxinst.h"

#include <atomic>
#include <string>

namespace lanbridge {
namespace {

std::atomic<int> reporting{1};
std::atomic<const QxinstServices*> services{nullptr};

}  // namespace

void ReportError(int code, const char* message) {
  const QxinstServices* given = services.load();
  if (reporting.load() == 0 || given == nullptr || given->print == nullptr) return;
  const std::string text = code != 0
                               ? "QX Internal Instrument driver - Error " + std::to_string(code) + ", " + message
                               : std::string("QX Internal Instrument driver - Error, ") + message;
  given->print(text.c_str());
}

void SetErrorReporting(int on) { reporting.store(on); }
void SetServices(const QxinstServices* given) { services.store(given); }
const QxinstServices* Services() { return services.load(); }

}  // namespace lanbridge
