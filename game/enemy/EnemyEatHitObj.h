#pragma once
// EnemyEatHitObj: the eater's mouth, a trigger on a direct child of the eating ghost. A ghost it
// touches is offered to the stage controller as a meal; an eater can be eaten only by one at least
// as strong (full hit points), and the eater's own body is no meal.
#include "engine/core/Component.h"

namespace vellomir {

class EnemyEatHitObj : public engine::Component {
public:
    void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace vellomir
