/*
 * Tests what the game keeps between runs: outfits, name, experience, cartoon state and the guide
 * marker. The fixture is itself the source of the outfits, so a test changes "selected" and then
 * looks at which value reached the file. SaveMgr saves nothing until init() has been given that
 * source.
 */
#include "AtTitle.h"

#include "game/manager/LocalFile.h"
#include "game/manager/SaveMgr.h"

namespace ivel::test {
namespace {

class Saving : public AtTitle, protected OutfitSource
{
protected:
    static SaveMgr& saves() { return SaveMgr::getInstance(); }
    amf::Value getSaveObj() const override { return amf::Value::object({{"selectIdx", selected}}); }

    // The value handed out at the next save; changing it tells an old file from a new one.
    int selected = 1;
};

TEST_F(Saving, BackAndClosingTheWindowSaveTheOutfitsOnceTheyExist)
{
    phone.back();
    phone.back();
    EXPECT_FALSE(saves().isSave());

    // On a first run init() finds no file and returns an absent value; after a restart it returns
    // the saved outfits.
    EXPECT_FALSE(saves().init(*this).exists());
    EXPECT_EQ(saves().getNick(), "IVEL");
    EXPECT_TRUE(saves().setNick("이벨"));
    EXPECT_FALSE(saves().setNick(""));
    phone.back();
    EXPECT_EQ(OUTFIT_FILE.read()["selectIdx"].asInt(), 1);

    selected = 2;
    phone.close();
    phone.goToTitle();
    EXPECT_EQ(saves().init(*this)["selectIdx"].asInt(), 2);
    EXPECT_EQ(saves().getNick(), "이벨");
}

TEST_F(Saving, NeitherAnotherPlayersShowNorAFailedWriteHarmsTheOutfitFile)
{
    saves().init(*this);
    saves().setNick("Mina");
    saves().saveLocal();

    selected = 2;
    phone.storage().failWrites = true;
    saves().saveLocal();
    phone.storage().failWrites = false;
    // The flag marks that another player is being shown; saving under it must leave the file
    // alone.
    board().friFlag = true;
    saves().setNick("Somebody else");
    saves().saveLocal();

    EXPECT_EQ(saves().loadLocal()["selectIdx"].asInt(), 1);
    EXPECT_EQ(saves().getNick(), "Mina");
}

TEST_F(Saving, DamagedFilesCountAsAbsent)
{
    board().setExp(40);
    for (const auto& content :
         {platform::Bytes{}, platform::Bytes{0x04, 0x07}, platform::Bytes{0x0A, 0x0B, 0x01, 0xFF}}) {
        for (const LocalFile& file : {OUTFIT_FILE, EXPERIENCE_FILE, CARTOON_FILE})
            phone.storage().write(file.name, content);
        saves().loadLvLocal();
        // 40 was set before the files were damaged and must not be overwritten.
        EXPECT_EQ(board().getExp(), 40);
        EXPECT_FALSE(saves().isSave());
        EXPECT_FALSE(saves().loadCartoonLocal().exists());
    }
}

TEST_F(Saving, TheGuideShowsUntilItsMarkerHasBeenWritten)
{
    // isGuide1() also writes the marker. A failed write leaves the guide due, so the second call
    // still returns true and only the third returns false.
    phone.storage().failWrites = true;
    EXPECT_TRUE(saves().isGuide1());
    phone.storage().failWrites = false;
    EXPECT_TRUE(saves().isGuide1());
    EXPECT_FALSE(saves().isGuide1());
    EXPECT_EQ(phone.storage().read("com.oru.glivel.guide1"), (platform::Bytes{0, 0, 0, 1}));
}

} // namespace
} // namespace ivel::test
