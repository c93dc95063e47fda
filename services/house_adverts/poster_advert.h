#pragma once

#include <string>

#include "engine/scene/node.h"

namespace services {

/// Makes a child with the words of a poster that is one unit wide and high: a headline, and the mark of an advert.
engine::Node& AddPosterLettering(engine::Node& poster, const std::string& headline);

}  // namespace services
