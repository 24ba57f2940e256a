/*
 * Turns text IDs into strings through the `textLookup` hook; a label whose ID finds nothing keeps
 * what it shows, while callers of `LookUpText` get an empty string.
 */
#include "core/view/LanguageText.h"

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {
namespace {

std::optional<std::string> Find(int textID) {
    // Calling an empty `std::function` throws, so the hook is tested before the call.
    std::optional<std::string> text = *textLookup ? (*textLookup)(textID) : std::nullopt;
    if (!text) Log::Info("Textmaster is null : ID = {}", textID);
    return text;
}

}  // namespace

std::string LookUpText(int textID) {
    return Find(textID).value_or("");
}

void LanguageText::Reload() {
    if (std::optional<std::string> text = Find(textID)) node()->Require<Label>().SetText(*std::move(text));
}

void LanguageText::Bind(Binder& binder) {
    binder.Read(textID, "textID", Bounds::textId);
    if (!node()->GetComponent<Label>()) binder.Fail("only a <label> can have a textID");
}

Routine LanguageText::Start() {
    Reload();
    return {};
}

void ReloadText::OnEnable() {
    if (auto* text = node()->GetComponent<LanguageText>()) text->Reload();
}

}  // namespace Ombrisel2
