#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "tools/console/commands/command_data.h"
#include "tools/console/commands/text_form.h"

// A module offers commands as a CommandList made with these, and the application registers the list.
namespace console {

/// A parameter's name and, if it has one, its default: `"count"` or `{"count", 3}`.
template <class T>
struct Parameter : ParameterInfo {
    Parameter(const char* name) : ParameterInfo{name, TextForm<T>::Type()} {}
    Parameter(const char* name, const T& byDefault)
        : ParameterInfo{name, TextForm<T>::Type(), TextForm<T>::Format(byDefault)}
    {
    }
};

/// The function's result is discarded.
template <class Result, class... Args, std::size_t... Index>
void ParseAndCall(Result (*method)(Args...), const std::vector<std::string>& arguments, std::index_sequence<Index...>)
{
    // The braces have the arguments parsed from left to right.
    std::apply(method, std::tuple<std::decay_t<Args>...>{TextForm<std::decay_t<Args>>::Parse(arguments.at(Index))...});
}

template <class Result, class... Args>
MethodBinding MethodOf(Result (*method)(Args...), Parameter<std::decay_t<Args>>... parameters)
{
    const auto invoke = [method](const std::vector<std::string>& arguments) {
        ParseAndCall(method, arguments, std::index_sequence_for<Args...>());
    };
    return {{parameters...}, invoke};
}

/// A Call button, and an editor for each parameter.
template <class Result, class... Args>
CommandData BindMethod(std::string label, std::string group, Result (*method)(Args...),
                       Parameter<std::decay_t<Args>>... parameters)
{
    return {.Group = std::move(group), .Label = std::move(label), .Binding = MethodOf(method, parameters...)};
}

template <class T>
PropertyBinding GetterOf(T (*getter)())
{
    return {.Get = [getter] { return TextForm<std::decay_t<T>>::Format(getter()); }};
}

/// A value that is read, and written, at the press of a button. Either function may be null.
template <class T, class Written = T>
CommandData BindProperty(std::string label, std::string group, T (*getter)(), void (*setter)(Written) = nullptr)
{
    PropertyBinding property = getter != nullptr ? GetterOf(getter) : PropertyBinding();
    if (setter != nullptr) {
        property.Set = MethodOf(setter, "value");
    }
    return {.Group = std::move(group), .Label = std::move(label), .Binding = std::move(property)};
}

/// When a value refreshes itself. If both are asked for, it does so only when the panel is shown.
struct AutoCall {
    bool UpdateOnUpdate = false;
    bool UpdateOnEnable = true;
};

/// A value that shows itself.
template <class T>
CommandData BindAutoCallProperty(std::string label, std::string group, T (*getter)(), AutoCall when = {})
{
    PropertyBinding property = GetterOf(getter);
    property.IsAutoCall = true;
    const UpdateModes mode = when.UpdateOnEnable   ? UpdateModes::OnEnable
                             : when.UpdateOnUpdate ? UpdateModes::OnUpdate
                                                   : UpdateModes::Never;
    return {mode, std::move(group), std::move(label), std::move(property)};
}

/// A variable to fetch and set. It must outlive the application.
template <class T>
CommandData BindField(std::string label, std::string group, T& field)
{
    FieldBinding binding{TextForm<T>::Type(), [&field] { return TextForm<T>::Format(field); },
                         [&field](const std::string& text) { field = TextForm<T>::Parse(text); }};
    return {.Group = std::move(group), .Label = std::move(label), .Binding = std::move(binding)};
}

}  // namespace console
