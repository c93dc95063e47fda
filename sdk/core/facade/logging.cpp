/*
 * Writes the SDK's log lines with a common prefix and an optional label. The format variants first
 * build the whole message in Fill and then pass it to the plain ones, where it is an argument and
 * not a format, so braces in a finished message are printed as they stand.
 */
#include "engine/core/log.h"

#include <fmt/args.h>

#include "sdk/core/quillox_sdk.h"
#include "sdk/core/values/json.h"

namespace sdk::QuilloxSDK {
namespace {

constexpr const char* kPlain = "[QuilloxSDK] -> {0}";
constexpr const char* kLabelled = "[QuilloxSDK] - [{0}] -> {1}";

std::string Fill(const std::string& format, const ValueList& args)
{
    // Each value becomes text before formatting, so "{0} of {1}" works for any kind of value, but
    // a numeric specification such as {0:.2f} makes fmt throw, as does an index without an
    // argument. The store keeps its own copies of these temporary strings.
    fmt::dynamic_format_arg_store<fmt::format_context> texts;
    for (const Value& arg : args) {
        texts.push_back(arg.ToText());
    }
    return fmt::vformat(format, texts);
}

}  // namespace

void Log(const std::string& message)
{
    engine::Log::Info(kPlain, message);
}

void Log(const std::string& label, const std::string& message)
{
    engine::Log::Info(kLabelled, label, message);
}

void LogFormat(const std::string& format, const ValueList& args)
{
    Log(Fill(format, args));
}

void LogFormat(const std::string& label, const std::string& format, const ValueList& args)
{
    Log(label, Fill(format, args));
}

void LogError(const std::string& message)
{
    engine::Log::Error(kPlain, message);
}

void LogError(const std::string& label, const std::string& message)
{
    engine::Log::Error(kLabelled, label, message);
}

void LogErrorFormat(const std::string& format, const ValueList& args)
{
    LogError(Fill(format, args));
}

void LogErrorFormat(const std::string& label, const std::string& format, const ValueList& args)
{
    LogError(label, Fill(format, args));
}

void LogObjectAsJson(const std::string& label, const Value& objectToSerialize)
{
    // The label becomes part of the message here, so the line has the plain prefix and no
    // bracketed label.
    Log(label + " :\n " + SerializingUtility::ToJson(objectToSerialize));
}

}  // namespace sdk::QuilloxSDK
