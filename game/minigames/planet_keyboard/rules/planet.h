#pragma once

#include "engine/motion/animator.h"
#include "engine/render/text_renderer.h"

namespace game::planet_keyboard {

class ComputerManager;

/// A planet that is made in three phases: its body, what the body wears, and the count that ends in the real thing.
class Planet : public engine::Component {
public:
    /// The scale that the body grows to on the screen.
    static constexpr float kDraftScale = 0.45f;
    static constexpr float kCountSeconds = 1.5f;
    /// From the end of the count until the big planet begins to grow.
    static constexpr float kBirthDelay = 0.35f;

    /// Plays the creation as soon as it is enabled.
    engine::Ref<engine::Animator> Animator;
    /// Pays for the planet.
    engine::Ref<ComputerManager> Manager;
    engine::Ref<engine::TextRenderer> Progress;
    /// What the screen shows until there is a planet on it.
    engine::Ref<engine::Node> ScreenEffect;
    engine::Ref<engine::Node> WaterIcon;

    /// Any phase but 1, 2 and 3 does nothing.
    void CreatePlanetAtPhase(int phase);

protected:
    virtual engine::Node& Body() const = 0;
    virtual void Dress() = 0;
    /// Pays, and brings out the big planet.
    virtual void Complete() = 0;

private:
    void CountUp();
};

/// An ocean, then its land.
class Earth final : public Planet {
public:
    static constexpr float kBigScale = 3;

    engine::Ref<engine::Node> Ocean;
    engine::Ref<engine::Node> Crate;
    engine::Ref<engine::Node> BigEarth;

private:
    engine::Node& Body() const override { return *Ocean; }
    void Dress() override;
    void Complete() override;
};

/// A ball of gas, then its ring. In hell it pays hell's money, and comes alive.
class Saturn final : public Planet {
public:
    static constexpr engine::Vec3 kRingScale{101.7626f, 101.7626f, 0.4644171f};
    static constexpr float BigScale(bool inHeaven) { return inHeaven ? 19 : 2; }

    engine::Ref<engine::Node> GasCloud;
    engine::Ref<engine::Node> Ring;
    engine::Ref<engine::Node> BigSaturn;

private:
    engine::Node& Body() const override { return *GasCloud; }
    void Dress() override;
    void Complete() override;
};

/// Hears the end of the creation, in either twin, and wins the level.
class PlanetMaker : public engine::Component {
public:
    engine::Ref<ComputerManager> Manager;

    void OnPlanetCreatedAnimTriggerEvent();
};

}  // namespace game::planet_keyboard
