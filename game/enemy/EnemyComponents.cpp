/*
 * Ties the enemy and light component classes to the names and fields their templates use. Each
 * helper registers one type, adds the fields a group of kinds shares and returns the builder, so
 * the caller can chain on what only its own kind has. The ghost helpers all go through
 * RegisterEnemy, which gives each ghost its hit points and score. The strings are written by hand,
 * so renaming a class or member in C++ leaves them as they are.
 */
#include "game/enemy/EnemyComponents.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "game/enemy/EnemyAvoidBase.h"
#include "game/enemy/EnemyBombBase.h"
#include "game/enemy/EnemyBonusBase.h"
#include "game/enemy/EnemyCloudMoveCurve.h"
#include "game/enemy/EnemyCorpsMovers.h"
#include "game/enemy/EnemyDeathFrames.h"
#include "game/enemy/EnemyDivisionChild.h"
#include "game/enemy/EnemyDivisionMovers.h"
#include "game/enemy/EnemyEatHitObj.h"
#include "game/enemy/EnemyEatMove.h"
#include "game/enemy/EnemyFamilyChild.h"
#include "game/enemy/EnemyFamilyCurve.h"
#include "game/enemy/EnemyMove.h"
#include "game/enemy/EnemyShieldMovers.h"
#include "game/enemy/EnemyMoveArc.h"
#include "game/enemy/EnemyMoveCircle.h"
#include "game/enemy/EnemyMoveCurve.h"
#include "game/enemy/EnemyMoveEscape.h"
#include "game/enemy/EnemyMoveFix.h"
#include "game/enemy/EnemyStay.h"
#include "game/enemy/TemplateMaterial.h"
#include "game/light/EnemyBombHitObject.h"
#include "game/light/EnemyBombLight.h"

