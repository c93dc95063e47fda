#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/node.h"

namespace engine {

/// A recipe for a piece of scene: it fills the empty node it is given and answers the component in charge.
template <class T>
using Template = std::function<T&(Node& root)>;

/// Builds a template under a parent and leaves it inactive, so none of its hooks has run yet.
template <class Build>
decltype(auto) InstantiateInactive(Build&& build, Node& parent, std::string name)
{
    return build(parent.AddChild(std::move(name)).SetActive(false));
}

/// Builds a template under a parent, then activates it: every creation hook sees the finished piece.
template <class Build>
auto& Instantiate(Build&& build, Node& parent, std::string name)
{
    Node& root = parent.AddChild(std::move(name)).SetActive(false);
    auto& built = build(root);
    root.SetActive(true);
    return built;
}

}  // namespace engine
