#pragma once

#include <array>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// The pager of the help pages and the credits. Each page is a template of its own, on the layer below.
class ExtraContentsJob : public GameBehaviour<ExtraContentsJob> {
public:
    static constexpr char backActionName[] = "ExtraContentsJob";
    static constexpr std::array prefabKeys{"ExtraContentsChild0", "ExtraContentsChild1",
                                           "ExtraContentsChild2", "ExtraContentsChild3"};

    Routine Close() override;

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void ShowPage(int page);
    bool Back();
    void Closed() override;

    BackHandler back;
    Handle<Carousel> grid;
    /// The page on show.
    Handle<Node> prevObject;
};

}  // namespace Ombrisel2
