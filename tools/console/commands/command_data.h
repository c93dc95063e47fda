#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A bound command with its types erased. Values travel as the texts that the editors show; bindings.h makes these
// records from functions and variables.
namespace console {

/// Which editor a value gets.
struct ValueType {
    enum class Kinds { Unsupported, Boolean, Integer, Real, Text, Enumeration };

    Kinds Kind = Kinds::Unsupported;
    /// An enumeration's names, by ascending value.
    std::vector<std::string> Names;
};

/// One parameter of a method or a setter.
struct ParameterInfo {
    std::string Name;
    ValueType Type;
    std::optional<std::string> Default;
};

/// A function to call.
struct MethodBinding {
    std::vector<ParameterInfo> Parameters;
    /// Throws, and calls nothing, if an argument does not parse.
    std::function<void(const std::vector<std::string>& arguments)> Invoke;
};

/// A getter, a setter or both.
struct PropertyBinding {
    std::function<std::optional<std::string>()> Get;
    std::optional<MethodBinding> Set;
    bool IsAutoCall = false;
};

/// A variable.
struct FieldBinding {
    ValueType Type;
    std::function<std::optional<std::string>()> Get;
    std::function<void(const std::string&)> Set;
};

/// When a property shows its value unasked.
enum class UpdateModes { Never, OnEnable, OnUpdate };

/// One row of the commands panel.
struct CommandData {
    UpdateModes UpdateMode = UpdateModes::Never;
    std::string Group;
    /// Markup.
    std::string Label;
    std::variant<MethodBinding, PropertyBinding, FieldBinding> Binding;
};

using CommandList = std::vector<CommandData>;

}  // namespace console
