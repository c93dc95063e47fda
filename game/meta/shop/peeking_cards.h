#pragma once

#include "engine/ui/scroll_view.h"

namespace game::shop {

/// Fades the cards of a row that stand partly beyond its edges, so that a card cut in two reads as a hint of more
/// rather than as a fault; its name, which the edge would cut, fades away entirely.
class PeekingCards : public engine::Component {
public:
    explicit PeekingCards(engine::ScrollView& row) : _row(row) {}

    /// The share of the card's width that is in sight, from 0 to 1.
    static float ShareInSight(const engine::Rect& card, const engine::Rect& window);

private:
    void OnLateUpdate() override;

    engine::Ref<engine::ScrollView> _row;
};

}  // namespace game::shop
