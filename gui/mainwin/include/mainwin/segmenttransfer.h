// segmenttransfer.h - the dialogs that import segments from a file of the server's computer into
// a setting's or the global pool, and export segments to such a file, with their records
#pragma once

#include "basetypes/dstring.h"
#include "oikit/ndwin.h"

struct MainWinImportSegmentsTransferBuffer {
  Dstring mFileName;
  Dstring mSettingName;  // empty: the global pool
  unsigned long mOverwrite = 0;
};

struct MainWinExportSegmentsTransferBuffer {
  Dstring mFileName;
  Dstring mSegmentName;
  unsigned long mAll = 1;     // all segments of a pool, else the one named
  unsigned long mGlobal = 0;  // with mAll: the global pool, else the setting's
};

// What both dialogs share: a modal run, their fields and radio buttons by path, and the browse
// for the file, which starts in the folder the profile key keeps and stores the one it ends in.
class MainWinSegmentTransfer : public NDWin {
public:
  explicit MainWinSegmentTransfer(const char* window);

protected:
  void* Run();
  Dstring Text(const char* path) const;
  void SetText(const char* path, const Dstring& text);
  bool Selected(const char* path) const;
  void Select(const char* path);
  void EnableAll(const char* const* paths, bool enabled);
  void BrowseFile(const char* guard, const char* profileKey, int mode, const char* field);
};

// Kit resource "MainWin"."ImportSegments". OK refuses a local pool without a setting name.
class MainWinImportSegments : public MainWinSegmentTransfer {
public:
  explicit MainWinImportSegments(MainWinImportSegmentsTransferBuffer* buffer);
  // The buffer after OK, null after Cancel.
  static MainWinImportSegmentsTransferBuffer* LoadProcess(MainWinImportSegmentsTransferBuffer* buffer);

  void NfyInit() override;
  virtual void HitRButLocal();
  virtual void HitRButGlobal();
  virtual void HitPButBrowseFile();
  virtual void HitPButBrowseSetting();
  virtual void HitPButOK();
  virtual void HitPButCancel();
  virtual void HitPButHelp();

private:
  MainWinImportSegmentsTransferBuffer* mBuffer;
};

// Kit resource "MainWin"."ExportSegments".
class MainWinExportSegments : public MainWinSegmentTransfer {
public:
  explicit MainWinExportSegments(MainWinExportSegmentsTransferBuffer* buffer);
  static MainWinExportSegmentsTransferBuffer* LoadProcess(MainWinExportSegmentsTransferBuffer* buffer);

  void NfyInit() override;
  virtual void HitRButAll();
  virtual void HitRButSingle();
  virtual void HitPButBrowseSegment();
  virtual void HitPButBrowseFile();
  virtual void HitPButOK();
  virtual void HitPButCancel();

private:
  MainWinExportSegmentsTransferBuffer* mBuffer;
};

// The folder the file browsers start in when the profile key is missing: the configuration
// directory cut before its "cfg" (in any case), followed by "SEGMENTS".
Dstring DefaultSegmentFolder(const Dstring& configurationDirectory);
