#pragma once
// FreeTutorialId: the free tutorials, which may run at any time until shown once. The save record keeps
// one shown flag per id, at entry (id - Start); the tutorial runner uses the same ids.
namespace vellomir {

enum class FreeTutorialId : int {
    Start = 100,
    ShopWide = 100,
    ShopLaser = 101,
    ItemUseWide = 102,
    ItemUseLaser = 103,
    End = 103,
    Num = 4,
};

}  // namespace vellomir
