#pragma once

#include <string>
#include <vector>

namespace sdk {

/// One check of something that a game has to provide to the SDK.
struct CustomTestMethodAttribute {
    /// How a check came out, in words for the game's developer.
    struct Result {
        bool Passed = false;
        std::string Message;
    };

    const char* TestName = nullptr;
    Result (*Run)() = nullptr;
};

/// A class that depends on the game, with the checks that say whether the game has done its share.
struct CustomTestClassAttribute {
    const char* ClassName = nullptr;
    std::vector<CustomTestMethodAttribute> Tests;
};

/// Checks what the game has registered with InGameAnalyticsProvider, while a level runs.
///
/// They are for a game's developers and tests: no start-up hook runs them, so they are not linked into the game.
class InGameAnalyticsImplementationTests {
public:
    using Result = CustomTestMethodAttribute::Result;

    static Result LevelIndexGettingTest();
    static Result LevelTagGettingTest();
    static Result AdditionalAnalyticsGettingTest();

    /// The three by name.
    static CustomTestClassAttribute All();
};

}  // namespace sdk
