#pragma once
// A hand-stepped world with a portrait screen, and helpers to build canvases and press on them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ManualFrame.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::SetScreenSize({720, 1280});
        engine::EventSystem::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }

    engine::Canvas& MakeCanvas(const char* name, int order = 0) {
        auto& canvas = engine::GameObject::Create(name).AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    }
    // An image of the given size at a canvas position (canvas units, origin at the centre).
    engine::Image& MakeImage(const char* name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
        auto& object = engine::GameObject::Create(name, &parent);
        auto& image = object.AddComponent<engine::Image>();
        image.rectTransform().SetSizeDelta(size);
        image.rectTransform().SetAnchoredPosition(position);
        return image;
    }
    // One frame with the finger down at (or lifted from) a screen point, y from the bottom.
    void Finger(bool down, glm::vec2 position) {
        engine::Input::ReportPointer({down, position, false});
        frame.Run();
    }
    void Tap(glm::vec2 position) {
        Finger(true, position);
        Finger(false, position);
    }

    testing_support::ManualFrame frame;
};
