#pragma once

#include "engine/armature/Armature.h"
#include "game/custom/Category.h"
#include "game/manager/AniMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "support/BareRun.h"

namespace ivel::test {

/// Every item of a category, with none first where she may wear none.
inline std::vector<int> idsOf(const CategoryInfo& info)
{
    std::vector<int> ids;
    for (int id = info.canBeEmpty ? NO_ITEM : 0; id < info.baseItems; ++id)
        ids.push_back(id);
    for (int k = 0; k < info.levelItems; ++k)
        ids.push_back(FIRST_LEVEL_ITEM + k);
    return ids;
}

/// A bare run in which the armatures are ready to be built, with a record in place of the screens.
struct DollHouse : BareRun
{
    struct Screens : CharHub, CharStage, CharCartoon
    {
        int nowHairColor() const override { return hairColor; }
        int nowEyesColor() const override { return eyesColor; }
        int nowLipsColor() const override { return lipsColor; }
        void selectionChanged() override { ++selections; }
        void danceFinished() override { ++dancesFinished; }
        void updateCharPos() override { ++placeReports; }

        int hairColor = 0;
        int eyesColor = 0;
        int lipsColor = 0;
        int selections = 0;
        int dancesFinished = 0;
        int placeReports = 0;
    };

    DollHouse()
    {
        AniMgr::getInstance().init(screens, screens, screens);
        AniMgr::getInstance().getFactory().onUnknownLabel(_listening, [this](auto armature, auto label) {
            unknownLabels.push_back(std::string(armature) + ": " + std::string(label));
        });
    }

    Screens screens;
    std::vector<std::string> unknownLabels;

private:
    Scope _listening;
};

/// The three characters on their real armatures, on an empty stage and not yet started.
struct Dolls : DollHouse
{
    Dolls() { stage().addChild(chars.shared_from_this()); }

    CharSp& chars = *AniMgr::getInstance().getCharSp();
};

} // namespace ivel::test
