#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace game::judge_the_soul {

class GamePlayController;

/// The book of deeds and sins.
class BookController : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;

    /// Turns to the page of the soul being judged.
    void Flip();
};

/// Writes and wipes the book's pages, at the moments that its animation calls for.
class BookAnimatorEvents : public engine::Component {
public:
    engine::Ref<GamePlayController> GamePlay;

    engine::Ref<engine::Node> DeedsParent;
    engine::Ref<engine::Node> SinsParent;
    std::vector<engine::Ref<engine::Node>> Deeds;
    std::vector<engine::Ref<engine::Node>> Sins;
    engine::Ref<engine::Node> DeedQuestionMark;
    engine::Ref<engine::Node> SinQuestionMark;

    /// A fresh spread is coming into view: shows the marks of the soul being judged.
    void BeforeOpen();
    /// The spread has been read and is being turned away: hides them.
    void AfterOpen();
};

}  // namespace game::judge_the_soul
