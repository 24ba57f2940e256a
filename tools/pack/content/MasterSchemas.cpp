// The columns of every master table. The order is the game's file format; the row types in
// src/data/master/ say what each column means.
#include "pack/content/References.h"
#include "pack/content/Schema.h"

namespace Ombrisel2::Pack {

namespace {

using Type = Column::Type;

// Leaves the type at Column's default. Text, Enum and Unread rest on the same default.
Column Int(std::string name) {
    return {.name = std::move(name)};
}
Column Decimal(std::string name) {
    return {.name = std::move(name), .type = Type::Decimal};
}
Column String(std::string name) {
    return {.name = std::move(name), .type = Type::String};
}
// A named value is still a number in the game's file, so only the names are added and the type is
// left alone.
Column Enum(std::string name, Enumeration members) {
    return {.name = std::move(name), .members = std::move(members)};
}
// One Column describes all the pairs. Without members no names are on offer, as for an enemy's
// troop, whose pairs hold row numbers.
Column Pairs(std::string name, int count, Enumeration members = {}) {
    return Column{.name = std::move(name), .type = Type::Pair, .members = std::move(members)}.List(count);
}
// A text is referred to by number, hence an Int and not a String.
Column Text(std::string name) {
    return Int(std::move(name)).Of(Kind::text);
}
Column Sprite(std::string name) {
    return String(std::move(name)).Of(Kind::sprite);
}
/// A template in the folder of animated pictures.
Column Picture(std::string name) {
    return String(std::move(name)).Of(Kind::layout, "SpriteAnimFiles/Prefab/");
}
// Optional is built in, so a row may always leave an effect out; Picture leaves that choice to its
// caller.
Column Effect(std::string name) {
    return String(std::move(name)).Of(Kind::layout, "Prefabs/Effects/").Optional();
}
/// Cells that the file format has and no rule reads.
Column Unread(int count = 1) {
    // Columns are told apart by position in the game's file. Dropping these cells or miscounting
    // them would shift every column that follows.
    return Int("").List(count);
}

/// Names for consecutive numbers.
Enumeration From(int first, std::initializer_list<const char*> names) {
    // From(13, {"hit", "guard"}) gives hit 13 and guard 14. A name put in the middle of a list
    // renumbers all the names after it.
    Enumeration members;
    for (const char* name : names) members.push_back({name, first++});
    return members;
}

// Appends without looking for clashes, so two names may share a number, as some columns need. The
// left side is taken by value, which leaves a named enumeration there unchanged.
Enumeration operator+(Enumeration left, const Enumeration& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// The nine elements; several columns number them from another start.
Enumeration Elements(int first = 1) {
    // Elements() runs from 1 to 9, Elements(4) from 4 to 12.
    return From(first,
                {"attack", "magic", "protect", "curse", "heal", "mana", "steal", "counter", "lifeFall"});
}

Enumeration FigureTypes(int first = 1) {
    // Seven names: 1 to 7 by default, 10 to 16 for FigureTypes(10).
    return From(first, {"folk", "beast", "flier", "sea", "spirit", "construct", "dragon"});
}

Enumeration Categories(int first = 1) {
    // Nineteen names: 1 to 19 by default, 40 to 58 for Categories(40).
    return From(first, {"sword", "spear", "axe", "dagger", "bow", "staff", "wand", "book", "hammer", "horn",
                        "shield", "helm", "armour", "robe", "boots", "gloves", "ring", "amulet", "charm"});
}

Enumeration Modifiers() {
    // The first three are 1 to 3, the elements 4 to 12, hit and guard 13 and 14, startMp and
    // critical 16 and 17. The number 15 has no name, which is why the last two need a list of
    // their own.
    return From(1, {"hp", "mp", "spellRate"}) + Elements(4) + From(13, {"hit", "guard"}) +
           From(16, {"startMp", "critical"});
}

/// The groups of figures that equipment and battle objects single out.
Enumeration FigureGroups() {
    // Elements take 1 to 9 and figure types 10 to 16, so the number alone tells which kind of
    // group is meant.
    return Elements() + FigureTypes(10);
}

Enumeration Rewards() {
    // The third value names the table to which the reward's number belongs; None has no table.
    // Columns that are ChosenBy a reward type rely on it.
    return {
        {"None", 0}, {"Figure", 1, "figuremaster"}, {"Equip", 2, "equipmaster"}, {"Item", 3, "itemmaster"}};
}

Enumeration YesNo() {
    return From(0, {"no", "yes"});
}

// A row that leaves hit out gets 100, and one that leaves atlas out gets Figures. The ten slots
// take names of equipment categories, numbered from 1.
Schema Figures() {
    return {"figuremaster",
            {Int("id"),
             Text("name"),
             Enum("kind", From(1, {"man", "woman"})).Optional(),
             Enum("type", FigureTypes()),
             Int("rarity"),
             Pairs("elements", 3, Elements()),
             Int("hp"),
             Int("mp").Optional(),
             Int("cost"),
             Int("guard").Optional(),
             Int("hit").Or("100"),
             Int("critical").Optional(),
             Int("limit"),
             Picture("model"),
             Sprite("picture"),
             String("atlas").Or("Figures"),
             Text("description"),
             Int("spell").Of("spellmaster").Optional(),
             Unread(),
             Enum("slots", Categories()).List(10),
             Unread(20),
             Int("castRate").Optional()}};
}

Schema Spells() {
    // Two effects name a table: argument is then a row of battleobjectmaster for MakePanel and a
    // row of figuremaster for ChangeFigure.
    const Enumeration effects = {{"Extra", 0},
                                 {"MakePanel", 1, "battleobjectmaster"},
                                 {"Param", 2},
                                 {"AttrAtk", 3},
                                 {"PanelAtk", 4},
                                 {"FigureLvAtk", 5},
                                 {"FigureTypeAtk", 6},
                                 {"EquipCategoryAtk", 7},
                                 {"ChangeFigurePlayer", 8},
                                 {"ChangeFigure", 9, "figuremaster"}};
    // The first list ends with MP at 13. CreatePanel is 16, and 14 and 15 have no name.
    const Enumeration targets =
        From(0, {"Panel", "PanelSpace", "EnemyFigure", "MyFigure", "MyEnemyFigure", "EnemySlot", "MySlot",
                 "MyEnemySlot", "EnemyStage", "MyStage", "MyEnemyStage", "Face", "HP", "MP"}) +
        From(16, {"CreatePanel"});
    // The three lists behind argument all start at 1, so attack, folk and sword are the same
    // number. Only effect tells which is meant, so a change to one of the two columns has to
    // consider the other.
    return {"spellmaster",
            {Int("id"), Text("name"), Enum("pays", From(1, {"MP", "HP"})).Or("MP"), Int("cost"),
             Int("costUp").Optional(), Enum("effect", effects),
             Enum("argument", Elements() + FigureTypes() + Categories()).ChosenBy("effect"),
             Decimal("amount").List(2), Decimal("success").List(2), Sprite("icon"), Enum("target", targets),
             Effect("animation"), Text("hint"), Text("description"), Unread(),
             Enum("aiCells", From(0, {"any", "capturing", "idle"})).Optional()}};
}

Schema Abilities() {
    return {"abilitymaster", {Int("id"), Text("name"), Enum("element", Elements()), Text("description")}};
}

Schema BattleObjects() {
    // HP0 is 4 here and 11 among the effects below. Each column has its own numbers, so the same
    // name may stand in both.
    const Enumeration conditions =
        From(0, {"Put", "Interpose", "PutEveryTurn", "AutoEveryTurn", "HP0", "KillTurn0"});
    const Enumeration effects =
        From(0, {"None", "Param", "AttackMachine", "Stone", "NeutralSoldier", "ElementHP", "ElementMP",
                 "ElementStealGold", "Element", "Toride", "TurnLimit0", "HP0", "Ex", "Gold", "Crystal"});
    // What a Param object changes; the other effects name an element.
    const Enumeration parameters = From(1, {"hp", "mp", "spellRate", "attackPower", "magicPower"}) +
                                   From(13, {"hit", "guard"}) + From(17, {"critical"});
    // category puts elements and parameters on the same numbers: attack and hp are both 1, and
    // effect decides between them. In strength the numbers stay apart: elements 1 to 9, figure
    // types 10 to 16, equipment categories 40 to 58.
    return {"battleobjectmaster",
            {Int("id"),
             Text("name"),
             Sprite("icon"),
             Picture("model"),
             Enum("when", conditions),
             Enum("effect", effects),
             Enum("category", Elements() + parameters).Optional(),
             Enum("receiver", From(0, {"enemy", "figure", "player"})).Or("figure"),
             Int("amount"),
             Decimal("amountUp").Optional(),
             Int("price").Optional(),
             Decimal("priceUp").Optional(),
             Enum("sort", From(1, {"Front", "Normal", "Back"})).Or("Normal"),
             Enum("shown", YesNo()).Or("yes"),
             Enum("moves", YesNo()).Optional(),
             Int("turns").Optional(),
             Int("hp").Optional(),
             Enum("brokenBy", Elements()).Optional(),
             Effect("breakEffect"),
             Pairs("strength", 5, FigureGroups() + Categories(40)),
             Text("prediction"),
             Text("description")}};
}

Schema Enemies() {
    // Each of the five pairs holds a figure and, where other pairs have an amount, a row of
    // equipmaster.
    Column troop = Pairs("troop", 5).Of("figuremaster");
    troop.amountRefersTo = "equipmaster";
    // An enemy without music of its own gets row 4 of bgmmaster, so that row has to stay in the
    // music table.
    return {"enemymaster",
            {Int("id"), Int("character").Of("charactermaster"), Unread(), troop, Unread(4), Int("accuracy"),
             Unread(5), Int("exp").Or("100"), Unread(3), Int("stage").Of("stageshapemaster"),
             Int("objects").Of("battleobjectmaster").List(6), Int("chests").Of("itemmaster").List(3),
             Unread(), Int("music").Of("bgmmaster").Or("4"), Text("tips").List(3),
             Int("theme").Of("panelthememaster").Optional()}};
}

Schema Equipment() {
    // rarity is a number and yet refers to a sprite, by way of Icon_Rare. bane uses the joint
    // numbers of FigureGroups: 3 is protect and 12 is flier.
    return {"equipmaster",
            {Int("id"), Text("name"), Enum("category", Categories()), Sprite("icon"),
             Int("rarity").Of(Kind::sprite, "Icon_Rare"), Enum("bane", FigureGroups()).Optional(),
             Int("banePower").List(2), Int("object").Of("battleobjectmaster").Optional(),
             Int("objectPower").List(2), Int("spell").Of("spellmaster").Optional(), Unread(),
             Pairs("modifiers", 5, Modifiers()), Unread(6), Int("quest").Of("questmaster").Optional()}};
}

Schema StageShapes() {
    // A stage may take several rows with the same number, hence the grouping, and the key is stage
    // rather than the row number in front. Each of the eight cells takes a dot for 0, an o for 1,
    // or a battle object.
    return {.name = "stageshapemaster",
            .columns = {{.type = Type::RowNumber},
                        Int("stage"),
                        Enum("cells", From(0, {".", "o"})).Of("battleobjectmaster").List(8),
                        Sprite("icon").Optional(),
                        Int("comboRate").Optional()},
            .key = "stage",
            .isGrouped = true};
}

Schema Panels() {
    // Boards.cpp casts these numbers to PanelEffect, so the order must match that enum. Goal is
    // 10, NoMove 16 and ForceMove 18.
    const Enumeration effects =
        From(0, {"None",   "Treasure",   "Shop",   "Warp", "CheckPoint",      "Seal", "Event",
                 "Damage", "Recover",    "Start",  "Goal", "BurriedTreasure", "Info", "Rival",
                 "Enemy",  "Blacksmith", "NoMove", "Item", "ForceMove",       "None2"});
    // The catalogue in Boards.cpp files each panel under its key and refuses a key that is used
    // twice. effectParam has no table here, because only some effects use it as a row number;
    // Boards.cpp requires the shop or item for those.
    return {"sugorokupanelmaster",
            {Int("id"),
             {.name = "key", .type = Type::String, .isSourceOnly = true},
             Text("name").Optional(),
             Picture("icon").Optional(),
             Enum("effect", effects),
             Int("effectParam").Optional(),
             Text("effectText").Optional(),
             Int("cutScene").Of("cutscenemaster").Optional(),
             Text("naviText").Optional(),
             Picture("cover").Optional(),
             Decimal("coverZ").Optional(),
             Enum("once", YesNo()).Optional()}};
}

Schema Rankups() {
    // The ids must follow one another without a gap, from whatever the lowest one is; Content.cpp
    // checks this.
    return {"rankupmaster", {Int("id"), Int("nextExp"), Int("totalExp")}};
}

Schema Characters() {
    // MoveForest to MoveMountain are 3 to 6, while terrainNames in BoardRoutes.cpp counts the same
    // four grounds from 1 to 4.
    const Enumeration abilities =
        From(1, {"DamagePanel", "RecoverPanel", "MoveForest", "MoveMagma", "MoveWater", "MoveMountain"});
    return {"charactermaster",
            {Int("id"), Text("name"), Sprite("face"), Int("figure").Of("figuremaster").Optional(),
             Int("joinsAfter").Of("questmaster").Optional(), Int("rank").Or("1"), Int("gauge").Or("100"),
             Enum("ability", abilities).Optional(), Unread(), Int("growth").List(3), Unread(),
             Int("limits").List(9), Int("troop").Of("figuremaster").List(5)}};
}

Schema Chapters() {
    // Ids count up from 0 without a gap, as Content.cpp requires. A chapter has room for five main
    // quests and five others.
    return {"chaptermaster",
            {Int("id"), Text("name"), Sprite("icon").Optional(), Int("unlockCrown").Optional(),
             Int("maxRank"), String("prefab").Optional(), Int("mainQuests").Of("questmaster").List(5),
             Int("subQuests").Of("questmaster").List(5), Text("description"),
             Int("prologue").Of("cutscenemaster").Optional()}};
}

Schema Quests() {
    // Gold is added to the common rewards as 4 and names no table, so such a reward points to no
    // row. Achievements use the common rewards alone.
    const Enumeration rewards = Rewards() + From(4, {"Gold"});
    // Boards.cpp and BoardRoutes.cpp lean on these columns. direction becomes the Heading that
    // picks a row of steps, so up must stay 0, where y is -1. board must repeat id. The six equips
    // stand for chests 1 to 6, so another length would upset the numbers of the chests.
    return {"questmaster",
            {Int("id"),
             Unread(),
             Text("name"),
             Sprite("icon").Optional(),
             Enum("direction", From(0, {"up", "down", "left", "right"})),
             Int("opening").Of("cutscenemaster").Optional(),
             Int("ending").Of("cutscenemaster").Optional(),
             Int("after").Of("questmaster").Optional(),
             Int("fixMembers").Of("charactermaster").List(3),
             Int("board"),
             Enum("crown", YesNo()).Or("yes"),
             Enum("rewardType", rewards).Optional(),
             Int("reward").ChosenBy("rewardType"),
             Enum("bossUntil", From(0, {"firstClear", "levelClear", "never"})).Optional(),
             Int("enemyRanks").List(14),
             Enum("type", From(0, {"Main", "Figure", "Bonus", "Colloseum"})).Optional(),
             Int("boss").Of("enemymaster").Optional(),
             Int("rareItem").Of("itemmaster").Optional(),
             Int("equips").Of("equipmaster").List(6),
             Int("items").Of("itemmaster").List(5),
             Enum("completeType", rewards).Optional(),
             Int("completeReward").ChosenBy("completeType"),
             Enum("trendElements", Elements()).List(3),
             Enum("trendWeapons", Categories()).List(3),
             Enum("trendArmours", Categories()).List(3)}};
}

Schema Items() {
    // The numbers have gaps: Rank is 6, MaxHP 8, MaxCost 10 and GetTreasure 14, while 7 and 11 to
    // 13 have no name.
    const Enumeration effects = From(1, {"HP", "Gold", "Crystal", "Revival", "Exp", "Rank"}) +
                                From(8, {"MaxHP", "MaxMP", "MaxCost"}) + From(14, {"GetTreasure"});
    // Character is 1 and All is 8; the six names between them are 2 to 7 in this order.
    const Enumeration targets =
        From(1, {"Character", "Wren", "Pell", "Juniper", "Bram", "Sefa", "Orrin", "All"});
    // The default of percent spells out six numbers, one for each cell of the list, so the two
    // have to be changed together.
    return {"itemmaster",
            {Int("id"), Text("name"), Sprite("icon"), Int("exchangeFrom").Of("chaptermaster").Optional(),
             Int("gold").Optional(), Int("crystal").Optional(), Int("category"),
             Enum("usable", From(1, {"anywhere", "onBoard"})).Optional(), Text("description"), Int("order"),
             Enum("effect", effects).Optional(), Int("amount").Optional(), Enum("target", targets).Optional(),
             Text("before").Optional(), Text("after").Optional(), String("sound").Of(Kind::sound).Optional(),
             Int("percent").List(6).Or("100 100 100 100 100 100")}};
}

Schema Themes() {
    return {"panelthememaster",
            {Int("id"), String("backdrop").Of(Kind::layout, "Prefabs/Bgs/"), Int("music").Of("bgmmaster"),
             Sprite("tiles").List(5), Unread(2)}};
}

Schema Shops() {
    // Four columns come first, then an unread cell and an item for each of five slots, which makes
    // 14. The unread cell stands before its item, so the two calls in the loop must keep their
    // order.
    Schema shops{"shopmaster", {Int("id"), Text("name"), Sprite("face"), Text("greeting")}};
    for (const char* slot : {"item1", "item2", "item3", "item4", "item5"}) {
        shops.columns.push_back(Unread());
        shops.columns.push_back(Int(slot).Of("itemmaster").Optional());
    }
    return shops;
}

Schema CutScenes() {
    // A scene is made of all the rows with its number, so the key repeats and the rows are
    // grouped. Quests, chapters, panels and events refer to that shared number.
    return {.name = "cutscenemaster",
            .columns = {Int("scene"), Int("section").Optional(), Int("command"), String("first").Optional(),
                        String("second").Optional()},
            .key = "scene",
            .isGrouped = true};
}

Schema Music() {
    // name is a String and not a Text, so it is no reference to the texts.
    return {"bgmmaster",
            {Int("id"), String("name"), Decimal("loopStart"), Decimal("loopEnd"), String("file")}};
}

Schema Achievements() {
    // Only the goals that the game counts: UnlockTotalAchievementLevel (8), TotalSpellCount (10) and
    // TotalAttackDodgeCount (14) would never move.
    const Enumeration goals = From(1, {"TotalGold", "TotalCrystal", "TotalChest", "TotalCrown",
                                       "UnlockChapter", "UnlockTotalFigureLevel", "UnlockEnhanceEquip"}) +
                              From(9, {"TotalWinCount"}) +
                              From(11, {"TotalDamage", "TotalCombo", "TotalComboGaugeMax"}) +
                              From(15, {"TotalCriticalHit", "TotalChestInGame"});
    // Content.cpp collects the rows of each goal and wants their levels to count up from 1 without
    // a gap. The key is empty, and no column in these schemas refers to this table.
    return {.name = "achievementmaster",
            .columns = {{.type = Type::RowNumber},
                        Text("name"),
                        Int("tab"),
                        Int("level"),
                        Enum("goal", goals),
                        Int("needs"),
                        Enum("rewardType", Rewards()),
                        Int("reward").ChosenBy("rewardType")},
            .key = ""};
}

Schema Events() {
    // scene and quest both refer to other tables, and neither serves as the key, which is empty.
    return {.name = "eventmaster",
            .columns = {Int("scene").Of("cutscenemaster"), Int("quest").Of("questmaster"),
                        Text("description"), Enum("unlocked", YesNo()).Optional(), String("flag").Optional(),
                        Int("value").Optional(), Int("levels").Optional()},
            .key = ""};
}

}  // namespace

std::span<const Schema> MasterSchemas() {
    // Built once, at the first call, and kept until the program ends, so the span stays valid for
    // its callers. Content's constructor makes its tables from this list, so a new schema must be
    // entered here or its source file is refused as unknown. Names have to be unique: try_emplace
    // would drop a second schema of the same name without a word.
    static const std::vector<Schema> schemas{
        Figures(), Spells(),    Abilities(),  BattleObjects(), Enemies(), Equipment(), StageShapes(),
        Panels(),  Rankups(),   Characters(), Chapters(),      Quests(),  Items(),     Themes(),
        Shops(),   CutScenes(), Music(),      Achievements(),  Events()};
    return schemas;
}

}  // namespace Ombrisel2::Pack
