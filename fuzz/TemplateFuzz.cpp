// Fuzz target: any text as a template file. A tree the shape check accepts must build an instance
// without a fault, and the instance saved again must pass the same check.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateShape.h"
#include "fuzz/FuzzCheck.h"

namespace {

// The values skip 1, so an input can hold a number that matches no enumerator.
enum class Kind { Plain = 0, Boss = 2 };

// One field of every kind the codecs know.
struct Every final : engine::Component {
    bool m_flag = false;
    int m_count = 0;
    unsigned char m_small = 0;
    float m_speed = 0.0f;
    std::string m_label;
    Kind m_kind = Kind::Plain;
    glm::vec3 m_at{0.0f};
    std::vector<int> m_table;
    std::vector<glm::vec2> m_points;
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::Transform> m_body;
    std::shared_ptr<engine::TextAsset> m_notes;
};

// Registers the component and creates the world on the first call only; later inputs share both,
// and the world is never deleted.
engine::World& FuzzWorld() {
    static engine::World* world = [] {
        engine::ComponentRegistry::Register<Every>("Every")
            .Field("m_flag", &Every::m_flag)
            .Field("m_count", &Every::m_count)
            .Field("m_small", &Every::m_small)
            .Field("m_speed", &Every::m_speed)
            .Field("m_label", &Every::m_label)
            .Field("m_kind", &Every::m_kind)
            .Field("m_at", &Every::m_at)
            .Field("m_table", &Every::m_table)
            .Field("m_points", &Every::m_points)
            .Field("m_target", &Every::m_target)
            .Field("m_body", &Every::m_body)
            .Field("m_notes", &Every::m_notes);
        return new engine::World();
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellomir::fuzz::QuietLog();
    // Called before any template is built, so the component's name is already registered when
    // Instantiate reads the tree.
    engine::World& world = FuzzWorld();
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, tested on the next line before the shape check sees it.
    const nlohmann::json tree = nlohmann::json::parse(data, data + size, nullptr, false);
    if (tree.is_discarded() || engine::FindTemplateShapeFault(tree)) return 0;

    const engine::Template original(tree);
    engine::GameObject& instance = original.Instantiate();
    // Saving walks the live instance rather than the input tree, so this covers the codecs in both
    // directions.
    const nlohmann::json saved = engine::SaveTree(instance);
    FUZZ_CHECK(!engine::FindTemplateShapeFault(saved));
    engine::Destroy(instance);
    // The world outlives this input, so the instance has to go before the next one, or objects
    // would pile up over a run. The early returns above need no such step, as nothing has been
    // instantiated by then.
    world.FlushDestroyed();
    return 0;
}
