/*
 * Keeps the list of mini-games that the game is made of and derives the level names from it.
 * MiniGames calls one factory function per entry and returns the results as a catalogue; app::Boot
 * uses it when it is given no other. LevelIds builds a catalogue of its own from the same
 * function, so a mini-game added to the list reaches both the main scene and the level names
 * without a second list to update. Nothing is cached here between calls.
 */
#include "app/catalogue.h"

#include "game/core/levels/level_data.h"
#include "game/minigames/border_gate/border_gate.h"
#include "game/minigames/coin_push/coin_push.h"
#include "game/minigames/complete_the_figure/complete_the_figure.h"
#include "game/minigames/cube_painting/cube_painting.h"
#include "game/minigames/demon_wing_shoot/demon_wing_shoot.h"
#include "game/minigames/escape_from_hell/escape_from_hell.h"
#include "game/minigames/halo_stack/halo_stack.h"
#include "game/minigames/harp_master/harp_master.h"
#include "game/minigames/harvester/harvester.h"
#include "game/minigames/hell_forge/hell_forge.h"
#include "game/minigames/hell_temperature/hell_temperature.h"
#include "game/minigames/judge_the_soul/judge_the_soul.h"
#include "game/minigames/lava_pipes/lava_pipes.h"
#include "game/minigames/meteor_shower/meteor_shower.h"
#include "game/minigames/odd_one_out/odd_one_out.h"
#include "game/minigames/open_the_gate/open_the_gate.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/planet_keyboard/planet_keyboard.h"
#include "game/minigames/pray_letters/pray_letters.h"
#include "game/minigames/rise_hell_fire/rise_hell_fire.h"
#include "game/minigames/river_flight/river_flight.h"
#include "game/minigames/slap_duel/slap_duel.h"
#include "game/minigames/soul_transporter/soul_transporter.h"
#include "game/minigames/stack_hell/stack_hell.h"
#include "game/minigames/stealth_master/stealth_master.h"
#include "game/minigames/throw_halo/throw_halo.h"
#include "game/minigames/throw_match/throw_match.h"
#include "game/minigames/vending_machine/vending_machine.h"
#include "game/minigames/whac_a_mole/whac_a_mole.h"
#include "game/minigames/wheel_of_fortune/wheel_of_fortune.h"
#include "game/minigames/wing_sort/wing_sort.h"

namespace app {

game::Catalogue MiniGames()
{
    // A new mini-game needs its header included above and its factory called here. One namespace
    // may supply two entries, as river_flight does with HeavenRiver and HellRiver, and a factory
    // need not share its namespace's name: harvester supplies GhostRider and cube_painting
    // supplies GridPainter.
    return {
        game::harvester::GhostRider(),
        game::river_flight::HeavenRiver(),
        game::river_flight::HellRiver(),
        game::hell_temperature::Entry(),
        game::harp_master::HarpMaster(),
        game::judge_the_soul::HeavenOrHell(),
        game::judge_the_soul::HellOrHeaven(),
        game::throw_halo::ThrowHalo(),
        game::halo_stack::HaloStack(),
        game::planet_keyboard::HeavenComputer(),
        game::planet_keyboard::HellComputer(),
        game::pray_letters::PrayLetters(),
        game::escape_from_hell::EscapeFromHell(),
        game::pit_and_portal::HellPit(),
        game::pit_and_portal::HeavenPortal(),
        game::complete_the_figure::CompleteTheAngel(),
        game::complete_the_figure::CompleteTheDemon(),
        game::slap_duel::HolySlap(),
        game::slap_duel::EvilSlap(),
        game::border_gate::BorderHeaven(),
        game::whac_a_mole::WhacAMole(),
        game::whac_a_mole::WhacAMoleHell(),
        game::rise_hell_fire::RiseHellFire(),
        game::throw_match::ThrowMatch(),
        game::demon_wing_shoot::DemonWingShoot(),
        game::wheel_of_fortune::WheelOfFortune(),
        game::open_the_gate::OpenTheGate(),
        game::vending_machine::VendingMachine(),
        game::cube_painting::GridPainter(),
        game::meteor_shower::MeteorShower(),
        game::lava_pipes::LavaPipes(),
        game::odd_one_out::FindTheOdd(),
        game::hell_forge::HellForge(),
        game::stack_hell::StackHell(),
        game::stealth_master::EscapeMaster(),
        game::wing_sort::WingSort(),
        game::soul_transporter::SoulTransporter(),
        game::coin_push::BonusGameHeaven(),
        game::coin_push::BonusGameHell(),
    };
}

std::vector<std::string> LevelIds()
{
    std::vector<std::string> ids;
    // The catalogue is a temporary. Before C++23 it is destroyed once the range is set up, ahead
    // of the first pass, so the loop relies on LevelsOf returning levels that do not refer to it.
    for (const game::LevelData& level : game::LevelsOf(MiniGames())) {
        // One name per level and not per mini-game, in the order that LevelsOf gives; no levels
        // yield an empty list.
        ids.push_back(game::NameOf(level.LevelID));
    }
    return ids;
}

}  // namespace app
