/*
 * Writes a Value as text and raises the errors of a failed Value::As.
 */
#include "sdk/core/values/value.h"

#include <fmt/core.h>

#include "sdk/core/values/json.h"
#include "sdk/core/values/scalar.h"

namespace sdk {

std::string Value::ToText() const
{
    if (const std::optional<Scalar> scalar = ScalarOf(*this)) {
        return TextOf(*scalar);
    }
    // ScalarOf found nothing, so this is a list, a record or some other object; the last gives
    // only its type's name.
    const Value plain = Simplified();
    return plain.Is<ValueList>() || plain.Is<Parameters>() ? SerializingUtility::ToJson(plain) : NameOf(Type());
}

void Value::ThrowMismatch(const std::type_info& wanted) const
{
    // Null has no type to report: Type() would be void.
    if (IsNull()) {
        throw NullReferenceError(fmt::format("Null cannot be read as {}", NameOf(wanted)));
    }
    throw InvalidCastError(fmt::format("A value of type {} cannot be read as {}", NameOf(Type()), NameOf(wanted)));
}

}  // namespace sdk
