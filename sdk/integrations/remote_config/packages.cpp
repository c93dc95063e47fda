/*
 * Turns a JSON document into packages of filtered values, and answers whether a value or a package
 * applies to a device. The readers are nested like the document: packages hold values, and values
 * hold filters. Member names and enumerator names are matched without regard to case. Nothing here
 * catches a conversion error, so one bad entry makes the whole parse fail rather than yield part
 * of the packages.
 */
#include "sdk/integrations/remote_config/packages.h"

#include <strings.h>

#include <algorithm>

#include "sdk/core/values/conversion.h"
#include "sdk/core/values/json.h"

namespace sdk::remoteconfig {
namespace {

bool IsSameName(const std::string& name, const char* other)
{
    return strcasecmp(name.c_str(), other) == 0;
}

/// Null if the object has no such member, whatever the case of its name.
const Value& Member(const Value& object, const char* name)
{
    // Static, because the function returns a reference that has to outlive the call. A found
    // member is likewise a reference, into the object passed in.
    static const Value missing;
    const Value* found = &missing;
    for (const auto& [memberName, member] : object.As<Parameters>()) {
        if (IsSameName(memberName, name)) {
            // The search goes on after a match, so of "Key" and "key" in one object the later in
            // iteration order wins.
            found = &member;
        }
    }
    return *found;
}

/// Null reads as an empty list.
template <class Read>
auto ReadList(const Value& list, Read read)
{
    std::vector<std::invoke_result_t<Read, const Value&>> items;
    for (const Value& item : list.As<ValueList>()) {
        items.push_back(read(item));
    }
    return items;
}

std::string ReadText(const Value& value)
{
    // A number or a truth value is accepted and turned into text; only nested structures are
    // refused.
    if (value.Is<ValueList>() || value.Is<Parameters>()) {
        throw InvalidCastError("A list or an object stands where a text belongs");
    }
    return value.ToText();
}

/// By its name or its number.
template <class Enumeration>
Enumeration ReadEnumerator(const Value& value, const auto& names)
{
    if (const std::string* text = value.TryAs<std::string>()) {
        const auto found = std::ranges::find_if(names, [text](const char* name) { return IsSameName(*text, name); });
        if (found != names.end()) {
            // The position in the list becomes the enumerator, so the names must stay in the order
            // of the enumeration: "version" is found at 2, which is FilterType::Version.
            return static_cast<Enumeration>(found - names.begin());
        }
    }
    // The number is not checked against the enumeration. A filter type of 12 is read without
    // complaint and throws later, when Passes is called.
    return static_cast<Enumeration>(Convert<std::uint8_t>(value));
}

FilterOperation ReadFilter(const Value& filter)
{
    return {.Filter = ReadEnumerator<FilterType>(Member(filter, "Filter"), kFilterTypeNames),
            .Condition = ReadEnumerator<FilterCondition>(Member(filter, "Condition"), kFilterConditionNames),
            .Values = ReadList(Member(filter, "Values"), ReadText)};
}

RCValue ReadValue(const Value& entry)
{
    RCValue value;
    // A missing key leaves Key at its default instead of putting the text of a null there.
    if (const Value& key = Member(entry, "Key"); !key.IsNull()) {
        value.Key = ReadText(key);
    }
    value.Value = Member(entry, "Value");
    value.FilterOperations = ReadList(Member(entry, "FilterOperations"), ReadFilter);
    return value;
}

RCPackage ReadPackage(const Value& entry)
{
    RCPackage package;
    package.Name = ReadText(Member(entry, "Name"));
    package.Values = ReadList(Member(entry, "Values"), ReadValue);
    package.AssignedDeviceIds = ReadList(Member(entry, "AssignedDeviceIds"), ReadText);
    package.IsMainConfig = Convert<bool>(Member(entry, "IsMainConfig"));
    return package;
}

}  // namespace

bool RCValue::CanApplyFilter(const FilterInputs& inputs) const
{
    // A value without filters applies to everyone. The filters are tried in order up to the first
    // that fails, so a malformed one after it does not get to throw.
    return std::ranges::all_of(FilterOperations, [&](const FilterOperation& filter) { return filter.Passes(inputs); });
}

bool RCPackage::CanMatchDeviceId(const std::string& deviceId) const
{
    // The id has to match exactly, and a package without assigned ids matches no device.
    return std::ranges::find(AssignedDeviceIds, deviceId) != AssignedDeviceIds.end();
}

std::vector<RCPackage> ParsePackages(const std::string& document)
{
    return ReadList(SerializingUtility::FromJson(document), ReadPackage);
}

}  // namespace sdk::remoteconfig
