#pragma once

#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "menus/party/PartyRules.h"
#include "menus/party/TroopBox.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Shows the player's characters in a carousel, to choose an item's target, a troop to edit or a quest's
/// party. It leaves its answer in the static fields.
class CharacterSelectJob : public GameBehaviour<CharacterSelectJob> {
public:
    /// `Edit` offers the party of the quest in play, `RootEdit` everyone.
    enum class SelectType { ItemUse, Edit, RootEdit, Party };
    using SortType = CharacterSortType;

    static inline RunStatic<bool> selectYes;
    static inline RunStatic<bool> endJob;
    /// The leader first.
    static inline RunStatic<std::vector<int>> selectParty;
    /// Both follow the display.
    static inline RunStatic<int> selectCharacterId;
    static inline RunStatic<int> selectTroopIndex;

    /// Both are called before its first frame; `SetQuest` only for `Party`.
    void Initialize(SelectType type, int itemId, int currentTroopIndex);
    void SetQuest(int questId, int questLevel);
    /// Closes it with no choice made.
    void SetClose();

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    bool IsEditing() const { return selectType == SelectType::Edit || selectType == SelectType::RootEdit; }
    void SetUpPurpose();
    void SetItemInfo();
    void Sort(SortType type);
    void OnChangeCharacter();
    void SetCharacterInfo(const CharacterData& character);
    void SetFigureDetail(const TroopData& troop);
    void DispTroopCount();
    void OnChangeTroopName();
    void StepTroop(int step);
    void UpdateButton(const CharacterData& character);
    void SelectChara();
    void ShowParty();
    bool Finish(bool yes);
    void Closed() override { back.Erase(); }

    SelectType selectType = SelectType::RootEdit;
    int useItemId = 0;
    SortType sortType = SortType::New;
    /// Character ids: in the order `New`, as shown, and the party so far.
    std::vector<int> characterSelectBaseList, characterSelectList, selectChara;
    bool isFixedMember = false;
    BackHandler back;

    Handle<Carousel> carousel;
    Handle<TroopBox> troopBox;
    Handle<Label> nextExp, sortLabel;
    Handle<Slider> nextExpBar;
    Handle<Node> sortButton, figureDetail;
    Handle<ScrollView> figureList;

    Handle<Node> forEdit, editButton, troopChangeButtonLeft, troopChangeButtonRight;
    Handle<Label> troopNumberText;
    Handle<TextInput> troopNameInput;

    Handle<Node> forItemTarget, useButton;
    Handle<Sprite> itemPic;
    Handle<Label> itemName, itemAmount, itemDescription;
    Color enableUseButtonColor, disableUseButtonColor;

    Handle<Node> forQuest, selectButton, removeButton, questButton, restrictedText;
    Handle<Sprite> leaderCharaPic;
    Handle<Label> leaderAbility;
};

}  // namespace Ombrisel2
