/*
 * Declares the one call that registers the cut-scene components.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerCinematicsTypes(engine::TypeRegistry& registry);
