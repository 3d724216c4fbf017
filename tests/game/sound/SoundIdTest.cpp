// Sound ids: one key per value whichever name is used, and the clip paths of the start registration.
#include <gtest/gtest.h>

#include "game/sound/SoundId.h"

namespace vellomir {
namespace {

TEST(SoundId, AliasesShareTheirValuesKey) {
    EXPECT_EQ(SoundKey(BgmId::Start), SoundKey(BgmId::Stage));
    EXPECT_EQ(SoundKey(BgmId::End), SoundKey(BgmId::Bonus));
    EXPECT_EQ(SoundKey(SeId::Start), SoundKey(SeId::Ok));
    EXPECT_EQ(SoundKey(SeId::End), SoundKey(SeId::End3));
    EXPECT_EQ(SoundKey(BgmId::Title), "Title");
    EXPECT_EQ(SoundKey(SeId::Title), "Title") << "music and effects have pools of their own";
    EXPECT_EQ(SoundKey(SeId::EnemyDeath), "EnemyDeath");
    EXPECT_EQ(SoundKey(static_cast<SeId>(40)), "");
}

TEST(SoundId, ResourcePathsHaveThreeDigits) {
    EXPECT_EQ(SoundResourcePath(BgmId::Start), "BGM/001");
    EXPECT_EQ(SoundResourcePath(BgmId::End), "BGM/003");
    EXPECT_EQ(SoundResourcePath(SeId::Start), "SE/001");
    EXPECT_EQ(SoundResourcePath(SeId::End), "SE/017");
}

}  // namespace
}  // namespace vellomir
