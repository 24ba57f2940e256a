/*
 * Photographs the pages behind the menu button: items, equipment, settings, achievements and help.
 * OpenEntry gives most wings their start: it opens an empty menu on a prepared save, taps the menu
 * button and then the entry, and waits for the page. From there a wing taps its way on, so each
 * picture depends on the taps before it.
 */
#include "core/screen/CreatePrefab.h"
#include "pilot/Staging.h"
#include "pilot/gallery/Gallery.h"

namespace Ombrisel2 {
namespace {

constexpr int coinPurse = 11;
constexpr Vec2 middleOfPage{180, 400};

// The save is a rich one unless the caller prepares another.
void OpenEntry(Pilot& pilot, const std::string& entry, const Staging::Prepare& prepare = Staging::MakeRich) {
    Staging::OpenEmptyMenu(pilot, prepare);
    pilot.Tap("menuButton");
    pilot.Tap(entry);
    pilot.Step(30);
}

const Gallery::Wing items("menu-items", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    OpenEntry(pilot, "items", [](SaveData& save) {
        for (const int id : {1, 6, coinPurse, 21, 31, 111}) save.itemDataList.AddItemCount(id, 12);
    });
    gallery.Shot("unusable");
    pilot.Tap("cell2");
    gallery.Shot("usable");
    pilot.Tap("useButton");
    gallery.Shot("count");
    // The same button leads on twice, first to the count and then to the confirmation. The wing
    // goes no further, so nothing is used up.
    pilot.Tap("useButton");
    gallery.Shot("confirm");

    // A new empty menu takes the place of the open confirmation before the selling page is made.
    Staging::OpenEmptyMenu(pilot);
    CreatePrefab::CreateMenu("SellItemSelect");
    gallery.Shot("sell");
});

const Gallery::Wing catalogue("menu-catalogue", [](Gallery& gallery) {
    OpenEntry(gallery.pilot, "equip");
    gallery.Shot("swords");
    for (int i = 0; i < 3; ++i) gallery.pilot.Tap("leftButton");
    gallery.Shot("rings");
    // The empty preparation replaces the default rich save, so the catalogue is seen by a player
    // who has not been given its pieces.
    OpenEntry(gallery.pilot, "equip", {});
    gallery.pilot.Tap("cell2");
    gallery.Shot("unseen");
});

const Gallery::Wing settings("menu-settings", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    OpenEntry(pilot, "etc");
    gallery.Shot("page");
    pilot.Tap("privacyPolicy");
    gallery.Shot("privacy");
    pilot.Tap("okButton");
    pilot.Step(30);
    pilot.Tap("saveCloudButton");
    gallery.Shot("upload");
    // The upload is declined, and the code typed below is not confirmed either.
    pilot.Tap("noButton");
    pilot.Tap("loadCloudButton");
    pilot.Step(30);
    pilot.Type("K7W4MXQ2");
    gallery.Shot("code");
});

const Gallery::Wing achievements("menu-achievements", [](Gallery& gallery) {
    OpenEntry(gallery.pilot, "achievement");
    for (const std::string tab : {"cell0", "cell1", "cell2", "cell3"}) {
        gallery.pilot.Tap(tab);
        gallery.Shot(tab);
    }
});

const Gallery::Wing help("menu-help", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    OpenEntry(pilot, "extras");
    int tab = 0;
    for (const std::string page : {"battle", "elements", "panels"}) {
        gallery.Shot(page, 90);
        // The wheel turns the same way both times: a little for the second picture, then much
        // further before the next tab is tapped.
        pilot.Wheel(middleOfPage, -8);
        gallery.Shot(page + "-on");
        pilot.Wheel(middleOfPage, -30);
        pilot.Step(45);
        pilot.Draw();
        // The tab is raised before it is used: "battle" is the page open at first, then cell1,
        // cell2 and cell3 follow, the last of them for the credits.
        pilot.Tap("cell" + std::to_string(++tab));
    }
    gallery.Shot("credits", 90);
});

}  // namespace
}  // namespace Ombrisel2
