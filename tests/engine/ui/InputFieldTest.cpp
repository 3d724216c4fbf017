/*
 * Types into a single field through the EventSystem and checks its text, caret, label and ended
 * edits. The fixture builds a box with a stretched label inside it, and a listener collects the
 * text of each finished edit. Text and keys change the field at once, while the label is checked
 * after a frame has run.
 */
#include "UiFixture.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& canvas = MakeCanvas("Form");
        auto& box = MakeImage("Name", canvas.transform(), {0, 0}, {300, 60});
        label = &GameObject::Create("Text", &box.transform()).AddComponent<Text>();
        label->rectTransform().Stretch();
        field = &box.gameObject().AddComponent<InputField>();
        field->SetTextComponent(label);
        field->onEndEdit.push_back([this](const std::string& text) { ended.push_back(text); });
    }
    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesTypingInsertsAtTheCaretAndTappingElsewhereEndsTheEdit) {
    // The box is 300 by 60 around the canvas centre, which is pixel (360, 640) on this screen.
    Tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::WantsTextInput());
    EventSystem::SubmitText("vello");
    EventSystem::SubmitKey(EditKey::Left);
    EventSystem::SubmitKey(EditKey::Left);
    EventSystem::SubmitText("名");
    EXPECT_EQ(field->text(), "vel名lo");
    // The caret counts characters, not bytes: five typed, two steps left gives 3, and one
    // insertion gives 4, although 名 takes three bytes in UTF-8.
    EXPECT_EQ(field->caretPosition(), 4);
    EventSystem::SubmitKey(EditKey::Backspace);
    EXPECT_EQ(field->text(), "vello");
    frame.Run();
    EXPECT_EQ(label->text(), "vello");

    Tap({360, 100});  // outside the field
    frame.Run();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"vello"});
    EventSystem::SubmitText("x");  // nobody listens now
    EXPECT_EQ(field->text(), "vello");
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterWhatIsTyped) {
    field->m_characterLimit = 4;
    field->m_contentType = InputField::ContentType::IntegerNumber;
    field->ActivateInputField();
    EventSystem::SubmitText("1a2b345");
    // Letters are dropped before the limit is applied: "1a2b345" leaves 12345, cut to four digits.
    EXPECT_EQ(field->text(), "1234");
    field->SetText("987654");
    EXPECT_EQ(field->text(), "9876");

    field->m_contentType = InputField::ContentType::Password;
    frame.Run();
    // Only the label is masked; the ended edit below still delivers the real text.
    EXPECT_EQ(label->text(), "****");
    EventSystem::SubmitKey(EditKey::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"9876"});
}

TEST_F(InputFieldTest, ACopiedFieldKeepsOneCaret) {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<InputField>("InputField");
    GameObject& copy = Instantiate(field->gameObject());
    frame.Run();
    int carets = 0;
    // Each match adds 1. A copy that kept the copied caret and also made its own would count 2.
    for (Transform* child : copy.transform().children()) carets += child->gameObject().name() == "Caret";
    EXPECT_EQ(carets, 1);
}
