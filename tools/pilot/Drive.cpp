/*
 * Lets another program play the game through text, with one command per line and one line of JSON
 * per answer. Drive reads a command, and Obey either describes the current state or passes the
 * command to Act, which works the pilot. Meanwhile an Ear listens after each frame, and what it
 * heard goes into the answer of the command that ran those frames.
 */
#include <iostream>
#include <set>
#include <sstream>

#include "battle/BattleRoot.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEObject.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "data/save/SaveJson.h"
#include "engine/base/Strings.h"
#include "pilot/Modes.h"

namespace Ombrisel2 {
namespace {

// Gives a point only for exactly two numbers. Act relies on this to tell "tap 100 200", a
// position, from "tap Start", a control's name.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 2 || !ParseFloat(words[0]) || !ParseFloat(words[1])) return std::nullopt;
    return Vec2(*ParseFloat(words[0]), *ParseFloat(words[1]));
}

Json Look() {
    const Sight sight = Sight::Take();
    Json controls = Json::array();
    for (const Control& control : sight.controls) {
        // The four numbers are the left and top or bottom edge as `min` has it, then width and
        // height, rounded to whole units.
        const Vec4 box = glm::round(Vec4(control.box.min, control.box.Size()));
        controls.push_back({{"name", control.name}, {"box", {box.x, box.y, box.z, box.w}}});
    }
    return {
        {"scene", sight.scene}, {"screens", sight.screens}, {"texts", sight.texts}, {"controls", controls}};
}

Json Describe(const std::optional<GameFigureParam>& figure) {
    // An empty slot becomes null and is not left out, so positions in the hand stay as they are in
    // the game.
    if (!figure) return nullptr;
    return {{"player", figure->player},
            {"figureId", figure->figureId},
            {"level", figure->level},
            {"equipId", figure->equipId},
            {"enhance", figure->enhance}};
}

Json Describe(const GamePlayerParam& side) {
    Json hand = Json::array();
    for (const auto& figure : side.hand) hand.push_back(Describe(figure));
    return {{"hp", side.hp},
            {"hpMax", side.hpMax},
            {"mp", side.mp},
            {"mpMax", side.mpMax},
            {"protection", side.protection},
            {"curse", side.curse},
            {"counterAttack", side.counterAttack},
            {"combo", side.combo},
            {"comboMax", side.comboMax},
            {"stealGold", side.stealGold},
            {"deck", side.deck.size()},
            {"hand", hand}};
}

Json Describe(const GameData& battle) {
    Json cells = Json::array();
    for (const Cell cell : cellsByRow) {
        const auto& object = battle.panel.panelObject[cell];
        const auto& chest = battle.panel.panelItem[cell];
        cells.push_back({{"x", cell.x},
                         {"y", cell.y},
                         {"map", battle.panel.map[cell]},
                         {"putFigure", Describe(battle.panel.putFigure[cell])},
                         {"panelObject", object ? Json(object->battleObjectId) : Json()},
                         {"panelItem", chest ? Json(chest->itemId) : Json()}});
    }
    const auto& [player, enemy] = battle.playerParam;
    return {{"currentPlayer", battle.currentPlayer},
            {"currentTurn", battle.currentTurn},
            {"cells", cells},
            {"playerParam", {Describe(player), Describe(enemy)}}};
}

/// Gives false for a command that is unknown or cannot be carried out.
bool Act(Pilot& pilot, std::string_view verb, const std::string& rest) {
    const std::optional<Vec2> point = ParsePoint(rest);
    // Text that is no number counts as -1, so it is refused along with negative counts. "step -3"
    // matches no later branch either and ends as false.
    if (verb == "step" && ParseInt(rest).value_or(-1) >= 0) {
        pilot.Step(*ParseInt(rest));
    } else if (verb == "tap" && point) {
        // Must come before the plain "tap" below, which would take the coordinates for a name.
        pilot.TapAt(*point);
    } else if (verb == "tap") {
        return pilot.Tap(rest);
    } else if (verb == "press" && point) {
        pilot.Press(*point);
    } else if (verb == "move" && point) {
        pilot.Move(*point);
    } else if (verb == "release") {
        pilot.Release();
    } else if (verb == "back") {
        pilot.Back();
    } else if (verb == "type") {
        pilot.Type(rest);
    } else if (verb == "pause") {
        pilot.Pause();
    } else if (verb == "quit") {
        pilot.Quit();
    } else {
        // Commands that lacked a proper argument, such as "press" without a point, also end up
        // here and give false.
        return verb == "shot" && pilot.Shot(rest);
    }
    return true;
}

/// Notes each sound effect as it starts and each change of music, for the answer to the next command.
class Ear {
public:
    // A sound counts as new if its component was not there at the previous call. The older
    // pointers are only compared and not followed, as their objects may be gone.
    void Listen() {
        std::set<const SEObject*> now;
        if (SEPlayer::instance()) {
            for (const SEObject* sound : SEPlayer::instance()->node()->GetComponents<SEObject>()) {
                now.insert(sound);
                if (!playing.contains(sound)) heard.push_back(sound->playFile());
            }
        }
        // Replaced even when there is no player, so that sounds of a scene that has gone are
        // forgotten.
        playing = std::move(now);
        if (std::string track = BGMPlayer::playFileName(); track != music) {
            music = track;
            heard.push_back("music:" + track);
        }
    }
    // Hands over the notes and leaves the list empty for the next command.
    Json Take() { return std::exchange(heard, {}); }

private:
    std::set<const SEObject*> playing;
    std::vector<std::string> heard;
    std::string music;
};

Json Obey(Pilot& pilot, std::string_view line) {
    // Expects a trimmed line that is not blank: front() needs a word, and cutting off the verb's
    // length works only if the line starts with it.
    const std::string_view verb = Words(line).front();
    if (verb == "look") return Look();
    if (verb == "battle") return BattleRoot::instance() ? Describe(BattleRoot::Data()) : Json::object();
    // Without global data there is no save to show, so the command goes on to Act, which does not
    // know it and answers false.
    if (verb == "save" && GlobalData::Exists()) return Json::parse(SaveJson::Write(LiveSave()));
    const bool done = Act(pilot, verb, std::string(Trim(line.substr(verb.size()))));
    if (!done) Log::Error("Cannot obey: {}", line);
    return {{"ok", done}, {"frames", pilot.Frames()}};
}

}  // namespace

std::string ToLine(const Json& json) {
    // No indentation keeps the answer on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Drive(Pilot& pilot, std::istream& commands, std::ostream& answers) {
    Ear ear;
    // The callback refers to the local `ear`, so it is cleared before this function returns.
    pilot.afterFrame = [&] { ear.Listen(); };
    // Quitting is tested first, so that no further line is waited for after a "quit".
    for (std::string line; !pilot.HasQuit() && std::getline(commands, line);) {
        if (Trim(line).empty()) continue;
        Json answer = Obey(pilot, Trim(line));
        // The ear is emptied whatever the command was, but only answers with an "ok" take the
        // sounds, which keeps them out of the descriptions of the screen and the battle.
        if (Json sounds = ear.Take(); !sounds.empty() && answer.contains("ok"))
            answer["sounds"] = std::move(sounds);
        // std::endl flushes, so a program that waits for this answer before it sends more does not
        // wait in vain.
        answers << ToLine(answer) << std::endl;
    }
    pilot.afterFrame = nullptr;
    return {{"frames", pilot.Frames()}};
}

}  // namespace Ombrisel2
