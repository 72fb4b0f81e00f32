// referencesupply.cpp - SupplyApplication's commands as callbacks of scpi-parser's command table
#include "referencesupply.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scpi/error.h"
#include "scpi/expression.h"
#include "scpi/parser.h"

#include "basetypes/dstring.h"
#include "parser/nr3text.h"
#include "supplyapplication.h"

struct ReferenceSupply::Device {
  Device();

  scpi_t context{};
  scpi_interface_t interface{};
  std::array<scpi_error_t, 16> errors{};
  std::string output;
  Dstring number;  // the NR3 text of the answer value being written
  std::vector<int32_t> closed;
  std::array<double, 4> volts{};
  std::array<double, 4> amperes{};
  std::array<uint32_t, 4> outputs{};
  int32_t trigger = 0;
};

namespace {

using Device = ReferenceSupply::Device;

Device& Of(scpi_t* context) { return *static_cast<Device*>(context->user_context); }

// The suffix of the header's one suffix-taking keyword, 1 to 4, as SupplyApplication takes it.
unsigned Channel(scpi_t* context) {
  int32_t suffix = 1;
  SCPI_CommandNumbers(context, &suffix, 1, 1);
  return static_cast<unsigned>(suffix) & 3;
}

size_t Write(scpi_t* context, const char* data, size_t length) {
  Of(context).output.append(data, length);
  return length;
}

// Answers in the parser's NR3 form (2.5E+0), so that both sides write the same text.
scpi_result_t AnswerNr3(scpi_t* context, double value) {
  Dstring& number = Of(context).number;
  number.reset();
  AppendDoubleNr3(number, value);
  SCPI_ResultCharacters(context, number.c_str(), number.length());
  return SCPI_RES_OK;
}

scpi_result_t Nothing(scpi_t*) { return SCPI_RES_OK; }

scpi_result_t IdentityQuery(scpi_t* context) {
  constexpr std::string_view identity = kSupplyIdentity;
  SCPI_ResultCharacters(context, identity.data(), identity.size());
  return SCPI_RES_OK;
}

scpi_result_t OneQuery(scpi_t* context) {
  SCPI_ResultInt32(context, 1);
  return SCPI_RES_OK;
}

scpi_result_t ZeroQuery(scpi_t* context) {
  SCPI_ResultInt32(context, 0);
  return SCPI_RES_OK;
}

scpi_result_t ZeroNr3Query(scpi_t* context) { return AnswerNr3(context, 0.0); }

scpi_result_t ErrorQuery(scpi_t* context) {
  SCPI_ResultInt32(context, 0);
  SCPI_ResultText(context, kSupplyNoError);
  return SCPI_RES_OK;
}

// Keeps the channels of the list, ranges stepped through, as the parser's channel list does.
scpi_result_t Close(scpi_t* context) {
  scpi_parameter_t list;
  if (!SCPI_Parameter(context, &list, TRUE)) return SCPI_RES_ERR;
  std::vector<int32_t>& closed = Of(context).closed;
  closed.clear();
  for (int index = 0;; ++index) {
    scpi_bool_t range = FALSE;
    int32_t from = 0;
    int32_t to = 0;
    size_t dimensions = 0;
    const scpi_expr_result_t entry =
        SCPI_ExprChannelListEntry(context, &list, index, &range, &from, &to, 1, &dimensions);
    if (entry == SCPI_EXPR_NO_MORE) return SCPI_RES_OK;
    if (entry != SCPI_EXPR_OK) return SCPI_RES_ERR;
    if (!range) to = from;
    const int32_t step = from <= to ? 1 : -1;
    for (int32_t channel = from;; channel += step) {
      closed.push_back(channel);
      if (channel == to) break;
    }
  }
}

// The parser hands ROUTe:OPEN its list as text, which SupplyApplication leaves alone.
scpi_result_t Open(scpi_t* context) {
  scpi_parameter_t list;
  return SCPI_Parameter(context, &list, TRUE) ? SCPI_RES_OK : SCPI_RES_ERR;
}

// The source levels, volts or amperes, of the channel the header's suffix names.
using Levels = std::array<double, 4> Device::*;

template <Levels kLevels>
scpi_result_t SetLevel(scpi_t* context) {
  double value = 0.0;
  if (!SCPI_ParamDouble(context, &value, TRUE)) return SCPI_RES_ERR;
  (Of(context).*kLevels)[Channel(context)] = value;
  return SCPI_RES_OK;
}

template <Levels kLevels>
scpi_result_t LevelQuery(scpi_t* context) {
  return AnswerNr3(context, (Of(context).*kLevels)[Channel(context)]);
}

const scpi_choice_def_t kOffOn[] = {{"OFF", 0}, {"ON", 1}, SCPI_CHOICE_LIST_END};

scpi_result_t SetOutput(scpi_t* context) {
  scpi_parameter_t value;
  if (!SCPI_Parameter(context, &value, TRUE)) return SCPI_RES_ERR;
  uint32_t state = 0;
  if (SCPI_ParamIsNumber(&value, FALSE)) {
    if (!SCPI_ParamToUInt32(context, &value, &state)) return SCPI_RES_ERR;
  } else {
    int32_t word = 0;
    if (!SCPI_ParamToChoice(context, &value, kOffOn, &word)) return SCPI_RES_ERR;
    state = static_cast<uint32_t>(word);
  }
  Of(context).outputs[Channel(context)] = state;
  return SCPI_RES_OK;
}

scpi_result_t OutputQuery(scpi_t* context) {
  SCPI_ResultUInt32(context, Of(context).outputs[Channel(context)]);
  return SCPI_RES_OK;
}

// MEASure answers the level of channel 1.
template <Levels kLevels>
scpi_result_t MeasureQuery(scpi_t* context) {
  return AnswerNr3(context, (Of(context).*kLevels)[1]);
}

// The parser converts CONFigure's number although SupplyApplication does nothing with it.
scpi_result_t Configure(scpi_t* context) {
  double value = 0.0;
  return SCPI_ParamDouble(context, &value, TRUE) ? SCPI_RES_OK : SCPI_RES_ERR;
}

const scpi_choice_def_t kTriggerSources[] = {
    {"IMMediate", 0}, {"BUS", 1}, {"EXTernal", 2}, SCPI_CHOICE_LIST_END};
// The short forms, which the parser answers with.
const char* const kTriggerAnswers[] = {"IMM", "BUS", "EXT"};

scpi_result_t SetTrigger(scpi_t* context) {
  return SCPI_ParamChoice(context, kTriggerSources, &Of(context).trigger, TRUE) ? SCPI_RES_OK
                                                                                : SCPI_RES_ERR;
}

scpi_result_t TriggerQuery(scpi_t* context) {
  SCPI_ResultMnemonic(context, kTriggerAnswers[Of(context).trigger]);
  return SCPI_RES_OK;
}

// parser_messages.cmd in the library's pattern form, in the same order.
const scpi_command_t kCommands[] = {
    {"*IDN?", IdentityQuery, 0},
    {"*RST", Nothing, 0},
    {"*CLS", Nothing, 0},
    {"*OPC?", OneQuery, 0},
    {"*ESR?", ZeroQuery, 0},
    {"*STB?", ZeroQuery, 0},
    {"SYSTem:ERRor?", ErrorQuery, 0},
    {"SYSTem:VERSion?", ZeroNr3Query, 0},
    {"ROUTe:CLOSe", Close, 0},
    {"ROUTe:OPEN", Open, 0},
    {"SOURce#:VOLTage[:LEVel][:IMMediate][:AMPLitude]", SetLevel<&Device::volts>, 0},
    {"SOURce#:VOLTage[:LEVel][:IMMediate][:AMPLitude]?", LevelQuery<&Device::volts>, 0},
    {"SOURce#:CURRent[:LEVel]", SetLevel<&Device::amperes>, 0},
    {"SOURce#:CURRent[:LEVel]?", LevelQuery<&Device::amperes>, 0},
    {"OUTPut#[:STATe]", SetOutput, 0},
    {"OUTPut#[:STATe]?", OutputQuery, 0},
    {"MEASure:VOLTage[:DC]?", MeasureQuery<&Device::volts>, 0},
    {"MEASure:CURRent[:DC]?", MeasureQuery<&Device::amperes>, 0},
    {"CONFigure:VOLTage[:DC]", Configure, 0},
    {"TRIGger:SOURce", SetTrigger, 0},
    {"TRIGger:SOURce?", TriggerQuery, 0},
    {"INITiate[:IMMediate]", Nothing, 0},
    SCPI_CMD_LIST_END};

}  // namespace

ReferenceSupply::Device::Device() {
  interface.write = Write;
  SCPI_Init(&context, kCommands, &interface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            0, errors.data(), static_cast<int16_t>(errors.size()));
  context.user_context = this;
}

ReferenceSupply::ReferenceSupply() : device_(std::make_unique<Device>()) {}

ReferenceSupply::~ReferenceSupply() = default;

bool ReferenceSupply::Run(std::string& message) {
  device_->output.clear();
  return SCPI_Parse(&device_->context, message.data(), static_cast<int>(message.size()));
}

const std::string& ReferenceSupply::Output() const { return device_->output; }

long ReferenceSupply::ErrorCount() const { return SCPI_ErrorCount(&device_->context); }
