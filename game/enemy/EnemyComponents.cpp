#include "game/enemy/EnemyComponents.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "game/enemy/EnemyDeathFrames.h"
#include "game/enemy/EnemyMove.h"
#include "game/enemy/EnemyMoveArc.h"
#include "game/enemy/EnemyMoveCircle.h"
#include "game/enemy/EnemyMoveCurve.h"
#include "game/enemy/EnemyMoveEscape.h"
#include "game/enemy/EnemyMoveFix.h"
#include "game/enemy/EnemyStay.h"
#include "game/enemy/TemplateMaterial.h"

namespace vellomir {

namespace {

// Every kind carries the base's template values.
template <class T>
engine::ComponentTypeBuilder<T> RegisterEnemy(std::string name) {
    auto builder = engine::ComponentRegistry::Register<T>(std::move(name));
    builder.Field("m_HPMax", &EnemyBase::m_HPMax).Field("m_Score", &EnemyBase::m_Score);
    return builder;
}

// The straight movers add their speeds.
template <class T>
engine::ComponentTypeBuilder<T> RegisterMover(std::string name) {
    auto builder = RegisterEnemy<T>(std::move(name));
    builder.Field("m_speed", &EnemyMove::m_speed).Field("m_damageSpeed", &EnemyMove::m_damageSpeed);
    return builder;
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
    RegisterEnemy<EnemyMoveCircle>("EnemyMoveCircle")
        .Field("m_speed", &EnemyMoveCircle::m_speed)
        .Field("m_center", &EnemyMoveCircle::m_center);
    RegisterEnemy<EnemyMoveArc>("EnemyMoveArc")
        .Field("m_speed", &EnemyMoveArc::m_speed)
        .Field("m_center", &EnemyMoveArc::m_center)
        .Field("m_minDistance", &EnemyMoveArc::m_minDistance);
    RegisterEnemy<EnemyMoveCurve>("EnemyMoveCurve")
        .Field("m_speed", &EnemyMoveCurve::m_speed)
        .Field("m_curveSpeed", &EnemyMoveCurve::m_curveSpeed);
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
