// Layout visits only what changed: the same edits on two copies of a UI tree, one laid out by the
// ordinary pass and one with every rectangle marked before each pass (a full pass), must leave
// every object in exactly the same place.
#include "UiFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Handles to the same seven rectangles in either copy, so that one edit can be applied to both
// trees. The pointers other than canvas hold nothing usable until Build has set them.
struct Tree {
    Canvas* canvas = nullptr;
    RectTransform *panel, *bar, *icon, *hidden, *label, *badge, *spare;
};

// Where the anchors differ, size is added to the span between them: Panel's (-100, -200) on a 720
// by 1280 canvas gives 620 by 1080.
RectTransform& Rect(const char* name, Transform& parent, glm::vec2 min, glm::vec2 max, glm::vec2 size, glm::vec2 at) {
    auto& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

Tree Build(Canvas& canvas) {
    Tree t;
    t.canvas = &canvas;
    Transform& root = canvas.transform();
    t.panel = &Rect("Panel", root, {0, 0}, {1, 1}, {-100, -200}, {0, 10});
    t.bar = &Rect("Bar", t.panel->transform(), {0, 1}, {1, 1}, {-20, 80}, {0, -40});
    t.icon = &Rect("Icon", t.bar->transform(), {1, 1}, {1, 1}, {40, 40}, {-30, -30});
    t.hidden = &Rect("Hidden", t.panel->transform(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {15, 15});
    t.label = &Rect("Label", t.hidden->transform(), {1, 0}, {1, 1}, {60, -10}, {-5, 0});
    Transform& plain = GameObject::Create("Plain", &root).transform();  // no rectangle of its own
    t.badge = &Rect("Badge", plain, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {3, 4});
    t.spare = &Rect("Spare", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {-100, 100});
    return t;
}

// The order is fixed, so equal indexes mean the same rectangle. Sizes are not collected; a wrong
// one shows up only through the children placed against it.
std::vector<glm::vec3> Places(const Tree& t) {
    std::vector<glm::vec3> out;
    for (RectTransform* r : {t.panel, t.bar, t.icon, t.hidden, t.label, t.badge, t.spare})
        out.push_back(r->transform().localPosition());
    return out;
}

// Used on the full tree only. The fast tree depends on whatever its own setters marked.
void FullPass(Tree& t) {
    for (RectTransform* r : t.canvas->gameObject().GetComponentsInChildren<RectTransform>(true)) r->MarkLayoutDirty();
    t.canvas->UpdateLayout();
}

}  // namespace

TEST_F(UiTest, LayingOutOnlyWhatChangedEndsWhereAFullPassEnds) {
    Tree fast = Build(MakeCanvas("Fast"));
    Tree full = Build(MakeCanvas("Full"));
    fast.canvas->UpdateLayout();
    FullPass(full);

    struct Edit {
        std::string what;
        std::function<void(Tree&)> apply;
    };
    const std::vector<Edit> edits = {
        {"a parent resized", [](Tree& t) { t.panel->SetSizeDelta({-50, -300}); }},
        {"a pivot moved", [](Tree& t) { t.bar->SetPivot({0.2f, 1.0f}); }},
        {"anchors changed", [](Tree& t) { t.bar->SetAnchors({0.1f, 0.8f}, {0.9f, 1.0f}); }},
        {"a size set from code", [](Tree& t) { t.hidden->SetSize({200, 120}); }},
        {"hidden, then its parent resized", [](Tree& t) {
             t.hidden->gameObject().SetActive(false);
             t.panel->SetSizeDelta({-10, -10});
             t.canvas->UpdateLayout();
         }},
        {"shown again", [](Tree& t) { t.hidden->gameObject().SetActive(true); }},
        {"moved under another parent", [](Tree& t) { t.icon->transform().SetParent(&t.spare->transform(), false); }},
        {"moved back, keeping its place", [](Tree& t) { t.icon->transform().SetParent(&t.bar->transform(), true); }},
        {"the screen resized", [](Tree&) { Input::SetScreenSize({1080, 2400}); }},
        {"the spare resized", [](Tree& t) { t.spare->SetSizeDelta({10, 500}); }},
        {"stretched", [](Tree& t) { t.label->Stretch(); }},
        {"nothing", [](Tree&) {}},
    };
    glm::vec3 beforeHiding{0.0f};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        if (edit.what == "hidden, then its parent resized") beforeHiding = fast.hidden->transform().localPosition();
        edit.apply(fast);
        edit.apply(full);
        fast.canvas->UpdateLayout();
        FullPass(full);
        EXPECT_EQ(Places(fast), Places(full));
        // And the layout did move things: the hidden branch followed its resized parent once shown.
        if (edit.what == "shown again") EXPECT_NE(fast.hidden->transform().localPosition(), beforeHiding);
    }
    // A stretched rectangle placed at its anchors' middle sits at its parent's centre.
    EXPECT_EQ(fast.label->transform().localPosition(), glm::vec3(0.0f));
}
