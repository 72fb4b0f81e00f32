// overwritequestion.cpp - the overwrite question with OK and Cancel
#include "overwritequestion.h"

#include "oikit/ndalrtw.h"

namespace resultwin {

bool OverwriteAllowed(const std::string& question) {
  NDAlrtInfo info;
  info.button2 = nd_answer::kCancel;
  return NDAlrtW::Run({NDAlrtRequest::Kind::Warning, question, info}) != nd_answer::kCancel;
}

}  // namespace resultwin
