#pragma once
// RunLevels: the values of the saved upgrade levels as a run uses them. Read at each use, never kept:
// the shop raises the levels between runs.
namespace vellomir {

struct RunLevels {
    // The light's damage per contact step: the damage level, the wide or laser item in use, bonus time.
    static int AttackDamage(bool isWide, bool isLaser, bool isBonus);
    static float LightSizeTime();
    static float LaserTime();
    static bool HasWideItem();
    static bool HasLaserItem();
    static int LightItemNum() { return 1; }
    static int LaserItemNum() { return 1; }
    static float MoveLightRatio();
};

}  // namespace vellomir
