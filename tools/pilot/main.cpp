// Runs the real game with no window, faster than real time. The last line printed is one JSON object, and the
// exit status is 0 only if it lists no errors and the game did not end itself for a failure.
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/backend/Desktop.h"
#include "engine/backend/Window.h"
#include "engine/base/Log.h"
#include "engine/base/Program.h"
#include "engine/base/ResourceFault.h"
#include "pilot/Modes.h"
#include "pilot/campaign/Campaign.h"
#include "pilot/gallery/Gallery.h"

using namespace Ombrisel2;

static int Run(int argc, char** argv) {
    PilotOptions options;
    const std::map<std::string, SystemLanguage> languages{{"ja", SystemLanguage::Japanese},
                                                          {"en", SystemLanguage::Other},
                                                          {"zh_cn", SystemLanguage::ChineseSimplified},
                                                          {"zh_tw", SystemLanguage::ChineseTraditional}};
    CLI::App app("Plays Ombrisel2 through the same events as a player.");
    app.fallthrough()->require_subcommand(1);
    app.add_option("--home", options.home, "The data folder; a fresh temporary one by default");
    app.add_option("--seed", options.seed);
    app.add_option("--lang", options.language)->transform(CLI::CheckedTransformer(languages));
    app.add_option("--tables", options.tables, "Plain CSV files that replace the built tables")
        ->check(CLI::ExistingDirectory);

    std::function<Json(Pilot&)> mode;
    app.add_subcommand("drive", "Obey one command a line from standard input")->callback([&] {
        mode = [](Pilot& pilot) { return Drive(pilot, std::cin, std::cout); };
    });
    CampaignOptions plan;
    CLI::App* campaign = app.add_subcommand("campaign", "Play the adventure from the title")->callback([&] {
        plan.seed = options.seed;
        mode = [&](Pilot& pilot) { return PlayCampaign(pilot, plan); };
    });
    campaign->add_option("--until", plan.until, "Stop when this quest is cleared");
    campaign
        ->add_option("--restart-every", plan.restartEvery, "The mean number of frames between cold restarts")
        ->check(CLI::NonNegativeNumber);
    campaign->add_option("--shots", plan.shots, "A folder for pictures of the screens on the way");
    campaign->add_flag("--lazy", plan.lazy, "Leave every troop as it joined: no building, no equipping");
    campaign
        ->add_option("--give-up-after", plan.giveUpAfter,
                     "Stop, stuck, after so many runs in a row that clear no new quest; 0 for never")
        ->check(CLI::NonNegativeNumber);
    campaign
        ->add_option("--most-frames", plan.mostFrames,
                     "Stop, stuck, after so many frames; 0 for never, or 2.5 million when lazy")
        ->check(CLI::NonNegativeNumber);

    std::filesystem::path folder;
    std::string only;
    CLI::App* gallery =
        app.add_subcommand("gallery", "Take a picture of every screen and pop-up")->callback([&] {
            mode = [&](Pilot& pilot) { return Json{{"shots", Gallery::Tour(pilot, folder, only)}}; };
        });
    gallery->add_option("DIR", folder)->required();
    gallery->add_option("--only", only, "Only the wings whose names contain this");
    std::filesystem::path sheetFolder;
    std::string sheetsOnly;
    CLI::App* sheets =
        app.add_subcommand("sheets", "Make contact sheets of the figures, the themes and the boards")
            ->callback([&] {
                mode = [&](Pilot& pilot) {
                    return Json{{"sheets", ContactSheets(pilot, sheetFolder, sheetsOnly)}};
                };
            });
    sheets->add_option("DIR", sheetFolder)->required();
    sheets->add_option("--only", sheetsOnly,
                       "Only the sheets whose names contain this: figures, themes or boards");
    int64_t frames = 0;
    MonkeyStart start = MonkeyStart::Title;
    CLI::App* monkey = app.add_subcommand("monkey", "Tap, drag, hold and go back at random")->callback([&] {
        mode = [&](Pilot& pilot) { return RunMonkey(pilot, options.seed, frames, start); };
    });
    monkey->add_option("--frames", frames)->required()->check(CLI::PositiveNumber);
    monkey->add_flag_callback("--late", [&] { start = MonkeyStart::Late; }, "Begin from a rich save");
    monkey->add_flag_callback(
        "--roam", [&] { start = MonkeyStart::AnyPanel; }, "Visit random panels of every quest");
    app.add_subcommand("bench", "Time the fullest battle and the largest board")->callback([&] {
        mode = Bench;
    });
    int rounds = 2;
    CLI::App* themes =
        app.add_subcommand("themes", "Measure memory across a board and a battle of every theme")
            ->callback([&] {
                // As dense as the game's first window, so that its pictures take what a player's would.
                options.pixelsPerUnit = Window::preferredPixelsPerUnit;
                mode = [&](Pilot& pilot) { return VisitThemes(pilot, rounds); };
            });
    themes->add_option("--rounds", rounds, "How many times to visit them all (default 2)")
        ->check(CLI::PositiveNumber);

    CLI11_PARSE(app, argc, argv);
    Desktop::KeepMemoryLean();

    if (const std::optional<std::string> missing = Desktop::MissingResources()) {
        std::cout << ToLine({{"errors", Json::array({*missing})}}) << std::endl;
        return 1;
    }
    // Beyond the campaign, which reports how far it came, and the driver, which obeys to the end, a mode
    // stops where the game has ended itself: its log says why.
    options.stopWhenTheGameEnds = !app.got_subcommand("drive") && !app.got_subcommand("campaign");
    Pilot pilot(options);
    Json report;
    try {
        // The game may have ended at its start, before the mode starts it again.
        pilot.StopIfTheGameEnded();
        report = mode(pilot);
    } catch (const ResourceFault& fault) {
        // The pilot's own calls into the game, between its frames, can meet a layout that lacks a part.
        Log::Error("{}", fault.what());
    } catch (const Pilot::GameEnded&) {
    }
    report["errors"] = pilot.Errors();
    // A game that ended itself for a failure, such as unreadable data, did not reach the mode's end.
    const int gameStatus = pilot.GameExitStatus();
    if (gameStatus != 0) report["game_exit_status"] = gameStatus;
    std::cout << ToLine(report) << std::endl;
    return pilot.Errors().empty() && gameStatus == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    return RunTool(argc, argv, Run);
}
