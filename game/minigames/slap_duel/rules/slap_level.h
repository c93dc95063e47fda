#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game::slap_duel {

class CharactersController;

/// One variant's duellists, and how fast its needle swings.
class SlapLevel : public engine::Component {
public:
    engine::Ref<slap_duel::CharactersController> CharactersController;
    /// Seconds for one sweep of the needle.
    float IndicatorTime = 1;
};

}  // namespace game::slap_duel
