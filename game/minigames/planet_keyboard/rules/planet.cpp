/*
 * Grows a planet as the keyboard reports its phases: a draft body, then its dress, then a count to
 * 100 that ends in Complete, which pays and brings out the big planet. Winning is separate: an
 * animation event reaches PlanetMaker, which finishes the game after a delay.
 */
#include "game/minigames/planet_keyboard/rules/planet.h"

#include <string>

#include "game/face/vibration_manager.h"
#include "game/minigames/planet_keyboard/rules/computer_manager.h"

namespace game::planet_keyboard {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr int kBodyPhase = 1;
constexpr int kDressPhase = 2;
constexpr int kCountPhase = 3;

constexpr int kReward = 60;
constexpr float kPhaseSeconds = 0.5f;
constexpr float kBirthSeconds = 1;
constexpr float kFinishDelay = 1.5f;

void BringOut(engine::Node& bigPlanet, float scale)
{
    // The count takes 1.5 seconds, the delay 0.35 and the growth 1, so the planet is full size
    // about 2.85 seconds after phase 3 begins.
    Tween::Scale(bigPlanet, Vec3(scale), kBirthSeconds).Eased(Ease::OutElastic).Delayed(Planet::kBirthDelay);
}

}  // namespace

void Planet::CreatePlanetAtPhase(int phase)
{
    if (phase == kBodyPhase) {
        ScreenEffect->SetActive(false);
        WaterIcon->SetActive(false);
        Tween::Scale(Body(), Vec3(kDraftScale), kPhaseSeconds).Eased(Ease::OutElastic);
    } else if (phase == kDressPhase) {
        Dress();
    } else if (phase == kCountPhase) {
        Animator->SetEnabled(true);
        CountUp();
    }
}

void Planet::CountUp()
{
    // The cast cuts off the fraction, so 99.9 still shows as %99.
    const auto show = [this](float percent) { Progress->Text = "%" + std::to_string(static_cast<int>(percent)); };
    Tween::Value(Node(), 0.0f, 100.0f, kCountSeconds, show).OnComplete([this] { Complete(); });
}

void Earth::Dress()
{
    Tween::Scale(*Crate, Vec3(kDraftScale), kPhaseSeconds).Eased(Ease::OutQuart);
}

void Earth::Complete()
{
    Manager->GainScore(kReward);
    BringOut(*BigEarth, kBigScale);
}

void Saturn::Dress()
{
    Tween::Scale(*Ring, kRingScale, kPhaseSeconds).Eased(Ease::OutCubic);
}

void Saturn::Complete()
{
    ComputerManager& manager = *Manager;
    // The side decides the currency and the final scale, 19 in heaven and 2 in hell, and only
    // hell's Saturn has its own animator switched on.
    if (manager.IsHeavenGame()) {
        manager.GainScore(kReward);
    } else {
        BigSaturn->Get<engine::Animator>().SetEnabled(true);
        manager.GainSecondaryScore(kReward);
    }
    BringOut(*BigSaturn, BigScale(manager.IsHeavenGame()));
}

void PlanetMaker::OnPlanetCreatedAnimTriggerEvent()
{
    VibrationManager::Vibrate(HapticPreset::Success);
    Tween::After(Node(), kFinishDelay, [manager = Manager] { manager->FinishMiniGame(); });
}

}  // namespace game::planet_keyboard
