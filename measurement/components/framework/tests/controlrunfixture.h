// controlrunfixture.h - a component's control created by class id from its registered server
// library, with a session on the shared server's demonstration system holding its ports (by
// default the eye port, whose first terminal a created measurement lends to the run); files go
// to a temporary folder of the test's own
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/server.h"
#include "lastmeaserror.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzTavMeasureBase.h"
#include "sharedserver.h"
#include "vyrbuildtree.h"

template <class Interface, class Session = DemoEyeSession>
class ControlRunFixture : public ::testing::Test {
 protected:
  // library: the server library's path in the build tree; folder: the temporary folder's prefix.
  ControlRunFixture(const char* library, const CLSID& clsid, const char* folder)
      : library_(VyrBuildTreePath(library)),
        clsid_(clsid),
        folder_((std::filesystem::temp_directory_path() / (folder + std::to_string(getpid()))).string()) {}

  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    control_ = Make();
    ASSERT_NE(control_.Get(), nullptr);
  }
  void TearDown() override {
    control_.Reset();
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    demo_.Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Another control of the class (null when none can be made).
  com::ComPtr<Interface> Make() {
    com::ComPtr<Interface> made;
    EXPECT_EQ(CoCreateInstance(clsid_, nullptr, CLSCTX_INPROC_SERVER, Interface::Iid(), made.ReceiveVoid()), S_OK);
    return made;
  }

  // Another control of the class, made into loaded, with the measurement file loaded.
  void LoadInto(com::ComPtr<Interface>& loaded, BSTR path) {
    loaded = Make();
    ASSERT_NE(loaded.Get(), nullptr);
    ASSERT_EQ(loaded->LoadMeasurement(path), S_OK) << LastError(loaded.Get());
  }

  std::string LastError(Interface* control = nullptr) {
    return LastMeasErrorText(control != nullptr ? control : control_.Get());
  }

  // Creates the measurement of the given type (whose ports alone it may involve) with the eye
  // port's first terminal the only one involved, or the terminals of the port named (only its
  // first when firstOnly).
  void Create(MeasTypeEnums type = MeasTypeElectrical, const std::string& portName = "EYERX", bool firstOnly = true) {
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(Session::Port()),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = control_->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << LastError();
    if (type != MeasTypeElectrical) {
      com::ComPtr<ITavMeasureBaseCustom> custom;
      ASSERT_EQ(control_->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
      ASSERT_EQ(custom->put_MeasurementType(type), S_OK) << LastError();
    }
    InvolvePortOnly(control_.Get(), portName, firstOnly, port_);
  }

  // A file of the given name in the test's temporary folder, which is made.
  std::string File(const std::string& name) {
    std::filesystem::create_directories(folder_);
    return folder_ + "/" + name;
  }

  const std::string library_;
  const CLSID clsid_;
  const std::string folder_;
  Session demo_;
  com::ComPtr<Interface> control_;
  SHORT port_ = 0;
};
