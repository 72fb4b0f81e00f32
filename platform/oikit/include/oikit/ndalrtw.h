// ndalrtw.h - the kit's alert boxes and the scripted responder that answers them in tests
#pragma once
#include <deque>
#include <functional>
#include <string>

class NDIcon;

// Alert answers (and button numbers).
namespace nd_answer {
constexpr int kNo = 1;
constexpr int kYes = 2;
constexpr int kCancel = 3;
constexpr int kOK = 4;
constexpr int kAbort = 5;
constexpr int kRetry = 6;
}  // namespace nd_answer

// The alert record, in member order: version (1), text style (4), icon, the three buttons
// (0 none), their custom labels (null: the standard label), the default button, the answer
// of the escape key, beep (1) and reserved (0).
struct NDAlrtInfo {
  short version = 1;
  short textStyle = 4;
  NDIcon* icon = nullptr;
  short button1 = nd_answer::kOK;
  short button2 = 0;
  short button3 = 0;
  const char* label1 = nullptr;
  const char* label2 = nullptr;
  const char* label3 = nullptr;
  short defaultButton = nd_answer::kOK;
  short escapeAnswer = nd_answer::kCancel;
  short beep = 1;
  long reserved = 0;
};

// What a responder sees of an alert.
struct NDAlrtRequest {
  enum class Kind { Info, Question, Confirm, Warning, Custom };
  Kind kind;
  std::string text;
  NDAlrtInfo info;
};

// An alert box: ShowInfo (OK), ShowQuestion (Yes, No), ShowConfirm (OK, Cancel), ShowWarning
// (OK), or a custom one through SetInfo, Init, Process, End. Without a responder it runs
// as a modal kit window; with one, the responder gives the answer.
class NDAlrtW {
public:
  static int ShowInfo(const char* text);
  static int ShowQuestion(const char* text);
  static int ShowConfirm(const char* text);
  static int ShowWarning(const char* text);

  NDAlrtW();
  ~NDAlrtW();
  void SetInfo(const char* text, const NDAlrtInfo& info);
  int Init();
  int Process();
  void End();

  using Responder = std::function<int(const NDAlrtRequest&)>;
  // Installs a responder (an empty one removes it); returns the one it replaces.
  static Responder SetResponder(Responder responder);

  // Shows an alert of any kind: asks the responder, or runs the alert window.
  static int Run(NDAlrtRequest request);

private:
  NDAlrtRequest mRequest{NDAlrtRequest::Kind::Custom, "", {}};
  int mReady = 0;
};

// Answers alerts from a script of expected alerts in order; an alert that the script does
// not expect calls the failure procedure (a test fails) and is answered with Cancel.
//   NDAlrtScript script([](const std::string& m) { ADD_FAILURE() << m; });
//   script.Expect(NDAlrtRequest::Kind::Question, "Really", nd_answer::kYes);
class NDAlrtScript {
public:
  explicit NDAlrtScript(std::function<void(const std::string&)> fail);
  ~NDAlrtScript();
  void Expect(NDAlrtRequest::Kind kind, std::string textPart, int answer);
  size_t Pending() const { return mExpected.size(); }

private:
  struct Expected {
    NDAlrtRequest::Kind kind;
    std::string textPart;
    int answer;
  };
  int Answer(const NDAlrtRequest& request);
  std::function<void(const std::string&)> mFail;
  std::deque<Expected> mExpected;
  NDAlrtW::Responder mPrevious;
};
