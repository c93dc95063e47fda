#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ad_records.h"

namespace services {

/// Opens the screen that lists the state of ad mediation and offers a preview of each full-screen advert.
void OpenTestSuiteScreen(const std::vector<std::string>& statusLines, const std::function<void(AdKind)>& preview);

}  // namespace services
