#pragma once

namespace game {

/// The panels, of which one is active at a time.
enum class PanelTypes { GamePanel = 0 };

/// The popups, of which at most one is active at a time.
enum class PopupTypes {
    LevelEndPopup = 0,
    HeavenRewardedOptionPopup = 1,
    LevelCompletePopup = 2,
    CompanionPopup = 3,
    HellRewardedOptionPopup = 4,
    HeavenBonusRewardedPopup = 5,
    HellBonusRewardedPopup = 6,
    NoConnectionPopup = 7,
};

/// The overlays, of which any number may be open.
enum class OverlayTypes {
    Floating3DRewardedPrimaryMoneyOverlayUI = 0,
    Floating3DRewardedKeyOverlayUI = 1,
    KeySlotsRect3DOverlayUI = 2,
    AndroidRateUsOverlayUI = 3,
    MiniGameDescriptionOverlayUI = 4,
    TutorialHandOverlayUI = 5,
    Floating3DRewardedSecondaryMoneyOverlayUI = 6,
    HeavenShopMetaOverlayUI = 7,
    HellShopMetaOverlayUI = 8,
};

/// The showers of particles that hide a change of scene.
enum class TransitionParticleTypes {
    /// One of the default transitions, at random.
    Any = -1,
    BubbleSplashParticles = 0,
    GoldenKeyParticles = 1,
    WaterShowerParticles = 2,
    WaterSplashParticles = 3,
    WaterSpreadParticles = 4,
    WaterVortexParticles = 5,
    CoinParticles = 6,
    HeavenParticles = 7,
    HellParticles = 8,
};

}  // namespace game