namespace vellomir {

namespace {

// Every kind carries the base's template values.
template <class T>
engine::ComponentTypeBuilder<T> RegisterEnemy(std::string name) {
    auto builder = engine::ComponentRegistry::Register<T>(std::move(name));
    // These are members of EnemyBase, so T must derive from it; components that are not ghosts
    // register directly instead.
    builder.Field("m_HPMax", &EnemyBase::m_HPMax).Field("m_Score", &EnemyBase::m_Score);
    return builder;
}

// The straight movers add their speeds.
template <class T>
engine::ComponentTypeBuilder<T> RegisterMover(std::string name) {
    auto builder = RegisterEnemy<T>(std::move(name));
    // The fields are named on EnemyMove itself, so T has to derive from it. Movers built from a
    // mix-in use the helpers below.
    builder.Field("m_speed", &EnemyMove::m_speed).Field("m_damageSpeed", &EnemyMove::m_damageSpeed);
    return builder;
}

// The mix-in movers over any base: their template values.
template <class T>
engine::ComponentTypeBuilder<T> RegisterCircle(std::string name) {
    // Named through T because a mix-in over another base is another class, with no common type to
    // name. The result is kept by value, so the builder outlives the temporary the chain starts
    // from.
    auto builder = RegisterEnemy<T>(std::move(name)).Field("m_speed", &T::m_speed).Field("m_center", &T::m_center);
    return builder;
}
template <class T>
engine::ComponentTypeBuilder<T> RegisterArc(std::string name) {
    auto builder = RegisterEnemy<T>(std::move(name));
    builder.Field("m_speed", &T::m_speed).Field("m_center", &T::m_center).Field("m_minDistance", &T::m_minDistance);
    return builder;
}
template <class T>
engine::ComponentTypeBuilder<T> RegisterCurve(std::string name) {
    // m_curveSpeed is in the table's unit; the radians the swing runs on are worked out from it
    // and are not a template field.
    auto builder = RegisterEnemy<T>(std::move(name)).Field("m_speed", &T::m_speed).Field("m_curveSpeed", &T::m_curveSpeed);
    return builder;
}
template <class T>
engine::ComponentTypeBuilder<T> RegisterStraight(std::string name) {
    // Unlike RegisterMover this asks for no EnemyMove and adds no m_damageSpeed.
    auto builder = RegisterEnemy<T>(std::move(name)).Field("m_speed", &T::m_speed);
    return builder;
}

template <class T>
engine::ComponentTypeBuilder<T> RegisterCorps(std::string name) {
    auto builder = RegisterEnemy<T>(std::move(name));
    // The leader's SetData overwrites both from the row. Its followers get no SetData and have
    // them from the copy of the leader.
    builder.Field("m_speed", &EnemyCorpsBase::m_speed).Field("m_corpsNum", &EnemyCorpsBase::m_corpsNum);
    return builder;
}

template <class T>
engine::ComponentTypeBuilder<T> RegisterFamily(std::string name) {
    auto builder = RegisterEnemy<T>(std::move(name));
    builder.Field("m_childNum", &EnemyFamilyBase::m_childNum).Field("m_childSpeed", &EnemyFamilyBase::m_childSpeed);
    return builder;
}

void RegisterDefensiveKinds() {
    RegisterEnemy<EnemyAvoidStay>("EnemyAvoidStay");
    RegisterEnemy<EnemyShieldStay>("EnemyShieldStay");
    RegisterStraight<EnemyShieldMove>("EnemyShieldMove");
    RegisterArc<EnemyShieldMoveArc>("EnemyShieldMoveArc");
    RegisterCircle<EnemyShieldMoveCircle>("EnemyShieldMoveCircle");
    RegisterCurve<EnemyShieldMoveCurve>("EnemyShieldMoveCurve");
    // The curve helper needs only the two members in T, so a cloud and a shield ghost can share it
    // without a common mover class.
    RegisterCurve<EnemyCloudMoveCurve>("EnemyCloudMoveCurve");
}

void RegisterGroupKinds() {
    RegisterCorps<EnemyCorpsMove>("EnemyCorpsMove");
    // A follower's initChild takes distances and angles from the member ahead, but not these two
    // fields. They reach it with the copy of the leader, so they belong to the template values.
    RegisterCorps<EnemyCorpsMoveArc>("EnemyCorpsMoveArc")
        .Field("m_center", &EnemyCorpsMoveArc::m_center)
        .Field("m_minDistance", &EnemyCorpsMoveArc::m_minDistance);
    RegisterCorps<EnemyCorpsMoveCircle>("EnemyCorpsMoveCircle").Field("m_center", &EnemyCorpsMoveCircle::m_center);
    RegisterCorps<EnemyCorpsMoveCurve>("EnemyCorpsMoveCurve")
        .Field("m_center", &EnemyCorpsMoveCurve::m_center)
        .Field("m_curveSpeed", &EnemyCorpsMoveCurve::m_curveSpeed);
    // The count lives in EnemyDivisionBase, so one member pointer serves all five kinds below,
    // while their movement fields come from different helpers.
    constexpr auto DIVISION_NUM = &EnemyDivisionBase::m_divisionNum;
    RegisterEnemy<EnemyDivisionStay>("EnemyDivisionStay").Field("m_divisionNum", DIVISION_NUM);
    RegisterStraight<EnemyDivisionMove>("EnemyDivisionMove").Field("m_divisionNum", DIVISION_NUM);
    RegisterArc<EnemyDivisionMoveArc>("EnemyDivisionMoveArc").Field("m_divisionNum", DIVISION_NUM);
    RegisterCircle<EnemyDivisionMoveCircle>("EnemyDivisionMoveCircle").Field("m_divisionNum", DIVISION_NUM);
    RegisterCurve<EnemyDivisionMoveCurve>("EnemyDivisionMoveCurve").Field("m_divisionNum", DIVISION_NUM);
    // The children are EnemyMove kinds and get no division count here.
    RegisterMover<EnemyDivisionChild>("EnemyDivisionChild");
    RegisterFamily<EnemyFamilyBase>("EnemyFamilyBase");
    // Each helper registers its type anew, so RegisterCurve and RegisterFamily cannot both be used
    // on one kind. The curve helper registers it and the two family fields are added by hand.
    RegisterCurve<EnemyFamilyCurve>("EnemyFamilyCurve")
        .Field("m_childNum", &EnemyFamilyBase::m_childNum)
        .Field("m_childSpeed", &EnemyFamilyBase::m_childSpeed);
    RegisterCircle<EnemyFamilyChild>("EnemyFamilyChild");
}

void RegisterEatingBonusAndBombKinds() {
    RegisterEnemy<EnemyEatMove>("EnemyEatMove")
        .Field("m_addScale", &EnemyEatMove::m_addScale)
        .Field("m_speed", &EnemyEatMove::m_speed)
        .Field("m_damageSpeed", &EnemyEatMove::m_damageSpeed)
        .Field("m_obj1", &EnemyEatMove::m_obj1)
        .Field("m_obj2", &EnemyEatMove::m_obj2);
    engine::ComponentRegistry::Register<EnemyEatHitObj>("EnemyEatHitObj");
    // This kind is a SlowingMover over EnemyBase, not an EnemyMove, so RegisterMover does not fit
    // and both speeds are listed here.
    RegisterEnemy<EnemyBonusBase>("EnemyBonusBase")
        .Field("m_speed", &EnemyBonusBase::m_speed)
        .Field("m_damageSpeed", &EnemyBonusBase::m_damageSpeed);
    RegisterEnemy<EnemyBombStay>("EnemyBombStay");
    // These two are registered without any field, so a template can place them but sets no values
    // on them.
    engine::ComponentRegistry::Register<EnemyBombHitObject>("EnemyBombHitObject");
    engine::ComponentRegistry::Register<EnemyBombLight>("EnemyBombLight");
}

}  // namespace

void RegisterEnemyComponents() {
    RegisterEnemy<EnemyStay>("EnemyStay");
    RegisterMover<EnemyMove>("EnemyMove");
    RegisterMover<EnemyMoveCompanion>("EnemyMoveCompanion");
    RegisterMover<EnemyMoveFix>("EnemyMoveFix");
    RegisterMover<EnemyMoveEscape>("EnemyMoveEscape")
        .Field("m_escapeSpeed", &EnemyMoveEscape::m_escapeSpeed)
        .Field("m_escapeTime", &EnemyMoveEscape::m_escapeTime);
    RegisterCircle<EnemyMoveCircle>("EnemyMoveCircle");
    RegisterArc<EnemyMoveArc>("EnemyMoveArc");
    RegisterCurve<EnemyMoveCurve>("EnemyMoveCurve");
    RegisterDefensiveKinds();
    RegisterGroupKinds();
    RegisterEatingBonusAndBombKinds();
    // The last two types are no ghosts: they skip RegisterEnemy and list only their own fields.
    engine::ComponentRegistry::Register<EnemyDeathFrames>("EnemyDeathFrames")
        .Field("m_texture", &EnemyDeathFrames::m_texture)
        .Field("m_frameCount", &EnemyDeathFrames::m_frameCount)
        .Field("m_frameTime", &EnemyDeathFrames::m_frameTime);
    engine::ComponentRegistry::Register<TemplateMaterial>("TemplateMaterial")
        .Field("m_texture", &TemplateMaterial::m_texture)
        .Field("m_color", &TemplateMaterial::m_color)
        .Field("m_blend", &TemplateMaterial::m_blend)
        .Field("m_lit", &TemplateMaterial::m_lit);
}

}  // namespace vellomir
