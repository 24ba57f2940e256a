#pragma once

#include <functional>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "core/service/Cloud.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Ombrisel2 {

/// The settings: volumes, the screen filter, the web links, and the two ways to move a save.
class EtcJob : public GameBehaviour<EtcJob> {
public:
    static constexpr char backActionName[] = "EtcJob";

    void Bind(Binder& binder) override;
    Routine Start() override;
    void Update() override;

private:
    void BindLinks();
    /// The button runs the dialogue, during which the others and the back key wait.
    void BindDialogue(Node* button, std::function<Routine()> dialogue);
    Routine Guarded(Routine dialogue);
    void ToggleFilter();
    void ShowFilter();
    Routine SaveCloud();
    Routine LoadCloud();
    bool Back();
    void Closed() override { back.Erase(); }

    BackHandler back;
    Handle<Cloud> cloud;

    Handle<Slider> bgmVolume, seVolume;
    Handle<Label> label_Filter;
    Handle<Node> filter, privacyPolicy, survey, contact, review;
    Handle<Node> saveCloudButton, loadCloudButton, googlePlayOptions, saveButton, loadButton;
};

}  // namespace Ombrisel2
