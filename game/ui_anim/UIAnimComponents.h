#pragma once
// Registers the UI animation components and their template fields, so object templates can carry them.
namespace vellomir {

void RegisterUIAnimComponents();

}  // namespace vellomir
