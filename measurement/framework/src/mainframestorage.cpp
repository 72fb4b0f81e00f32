// mainframestorage.cpp - the main frame's settings in a workspace's "QZ MainFrame" stream
#include "cfb/storage.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/carchive.h"
#include "mfclite/colestreamfile.h"
#include "workspacemodel/qzStorageStreams.h"

namespace {

const OLECHAR kMainFrameStream[] = u"QZ MainFrame";

}  // namespace

void CqzTavMainFrame::SaveFrameState(IStorage* root) {
  WriteStorageStream(root, kMainFrameStream, [this](mfclite::CArchive& archive) { Serialize(archive); });
}

void CqzTavMainFrame::LoadFrameState(IStorage* root) {
  IStream* stream = nullptr;
  HRESULT result = root->OpenStream(kMainFrameStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
  if (FAILED(result)) result = root->CreateStream(kMainFrameStream, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, 0, &stream);
  // A workspace written before the stream existed keeps the frame's settings as they are.
  if (FAILED(result) || stream == nullptr) return;
  mfclite::COleStreamFile file(stream);
  stream->Release();
  if (file.GetLength() == 0) return;
  mfclite::CArchive archive(file, mfclite::CArchive::load);
  Serialize(archive);
}
