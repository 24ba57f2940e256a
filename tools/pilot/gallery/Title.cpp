/*
 * Walks the title from its terms to the question about quitting, then opens the main menu and the
 * busy sign.
 */
#include "core/dialog/NowConnecting.h"
#include "pilot/Staging.h"
#include "pilot/gallery/Gallery.h"

namespace Ombrisel2 {
namespace {

constexpr int busyText = 211;

const Gallery::Wing title("title", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    gallery.Shot("terms", 70);
    pilot.Tap("urlButton");
    gallery.Shot("terms-page");
    pilot.Tap("okButton");
    pilot.Step(30);
    Staging::PassTerms(pilot);
    gallery.Shot("ready");
    pilot.Tap("changeLanguageButton2");
    gallery.Shot("language");
    pilot.Back();
    pilot.Step(30);
    // The first Back leaves the language choice, and this one, on the bare title, asks about
    // quitting.
    pilot.Back();
    gallery.Shot("quit");

    Staging::OpenEmptyMenu(pilot);
    pilot.Tap("menuButton");
    gallery.Shot("main-menu");
    NowConnecting::Required().SetLabel(TextMaster::GetText(busyText));
    // Nothing switches the sign off again, so this picture has to be the last.
    NowConnecting::SetIsConnect(true);
    gallery.Shot("busy");
});

}  // namespace
}  // namespace Ombrisel2
