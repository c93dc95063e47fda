#pragma once

namespace sdk {

/// Reports how long start-up took, until the game could be touched and until it was, and the remote fetch.
class QuilloxQualityTracking {
public:
    // One start-up hook for each phase; each notes its moment in GlobalData.
    static void OnSubSystemRegistration();
    static void OnAfterAssembliesLoaded();
    static void OnBeforeSplashScreen();
    static void OnBeforeSceneLoad();
    static void OnAfterSceneLoad();
};

}  // namespace sdk
