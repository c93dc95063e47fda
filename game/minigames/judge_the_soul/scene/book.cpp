/*
 * Builds the open book and wires its animation to the game. Each page has a lasting heading and a
 * hidden parent that holds the marks and a question mark, and BookAnimatorEvents receives
 * references to them. A Flip trigger turns the leaf and calls BeforeOpen as it lands, and the next
 * Flip calls AfterOpen before turning again.
 */
#include "game/minigames/judge_the_soul/rules/book.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/art/palette.h"
#include "game/minigames/judge_the_soul/scene/book_meshes.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr engine::Pose kBookPose{.Position = {0, 0.62f, -6.25f}, .Euler = {44, 0, 0}, .Scale = Vec3(0.8f)};

// On a page, from its middle. The marks fill a honeycomb row by row.
constexpr std::array<Vec2, kMostMarks> kMarkPlaces{{{-0.18f, 0.17f},
                                                    {0.18f, 0.17f},
                                                    {-0.36f, -0.13f},
                                                    {0, -0.13f},
                                                    {0.36f, -0.13f},
                                                    {-0.18f, -0.43f},
                                                    {0.18f, -0.43f}}};
constexpr Vec3 kHeadingPlace{0, 0.48f, 0};
constexpr Vec3 kQuestionPlace{0, -0.12f, 0};
constexpr float kHeadingSize = 0.27f;
constexpr float kQuestionSize = 0.95f;
/// The gutter takes a little of each page.
constexpr float kPageMiddle = kPageSize.x / 2 + 0.04f;

constexpr float kTurnSeconds = 0.32f;
constexpr float kPopSeconds = 0.25f;

/// What is written on one page.
struct Page {
    Node& MarksParent;
    std::vector<engine::Ref<Node>> Marks;
    // It hangs under MarksParent like the marks, so hiding that parent hides it too.
    Node& QuestionMark;
};

Node& AddWriting(Node& parent, std::string text, Vec3 place, float size, engine::Color ink)
{
    auto& writing = parent.AddChild(text, {.Position = place}).Add<engine::TextRenderer>();
    // The text also names the node, so it may be moved away only after AddChild has used it.
    writing.Text = std::move(text);
    writing.Style = {.Size = size, .Fill = ink};
    return writing.Node();
}

Page AddPage(Node& book, float x, std::string heading, const engine::Mesh& mark, engine::Color ink)
{
    // The page node carries the ink depth, so everything written on it can be placed at a depth of
    // 0.
    Node& page = book.AddChild("Page", {.Position = {x, 0, kInkDepth}});
    // Inactive at first, so that an unused page shows its heading alone.
    Node& marksParent = page.AddChild("Marks").SetActive(false);
    std::vector<engine::Ref<Node>> marks;
    for (const Vec2& place : kMarkPlaces) {
        // A mark is made for every place up front, whatever number a soul needs.
        marks.emplace_back(AddModel(marksParent, "Mark", mark, {.Position = {place, 0}}, {.CastsShadow = false}));
    }
    AddWriting(page, std::move(heading), kHeadingPlace, kHeadingSize, ink);
    return {marksParent, std::move(marks), AddWriting(marksParent, "?", kQuestionPlace, kQuestionSize, ink)};
}

/// The leaf swings over, and the new soul's marks pop out as it lands.
Clip TurnClip(Node& leaf, BookAnimatorEvents& events)
{
    // The keys begin when the leaf lands, at 0.32 s, and end at 0.57 s. OutBack carries the marks
    // a little past full size before they settle.
    const engine::Keys<float> pop{{kTurnSeconds, 0.3f}, {kTurnSeconds + kPopSeconds, 1, Ease::OutBack}};
    // Flattened half way, the leaf's curve comes out mirrored and fits the left block.
    return Clip(kTurnSeconds + kPopSeconds)
        .Active(leaf, {{0, true}, {kTurnSeconds, false}})
        .Euler(leaf, {{0, {}}, {kTurnSeconds, {0, 180, 0}}})
        .Scale(leaf, {{0, Vec3(1)}, {kTurnSeconds, Vec3(1, 1, -1)}})
        .Scale(*events.DeedsParent, pop)
        .Scale(*events.SinsParent, pop)
        .Event(kTurnSeconds, [&events] { events.BeforeOpen(); });
}

/// A spread stays readable until the next flip, which begins by putting it away.
void Animate(engine::Animator& animator, Node& leaf, BookAnimatorEvents& events)
{
    // The first Flip goes straight from Blank to Turn, as there is no spread to put away. Later
    // ones pass through PutAway, whose empty clip fires its event at time 0 and moves on by
    // itself, so one trigger does both steps.
    animator.AddState("Blank", Clip())
        .AddState("Turn", TurnClip(leaf, events))
        .AddState("PutAway", Clip().Event(0, [&events] { events.AfterOpen(); }))
        .AddTransition({.From = "Blank", .To = "Turn", .Trigger = "Flip", .Fade = 0})
        .AddTransition({.From = "Turn", .To = "PutAway", .Trigger = "Flip", .Fade = 0})
        .AddTransition({.From = "PutAway", .To = "Turn", .AtEnd = true, .Fade = 0});
}

}  // namespace

BookController& AddBook(Node& parent, GamePlayController& gamePlay)
{
    Node& book = AddModel(parent, "Book", BookMesh(), kBookPose);
    // Its back comes into view during the half turn, so both sides must be drawn.
    Node& leaf = AddModel(book, "Leaf", LeafMesh(), {}, {.IsDoubleSided = true}).SetActive(false);
    // The middle of a page lies 1.3 / 2 + 0.04 = 0.69 from the spine, to the left for deeds and to
    // the right for sins.
    const Page deeds = AddPage(book, -kPageMiddle, "Deeds", DeedMarkMesh(), art::colors::kHeavenInk);
    const Page sins = AddPage(book, kPageMiddle, "Sins", SinMarkMesh(), art::colors::kLavaCrust);

    BookAnimatorEvents& events = book.Add<BookAnimatorEvents>();
    events.GamePlay = gamePlay;
    events.DeedsParent = deeds.MarksParent;
    events.Deeds = deeds.Marks;
    events.DeedQuestionMark = deeds.QuestionMark;
    events.SinsParent = sins.MarksParent;
    events.Sins = sins.Marks;
    events.SinQuestionMark = sins.QuestionMark;

    BookController& controller = book.Add<BookController>();
    controller.Animator = book.Add<engine::Animator>();
    // This has to follow the filling of events, because TurnClip dereferences both mark parents
    // while it builds the clip.
    Animate(*controller.Animator, leaf, events);
    return controller;
}

}  // namespace game::judge_the_soul
