/*
 * Stores the picked language and hides the chooser, and moves the mark and the key answers to the
 * saved language's button. A button, its mark and the saved value are tied only by their shared
 * index, so all three must keep the same order.
 */
#include "game/menu/LanguageHelper.h"

#include "engine/core/Log.h"
#include "game/base/LocalizedText.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {

void LanguageHelper::OnClick(int language) {
    if (language < 0 || language >= LANGUAGE_COUNT) {
        engine::Log::Warning("Language chooser: no language " + std::to_string(language) + "; the saved one stays");
        return;
    }
    SaveDataManager& save = *SaveDataManager::I();
    save.language() = language;
    save.Save(false);
    // The marks stay as they were here; OnEnable reads the save again at the next opening.
    gameObject().SetActive(false);
}

void LanguageHelper::MarkSaved() {
    // Any index outside the four reads English, so English is the one marked then.
    int saved = SaveDataManager::IsValid() ? SaveDataManager::I()->language() : LocalizedText::ENGLISH;
    if (saved < 0 || saved >= LANGUAGE_COUNT) saved = LocalizedText::ENGLISH;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        if (engine::GameObject* mark = m_marks[i].Get()) mark->SetActive(i == saved);
        // Passing false matters too: after a change from 1 to 3, it takes the keys away from
        // button 1.
        if (engine::Button* button = m_buttons[i].Get())
            for (engine::Command key : {engine::Command::Submit, engine::Command::Back})
                button->AnswerCommand(key, i == saved);
    }
}

}  // namespace vellomir
