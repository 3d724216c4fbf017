#include "engine/ui/ChoiceScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Layout in the canvas's 720 × 1280 units, origin at the centre. The canvas keeps the width, so the
// panel fits any game area from the smallest window to a tall phone (all are 9:16 or taller).
constexpr glm::vec2 PANEL_SIZE{640.0f, 640.0f};
constexpr glm::vec2 BUTTON_SIZE{280.0f, 110.0f};
constexpr glm::vec2 RING_SIZE{BUTTON_SIZE + glm::vec2(16.0f)};
constexpr float BUTTON_Y = -220.0f;
constexpr float BUTTON_X[2] = {-150.0f, 150.0f};  // the first choice on the left
constexpr Color VEIL{0.0f, 0.0f, 0.0f, 0.8f};
constexpr Color PANEL{0.10f, 0.11f, 0.16f, 1.0f};
constexpr Color RING{1.0f, 0.60f, 0.24f, 1.0f};
constexpr Color YES{0.93f, 0.80f, 0.35f, 1.0f};
constexpr Color NO{0.35f, 0.37f, 0.45f, 1.0f};
constexpr Color TEXT{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color LABEL_ON_YES{0.10f, 0.08f, 0.05f, 1.0f};

Image& MakeBox(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, Color color) {
    auto& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.rectTransform().SetSizeDelta(size);
    image.rectTransform().SetAnchoredPosition(position);
    image.SetColor(color);
    return image;
}

Text& MakeText(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, const std::string& text,
               int fontSize, Color color) {
    auto& label = GameObject::Create(name, &parent).AddComponent<Text>();
    label.rectTransform().SetSizeDelta(size);
    label.rectTransform().SetAnchoredPosition(position);
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(Text::Alignment::MiddleCenter);
    // Lets a touch on the words reach the box behind them, which carries the button.
    label.SetRaycastTarget(false);
    return label;
}

Button& MakeChoice(ChoiceScreen& screen, const char* name, Transform& parent, int choice, const std::string& label, Color color,
                   Color labelColor) {
    Image& box = MakeBox(name, parent, {BUTTON_X[choice], BUTTON_Y}, BUTTON_SIZE, color);
    MakeText("Label", box.transform(), {0.0f, 0.0f}, BUTTON_SIZE, label, 30, labelColor).SetWrap(false);
    Ref<ChoiceScreen> owner = &screen;
    auto& button = box.gameObject().AddComponent<Button>();
    button.onClick().AddListener([owner, yes = choice == 0] {
        if (ChoiceScreen* live = owner.Get()) live->Answer(yes);
    });
    return button;
}

}  // namespace

ChoiceScreen& ChoiceScreen::Show(const std::string& title, const std::string& message, const std::string& yesLabel,
                                 const std::string& noLabel, std::function<void(bool)> answered) {
    // The question in the log too, for a player whose system draws no text at all.
    Log::Info("Question: " + title + ": " + message + " [" + yesLabel + ": Return, " + noLabel + ": Escape]");
    GameObject& root = GameObject::Create("ChoiceScreen");
    DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    canvas.SetMatchWidthOrHeight(0.0f);  // the width always fits: a portrait phone or a pillar-boxed window
    ChoiceScreen& screen = root.AddComponent<ChoiceScreen>();
    screen.m_answered = std::move(answered);

    Image& veil = MakeBox("Veil", root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, VEIL);
    veil.rectTransform().Stretch();  // takes every touch that misses the buttons
    Image& panel = MakeBox("Panel", root.transform(), {0.0f, 0.0f}, PANEL_SIZE, PANEL);
    MakeText("Title", panel.transform(), {0.0f, 250.0f}, {560.0f, 80.0f}, title, 44, TEXT).SetWrap(false);
    MakeText("Message", panel.transform(), {0.0f, 30.0f}, {560.0f, 340.0f}, message, 32, TEXT);
    Image& ring = MakeBox("Focus", panel.transform(), {BUTTON_X[0], BUTTON_Y}, RING_SIZE, RING);
    ring.SetRaycastTarget(false);
    screen.m_focusRing = &ring.rectTransform();
    screen.m_choices[0] = &MakeChoice(screen, "Yes", panel.transform(), 0, yesLabel, YES, LABEL_ON_YES);
    screen.m_choices[1] = &MakeChoice(screen, "No", panel.transform(), 1, noLabel, NO, TEXT);
    screen.m_choices[1]->AnswerCommand(Command::Back);
    screen.Focus(0);
    return screen;
}

void ChoiceScreen::Update() {
    // Return and Escape reach the buttons through Shortcuts, as every button's keys do; the veil
    // keeps them from the buttons of the game below.
    if (Input::CommandPressed(Command::Left)) Focus(0);
    if (Input::CommandPressed(Command::Right)) Focus(1);
}

void ChoiceScreen::Focus(int choice) {
    m_focus = choice;
    for (int i = 0; i < 2; ++i)
        if (m_choices[i]) m_choices[i]->AnswerCommand(Command::Submit, i == choice);
    if (m_focusRing) m_focusRing->SetAnchoredPosition({BUTTON_X[choice], BUTTON_Y});
}

void ChoiceScreen::Answer(bool yes) {
    // The callback doubles as the "still open" flag, so a second click, on either button, is
    // ignored.
    if (!m_answered) return;
    std::function<void(bool)> answered = std::move(m_answered);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test above.
    m_answered = nullptr;
    Destroy(gameObject());
    // Runs last and from a local, so it does not depend on this object's members, and the callback
    // may show another question.
    answered(yes);
}

}  // namespace engine
