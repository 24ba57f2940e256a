/*
 * Asks a yes/no question in a message box and waits for the answer. Anything but Yes leaves the
 * game running; on Yes the save is written before the engine is told to quit.
 */
#include "flow/QuitConfirm.h"

#include "core/dialog/SystemMessageJob.h"
#include "data/global/GlobalData.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2::GameFlow {
namespace {

constexpr int quitQuestionText = 861;

}  // namespace

Routine QuitConfirm(Handle<Node> parent) {
    using Box = SystemMessageJob;
    const std::string question = TextMaster::GetText(quitQuestionText);
    co_yield parent ? Box::TitleShowMessage(parent, question, Box::ButtonType::YesNo)
                    : Box::ShowMessage(question, Box::ButtonType::YesNo);
    if (!Box::isYes) co_return;
    SaveData::Save();
    Engine::Get().Quit();
}

}  // namespace Ombrisel2::GameFlow
