// berlogfile.cpp - the log file of repetitive runs: backup, header, name and heading rows, a
// line per interval, the sample of the format dialog, and opening it in the desktop's viewer
#include "errgauge/qzBERLogFile.h"

#include <sys/stat.h>

#include <cstdio>

#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERMeasModel.h"
#include "mfclite/carchive.h"
#include "mfclite/cfile.h"
#include "qzframework/qzExportWriter.h"
#include "qzframework/qzScientific.h"
#include "winlite/shellexecute.h"

std::string BERLogBackupName(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".bak";
  return name.substr(0, dot) + ".bak";
}

CqzBERLogFile::CqzBERLogFile(CqzBERDataMgr& manager) : manager_(manager) {}

CqzBERLogFile::~CqzBERLogFile() = default;

bool CqzBERLogFile::BeginContext(mfclite::CArchive* archive) {
  CqzBERMeasModel* model = manager_.Model();
  if (model == nullptr) return false;
  context_ = std::make_unique<CqzBERDataContextLogging>();
  if (!context_->Begin(archive, model->GetExportMgr())) return false;
  BuildVisitors();
  return true;
}

void CqzBERLogFile::EndContext() {
  visitors_.clear();
  if (context_ != nullptr) context_->End();
  context_.reset();
}

bool CqzBERLogFile::Open() {
  try {
    EndContext();
    if (!OpenFile()) return false;
    return BeginContext(archive_.get());
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::OpenFile() {
  try {
    archive_.reset();
    file_.reset();
    CqzBERMeasModel* model = manager_.Model();
    if (model == nullptr) return false;
    const std::string name = model->GetAttributes().GetLogFileName().Value();
    // Not checked: without an old file there is nothing to keep.
    std::rename(name.c_str(), BERLogBackupName(name).c_str());
    auto file = std::make_unique<mfclite::CFile>();
    if (!file->Open(name, mfclite::CFile::modeCreate | mfclite::CFile::modeWrite)) return false;
    file_ = std::move(file);
    archive_ = std::make_unique<mfclite::CArchive>(*file_, mfclite::CArchive::store);
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::BuildVisitors() {
  visitors_.clear();
  if (context_ == nullptr) return false;
  for (CqzBERDataPort& port : manager_.GetPortList()) {
    if (!port.IsInvolved()) continue;
    visitors_.emplace_back(*context_, port);
    for (CqzBERDataTerminal* terminal : port.InvolvedTerminals()) visitors_.emplace_back(*context_, *terminal);
  }
  return !visitors_.empty();
}

bool CqzBERLogFile::WriteHeader() {
  try {
    CqzBERMeasModel* model = manager_.Model();
    if (context_ == nullptr || model == nullptr) return false;
    CqzBERDataContextLogging& context = *context_;
    const auto line = [&](const std::string& label, const std::string& value) {
      context.WriteText(true, label, 0);
      context.WriteText(true, value, 0);
      context.EndLine();
    };
    line("Date:", QzExportDate());
    line("Version:", QzRegisteredProductVersion(model->GetClassId()));
    std::string type;
    model->GetTypeText(type);
    line("Type:", type);
    CqzBERMeasSetup& setup = model->GetSetup();
    if (setup.UsesResyncCached()) line("Resync Threshold:", QzScientific(setup.ResyncBERCached()));
    context.EndLine();
    for (CqzBERDataLoggingVisitor& visitor : visitors_) visitor.WriteNameRow();
    context.EndLine();
    for (CqzBERDataLoggingVisitor& visitor : visitors_) visitor.WriteHeadingRow();
    context.EndLine();
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::WriteLine() {
  try {
    if (context_ == nullptr || archive_ == nullptr) return false;
    for (CqzBERDataLoggingVisitor& visitor : visitors_) visitor.WriteDataRow();
    context_->EndLine();
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::EndLine() {
  try {
    if (context_ == nullptr) return false;
    context_->EndLine();
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::Close() {
  try {
    EndContext();
    archive_.reset();
    if (file_ != nullptr) file_->Close();
    file_.reset();
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzBERLogFile::WriteSample(mfclite::CArchive* archive) {
  if (archive == nullptr) return false;
  // The running log's own context is set aside and put back whatever happens.
  std::unique_ptr<CqzBERDataContextLogging> context = std::move(context_);
  std::vector<CqzBERDataLoggingVisitor> visitors = std::move(visitors_);
  bool written = false;
  try {
    written = BeginContext(archive) && WriteHeader() && EndLine();
  } catch (...) {
    written = false;
  }
  EndContext();
  context_ = std::move(context);
  visitors_ = std::move(visitors);
  return written;
}

bool CqzBERLogFile::LogFileExists() const {
  CqzBERMeasModel* model = manager_.Model();
  if (model == nullptr) return false;
  struct stat status {};
  return stat(model->GetAttributes().GetLogFileName().Value().c_str(), &status) == 0;
}

bool CqzBERLogFile::ShowLogFile() {
  CqzBERMeasModel* model = manager_.Model();
  if (model == nullptr || !LogFileExists()) return false;
  const std::string name = model->GetAttributes().GetLogFileName().Value();
  const auto result = reinterpret_cast<long>(
      winlite::ShellExecute(model->GetWindow(), nullptr, name.c_str(), nullptr, nullptr, winlite::SW_SHOWNORMAL));
  return result > 32;
}
