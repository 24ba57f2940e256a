/*
 * Shows the numbers and elements of a figure, and how another piece of equipment would change
 * those numbers. Compare computes the stats twice, with the current piece and with the candidate,
 * and hands each result and its difference to a StatValue. Show passes the figure's own piece, so
 * the differences are zero and no arrow appears.
 */
#include "menus/party/FigureStatsBox.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

namespace {

/// Plus the element.

}  // namespace

void StatValue::Show(std::string text, int change) {
    // The text is set before the layout is measured, since the arrows are placed by the new text's
    // bounds.
    value->SetText(std::move(text));
    value->color = change > 0 ? upColor : change < 0 ? downColor : sameColor;
    up->SetActive(change > 0);
    down->SetActive(change < 0);
    // The arrows follow the number, however long it is.
    const float textEnd = value->node()->position.x + value->Layout().bounds.max.x;
    // Half the arrow's width is added to the text's end: an end at 130 and a width of 12 give 136.
    // Both arrows can share the place because at most one is active.
    for (Node* arrow : {up, down}) arrow->position.x = textEnd + arrow->size.x / 2;
}

void StatValue::Bind(Binder& binder) {
    READ_FIELDS(binder, sameColor, upColor, downColor);
    BIND_FIELDS(binder, value, up, down);
}

void FigureStatsBox::Compare(const TroopFigureData& figure, int level, int equipId) {
    // The piece is swapped in a copy, so previewing it leaves the real figure unchanged.
    TroopFigureData candidate = figure;
    candidate.equipId = equipId;
    const FigureStats before = TroopRules::StatsOf(figure, level);
    const FigureStats after = TroopRules::StatsOf(candidate, level);
    for (int i = 0; i < std::ssize(after); ++i) {
        // Stats from Guard onwards are percentages, so the order of FigureStat matters here. Going
        // from 100 to 120 passes a change of 20.
        const bool isRate = i >= ToInt(FigureStat::Guard);
        figureParam[i]->Show(std::to_string(after[i]) + (isRate ? "%" : ""), after[i] - before[i]);
    }

    for (int slot = 0; slot < Define::maxFigureAttr; ++slot) {
        const FigureElement element = figure.GetFigureMaster()->element[slot].ID;
        figureAttributeIcon[slot]->node()->SetActive(element != FigureElement::None);
        if (element == FigureElement::None) continue;
        figureAttributeIcon[slot]->SetImage(ElementSprite(element));
        figureAttributeName[slot]->SetText(ElementTitle(element));
        figureAttributePlate[slot]->color = ElementColor(element);
    }
}

void FigureStatsBox::Bind(Binder& binder) {
    BIND_FIELDS(binder, figureAttributeIcon, figureAttributePlate, figureAttributeName, figureParam);
}

}  // namespace Ombrisel2
