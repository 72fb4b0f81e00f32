// questions.cpp - a confirmation with Yes, No and, when offered, Cancel; Yes is the default
#include "questions.h"

#include "oikit/ndalrtw.h"

int AskYesNo(const std::string& text, bool withCancel) {
  NDAlrtRequest request{withCancel ? NDAlrtRequest::Kind::Confirm : NDAlrtRequest::Kind::Question, text, {}};
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = nd_answer::kNo;
  request.info.button3 = withCancel ? nd_answer::kCancel : 0;
  request.info.defaultButton = nd_answer::kYes;
  request.info.escapeAnswer = withCancel ? nd_answer::kCancel : nd_answer::kNo;
  return NDAlrtW::Run(request);
}
