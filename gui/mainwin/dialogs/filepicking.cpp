// filepicking.cpp - the file picker under the wait cursor, set up as the setting commands ask
#include "mainwin/filepicking.h"

#include "oikit/ndmsw.h"
#include "segments/filepickdialog.h"

bool PickFiles(FilePickData& record, const Dstring& folder, FilePickMode mode, const char* filter,
               FP_SELECT_MODE selection) {
  record.SetInitialPath(folder);
  record.SetMode(mode);
  if (filter != nullptr) record.SetFilter(filter);
  record.SetSelectionMode(selection);
  NDMsw::SetWaitCursor(1);
  const unsigned picked = FilepickFilePick::LoadProcess(&record);
  NDMsw::SetWaitCursor(0);
  return picked == 0;
}
