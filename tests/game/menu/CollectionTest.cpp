// The collection panel's writing: each kind's text and pictures by its count, the records, the
// kinds the panel or the table lack; and the pager over the cards.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/menu/UICollectionHelper.h"
#include "game/menu/UIPager.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// A panel of two cards: John (1002) whole, and Mikey (1012) without a question mark; no Lucy (1003).
class CollectionPanelTest : public ::testing::Test {
protected:
    // The helper sits on the very object that is its item root. The four records are handed to it
    // as pointers, but the cards are not: only their names under the root, the kinds' ids, tie
    // them to the table's rows.
    CollectionPanelTest() {
        engine::GameObject& root = engine::GameObject::Create("Items");
        m_helper = &root.AddComponent<UICollectionHelper>();
        m_helper->m_itemRoot = &root.transform();
        john = Card(root, "1002", true);
        mikey = Card(root, "1012", false);
        m_helper->m_score = &Label(root, "Score");
        m_helper->m_kill = &Label(root, "Kill");
        m_helper->m_combo = &Label(root, "Combo");
        m_helper->m_bonus = &Label(root, "Bonus");
    }

    // Plain pointers into the scene, owning nothing. hatena stays null for a card built without
    // one, so only john's may be dereferenced.
    struct CardParts {
        engine::Text* message = nullptr;
        engine::GameObject* image = nullptr;
        engine::GameObject* hatena = nullptr;
    };
    static engine::Text& Label(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::Text>();
    }
    static CardParts Card(engine::GameObject& root, const std::string& id, bool hasHatena) {
        engine::GameObject& card = engine::GameObject::Create(id, &root.transform());
        CardParts parts{&Label(card, "Message"), &engine::GameObject::Create("Image", &card.transform()), nullptr};
        if (hasHatena) parts.hatena = &engine::GameObject::Create("Hatena", &card.transform());
        return parts;
    }
    // The counts go by the table's order (John first, then Mikey) and may be fewer than its kinds.
    // The four numbers are fixed here and come back as score, kills, combo and bonus in the record
    // expectations.
    void Setup(std::vector<std::int64_t> counts) {
        m_helper->SetupCollect(Production::CollectDataTable(), counts, 98765, 321, 45, 6);
    }

    // As a member it exists before the constructor's body creates the first object, and it lasts
    // until the fixture is destroyed.
    testing_support::ManualFrame m_frame;
    UICollectionHelper* m_helper = nullptr;
    CardParts john, mikey;
};

TEST_F(CollectionPanelTest, AKindShowsItsMessageCountAndPictureOnceDefeatedAndTheNoDefeatTextBefore) {
    struct Case {
        std::int64_t count;
        const char* message;
        bool isPicture;
    };
    // All cases write the same panel in turn, so -2 after 1 also proves that a shown picture is
    // taken away again. The last count is above 2147483647 and would be mangled if it passed
    // through 32 bits on its way to the text.
    const Case cases[] = {
        {0, "Not defeated!", false},
        {1, "John\nMove around\nTotal 1", true},
        {-2, "Not defeated!", false},  // a corrupt counter reads as none
        {5'000'000'000, "John\nMove around\nTotal 5000000000", true},
    };
    for (const Case& c : cases) {
        Setup({c.count});
        EXPECT_EQ(john.message->text(), c.message) << c.count;
        EXPECT_EQ(john.image->activeSelf(), c.isPicture) << c.count;
        EXPECT_EQ(john.hatena->activeSelf(), !c.isPicture) << c.count;
    }
}

TEST_F(CollectionPanelTest, MissingPartsAndKindsAreSkippedAndTheRecordsAreWritten) {
    // Switched off by hand because a count of 7 would otherwise show it: still being off
    // afterwards proves that the panel did not touch it.
    mikey.image->SetActive(false);
    Setup({0, 7});  // John none, Mikey 7; the table's other kinds have no card, and no count either
    EXPECT_EQ(mikey.message->text(), "Mikey\nLeave&gather\nTotal 7");
    EXPECT_FALSE(mikey.image->activeSelf()) << "without a question mark the pictures are left as they were";
    EXPECT_EQ(john.message->text(), "Not defeated!");
    EXPECT_EQ(m_helper->m_score->text(), "98765");
    EXPECT_EQ(m_helper->m_kill->text(), "321");
    EXPECT_EQ(m_helper->m_combo->text(), "45");
    EXPECT_EQ(m_helper->m_bonus->text(), "6");
}

TEST(UIPager, ShowsOnePageOfChildrenAtATimeAndWrapsBothWays) {
    testing_support::ManualFrame frame;
    engine::GameObject& root = engine::GameObject::Create("Items");
    for (int i = 0; i < 18; ++i) engine::GameObject::Create(std::to_string(i), &root.transform());
    auto& pager = root.AddComponent<UIPager>();
    pager.m_root = &root.transform();
    pager.m_perPage = 9;
    // Created outside the root, since each child of the root counts as an entry to be paged.
    pager.m_pageText = &engine::GameObject::Create("Page").AddComponent<engine::Text>();
    // Lists the active children in order with a space after each name, hence the trailing space in
    // the expected strings.
    auto shown = [&root] {
        std::string names;
        for (engine::Transform* child : root.transform().children())
            if (child->gameObject().activeSelf()) names += child->gameObject().name() + " ";
        return names;
    };
    pager.ShowPage(0);
    EXPECT_EQ(shown(), "0 1 2 3 4 5 6 7 8 ");
    EXPECT_EQ(pager.m_pageText->text(), "1 / 2");
    pager.OnPushNext();
    EXPECT_EQ(shown(), "9 10 11 12 13 14 15 16 17 ");
    EXPECT_EQ(pager.m_pageText->text(), "2 / 2");
    // Pages count from 0 while the label counts from 1. With 18 children at 9 a page there are
    // two, so next from page 1 wraps to 0, and previous from 0 must give 1, not -1.
    pager.OnPushNext();
    EXPECT_EQ(pager.page(), 0);
    pager.OnPushPrev();
    EXPECT_EQ(pager.page(), 1);
}

}  // namespace
}  // namespace vellomir
