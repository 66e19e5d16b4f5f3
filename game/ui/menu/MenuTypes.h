/*
 * Declares the call that registers the menu's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerMenuTypes(engine::TypeRegistry& registry);
