#include "sdk/core/utilities/reflection_utilities.h"

#include "engine/core/log.h"
#include "sdk/core/values/scalar.h"

namespace sdk {

Parameters ReflectionUtilities::GetFields(const Value& obj)
{
    const Value plain = obj.Simplified();
    return plain.Is<Parameters>() ? plain.As<Parameters>() : Parameters();
}

void ReflectionUtilities::LogAllFields(const Value& obj)
{
    std::string text = fmt::format("\n+{} :\n", NameOf(obj.Type()));
    for (const auto& [name, value] : GetFields(obj)) {
        text += fmt::format("|-{0} : {1} \n", name, value.ToText());
    }
    engine::Log::Info("{}", text);
}

}  // namespace sdk
