#pragma once

#include "engine/render/gl/GlObject.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// The programs made from one pair of sources in assets/shaders, each compiled when it is first needed.
class ShaderFamily {
public:
    /// Bit i of a variant defines the macro `features[i]`.
    ShaderFamily(std::string name, std::vector<std::string> features)
        : _name(std::move(name)), _features(std::move(features)) {}

    /// Makes that variant the current program; throws when it does not compile.
    void Use(unsigned variant = 0);

private:
    GlObject Build(unsigned variant) const;

    std::string _name;
    std::vector<std::string> _features;
    std::map<unsigned, GlObject> _programs;
};

} // namespace Engine
