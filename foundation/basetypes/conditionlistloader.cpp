// conditionlistloader.cpp - builds conditions from catalogue tokens and appends them to a ConditionList
#include "basetypes/conditionlistloader.h"

#include "basetypes/helpfile.h"
#include "basetypes/mutex.h"
#include "engineeringnotation.h"

namespace {

// The process-wide reader keeps a lookup's results until the next lookup, so
// opening it and one message's lookup-to-join span run under this lock.
Mutex& MessageLock() {
  // Never destroyed, as the reader it guards.
  static Mutex& lock = *new Mutex;
  return lock;
}

class Locked {
public:
  explicit Locked(Mutex& mutex) : mutex_(mutex) { mutex_.Get(); }
  ~Locked() { mutex_.Release(); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

private:
  Mutex& mutex_;
};

const char kNoMessage[] = "No Message File, Token is: ";

}  // namespace

ConditionListLoader::ConditionListLoader(ConditionList& list) : list_(&list) {
  Locked locked(MessageLock());
  processHelpFile().openFile();
}

ConditionListLoader::~ConditionListLoader() = default;

void ConditionListLoader::ConditionToken(const Dstring& token) {
  token_ = token;
  arguments_.remove();
  parts_.remove();
}

void ConditionListLoader::ConditionToken(const char* token) { ConditionToken(Dstring(token)); }

void ConditionListLoader::ConditionArgument(long value) {
  Dstring text;
  text.sprintf("%ld", value);
  arguments_.append(text);
}

void ConditionListLoader::ConditionArgument(unsigned long value) {
  Dstring text;
  text.sprintf("%lu", value);
  arguments_.append(text);
}

void ConditionListLoader::ConditionArgument(int value) { ConditionArgument(static_cast<long>(value)); }

void ConditionListLoader::ConditionArgument(unsigned int value) {
  ConditionArgument(static_cast<unsigned long>(value));
}

void ConditionListLoader::ConditionArgument(double value) {
  Dstring text;
  text.sprintf("%G", value);
  arguments_.append(text);
}

void ConditionListLoader::ConditionArgument(const Dstring& text) { arguments_.append(text); }

void ConditionListLoader::ConditionArgument(const char* text) { arguments_.append(Dstring(text)); }

void ConditionListLoader::ConditionArgument(double value, const char* unit, int precision) {
  arguments_.append(EngineeringNotation(value, unit, precision));
}

void ConditionListLoader::ConditionDone() {
  const unsigned long n = arguments_.length();
  Dstring message;
  {
    Locked locked(MessageLock());
    HelpFile& reader = processHelpFile();
    const bool found = reader.find(token_.c_str(), static_cast<int>(n)) == 1;

    // The parts between the arguments: the template's where it has a slot for
    // the position, brackets around arguments beyond its slots.
    parts_.remove();
    Dstring first;
    if (found) {
      condition_.tokenId = reader.getTokId();
      condition_.level = reader.getLevel();
      first = reader.getMsgPart(1);
    } else {
      condition_.tokenId = 0;
      condition_.level = WARNING;
      first = kNoMessage;
      first += token_;
    }
    if (n == 0) {
      parts_.append(first);
      parts_.append(Dstring());
    } else {
      if (!found) first += ", Arguments:";
      parts_.append(first);
      const long templateParts = found ? reader.getNrArgs() + 1 : 0;
      bool bracketed = false;
      for (unsigned long j = 2; j <= n + 1; ++j) {
        if (found && static_cast<long>(j) <= templateParts) {
          parts_.append(Dstring(reader.getMsgPart(static_cast<int>(j))));
          continue;
        }
        if (!bracketed) {
          parts_[parts_.length() - 1] += " [";
          bracketed = true;
        }
        parts_.append(Dstring(j <= n ? "], [" : "]"));
      }
    }

    message = parts_[0];
    for (unsigned long j = 1; j <= n; ++j) {
      unsigned long argument = found ? static_cast<unsigned long>(reader.getArgPos(static_cast<int>(j))) : j;
      if (argument < 1 || argument > n) argument = j;
      message += arguments_[argument - 1];
      message += parts_[j];
    }
  }
  condition_.message = message;
  list_->append(condition_);
  token_ = Dstring();
}

void ConditionListLoader::add_token(const char* token) { ConditionToken(token); }

void ConditionListLoader::add_string(const char* text) { ConditionArgument(text); }

void ConditionListLoader::add_done() { ConditionDone(); }

void ConditionListLoader::Clear() { list_->remove(); }

unsigned long ConditionListLoader::Length() const { return list_->length(); }

ConditionList& ConditionListLoader::GetConditionList() { return *list_; }
