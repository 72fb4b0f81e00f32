// femmessages.cpp - the texts of the fast eye-mask component's failure codes
#include "qzframework/qzMessageTable.h"
#include "stencilgauge/qzFEMErrors.h"

namespace {

constexpr const char* kMessages[] = {
    "General failure occurred in Fast Eye Opening measurement control",
    "Method not implemented on this measurement",
};
constexpr CqzMessageTable kTable{0xE0110001u, kMessages};

}  // namespace

std::string femcode::ErrorText(HRESULT code, const std::string& text) { return kTable.ErrorText(code, text); }
