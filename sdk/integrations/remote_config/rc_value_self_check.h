#pragma once

#include <vector>

namespace sdk::remoteconfig {

/// The filters' check of themselves against cases with known answers.
class RCValueTest {
public:
    /// Start-up hook.
    static void Run();
    /// The positions of the cases that come out wrong.
    static std::vector<int> FailedCases();
};

}  // namespace sdk::remoteconfig
