/*
 * Mirrors the runtime settings' save problem into the notice, touching text and canvas only when
 * the message differs from the last one handled.
 */
#include "game/save/SaveNotice.h"

#include "engine/runtime/Runtime.h"

namespace vellomir {

void SaveNotice::Update() {
    if (!engine::Runtime::HasCurrent()) return;
    const std::string& problem = engine::Runtime::Settings().SaveProblem();
    if (problem == m_shown) return;
    m_shown = problem;
    if (engine::Text* text = m_text.Get()) text->SetText(PREFIX + problem);
    if (engine::Canvas* canvas = m_canvas.Get()) canvas->SetEnabled(!problem.empty());
}

}  // namespace vellomir
